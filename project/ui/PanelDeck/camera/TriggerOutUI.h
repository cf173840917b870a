#pragma once
// The trigger output pane ("Trigger Out"): the output port being edited,
// whether the output is enabled, the signal the port puts out (its kind),
// the output edge and the output delay and pulse width (seconds,
// milliseconds and microseconds boxes).
//
// The pane keeps no setting: each control calls one TriggerOutManager (or
// DeviceCore) operation, the manager applies the port's record to the camera
// and reads it back, and the pane redraws every control from the manager. The
// manager announces nothing, so the pane redraws after its own changes and on
// every camera-pane refresh; a redraw writes nothing to the camera. GUI
// thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

#include <QtGlobal>

namespace Ui {
class TriggerOutUI;
}

class PANELDECK_EXPORT TriggerOutUI : public DockShell
{
    Q_OBJECT
public:
    explicit TriggerOutUI(QWidget* parent = nullptr);
    ~TriggerOutUI() override;

    void UpdatePanelDeck() override;
    bool IsSupport() override;

signals:
    void sglUpdate();

public slots:
    void sltUpdate();

private slots:
    void on_comboBoxPort_currentIndexChanged(int index);
    void on_checkBoxEnable_clicked(bool checked);
    void on_comboBoxOutputKind_currentIndexChanged(int index);
    void on_comboBoxOutputEdge_currentIndexChanged(int index);
    void on_spnbDSec_valueChanged(int);
    void on_spnbDMS_valueChanged(int);
    void on_spnbDUS_valueChanged(int);
    void on_spnbWSec_valueChanged(int);
    void on_spnbWMS_valueChanged(int);
    void on_spnbWUS_valueChanged(int);

private:
    // Every control whose signal would call a setter.
    QList<QWidget*> Controls() const;
    QList<QWidget*> DelayWidgets() const;
    QList<QWidget*> WidthWidgets() const;
    void ApplyDelay();
    void ApplyWidth();
    void AddLog(const char* setting, const QString& value);

    Ui::TriggerOutUI* ui; // owned
};
