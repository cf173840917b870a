#pragma once
// The choice lists of the camera's hardware options (test image, rolling
// scan mode, readout direction and its reset) and the LED and PI toggles of
// the keyboard shortcuts. Keeps no setting: the camera holds the state.
//
// Singleton; GUI thread. GetImageTestList() needs an open camera.

#include "deviceprofile_export.h"

#include <QObject>
#include <QStringList>

class DEVICEPROFILE_EXPORT HardwareManager : public QObject
{
    Q_OBJECT

public:
    static HardwareManager* GetInstance();

    // The fixed five patterns when the camera's test-image range ends at 4,
    // else the camera's own names.
    QStringList GetImageTestList();
    QStringList GetReadoutDirectionList() const;
    QStringList GetReadoutDirectionResetList() const;
    QStringList GetRollingScanModeList() const;

    // Toggle the switch and emit signalUpdateHardwareUI; nothing without an
    // open camera or without support for the switch.
    void SetLed();
    void SetPI();

signals:
    void signalUpdateHardwareUI();

private:
    HardwareManager() = default;
};
