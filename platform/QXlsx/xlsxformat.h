#pragma once

#include "xlsxglobal.h"

QXLSX_BEGIN_NAMESPACE

// A cell format. Only the default format is supported: a cell written with it
// keeps the style it already had (a template's cell style), a new cell gets
// the workbook's default style.
class QXLSX_EXPORT Format
{
public:
    Format() = default;
    bool isValid() const { return false; }
    bool isEmpty() const { return true; }
};

QXLSX_END_NAMESPACE
