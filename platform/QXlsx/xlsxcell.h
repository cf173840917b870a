#pragma once

#include "xlsxglobal.h"

#include <QVariant>

QXLSX_BEGIN_NAMESPACE

// One cell as read: its value (text, number or boolean) and whether it holds a formula.
class QXLSX_EXPORT Cell
{
public:
    enum CellType
    {
        BooleanType,
        NumberType,
        ErrorType,
        SharedStringType,
        StringType,
        InlineStringType,
        CustomType
    };

    Cell() = default;
    Cell(const QVariant& value, CellType type) : m_value(value), m_type(type) {}

    QVariant value() const { return m_value; }
    CellType cellType() const { return m_type; }
    bool hasFormula() const { return !m_formula.isEmpty(); }
    QString formula() const { return m_formula; }
    void setFormula(const QString& formula) { m_formula = formula; }

private:
    QVariant m_value;
    CellType m_type = NumberType;
    QString m_formula;
};

QXLSX_END_NAMESPACE
