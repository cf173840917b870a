/*
 * Writes a range as text such as "A1:C3", a single cell as "B2", an invalid range as nothing.
 */
#include "xlsxcellrange.h"

QXLSX_BEGIN_NAMESPACE

QString CellRange::toString(bool rowAbs, bool colAbs) const
{
    if (!isValid())
        return QString();
    const QString first = topLeft().toString(rowAbs, colAbs);
    if (m_top == m_bottom && m_left == m_right)
        return first;
    return first + ':' + bottomRight().toString(rowAbs, colAbs);
}

QXLSX_END_NAMESPACE
