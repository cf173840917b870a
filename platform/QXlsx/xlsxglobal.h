#pragma once
// .xlsx workbooks: a small library that reads and writes the parts of a
// workbook that Vistrand uses, and keeps every other part of an opened
// workbook (styles, drawings, other sheets) as it was.

#include "qxlsx_export.h"

#define QXLSX_BEGIN_NAMESPACE namespace QXlsx {
#define QXLSX_END_NAMESPACE }
