/*
 * Holds a rectangle of cells as four inclusive bounds counted from 1 and hands them out as
 * numbers, counts or corner references.
 */
#pragma once

#include "xlsxcellreference.h"

QXLSX_BEGIN_NAMESPACE

// A rectangle of cells; the default one is invalid and counts 0 rows.
class QXLSX_EXPORT CellRange
{
public:
    CellRange() = default;
    CellRange(int firstRow, int firstColumn, int lastRow, int lastColumn)
        : m_top(firstRow), m_left(firstColumn), m_bottom(lastRow), m_right(lastColumn)
    {
    }

    QString toString(bool rowAbs = false, bool colAbs = false) const;
    bool isValid() const { return m_left <= m_right && m_top <= m_bottom && m_top > 0 && m_left > 0; }
    int firstRow() const { return m_top; }
    int lastRow() const { return m_bottom; }
    int firstColumn() const { return m_left; }
    int lastColumn() const { return m_right; }
    // Both ends belong to the range, so rows 2 to 4 count 4 - 2 + 1 = 3.
    int rowCount() const { return m_bottom - m_top + 1; }
    int columnCount() const { return m_right - m_left + 1; }
    CellReference topLeft() const { return CellReference(m_top, m_left); }
    CellReference bottomRight() const { return CellReference(m_bottom, m_right); }

private:
    // Each last bound lies one below its first, so the counts give 0 and isValid() is false.
    int m_top = -1, m_left = -1, m_bottom = -2, m_right = -2;
};

QXLSX_END_NAMESPACE
