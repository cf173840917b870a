/*
 * Holds one worksheet as the XML text before the cell data, a map of rows and cells, and the text
 * after it. load() fills these and keeps the raw XML of each cell it can reuse; write() replaces a
 * cell and marks both it and the sheet as modified. saveToXml() returns the original text of an
 * unmodified sheet, and otherwise joins head, rebuilt rows and tail, copying raw XML for the cells
 * nobody wrote to. Pictures are only collected here and do not affect saveToXml().
 */
#include "xlsxworksheet.h"

#include "xlsxworksheet_p.h"

#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

QXLSX_BEGIN_NAMESPACE

namespace {

// Limits of the file format, 2^20 rows and 2^14 columns, which make XFD1048576 the last cell.
constexpr int kMaxRow = 1048576;
constexpr int kMaxColumn = 16384;

// Characters that XML 1.0 cannot carry are written as _xHHHH_, as the file
// format specifies; the reader turns them back.
QString EscapeText(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (QChar c : text) {
        const ushort u = c.unicode();
        // Tab, line feed and carriage return are valid in XML and stay as they are. A character
        // with code 7 becomes _x0007_; the replace after toUpper() restores the lower-case x that
        // the notation needs.
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xFFFE || u == 0xFFFF)
            escaped += QStringLiteral("_x%1_").arg(u, 4, 16, QLatin1Char('0')).toUpper().replace("_X", "_x");
        else
            escaped += c;
    }
    return escaped;
}

// Copies the text between the matches and puts one character in place of each code, so a_x0007_b
// comes back as three characters. Text without "_x" returns early and skips the regular
// expression.
QString UnescapeText(const QString& text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    static const QRegularExpression code(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString result;
    int last = 0;
    auto it = code.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        result += text.midRef(last, m.capturedStart() - last);
        result += QChar(static_cast<ushort>(m.captured(1).toUShort(nullptr, 16)));
        last = m.capturedEnd();
    }
    result += text.midRef(last);
    return result;
}

// Reads the value of one <c> element; the reader stands on its start tag.
Cell ReadCell(QXmlStreamReader& reader, const QStringList& sharedStrings)
{
    const QString type = reader.attributes().value(QLatin1String("t")).toString();
    QString valueText, inlineText, formula;
    bool hasValue = false;
    // Runs up to the end tag of the cell and stops there, so that load() can take the reader's
    // offset as the end of the cell's raw XML. A self-closed cell also reports an end element.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("c"))
            break;
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("v")) {
            valueText = reader.readElementText();
            hasValue = true;
        } else if (reader.name() == QLatin1String("f")) {
            formula = reader.readElementText();
        } else if (reader.name() == QLatin1String("t")) { // inside <is>, possibly in rich-text runs
            // Rich text is split over several runs, so the pieces are appended; their separate
            // formatting does not reach the Cell.
            inlineText += reader.readElementText();
        }
    }

    Cell cell;
    if (type == QLatin1String("s")) {
        bool ok = false;
        const int index = valueText.toInt(&ok);
        // A shared string is stored as an index into the table. An index that is no number or lies
        // outside the table gives an empty text instead of failing the load.
        const QString text =
            ok && index >= 0 && index < sharedStrings.size() ? sharedStrings.at(index) : QString();
        cell = Cell(text, Cell::SharedStringType);
    } else if (type == QLatin1String("inlineStr")) {
        cell = Cell(UnescapeText(inlineText), Cell::InlineStringType);
    } else if (type == QLatin1String("str")) {
        cell = Cell(UnescapeText(valueText), Cell::StringType);
    } else if (type == QLatin1String("b")) {
        cell = Cell(hasValue ? QVariant(valueText.trimmed() == QLatin1String("1")) : QVariant(),
                    Cell::BooleanType);
    } else if (type == QLatin1String("e")) {
        cell = Cell(valueText, Cell::ErrorType);
    } else {
        // Cells without a type land here, as do types not named above. Without a readable number
        // the value stays invalid, but the raw XML that load() keeps still saves the cell as it
        // was.
        bool ok = false;
        const double number = valueText.toDouble(&ok);
        cell = Cell(hasValue && ok ? QVariant(number) : QVariant(), Cell::NumberType);
    }
    if (!formula.isEmpty())
        cell.setFormula(formula);
    return cell;
}

} // namespace

