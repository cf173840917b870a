#pragma once
// Spectral focus assistance: on/off, its cross lines, the spectrum selection
// (active, mode All or Manual) and two numbers of the overlay (measurement
// position and threshold). The exclusion against full vertical binning and
// multi-track is kept by the spectrum facade.
//
// One instance, never deleted; group "SpectrumFocusUIManager" of
// Spectrum.ini. No lock.
#include "settingshub_export.h"

#include <QObject>
#include <QString>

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

    bool GetFocusAssitanceFlag() const { return focusAssistance; }
    bool GetAssitanceLinesFlag() const { return assistanceLines; }
    bool GetSpeSelectionFlag() const { return speSelection; }
    int GetSpectrumSelectionMode() const { return selectionMode; }
    int GetMeasurementPosition() const { return measurementPosition; }
    int GetThresholdValue() const { return thresholdValue; }

    void LoadConfig() { LoadConfig(configPath); }
    void SaveConfig() { SaveConfig(configPath); }
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void SetConfigPath(const QString& path);
    void SetDefault();
    void SetDeafult() { SetDefault(); }

private:
    SpectrumFocusUIManager();

    bool focusAssistance = false;
    bool assistanceLines = false;
    bool speSelection = false;
    int selectionMode = SelectionAll;
    int measurementPosition = 25;
    int thresholdValue = 25;
    QString configPath;
};
