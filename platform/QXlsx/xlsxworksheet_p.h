#pragma once
// The cell table of a worksheet and the raw text around it.

#include "xlsxworksheet.h"

#include <QVector>
#include <QXmlStreamAttributes>

QXLSX_BEGIN_NAMESPACE

struct CellData
{
    Cell cell;      // the value as read or written
    QString rawXml; // the cell's original XML, written back while it is unchanged
    QString style;  // its style index ("s"), kept when it is written with the default format
    bool modified = false;
};

struct RowData
{
    QVector<QXmlStreamAttribute> attributes; // of <row>, except r and spans
    std::map<int, CellData> cells;           // by column
};

struct SheetImage
{
    int row = 0;    // from 0
    int column = 0; // from 0
    QImage image;
};

struct WorksheetData
{
    QString partName; // e.g. "xl/worksheets/sheet1.xml"
    QString original; // the XML as loaded, written back while nothing changed
    QString head;     // everything before <sheetData>
    QString tail;     // everything after </sheetData>
    QString prefix;   // namespace prefix of the sheet elements ("" or "x:")
    std::map<int, RowData> rows;
    QVector<SheetImage> images; // pictures to add when the workbook is saved
    bool hasDrawing = false;    // the loaded sheet already refers to a drawing
    bool modified = false;
};

// Access of the document to the private side of its worksheets.
struct WorksheetAccess
{
    static Worksheet* create(const QString& name, const QString& partName)
    {
        return new Worksheet(name, partName);
    }
    static bool load(Worksheet& sheet, const QByteArray& xml, const QStringList& sharedStrings)
    {
        return sheet.load(xml, sharedStrings);
    }
    static QString partName(const Worksheet& sheet) { return sheet.partName(); }
    static bool isModified(const Worksheet& sheet) { return sheet.isModified(); }
    static QByteArray saveToXml(const Worksheet& sheet) { return sheet.saveToXml(); }
    static const QVector<SheetImage>& images(const Worksheet& sheet) { return sheet.d->images; }
};

QXLSX_END_NAMESPACE
