#pragma once

#include "xlsxcell.h"
#include "xlsxcellrange.h"
#include "xlsxformat.h"

#include <QImage>
#include <QStringList>

#include <map>
#include <memory>

QXLSX_BEGIN_NAMESPACE

class Document;
struct WorksheetData;

class QXLSX_EXPORT AbstractSheet
{
public:
    virtual ~AbstractSheet();
    QString sheetName() const { return m_name; }

protected:
    explicit AbstractSheet(const QString& name) : m_name(name) {}
    QString m_name;
};

// One worksheet of a Document, owned by it. Not thread-safe.
class QXLSX_EXPORT Worksheet : public AbstractSheet
{
public:
    ~Worksheet() override;

    // Row and column from 1. Texts are always stored as texts (a leading "="
    // makes no formula). A null value leaves an empty cell. False for a row
    // or column outside the sheet.
    bool write(int row, int column, const QVariant& value, const Format& format = Format());
    bool write(const CellReference& cell, const QVariant& value, const Format& format = Format());
    QVariant read(int row, int column) const;
    QVariant read(const CellReference& cell) const;
    // The cell, or null when there is none; valid until the cell is written again.
    Cell* cellAt(int row, int column) const;
    Cell* cellAt(const CellReference& cell) const;
    // The used range: from the first to the last row and column holding a cell.
    CellRange dimension() const;
    // Places the picture at its pixel size with its top-left corner at the
    // cell (row and column from 0, as pictures count them). False for a null
    // image, a negative cell, or a sheet of an opened workbook that already
    // carries drawings.
    bool insertImage(int row, int column, const QImage& image);

private:
    friend class Document;
    friend struct WorksheetAccess;
    Worksheet(const QString& name, const QString& partName);

    bool load(const QByteArray& xml, const QStringList& sharedStrings);
    bool isModified() const;
    QByteArray saveToXml() const;
    QString partName() const;

    std::unique_ptr<WorksheetData> d;
};

QXLSX_END_NAMESPACE
