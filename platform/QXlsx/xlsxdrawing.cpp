/*
 * Puts the pictures of one worksheet into the package as a new drawing part. AddSheetDrawing first
 * finds where the sheet XML can take the reference, then stores each image as a PNG part, links it
 * to the drawing and collects its anchor, and last stores the drawing and links the sheet to it. A
 * new part is recorded twice in the shared Parts, its name in order and its bytes in content,
 * because package::Write walks order and looks up the bytes. The sheet XML is replaced only after
 * every step that can return false.
 */
#include "xlsxdrawing_p.h"

#include <QBuffer>
#include <QFileInfo>
#include <QRegularExpression>

QXLSX_BEGIN_NAMESPACE

namespace {

using package::kPackageRelNs;
using package::kRelNs;
// An inch has 914400 of these units, so one pixel takes 914400 / 96 = 9525.
constexpr qint64 kEmuPerPixel = 9525; // at 96 dots per inch

// Counts up from 1 until no stored part has the name: with drawing1.xml and drawing2.xml present
// it returns drawing3.xml. It looks at content, not at order, so a name is taken only once its
// bytes are stored.
QString UnusedPart(const package::Parts& parts, const QString& pattern)
{
    for (int k = 1;; ++k) {
        const QString name = pattern.arg(k);
        if (!parts.content.contains(name))
            return name;
    }
}

// For example, xl/drawings/drawing1.xml gives xl/drawings/_rels/drawing1.xml.rels.
QString RelsPartInFolder(const QString& part)
{
    const QFileInfo info(part);
    return info.path() + "/_rels/" + info.fileName() + ".rels";
}

// Adds a relationship to the .rels part (created when missing); returns its id.
QString AddRelationship(package::Parts& parts, const QString& relsPart, const QString& type,
                        const QString& target)
{
    QString xml = QString::fromUtf8(parts.content.value(relsPart));
    if (xml.isEmpty()) {
        xml =
            QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships xmlns=\"%1\">"
                "</Relationships>")
                .arg(QLatin1String(kPackageRelNs));
        parts.order << relsPart;
    }
    // Takes the lowest free id: with rId1 and rId3 present the new one is rId2. The closing quote
    // in the search keeps rId1 from matching rId10.
    QString id;
    for (int k = 1;; ++k) {
        id = QStringLiteral("rId%1").arg(k);
        if (!xml.contains("Id=\"" + id + "\""))
            break;
    }
    // An empty id tells the caller that there is no closing tag to insert before; the stored part
    // then stays as it was.
    const int end = xml.lastIndexOf(QLatin1String("</Relationships>"));
    if (end < 0)
        return QString();
    xml.insert(end, QStringLiteral("<Relationship Id=\"%1\" Type=\"%2/%3\" Target=\"%4\"/>")
                        .arg(id, QLatin1String(kRelNs), type, target));
    parts.content.insert(relsPart, xml.toUtf8());
    return id;
}

// The search for the exact element text keeps a second call from adding it again, as happens with
// the png entry when several sheets have pictures.
void AddContentType(package::Parts& parts, const QString& element)
{
    const QString name = QStringLiteral("[Content_Types].xml");
    QString xml = QString::fromUtf8(parts.content.value(name));
    if (xml.contains(element))
        return;
    const int end = xml.lastIndexOf(QLatin1String("</Types>"));
    if (end >= 0)
        xml.insert(end, element);
    parts.content.insert(name, xml.toUtf8());
}

// Ties the top left corner of the picture to a cell and gives its size in absolute units. Row and
// column count from zero, as in insertImage. The relId must come from the drawing's own
// relationships, not from the sheet's.
QString Anchor(const SheetImage& picture, int number, const QString& relId)
{
    // An image of 200 by 100 pixels becomes 1905000 by 952500 units.
    const qint64 cx = picture.image.width() * kEmuPerPixel;
    const qint64 cy = picture.image.height() * kEmuPerPixel;
    return QStringLiteral(
               "<xdr:oneCellAnchor><xdr:from><xdr:col>%1</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>%2</"
               "xdr:row>"
               "<xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:ext cx=\"%3\" cy=\"%4\"/>"
               "<xdr:pic><xdr:nvPicPr><xdr:cNvPr id=\"%5\" name=\"Picture %5\"/><xdr:cNvPicPr>"
               "<a:picLocks noChangeAspect=\"1\"/></xdr:cNvPicPr></xdr:nvPicPr>"
               "<xdr:blipFill><a:blip r:embed=\"%6\"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill>"
               "<xdr:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"%3\" cy=\"%4\"/></a:xfrm>"
               "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></xdr:spPr></xdr:pic><xdr:clientData/>"
               "</xdr:oneCellAnchor>")
        .arg(picture.column)
        .arg(picture.row)
        .arg(cx)
        .arg(cy)
        .arg(number)
        .arg(relId);
}

} // namespace

