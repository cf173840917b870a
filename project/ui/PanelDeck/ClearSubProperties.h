#pragma once
// Removes every sub-property of a property-browser property, last first, so
// that a font or colour shows as one row with its compound editor. The
// sub-properties stay with their manager.
#include "paneldeck_export.h"

class QtProperty;

PANELDECK_EXPORT void ClearSubProperties(QtProperty* property);
