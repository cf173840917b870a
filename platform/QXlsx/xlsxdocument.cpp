/*
 * Keeps a workbook as the raw parts of its package plus parsed worksheets, so parts it does not
 * parse are carried along to saving. Opening follows the root relationships to the workbook part
 * and that part's relationships to the shared strings and worksheets; without a readable file, a
 * built-in workbook with one sheet takes the same path. Cell calls go to the current sheet, while
 * adding or renaming a sheet edits the stored XML at once. Saving works on a copy of the parts, in
 * which only sheets that are modified or have images are rendered again.
 */
#include "xlsxdocument.h"

#include "xlsxdrawing_p.h"
#include "xlsxpackage.h"
#include "xlsxworksheet_p.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <vector>

QXLSX_BEGIN_NAMESPACE

namespace {

const char kXmlHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const char kMainNs[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
using package::kPackageRelNs;
using package::kRelNs;
const char kWorksheetType[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
const char kWorksheetContent[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";

// addSheet() both parses this text and stores it as the part, so the sheet in memory and its XML
// start out alike.
QByteArray NewSheetXml()
{
    return QByteArray(kXmlHead) + "<worksheet xmlns=\"" + kMainNs + "\" xmlns:r=\"" + kRelNs +
           "\"><dimension ref=\"A1\"/><sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
           "<sheetFormatPr defaultRowHeight=\"15\"/><sheetData/>"
           "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" "
           "footer=\"0.3\"/>"
           "</worksheet>";
}

package::Parts NewWorkbookParts()
{
    package::Parts parts;
    // Parts are looked up in content and listed in order, so a new part has to go into both.
    auto add = [&](const QString& name, const QByteArray& xml) {
        parts.order << name;
        parts.content.insert(name, QByteArray(kXmlHead) + xml);
    };
    add(QStringLiteral("[Content_Types].xml"),
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"" +
            QByteArray(kWorksheetContent) +
            "\"/>"
            "<Override PartName=\"/xl/styles.xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
            "</Types>");
    add(QStringLiteral("_rels/.rels"),
        QByteArray("<Relationships xmlns=\"") + kPackageRelNs +
            "\"><Relationship Id=\"rId1\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
            "Target=\"xl/workbook.xml\"/></Relationships>");
    add(QStringLiteral("xl/workbook.xml"),
        QByteArray("<workbook xmlns=\"") + kMainNs + "\" xmlns:r=\"" + kRelNs +
            "\"><bookViews><workbookView/></bookViews>"
            "<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    // rId1 is the r:id that the workbook part gives Sheet1. LoadParts() finds the worksheet
    // through this pair and compares its Type with kWorksheetType exactly.
    add(QStringLiteral("xl/_rels/workbook.xml.rels"),
        QByteArray("<Relationships xmlns=\"") + kPackageRelNs + "\"><Relationship Id=\"rId1\" Type=\"" +
            kWorksheetType +
            "\" Target=\"worksheets/sheet1.xml\"/>"
            "<Relationship Id=\"rId2\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
            "Target=\"styles.xml\"/></Relationships>");
    // The single cellXfs entry is style 0, which applies to cells that name no style. Excel
    // reserves the first two fills for none and gray125, hence both are present.
    add(QStringLiteral("xl/styles.xml"),
        QByteArray("<styleSheet xmlns=\"") + kMainNs +
            "\"><fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family "
            "val=\"2\"/></font></fonts>"
            "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
            "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
            "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
            "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
            "borderId=\"0\"/></cellStyleXfs>"
            "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" "
            "xfId=\"0\"/></cellXfs>"
            "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
            "</styleSheet>");
    // NewSheetXml() brings its own XML head; add() would put a second one in front, and the part
    // would no longer be well-formed.
    parts.order << QStringLiteral("xl/worksheets/sheet1.xml");
    parts.content.insert(QStringLiteral("xl/worksheets/sheet1.xml"), NewSheetXml());
    return parts;
}

// toHtmlEscaped() leaves the apostrophe alone, so it is replaced here and the result fits an
// attribute in either kind of quotes. renameSheet() searches for sheet names in this same form.
QString XmlEscape(const QString& text)
{
    return text.toHtmlEscaped().replace('\'', QLatin1String("&apos;"));
}

struct Relationship
{
    QString type;
    QString target; // resolved part name
};

// Relationship targets are relative to the folder of the part that owns them.
QString ResolveTarget(const QString& ownerFolder, const QString& target)
{
    // A leading slash means the package root, but part names are stored without it:
    // "/xl/styles.xml" gives "xl/styles.xml".
    if (target.startsWith('/'))
        return QDir::cleanPath(target.mid(1));
    // cleanPath() resolves ".." steps, since the result has to equal a key of the parts:
    // "xl/worksheets" with "../media/a.png" gives "xl/media/a.png".
    return QDir::cleanPath(ownerFolder.isEmpty() ? target : ownerFolder + '/' + target);
}

// The relationships of a part lie in a _rels folder beside it: "xl/workbook.xml" gives
// "xl/_rels/workbook.xml.rels". For a name without a folder QFileInfo::path() gives ".", which
// must not get into the part name.
QString RelsPartFor(const QString& part)
{
    const QFileInfo info(part);
    const QString folder = info.path() == QLatin1String(".") ? QString() : info.path() + '/';
    return folder + "_rels/" + info.fileName() + ".rels";
}

// Maps relationship Ids to their type and resolved target. A missing part arrives as empty bytes
// and gives an empty map; malformed XML gives what was read before the error.
QHash<QString, Relationship> ReadRelationships(const QByteArray& xml, const QString& ownerFolder)
{
    QHash<QString, Relationship> relationships;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("Relationship")) {
            const QXmlStreamAttributes a = reader.attributes();
            // An external target is an address outside the package, so it must not be resolved to
            // a part name.
            if (a.value(QLatin1String("TargetMode")) == QLatin1String("External"))
                continue;
            relationships.insert(a.value(QLatin1String("Id")).toString(),
                                 {a.value(QLatin1String("Type")).toString(),
                                  ResolveTarget(ownerFolder, a.value(QLatin1String("Target")).toString())});
        }
        if (reader.hasError())
            break;
    }
    return relationships;
}

// Cells refer to a shared string by its position in this list, so an empty si element must add an
// entry too, or the later numbers would shift.
QStringList ReadSharedStrings(const QByteArray& xml)
{
    QStringList strings;
    QXmlStreamReader reader(xml);
    QString current;
    // Phonetic hints (rPh) contain t elements of their own; above depth 0 these are kept out of
    // the text.
    int depthInPhonetic = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // Text with mixed formatting is split into several t elements. Clearing only at the
            // start of si joins them: "Len" and "gth" give "Length".
            if (reader.name() == QLatin1String("si"))
                current.clear();
            else if (reader.name() == QLatin1String("rPh"))
                ++depthInPhonetic;
            else if (reader.name() == QLatin1String("t") && depthInPhonetic == 0)
                current += reader.readElementText();
        } else if (reader.isEndElement()) {
            if (reader.name() == QLatin1String("si"))
                strings << current;
            else if (reader.name() == QLatin1String("rPh"))
                --depthInPhonetic;
        }
    }
    return strings;
}

} // namespace

