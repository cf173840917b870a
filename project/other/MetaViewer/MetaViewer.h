#pragma once

#include "ModalKit.h"

#include <QStringList>

#include <memory>
#include <vector>

#include "metaviewer_export.h"

struct HeaderDialogForm;

// Modal dialog showing the per-frame header of a ".hvr" raw sequence (first
// frame and lost frames) with a CSV export of the headers of all frames.
class METAVIEWER_EXPORT MetaViewer : public ModalKit
{
    Q_OBJECT

public:
    MetaViewer(const QString& path, QWidget* parent);
    ~MetaViewer() override;

    // Rows shown in the table (frame 0 and the lost frames).
    QStringList GetShownRows();
    // Rows of every frame followed by the lost frames, as exported.
    QStringList GetExportRows();
    // Writes the export rows to `file`; false when it was not written.
    bool ExportTo(const QString& file);

private slots:
    void on_pushButtonExportImageHeaderInfo_clicked();

private:
    void GetImageHeaderStringList(QStringList& rows, int frame);
    void GetImageHeaderStringList(QStringList& rows);

    std::unique_ptr<HeaderDialogForm> m_form;
    QString m_path;
    std::vector<unsigned char*> m_headers; // blocks owned here, released in the destructor
    QString m_exportFolder;
};
