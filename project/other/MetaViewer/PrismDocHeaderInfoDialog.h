/*
 * Keeps the metadata of one SPE file as a flat row list in which names and values alternate, as
 * the tests read it.
 */
#pragma once

#include "ModalKit.h"

#include <QStringList>

#include <memory>

#include "metaviewer_export.h"

struct HeaderDialogForm;

// Modal dialog showing the metadata of an SPE file, with a CSV export.
class METAVIEWER_EXPORT PrismDocHeaderInfoDialog : public ModalKit
{
    Q_OBJECT

public:
    PrismDocHeaderInfoDialog(const QString& path, QWidget* parent);
    // Defined out of line because HeaderDialogForm is incomplete here, and unique_ptr needs the
    // full type to delete it.
    ~PrismDocHeaderInfoDialog() override;

    QStringList GetRows() const { return m_rows; }
    bool ExportTo(const QString& file);

private slots:
    void on_pushButtonExportImageHeaderInfo_clicked();

private:
    void GetImageHeaderStringList(QStringList& rows, void* record);

    std::unique_ptr<HeaderDialogForm> m_form;
    QString m_path;
    QString m_exportFolder;
    QStringList m_rows;
};