// The sheets vector holds worksheets only, in workbook order; a chart sheet lives on just in the
// parts. Cell edits stay in the worksheet objects until saveAs() renders them into its copy of the
// parts.
struct DocumentData
{
    package::Parts parts;
    std::vector<std::unique_ptr<Worksheet>> sheets;
    // Has to stay a valid index into sheets, because currentWorksheet() checks only for an empty
    // vector.
    int current = 0;
    QString workbookPart;
    QString fileName;
    bool loaded = false;     // an existing workbook was opened
    bool loadFailed = false; // a file existed at fileName but was no readable workbook
};

// There is no file name yet, so save() returns false and the first save has to be a saveAs().
Document::Document(QObject* parent) : QObject(parent), d(new DocumentData)
{
    initNew();
}

// The name is kept even if no such file exists, so save() can create it. After a failed load the
// document is usable as a new workbook, but loadFailed keeps save() away from the existing file.
Document::Document(const QString& xlsxName, QObject* parent) : QObject(parent), d(new DocumentData)
{
    d->fileName = xlsxName;
    if (QFileInfo::exists(xlsxName)) {
        if (load(xlsxName)) {
            d->loaded = true;
            return;
        }
        d->loadFailed = true;
    }
    initNew();
}

Document::~Document() = default;

namespace {

// Rebuilds the sheets, the workbook part name and the current index from d.parts. On false, d may
// be partly filled and has to be set up again, as the constructor does with initNew().
bool LoadParts(DocumentData& d)
{
    d.sheets.clear();
    // This usual location serves when the root relationships name no officeDocument.
    d.workbookPart = QStringLiteral("xl/workbook.xml");
    const QHash<QString, Relationship> root =
        ReadRelationships(d.parts.content.value(QStringLiteral("_rels/.rels")), QString());
    for (const Relationship& r : root)
        if (r.type.endsWith(QLatin1String("/officeDocument")))
            d.workbookPart = r.target;
    if (!d.parts.content.contains(d.workbookPart))
        return false;

    const QString folder = QFileInfo(d.workbookPart).path();
    const QHash<QString, Relationship> rels =
        ReadRelationships(d.parts.content.value(RelsPartFor(d.workbookPart)), folder);
    // Collected before the worksheets are parsed, because their cells refer to these strings by
    // number. A workbook without a shared strings part gives an empty list.
    QStringList sharedStrings;
    for (const Relationship& r : rels)
        if (r.type.endsWith(QLatin1String("/sharedStrings")))
            sharedStrings = ReadSharedStrings(d.parts.content.value(r.target));

    QXmlStreamReader reader(d.parts.content.value(d.workbookPart));
    int activeTab = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.name() == QLatin1String("workbookView")) {
            activeTab = a.value(QLatin1String("activeTab")).toInt();
        } else if (reader.name() == QLatin1String("sheet")) {
            // The id attribute is looked up by its namespace and not by the prefix r, since a file
            // may bind a different prefix to it.
            const Relationship r = rels.value(a.value(QLatin1String(kRelNs), QLatin1String("id")).toString());
            if (r.type != QLatin1String(kWorksheetType))
                continue; // chart sheets and others stay as they are
            // A listed worksheet without its part fails the whole load, so no sheet goes missing
            // unnoticed.
            if (!d.parts.content.contains(r.target))
                return false;
            std::unique_ptr<Worksheet> sheet(
                WorksheetAccess::create(a.value(QLatin1String("name")).toString(), r.target));
            d.sheets.push_back(std::move(sheet));
        }
    }
    // atEnd() is also true after a parse error, so only hasError() tells a broken workbook part
    // from one read to its end.
    if (reader.hasError() || d.sheets.empty())
        return false;
    for (auto& sheet : d.sheets)
        if (!WorksheetAccess::load(*sheet, d.parts.content.value(WorksheetAccess::partName(*sheet)),
                                   sharedStrings))
            return false;
    // A missing activeTab reads as 0, and a value outside the loaded worksheets falls back to 0,
    // so the index is valid here.
    d.current = activeTab >= 0 && activeTab < static_cast<int>(d.sheets.size()) ? activeTab : 0;
    return true;
}

} // namespace

