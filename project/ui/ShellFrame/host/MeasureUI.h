#pragma once
// The host of the measurement, report and spectrum pane plug-ins, whose
// pages fill the right tabs ("Spectrum", "Analysis", "Tool Properties",
// "Report"). It keeps the panes enabled by the coordinator's measurement
// and image state and raises the bottom tabs that a notification concerns
// ("Class Counting", "Calibration Table") or that a counting result fills.
// GUI thread only; notifications posted elsewhere are handed to it.
#include "HVObserver.h"
#include "ViewRegistry.h"
#include "shellframe_export.h"

class QScrollArea;

class SHELLFRAME_EXPORT MeasureUI : public ViewRegistry, public HVObserver
{
    Q_OBJECT
public:
    MeasureUI();
    ~MeasureUI() override;

    // Loads the measure and report plug-ins, then the spectrum plug-ins,
    // and creates the panes of all three on `parent`.
    void LoadPluginUI(QWidget* parent);
    // A new scrollable page of a pane group.
    QScrollArea* GetPage(int group, const QString& title, const QString& name);
    void UpdateUI();
    void UpdateObserver(int id, void* data) override;
    const QList<HVControlInterface*>& Plugins() const { return plugins; }

public slots:
    void slotUpdateMeasurePanelDeck();
    void slotMeasureGraphicsListChanged();
    void slotRaiseAutoCountUI();
};
