/*
 * Converts between cell addresses such as "B3" and row and column numbers. Parsing sets both
 * numbers or, on malformed text, neither, so the reference stays invalid.
 */
#include "xlsxcellreference.h"

QXLSX_BEGIN_NAMESPACE

CellReference::CellReference(const QString& reference)
{
    init(reference);
}

CellReference::CellReference(const char* reference)
{
    init(QString::fromLatin1(reference));
}

void CellReference::init(const QString& reference)
{
    QString text = reference.trimmed();
    text.remove('$');
    int split = 0;
    while (split < text.size() && text.at(split).isLetter())
        ++split;
    const int column = columnNumber(text.left(split));
    bool ok = false;
    const int row = text.mid(split).toInt(&ok);
    // toInt() also accepts a sign, so the digit check is what rejects "B+3".
    if (column > 0 && ok && row > 0 && split < text.size() && text.at(split).isDigit()) {
        m_row = row;
        m_column = column;
    }
}

int CellReference::columnNumber(const QString& letters)
{
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int number = 0;
    for (QChar c : letters) {
        const ushort u = c.toUpper().unicode();
        if (u < 'A' || u > 'Z')
            return 0;
        // Letters act as digits from 1 to 26: "AB" gives 1 * 26 + 2 = 28.
        number = number * 26 + (u - 'A' + 1);
    }
    return number;
}

QString CellReference::columnName(int column)
{
    QString name;
    while (column > 0) {
        // No letter stands for zero, hence the - 1: 28 gives B, then 27 / 26 = 1 gives A.
        const int rest = (column - 1) % 26;
        name.prepend(QChar('A' + rest));
        column = (column - 1) / 26;
    }
    return name;
}

QString CellReference::toString(bool rowAbs, bool colAbs) const
{
    if (!isValid())
        return QString();
    return (colAbs ? "$" : "") + columnName(m_column) + (rowAbs ? "$" : "") + QString::number(m_row);
}

QXLSX_END_NAMESPACE