// Also serves as the fallback after a failed load(), replacing the parts and sheets which that
// left behind.
void Document::initNew()
{
    d->parts = NewWorkbookParts();
    LoadParts(*d);
}

// If Read() fails, the document is untouched. If LoadParts() fails, d->parts has already been
// replaced, so the caller cannot go on with the earlier content.
bool Document::load(const QString& path)
{
    package::Parts parts;
    if (!package::Read(path, parts))
        return false;
    d->parts = parts;
    return LoadParts(*d);
}

// False for a new workbook as well, including one whose given file did not exist.
bool Document::isLoadPackage() const
{
    return d->loaded;
}

// The worksheet stays owned by the document. The vector holds pointers, so adding a sheet does not
// move the existing worksheets in memory.
Worksheet* Document::currentWorksheet() const
{
    return d->sheets.empty() ? nullptr : d->sheets.at(d->current).get();
}

bool Document::write(int row, int column, const QVariant& value, const Format& format)
{
    Worksheet* sheet = currentWorksheet();
    return sheet && sheet->write(row, column, value, format);
}

bool Document::write(const CellReference& cell, const QVariant& value, const Format& format)
{
    return write(cell.row(), cell.column(), value, format);
}

QVariant Document::read(int row, int column) const
{
    Worksheet* sheet = currentWorksheet();
    return sheet ? sheet->read(row, column) : QVariant();
}

