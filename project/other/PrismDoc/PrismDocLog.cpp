/*
 * Gives the category declared in the header its single definition.
 */
#include "PrismDocLog.h"

Q_LOGGING_CATEGORY(lcPrismDoc, "vistrand.prismdoc")