AbstractSheet::~AbstractSheet() = default;

// Sets only the names; the text around the cells comes from load(), which has to run before a
// modified sheet can be saved as a complete document.
Worksheet::Worksheet(const QString& name, const QString& partName) : AbstractSheet(name), d(new WorksheetData)
{
    d->partName = partName;
}

Worksheet::~Worksheet() = default;

QString Worksheet::partName() const
{
    return d->partName;
}

// Tells whether write() has changed a cell since load(); inserted images do not count.
bool Worksheet::isModified() const
{
    return d->modified;
}

// Reads the sheet in one pass, using the reader's offsets to cut the text into head, cells and
// tail. On false the rows may be partly filled and head and tail are not updated, so the sheet is
// not usable then.
bool Worksheet::load(const QByteArray& xml, const QStringList& sharedStrings)
{
    d->original = QString::fromUtf8(xml);
    if (d->original.startsWith(QChar(0xFEFF))) // a byte-order mark is no part of the XML text
        d->original.remove(0, 1);
    d->rows.clear();
    // The offsets below are used as indexes into this text, so it must not change once the reader
    // has been created.
    const QString& text = d->original;
    QXmlStreamReader reader(text);
    qint64 tokenStart = 0; // offset where the token being read begins
    qint64 sheetDataStart = -1, sheetDataEnd = -1;
    int currentRow = 0;
    int nextRow = 1, nextColumn = 1;
    while (!reader.atEnd()) {
        // Taken before readNext(), this is where the coming tag begins; after the call the offset
        // is already past it.
        tokenStart = reader.characterOffset();
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringRef name = reader.name();
            if (name == QLatin1String("sheetData") && sheetDataStart < 0) {
                sheetDataStart = tokenStart;
                const QString qualified = reader.qualifiedName().toString();
                // Cuts off the 9 letters of sheetData and keeps the colon: "x:sheetData" gives
                // "x:", a plain name gives an empty prefix. Saving puts it before each element
                // name it writes.
                d->prefix = qualified.left(qualified.size() - 9);
            } else if (name == QLatin1String("row") && sheetDataStart >= 0) {
                bool ok = false;
                const int r = reader.attributes().value(QLatin1String("r")).toInt(&ok);
                // The row number is optional in the file. A row without one follows the row before
                // it, so after row 5 it is row 6.
                currentRow = ok && r > 0 ? r : nextRow;
                nextRow = currentRow + 1;
                nextColumn = 1;
                RowData& row = d->rows[currentRow];
                for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                    // The number is written anew from the map key when saving. The spans are an
                    // optional hint about the columns in use and could be out of date once cells
                    // are added.
                    if (attribute.qualifiedName() != QLatin1String("r") &&
                        attribute.qualifiedName() != QLatin1String("spans"))
                        row.attributes << attribute;
                }
            } else if (name == QLatin1String("c") && currentRow > 0) {
                const CellReference reference(reader.attributes().value(QLatin1String("r")).toString());
                // A cell without an address takes the column after the previous cell: after C it
                // is column 4, or D.
                const int column = reference.isValid() ? reference.column() : nextColumn;
                nextColumn = column + 1;
                CellData data;
                data.style = reader.attributes().value(QLatin1String("s")).toString();
                data.cell = ReadCell(reader, sharedStrings);
                if (reader.hasError())
                    break;
                // ReadCell has moved the reader to the end of the cell, so this takes the whole
                // element, including its formula and any parts that ReadCell skips.
                data.rawXml = text.mid(tokenStart, reader.characterOffset() - tokenStart);
                if (reference.isValid() && reference.row() != currentRow)
                    data.rawXml.clear(); // inconsistent address: write it anew
                if (data.rawXml.isEmpty())
                    data.modified = true;
                // When an address occurs twice, the later cell replaces the earlier one.
                d->rows[currentRow].cells[column] = data;
            }
        } else if (reader.isEndElement()) {
            if (reader.name() == QLatin1String("sheetData") && sheetDataEnd < 0)
                sheetDataEnd = reader.characterOffset();
            else if (reader.name() == QLatin1String("row"))
                currentRow = 0;
        }
    }
    if (reader.hasError() || sheetDataStart < 0 || sheetDataEnd < 0)
        return false;
    d->head = text.left(sheetDataStart);
    d->tail = text.mid(sheetDataEnd);
    // The word boundary keeps drawingHF from matching. Searching the tail is enough because the
    // format places the drawing after the cell data.
    static const QRegularExpression drawing(QStringLiteral("<(?:\\w+:)?drawing\\b"));
    d->hasDrawing = d->tail.contains(drawing);
    d->modified = false;
    return true;
}