QVariant Document::read(const CellReference& cell) const
{
    return read(cell.row(), cell.column());
}

Cell* Document::cellAt(int row, int column) const
{
    Worksheet* sheet = currentWorksheet();
    return sheet ? sheet->cellAt(row, column) : nullptr;
}

Cell* Document::cellAt(const CellReference& cell) const
{
    return cellAt(cell.row(), cell.column());
}

bool Document::insertImage(int row, int column, const QImage& image)
{
    Worksheet* sheet = currentWorksheet();
    return sheet && sheet->insertImage(row, column, image);
}

// Without a sheet the default range comes back, which is invalid and has 0 rows and columns.
CellRange Document::dimension() const
{
    Worksheet* sheet = currentWorksheet();
    return sheet ? sheet->dimension() : CellRange();
}

QStringList Document::sheetNames() const
{
    QStringList names;
    for (const auto& sheet : d->sheets)
        names << sheet->sheetName();
    return names;
}

// The comparison is case-sensitive, unlike the duplicate checks in addSheet() and renameSheet().
// The returned sheet stays owned by the document.
AbstractSheet* Document::sheet(const QString& name) const
{
    for (const auto& sheet : d->sheets)
        if (sheet->sheetName() == name)
            return sheet.get();
    return nullptr;
}

bool Document::selectSheet(const QString& name)
{
    for (size_t i = 0; i < d->sheets.size(); ++i) {
        if (d->sheets[i]->sheetName() == name) {
            d->current = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

// The index counts as sheetNames() does, so chart sheets are not included. On false the selection
// stays as it was.
bool Document::selectSheet(int index)
{
    if (index < 0 || index >= static_cast<int>(d->sheets.size()))
        return false;
    d->current = index;
    return true;
}

namespace {

// Inserts `element` before the closing tag `</name>` (with any prefix).
bool InsertBeforeClosing(QByteArray& xml, const char* name, const QString& element)
{
    // A self-closed element has no closing tag and gives no match; xml is then left unchanged.
    const QRegularExpression closing(QStringLiteral("</(?:\\w+:)?%1>").arg(QLatin1String(name)));
    QString text = QString::fromUtf8(xml);
    const QRegularExpressionMatch m = closing.match(text);
    if (!m.hasMatch())
        return false;
    text.insert(m.capturedStart(), element);
    xml = text.toUtf8();
    return true;
}

bool IsValidSheetName(const QString& name)
{
    // These are Excel's limits for sheet names. size() counts UTF-16 units, so an emoji uses up 2
    // of the 31.
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]:*?/\\\\]"));
    return !name.isEmpty() && name.size() <= 31 && !name.contains(forbidden) && !name.startsWith('\'') &&
           !name.endsWith('\'');
}

} // namespace

// Prepares all changes on local copies and stores them at the end, so a false return leaves the
// document as it was. On success the new sheet becomes the current one.
bool Document::addSheet(const QString& name)
{
    QString sheetName = name;
    if (sheetName.isEmpty()) {
        // Numbering starts after the sheet count: with Sheet1 and Sheet3 present, Sheet3 is tried
        // first and Sheet4 is taken.
        for (int n = static_cast<int>(d->sheets.size()) + 1;; ++n) {
            sheetName = QStringLiteral("Sheet%1").arg(n);
            if (!sheet(sheetName))
                break;
        }
    }
    if (!IsValidSheetName(sheetName))
        return false;
    for (const QString& existing : sheetNames())
        if (existing.compare(sheetName, Qt::CaseInsensitive) == 0)
            return false;

    const QString folder = QFileInfo(d->workbookPart).path();
    QString part;
    // Takes the first free part name, whatever the sheets are called: with sheet1.xml and
    // sheet3.xml present it is sheet2.xml.
    for (int k = 1;; ++k) {
        part = QStringLiteral("%1/worksheets/sheet%2.xml").arg(folder).arg(k);
        if (!d->parts.content.contains(part))
            break;
    }
    const QString relsPart = RelsPartFor(d->workbookPart);
    QByteArray rels = d->parts.content.value(relsPart);
    const QHash<QString, Relationship> existingRels = ReadRelationships(rels, folder);
    QString relId;
    for (int k = 1;; ++k) {
        relId = QStringLiteral("rId%1").arg(k);
        // ReadRelationships() leaves out external relationships, so their Ids are found only in
        // the raw text. An Id must be unique within the part.
        if (!existingRels.contains(relId) && !rels.contains(("\"" + relId + "\"").toUtf8()))
            break;
    }
    QByteArray workbook = d->parts.content.value(d->workbookPart);
    // Chart sheets count here too, as their ids must not be reused: ids 1 and 4 give 5 for the new
    // sheet.
    int sheetId = 0;
    {
        QXmlStreamReader reader(workbook);
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == QLatin1String("sheet"))
                sheetId = qMax(sheetId, reader.attributes().value(QLatin1String("sheetId")).toInt());
        }
    }
    ++sheetId;

    // The r: prefix is declared on every workbook that has sheets.
    QString rPrefix = QStringLiteral("r");
    {
        // An undeclared prefix would make the workbook part ill-formed, so the new element uses
        // the one the file itself binds to the relationships namespace.
        const QRegularExpression declaration(
            QStringLiteral("xmlns:(\\w+)=\"%1\"").arg(QRegularExpression::escape(kRelNs)));
        const QRegularExpressionMatch m = declaration.match(QString::fromUtf8(workbook));
        if (m.hasMatch())
            rPrefix = m.captured(1);
    }
    QByteArray contentTypes = d->parts.content.value(QStringLiteral("[Content_Types].xml"));
    // The target is relative to the workbook's folder, as ResolveTarget() expects:
    // "xl/worksheets/sheet2.xml" becomes "worksheets/sheet2.xml", with the + 1 dropping the slash.
    const QString relTarget = part.mid(folder.size() + 1);
    // The sheet needs all three entries: the workbook lists it, the relationship leads from its
    // r:id to the part, and the content type says what the part is.
    if (!InsertBeforeClosing(workbook, "sheets",
                             QStringLiteral("<sheet name=\"%1\" sheetId=\"%2\" %3:id=\"%4\"/>")
                                 .arg(XmlEscape(sheetName))
                                 .arg(sheetId)
                                 .arg(rPrefix, relId)) ||
        !InsertBeforeClosing(rels, "Relationships",
                             QStringLiteral("<Relationship Id=\"%1\" Type=\"%2\" Target=\"%3\"/>")
                                 .arg(relId, QLatin1String(kWorksheetType), relTarget)) ||
        !InsertBeforeClosing(contentTypes, "Types",
                             QStringLiteral("<Override PartName=\"/%1\" ContentType=\"%2\"/>")
                                 .arg(part, QLatin1String(kWorksheetContent))))
        return false;

    std::unique_ptr<Worksheet> sheet(WorksheetAccess::create(sheetName, part));
    const QByteArray xml = NewSheetXml();
    if (!WorksheetAccess::load(*sheet, xml, QStringList()))
        return false;
    // Nothing below returns false, so the edited parts, the new part and the worksheet are added
    // together.
    d->parts.content.insert(d->workbookPart, workbook);
    d->parts.content.insert(relsPart, rels);
    d->parts.content.insert(QStringLiteral("[Content_Types].xml"), contentTypes);
    d->parts.content.insert(part, xml);
    d->parts.order << part;
    d->sheets.push_back(std::move(sheet));
    d->current = static_cast<int>(d->sheets.size()) - 1;
    return true;
}