bool AddSheetDrawing(package::Parts& parts, const QString& sheetPart, QByteArray& sheetXml,
                     const QVector<SheetImage>& images)
{
    if (images.isEmpty())
        return true;

    // The reference to the drawing goes after the page settings and before
    // the elements that the file format orders after it.
    QString sheet = QString::fromUtf8(sheetXml);
    // The first match after the cell data is the place; a sheet with none of these elements falls
    // back on its closing worksheet tag.
    static const QRegularExpression after(QStringLiteral(
        "<(?:\\w+:)?(?:legacyDrawing|legacyDrawingHF|drawingHF|picture|oleObjects|controls|webPublishItems|"
        "tableParts|extLst)\\b|</(?:\\w+:)?worksheet>"));
    // Both forms count, since a sheet without rows may hold a single self-closed tag.
    static const QRegularExpression sheetDataEnd(
        QStringLiteral("</(?:\\w+:)?sheetData>|<(?:\\w+:)?sheetData\\s*/>"));
    const QRegularExpressionMatch data = sheetDataEnd.match(sheet);
    if (!data.hasMatch())
        return false;
    const QRegularExpressionMatch place = after.match(sheet, data.capturedEnd());
    if (!place.hasMatch())
        return false;

    // Media and drawings go beside the sheet's folder, which is what the relative "../" targets
    // below rely on.
    const QString sheetFolder = QFileInfo(sheetPart).path();     // e.g. xl/worksheets
    const QString packageFolder = QFileInfo(sheetFolder).path(); // e.g. xl
    const QString drawingPart = UnusedPart(parts, packageFolder + "/drawings/drawing%1.xml");
    parts.order << drawingPart;

    QString anchors;
    int number = 1;
    for (const SheetImage& picture : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.image.save(&buffer, "PNG"))
            return false;
        // The bytes must be stored before the next round asks for a free name, or two pictures
        // would share one media part.
        const QString mediaPart = UnusedPart(parts, packageFolder + "/media/image%1.png");
        parts.order << mediaPart;
        parts.content.insert(mediaPart, png);
        const QString relId = AddRelationship(parts, RelsPartInFolder(drawingPart), QStringLiteral("image"),
                                              "../media/" + QFileInfo(mediaPart).fileName());
        if (relId.isEmpty())
            return false;
        anchors += Anchor(picture, number++, relId);
    }
    parts.content.insert(
        drawingPart,
        ("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
         "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" xmlns:r=\"" +
         QString::fromLatin1(kRelNs) + "\">" + anchors + "</xdr:wsDr>")
            .toUtf8());

    // The sheet may already have relationships, for example for hyperlinks; the new one joins them
    // under a free id.
    const QString drawingRel = AddRelationship(parts, RelsPartInFolder(sheetPart), QStringLiteral("drawing"),
                                               "../drawings/" + QFileInfo(drawingPart).fileName());
    if (drawingRel.isEmpty())
        return false;
    // The offset found earlier still fits because sheet has not been changed since the search.
    sheet.insert(
        place.capturedStart(),
        QStringLiteral("<drawing xmlns:r=\"%1\" r:id=\"%2\"/>").arg(QLatin1String(kRelNs), drawingRel));
    sheetXml = sheet.toUtf8();

    // The png entry covers images by file extension, while the drawing needs an entry of its own.
    // Its name there starts with a slash, which the names in Parts do not have.
    AddContentType(parts, QStringLiteral("<Default Extension=\"png\" ContentType=\"image/png\"/>"));
    AddContentType(
        parts, QStringLiteral("<Override PartName=\"/%1\" "
                              "ContentType=\"application/vnd.openxmlformats-officedocument.drawing+xml\"/>")
                   .arg(drawingPart));
    return true;
}

QXLSX_END_NAMESPACE
