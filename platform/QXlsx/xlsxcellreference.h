#pragma once

#include "xlsxglobal.h"

#include <QString>

QXLSX_BEGIN_NAMESPACE

// A cell address: row and column from 1, written as "B3".
class QXLSX_EXPORT CellReference
{
public:
    CellReference() = default;
    CellReference(int row, int column) : m_row(row), m_column(column) {}
    CellReference(const QString& reference); // NOLINT: "B3" converts implicitly, as in QXlsx
    CellReference(const char* reference);    // NOLINT

    QString toString(bool rowAbs = false, bool colAbs = false) const;
    int row() const { return m_row; }
    int column() const { return m_column; }
    void setRow(int row) { m_row = row; }
    void setColumn(int column) { m_column = column; }
    bool isValid() const { return m_row > 0 && m_column > 0; }

    // "A" is 1, "Z" 26, "AA" 27; 0 for a text that is no column name.
    static int columnNumber(const QString& letters);
    static QString columnName(int column);

private:
    void init(const QString& reference);
    int m_row = -1;
    int m_column = -1;
};

QXLSX_END_NAMESPACE