bool Document::save() const
{
    // After a failed load the document holds the built-in workbook, and saving that under fileName
    // would replace the user's file. saveAs() remains available.
    if (d->loadFailed || d->fileName.isEmpty())
        return false;
    return saveAs(d->fileName);
}

// Drawings, rendered sheets and the dropped calculation chain go into a copy, so d->parts keeps
// its content and a failure halfway leaves no partial changes there.
bool Document::saveAs(const QString& xlsxName) const
{
    if (xlsxName.isEmpty())
        return false;
    package::Parts parts = d->parts;
    bool changed = false;
    for (const auto& sheet : d->sheets) {
        const QString part = WorksheetAccess::partName(*sheet);
        const bool modified = WorksheetAccess::isModified(*sheet);
        const QVector<SheetImage>& images = WorksheetAccess::images(*sheet);
        // Sheets skipped here keep the XML they already have in the parts.
        if (!modified && images.isEmpty())
            continue;
        QByteArray xml = WorksheetAccess::saveToXml(*sheet);
        if (!AddSheetDrawing(parts, part, xml, images))
            return false;
        parts.content.insert(part, xml);
        // Images alone do not count as a change of cells, so the calculation chain is then kept.
        changed = changed || modified;
    }
    if (changed) {
        // The calculation chain lists formula cells; a rewritten sheet may
        // have dropped some, and the chain is rebuilt by the reader anyway.
        const QString folder = QFileInfo(d->workbookPart).path();
        const QString chain = folder + QStringLiteral("/calcChain.xml");
        // remove() also tells whether there was a chain. If so, its relationship and content type
        // have to go too, as they would name a part that no longer exists.
        if (parts.content.remove(chain)) {
            parts.order.removeAll(chain);
            const QString relsPart = RelsPartFor(d->workbookPart);
            QString rels = QString::fromUtf8(parts.content.value(relsPart));
            // The [^>]* parts keep the match within a single element, so neighbouring
            // relationships survive.
            rels.remove(QRegularExpression(QStringLiteral("<Relationship\\b[^>]*calcChain\\.xml\"[^>]*/>")));
            parts.content.insert(relsPart, rels.toUtf8());
            QString types = QString::fromUtf8(parts.content.value(QStringLiteral("[Content_Types].xml")));
            types.remove(QRegularExpression(QStringLiteral("<Override\\b[^>]*calcChain\\.xml\"[^>]*/>")));
            parts.content.insert(QStringLiteral("[Content_Types].xml"), types.toUtf8());
        }
    }
    return package::Write(xlsxName, parts);
}

