#include "ExposureUI.h"

// Filled in once the coordinator library is linked.
void ExposureUI::ConnectCoordinator() {}

void ExposureUI::StartCoordinatorAEOnce() {}
