/*
 * Asks for a layer name and writes it to the gauge desk on OK: a negative layer index creates a
 * layer, any other renames the layer at that index. Without a desk, OK just closes the dialog.
 */
#include "LayerEditDlg.h"

#include "ui_LayerEditDlg.h"

#include "GaugeDesk.h"
#include "NoticeBox.h"

LayerEditDlg::LayerEditDlg(GaugeDesk* desk, int layerIndex, const QString& title, QWidget* parent)
    : ModalKit(parent), ui(new Ui::LayerEditDlg), desk(desk), layerIndex(layerIndex)
{
    ui->setupUi(this);
    SetFrameLayout(ui->verticalLayout, title, true);
    if (!desk)
        return;
    if (layerIndex >= 0)
        ui->lineEdit->setText(desk->GetLayerName(layerIndex));
    else
        ui->lineEdit->setText(ProposedName(desk->GetLayerName(desk->GetLayerCount() - 1)));
}

LayerEditDlg::~LayerEditDlg()
{
    delete ui;
}

QString LayerEditDlg::ProposedName(const QString& lastName)
{
    // Without a drawing layer (only the background, or no layer at all)
    // the first drawing layer is proposed.
    if (lastName.isEmpty() || lastName == GaugeDesk::tr("Background"))
        return tr("Layer") + QStringLiteral("01");
    bool number = false;
    // Counts on from the last two characters: "Layer07" proposes "Layer08", and "Layer09" proposes
    // "Layer10" without the padding zero. A name that does not end in a number counts as 0 and
    // proposes "Layer01".
    int n = lastName.right(2).toInt(&number);
    if (!number)
        n = 0;
    ++n;
    return tr("Layer") + (n < 10 ? QStringLiteral("0") : QString()) + QString::number(n);
}

void LayerEditDlg::on_pushButtonCancel_clicked()
{
    close();
}

void LayerEditDlg::on_pushButtonOK_clicked()
{
    if (!desk) {
        close();
        return;
    }
    const QString name = ui->lineEdit->text();
    for (int i = desk->GetLayerCount() - 1; i >= 0; --i) {
        if (desk->GetLayerName(i) == name) {
            NoticeBox::about(this, tr("Attention"), tr("Sorry, the layer name has been used."));
            // The dialog stays open with the typed text, so the user can correct it; nothing has
            // been written yet.
            return;
        }
    }
    if (layerIndex < 0)
        desk->CreateLayer(name);
    else
        desk->SetLayerName(layerIndex, name);
    accept();
}
