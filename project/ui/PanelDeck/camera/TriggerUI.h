#pragma once
// The trigger pane ("Trigger In"): trigger mode, trigger level selection,
// frames per trigger signal, exposure mode and edge, exposure delay (seconds,
// milliseconds and microseconds boxes, at most 10 s), the signal filter and,
// in software trigger mode, the Snap button that fires one trigger.
//
// The pane keeps no setting: each control calls one TriggerManager (or
// DeviceCore) operation and the pane then redraws every control from the
// manager; a redraw writes nothing to the camera. GUI thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

#include <QtGlobal>

namespace Ui {
class TriggerUI;
}

class PANELDECK_EXPORT TriggerUI : public DockShell
{
    Q_OBJECT
public:
    explicit TriggerUI(QWidget* parent = nullptr);
    ~TriggerUI() override;

    void UpdatePanelDeck() override;
    bool IsSupport() override;

    // The longest exposure delay, in microseconds.
    static constexpr int kMaxDelayUs = 10000000;

signals:
    void sglUpdate();

public slots:
    void sltUpdate();

private slots:
    void on_comboBoxKind_currentIndexChanged(int index);
    void on_comboBoxLevelSelect_currentIndexChanged(int index);
    void on_lineEditFrames_editingFinished();
    void on_pushButtonFramesStop_clicked();
    void on_comboBoxExposure_currentIndexChanged(int index);
    void on_comboBoxEdge_currentIndexChanged(int index);
    void on_spinBoxSecond_valueChanged(int);
    void on_spinBoxMillisecond_valueChanged(int);
    void on_spinBoxMicrosecond_valueChanged(int);
    void on_pushButtonSnap_clicked();
    void on_spinBoxSignalFilter_valueChanged(int value);

private:
    void RebuildLists();
    // Every control whose signal would call a setter.
    QList<QWidget*> Controls() const;
    QList<QWidget*> DelayWidgets() const;
    void ShowDelay(quint32 microseconds);
    // The shared body of the three delay boxes.
    void ApplyDelay();
    void AddLog(const char* setting, const QString& value);

    Ui::TriggerUI* ui; // owned
};