// Rows and columns count from 1. Text stays text, so "007" is not turned into 7, and an invalid
// value empties the cell but leaves its style.
bool Worksheet::write(int row, int column, const QVariant& value, const Format& format)
{
    Q_UNUSED(format) // only the default format: the cell keeps its style
    if (row < 1 || row > kMaxRow || column < 1 || column > kMaxColumn)
        return false;
    // Creates the row and the cell when they are missing, which is why the range is checked first.
    // The style in an existing entry is not touched.
    CellData& data = d->rows[row].cells[column];
    Cell::CellType type = Cell::NumberType;
    QVariant stored = value;
    switch (static_cast<int>(value.type())) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        type = Cell::InlineStringType;
        // Dates and times are stored as the text that QVariant makes of them, not as serial
        // numbers with a date format.
        stored = value.toString();
        break;
    case QMetaType::Bool:
        type = Cell::BooleanType;
        break;
    default:
        // Whatever converts to a double is stored as a number, so integers beyond 2^53 may be
        // rounded; other values are stored as their text.
        if (value.isValid() && !value.isNull()) {
            bool ok = false;
            const double number = value.toDouble(&ok);
            if (ok) {
                stored = number;
            } else {
                type = Cell::InlineStringType;
                stored = value.toString();
            }
        } else {
            stored = QVariant();
        }
    }
    data.cell = Cell(stored, type);
    // The old markup no longer describes the cell. With the flag below, saveToXml() builds it from
    // the new value, and a formula it had is gone.
    data.rawXml.clear();
    data.modified = true;
    d->modified = true;
    return true;
}

bool Worksheet::write(const CellReference& cell, const QVariant& value, const Format& format)
{
    return write(cell.row(), cell.column(), value, format);
}

// Row and column count from 0 here, unlike in write(): row 0, column 0 is A1. A sheet that was
// loaded with a drawing is refused, because AddSheetDrawing adds a new drawing and does not extend
// one. Several images can be added, as they all go into that one drawing.
bool Worksheet::insertImage(int row, int column, const QImage& image)
{
    if (image.isNull() || row < 0 || column < 0 || row >= kMaxRow || column >= kMaxColumn || d->hasDrawing)
        return false;
    d->images.append({row, column, image});
    return true;
}

// Uses find() so that a lookup creates no empty entries. The pointer leads into the sheet's own
// data and ends with the next load(). Changes made through it do not set the modified flags; only
// write() does.
Cell* Worksheet::cellAt(int row, int column) const
{
    auto rowIt = d->rows.find(row);
    if (rowIt == d->rows.end())
        return nullptr;
    auto cellIt = rowIt->second.cells.find(column);
    return cellIt == rowIt->second.cells.end() ? nullptr : &cellIt->second.cell;
}

Cell* Worksheet::cellAt(const CellReference& cell) const
{
    return cellAt(cell.row(), cell.column());
}

// A missing cell and an empty one both give an invalid value; cellAt() tells them apart.
QVariant Worksheet::read(int row, int column) const
{
    const Cell* cell = cellAt(row, column);
    return cell ? cell->value() : QVariant();
}

QVariant Worksheet::read(const CellReference& cell) const
{
    return read(cell.row(), cell.column());
}

