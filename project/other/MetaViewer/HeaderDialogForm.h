#pragma once

#include <QStringList>

class QDialog;
class QVBoxLayout;
class QWidget;

// The form shared by both header dialogs: a vertical layout holding the export
// row; the name/value table is inserted above it.
struct HeaderDialogForm {
    QVBoxLayout* topLayout = nullptr;        // parentless; handed to the dialog frame
    QWidget* verticalLayoutWidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;

    // Builds the form on `dialog` (object name `name`, initial size 400 x 300)
    // with the export button "pushButtonExportImageHeaderInfo".
    void Build(QDialog* dialog, const char* name);
    // Inserts the read-only table of `rows` at the top.
    void InsertTable(const QStringList& rows);
};

// Asks for a CSV file (proposed in `folder`, named after `imagePath` and the
// time) and writes the name/value pairs of `rows` as lines of two cells.
// Returns the chosen file's folder, or `folder` unchanged when cancelled.
// Tells the user when the file could not be written.
QString ExportRowsAsCsv(QWidget* parent, const QString& folder, const QString& imagePath, const QStringList& rows);
// Writes name/value pairs as two-cell CSV lines; false when the file was not written.
bool WriteRowsCsv(const QString& file, const QStringList& rows);
