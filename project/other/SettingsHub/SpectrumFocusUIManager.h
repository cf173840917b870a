#pragma once
// Spectral focus assistance: on/off, its cross lines, the spectrum selection
// (active, mode All or Manual) and two numbers of the overlay (measurement
// position and threshold). The exclusion against full vertical binning and
// multi-track is kept by the spectrum facade.
//
// One instance, never deleted; group "SpectrumFocusUIManager" of
// Spectrum.ini. Threads: the panes change the settings on the GUI thread
// while the live-view thread reads the switch, the threshold and the
// measurement position with every frame: the settings are atomics. The
// configuration path is GUI-thread only.
#include "settingshub_export.h"

#include <QObject>
#include <QString>

#include <atomic>

class SETTINGSHUB_EXPORT SpectrumFocusUIManager : public QObject
{
    Q_OBJECT
public:
    enum SelectionMode
    {
        SelectionAll = 0,
        SelectionManual = 1
    };

    static SpectrumFocusUIManager* GetInstance();

    // Each stores and saves the group.
    void SetFocusAssitanceFlag(bool on);
    void SetAssitanceLinesFlag(bool on);
    void SetSpeSelectionFlag(bool on);
    void SetSpectrumSelectionMode(int mode);
    void SetMeasurementPosition(int position);
    void SetThresholdValue(int value);

    bool GetFocusAssitanceFlag() const { return focusAssistance.load(); }
    bool GetAssitanceLinesFlag() const { return assistanceLines.load(); }
    bool GetSpeSelectionFlag() const { return speSelection.load(); }
    int GetSpectrumSelectionMode() const { return selectionMode.load(); }
    int GetMeasurementPosition() const { return measurementPosition.load(); }
    int GetThresholdValue() const { return thresholdValue.load(); }

    void LoadConfig() { LoadConfig(configPath); }
    void SaveConfig() { SaveConfig(configPath); }
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void SetConfigPath(const QString& path);
    void SetDefault();
    void SetDeafult() { SetDefault(); }

private:
    SpectrumFocusUIManager();

    std::atomic<bool> focusAssistance{false};
    std::atomic<bool> assistanceLines{false};
    std::atomic<bool> speSelection{false};
    std::atomic<int> selectionMode{SelectionAll};
    std::atomic<int> measurementPosition{25};
    std::atomic<int> thresholdValue{25};
    QString configPath;
};