// Relies on rows and cells being sorted by number: the first and last entries of a row are its
// outer columns. Cells at B2 and D5 give rows 2 to 5 and columns 2 to 4. Cells without a value
// count too, while rows that have only attributes do not. Zero can mean "not set" because
// numbering starts at 1.
CellRange Worksheet::dimension() const
{
    int top = 0, bottom = 0, left = 0, right = 0;
    for (const auto& row : d->rows) {
        if (row.second.cells.empty())
            continue;
        if (top == 0)
            top = row.first;
        bottom = row.first;
        const int first = row.second.cells.begin()->first;
        const int last = row.second.cells.rbegin()->first;
        left = left == 0 ? first : qMin(left, first);
        right = qMax(right, last);
    }
    if (top == 0)
        return CellRange();
    return CellRange(top, left, bottom, right);
}

namespace {

// Builds a cell from its value and style. Attributes have to come before child elements, since the
// writer can add them only while the start tag is open. Without a value just the address and style
// are written.
void WriteCell(QXmlStreamWriter& writer, const QString& prefix, int row, int column, const CellData& data)
{
    writer.writeStartElement(prefix + "c");
    writer.writeAttribute(QStringLiteral("r"), CellReference(row, column).toString());
    if (!data.style.isEmpty())
        writer.writeAttribute(QStringLiteral("s"), data.style);
    const QVariant value = data.cell.value();
    if (!value.isNull()) {
        switch (data.cell.cellType()) {
        case Cell::BooleanType:
            writer.writeAttribute(QStringLiteral("t"), QStringLiteral("b"));
            writer.writeTextElement(prefix + "v", value.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case Cell::NumberType:
            // Writes the fewest digits that read back as the same double: 0.1 stays 0.1.
            writer.writeTextElement(prefix + "v",
                                    QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest));
            break;
        default: {
            // Text goes into the cell itself, so the shared string table needs no new entry.
            const QString text = EscapeText(value.toString());
            writer.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
            writer.writeStartElement(prefix + "is");
            writer.writeStartElement(prefix + "t");
            // Without this attribute, spaces at the ends of the text may be dropped by the program
            // that reads the file.
            if (text != text.trimmed() || text.contains('\n'))
                writer.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            writer.writeCharacters(text);
            writer.writeEndElement();
            writer.writeEndElement();
        }
        }
    }
    writer.writeEndElement();
}

} // namespace

QByteArray Worksheet::saveToXml() const
{
    if (!d->modified)
        return d->original.toUtf8();

    QString head = d->head;
    static const QRegularExpression dimensionTag(
        QStringLiteral("<((?:\\w+:)?dimension)\\s+ref=\"[^\"]*\"\\s*/>"));
    const CellRange used = dimension();
    // Keeps the stated range in step with the cells, using A1 for a sheet without any. The
    // captured name retains its prefix, and a head without this element stays unchanged.
    head.replace(dimensionTag,
                 QStringLiteral("<\\1 ref=\"%1\"/>").arg(used.isValid() ? used.toString() : "A1"));

    QString body;
    // The writer appends to body directly, which lets raw XML be added to the same string between
    // its calls.
    QXmlStreamWriter writer(&body);
    const QString& p = d->prefix;
    for (const auto& rowEntry : d->rows) {
        const RowData& row = rowEntry.second;
        // A row without cells is still written when it has attributes, such as a height of its
        // own.
        if (row.cells.empty() && row.attributes.isEmpty())
            continue;
        writer.writeStartElement(p + "row");
        writer.writeAttribute(QStringLiteral("r"), QString::number(rowEntry.first));
        for (const QXmlStreamAttribute& attribute : row.attributes)
            writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        if (row.cells.empty()) {
            writer.writeEndElement();
            continue;
        }
        writer.writeCharacters(QString()); // closes the start tag
        for (const auto& cellEntry : row.cells) {
            if (cellEntry.second.modified) {
                WriteCell(writer, p, rowEntry.first, cellEntry.first, cellEntry.second);
            } else {
                writer.writeCharacters(QString()); // closes any open start tag
                body += cellEntry.second.rawXml;
            }
        }
        writer.writeEndElement();
    }
    // The namespace prefixes used in the rows are declared in head, so the three pieces belong
    // together.
    return (head + "<" + p + "sheetData>" + body + "</" + p + "sheetData>" + d->tail).toUtf8();
}

QXLSX_END_NAMESPACE
