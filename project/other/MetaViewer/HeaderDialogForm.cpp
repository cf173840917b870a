/*
 * Lays out the widgets shared by the header dialogs and turns a flat name/value list into a CSV
 * file. Build creates the layouts, so it has to run before InsertTable, which puts the table above
 * the button row. On export, ExportRowsAsCsv picks the target file and WriteRowsCsv pairs the
 * entries and writes them.
 */
#include "HeaderDialogForm.h"

#include "CommonKit.h"
#include "NoticeBox.h"
#include "SaveFileDialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void HeaderDialogForm::Build(QDialog* dialog, const char* name)
{
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->resize(400, 300);
    topLayout = new QVBoxLayout();
    topLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayoutWidget = new QWidget(dialog);
    topLayout->addWidget(verticalLayoutWidget);
    verticalLayoutWidget->setObjectName("verticalLayoutWidget");
    verticalLayout = new QVBoxLayout(verticalLayoutWidget);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setContentsMargins(9, 9, 9, 9);
    auto* row = new QHBoxLayout();
    row->setObjectName("horizontalLayout");
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* button = new QPushButton(QCoreApplication::translate(name, "Export"), verticalLayoutWidget);
    // The dialogs' on_pushButtonExportImageHeaderInfo_clicked slots are connected through this
    // object name; changing it alone leaves the button dead.
    button->setObjectName("pushButtonExportImageHeaderInfo");
    button->setMinimumWidth(82);
    row->addWidget(button);
    verticalLayout->addLayout(row);
}

void HeaderDialogForm::InsertTable(const QStringList& rows)
{
    verticalLayout->insertWidget(0, CommonKit::GetPropertyUI(rows));
}

bool WriteRowsCsv(const QString& file, const QStringList& rows)
{
    QList<QStringList> lines;
    // Testing i + 1 drops a trailing name that has no value: five entries give two lines.
    for (int i = 0; i + 1 < rows.size(); i += 2)
        lines << QStringList{rows.at(i), rows.at(i + 1)};
    return CommonKit::SaveToCSV(file, lines);
}

QString ExportRowsAsCsv(QWidget* parent, const QString& folder, const QString& imagePath, const QStringList& rows)
{
    // baseName stops at the first dot, so "scan.01.hvr" proposes "scan" followed directly by the
    // time digits.
    const QString proposed = folder + "/" + QFileInfo(imagePath).baseName()
        + QDateTime::currentDateTime().toString("yyyyMMddhhmmss");
    const QString file = SaveFileDialog::GetSaveFileName(parent, QCoreApplication::translate("MetaViewer", "Save"),
                                                         proposed, "csv File(*.csv)");
    if (file.isNull())
        return folder;
    if (!WriteRowsCsv(file, rows))
        NoticeBox::about(parent, QCoreApplication::translate("MetaViewer", "Warning"),
                         QCoreApplication::translate("MetaViewer", "Export failed."));
    // Returned after a failed write too, so the caller still remembers the chosen folder.
    return QFileInfo(file).absolutePath();
}
