#pragma once

#include "xlsxcell.h"
#include "xlsxcellrange.h"
#include "xlsxformat.h"
#include "xlsxworksheet.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <memory>

QXLSX_BEGIN_NAMESPACE

struct DocumentData;

// A workbook. A new document has one sheet, "Sheet1". An opened workbook
// keeps every part it does not change byte for byte: styles, drawings, other
// sheets and the untouched cells of the sheets it writes to.
// Not thread-safe; one document per thread.
class QXLSX_EXPORT Document : public QObject
{
    Q_OBJECT
public:
    explicit Document(QObject* parent = nullptr);
    // Opens the workbook at the path; when there is no file there, a new
    // workbook that save() writes to that path.
    explicit Document(const QString& xlsxName, QObject* parent = nullptr);
    ~Document() override;

    // Whether an existing workbook was opened.
    bool isLoadPackage() const;

    bool write(int row, int column, const QVariant& value, const Format& format = Format());
    bool write(const CellReference& cell, const QVariant& value, const Format& format = Format());
    QVariant read(int row, int column) const;
    QVariant read(const CellReference& cell) const;
    Cell* cellAt(int row, int column) const;
    Cell* cellAt(const CellReference& cell) const;
    CellRange dimension() const;
    // A picture on the current sheet; see Worksheet::insertImage.
    bool insertImage(int row, int column, const QImage& image);

    QStringList sheetNames() const;
    // Adds a worksheet (named "SheetN" when no name is given) and makes it current.
    bool addSheet(const QString& name = QString());
    bool selectSheet(const QString& name);
    // Gives a sheet another name; false when there is no sheet of that name
    // or the new name is invalid or taken.
    bool renameSheet(const QString& name, const QString& newName);
    bool selectSheet(int index);
    Worksheet* currentWorksheet() const;
    AbstractSheet* sheet(const QString& name) const;

    // Writes to the path given at construction. A file that existed but
    // could not be read as a workbook is never overwritten.
    bool save() const;
    bool saveAs(const QString& xlsxName) const;

private:
    void initNew();
    bool load(const QString& path);

    std::unique_ptr<DocumentData> d;
};

QXLSX_END_NAMESPACE
