/*
 * Shows the metadata of one SPE file and exports the same rows as CSV. The constructor reads the
 * record into a local variable and turns it into m_rows; the table and both export paths use that
 * list, so the file is not read again.
 */
#include "PrismDocHeaderInfoDialog.h"

#include "CommonKit.h"
#include "FormatBridge.h"
#include "HeaderDialogForm.h"
#include "HeaderRows.h"
#include "PrismDoc.h"

#include <QVBoxLayout>

PrismDocHeaderInfoDialog::PrismDocHeaderInfoDialog(const QString& path, QWidget* parent)
    : ModalKit(parent)
    , m_form(std::make_unique<HeaderDialogForm>())
    , m_path(path)
    , m_exportFolder(CommonKit::GetGlobalDirectory())
{
    m_form->Build(this, "PrismDocHeaderInfoDialog");
    SetFrameLayout(m_form->topLayout, tr("Image Info"), true);
    // Numbers start as "absent" so that an unreadable file shows no exposure
    // and no gain row.
    PrismDoc::METADATA record{};
    // AppendSpeRows treats -1 as no exposure; a plain zero would appear as "0.000ms".
    record.exposureTime = -1.0f;
    record.systemGainK = 0.0;
    FormatBridge::GetPrismDocHeader(m_path, &record);
    GetImageHeaderStringList(m_rows, &record);
    m_form->InsertTable(m_rows);
    const int s = CommonKit::GetActualSize(500);
    setFixedSize(int(s * 0.618), int(s * 0.8));
    QMetaObject::connectSlotsByName(this);
}

// Defaulted here, where HeaderDialogForm is a complete type, as unique_ptr needs that to delete
// the form.
PrismDocHeaderInfoDialog::~PrismDocHeaderInfoDialog() = default;

void PrismDocHeaderInfoDialog::GetImageHeaderStringList(QStringList& rows, void* record)
{
    HeaderRows::AppendSpeRows(rows, record, m_path);
}

bool PrismDocHeaderInfoDialog::ExportTo(const QString& file)
{
    return WriteRowsCsv(file, m_rows);
}

void PrismDocHeaderInfoDialog::on_pushButtonExportImageHeaderInfo_clicked()
{
    m_exportFolder = ExportRowsAsCsv(this, m_exportFolder, m_path, m_rows);
}