// The name is held both in the workbook XML and in the worksheet object, and both change only
// after every check has passed. The sheet needs no modified mark, because saveAs() starts from the
// edited parts.
bool Document::renameSheet(const QString& name, const QString& newName)
{
    if (name == newName)
        return sheet(name) != nullptr;
    if (!IsValidSheetName(newName))
        return false;
    Worksheet* target = nullptr;
    // The sheet being renamed is not compared with newName, so a change of case alone, such as
    // "data" to "Data", is allowed.
    for (const auto& existing : d->sheets) {
        if (existing->sheetName() == name)
            target = existing.get();
        else if (existing->sheetName().compare(newName, Qt::CaseInsensitive) == 0)
            return false;
    }
    if (!target)
        return false;
    QString workbook = QString::fromUtf8(d->parts.content.value(d->workbookPart));
    // The name is escaped for XML and then for the pattern, so the dot in "A.B" matches only a
    // dot. The \b after sheet keeps the enclosing sheets element from matching.
    const QRegularExpression entry(QStringLiteral("(<sheet\\b[^>]*\\bname=\")%1(\")")
                                       .arg(QRegularExpression::escape(XmlEscape(name))));
    // A name the file spells differently, for example with a numeric character reference, is not
    // found. Nothing has been changed at this point.
    if (!entry.match(workbook).hasMatch())
        return false;
    workbook.replace(entry, QStringLiteral("\\1") + XmlEscape(newName) + QStringLiteral("\\2"));
    d->parts.content.insert(d->workbookPart, workbook.toUtf8());
    target->m_name = newName;
    return true;
}

QXLSX_END_NAMESPACE
