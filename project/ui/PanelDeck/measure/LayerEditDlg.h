#pragma once
// The layer name dialog of the layer pane: proposes a name for a new layer
// (the next "LayerNN" after the last layer) or shows the name of the layer to
// rename, and on OK creates or renames the layer unless another layer (or
// that layer itself) carries the name already.

#include "ModalKit.h"
#include "paneldeck_export.h"

class GaugeDesk;

namespace Ui {
class LayerEditDlg;
}

class PANELDECK_EXPORT LayerEditDlg : public ModalKit
{
    Q_OBJECT
public:
    // `layerIndex` -1 creates a new layer, otherwise it names the layer to rename.
    LayerEditDlg(GaugeDesk* desk, int layerIndex, const QString& title, QWidget* parent = nullptr);
    ~LayerEditDlg() override;

    // The name proposed for a layer following one named `lastName`.
    static QString ProposedName(const QString& lastName);

private slots:
    void on_pushButtonCancel_clicked();
    void on_pushButtonOK_clicked();

private:
    Ui::LayerEditDlg* ui; // owned
    GaugeDesk* desk;      // not owned
    int layerIndex;
};
