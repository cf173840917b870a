/*
 * Loads the frame headers of a sequence once, shows the first frame in a table and exports all
 * frames as CSV. The constructor builds the form, reads the headers and fills the table, in that
 * order. Both row lists are rebuilt from the loaded headers on request, whereas the lost-frame
 * text is fetched by path each time.
 */
#include "MetaViewer.h"

#include "CommonKit.h"
#include "FormatBridge.h"
#include "HeaderDialogForm.h"
#include "HeaderRows.h"

#include <QFileInfo>
#include <QVBoxLayout>

MetaViewer::MetaViewer(const QString& path, QWidget* parent)
    : ModalKit(parent)
    , m_form(std::make_unique<HeaderDialogForm>())
    , m_path(path)
    , m_exportFolder(CommonKit::GetGlobalDirectory())
{
    m_form->Build(this, "MetaViewer");
    SetFrameLayout(m_form->topLayout, tr("Image Info"), true);
    FormatBridge::GetHvrImageHeaderList(m_path, m_headers);
    QStringList rows;
    GetImageHeaderStringList(rows);
    m_form->InsertTable(rows);
    const int s = CommonKit::GetActualSize(500);
    setFixedSize(int(s * 0.618), s);
    // Finds the export button by object name among the child widgets, so it has to come after
    // Build.
    QMetaObject::connectSlotsByName(this);
}

MetaViewer::~MetaViewer()
{
    FormatBridge::FreeHvrImageHeaderList(m_headers);
}

void MetaViewer::GetImageHeaderStringList(QStringList& rows, int frame)
{
    HeaderRows::AppendHvrFrameRows(rows, m_headers, frame, QFileInfo(m_path).fileName());
}

void MetaViewer::GetImageHeaderStringList(QStringList& rows)
{
    // Without headers the table stays empty, with no lost-frame row either.
    if (m_headers.empty())
        return;
    GetImageHeaderStringList(rows, 0);
    rows << tr("Lost Frames") << FormatBridge::GetHvrImageLostFrameInfo(m_path);
}

QStringList MetaViewer::GetShownRows()
{
    QStringList rows;
    GetImageHeaderStringList(rows);
    return rows;
}

QStringList MetaViewer::GetExportRows()
{
    QStringList rows;
    for (size_t i = 0; i < m_headers.size(); ++i)
        GetImageHeaderStringList(rows, int(i));
    // Added once after the last frame, and even when there are no headers, so an export then holds
    // this single pair.
    rows << tr("Lost Frames") << FormatBridge::GetHvrImageLostFrameInfo(m_path);
    return rows;
}

bool MetaViewer::ExportTo(const QString& file)
{
    return WriteRowsCsv(file, GetExportRows());
}

void MetaViewer::on_pushButtonExportImageHeaderInfo_clicked()
{
    m_exportFolder = ExportRowsAsCsv(this, m_exportFolder, m_path, GetExportRows());
}
