#pragma once
// Trigger output of the open camera: the selected port and, for it, the
// output kind (low, high, exposure start, global exposure, readout end,
// trigger ready), edge, delay and pulse width. One record per port keeps the
// port's last settings; the port list and the kind list with its map to the
// camera's mode numbers depend on the camera model. Every change is written
// to the camera and read back ("apply"). Group "TriggerOutManager" holds the
// stored port and the records of ports 1 to 3; no setter saves.
//
// Singleton, used on the GUI thread; the camera update thread sets the
// file on a camera switch or hot plug (kept under a lock).

#include "deviceprofile_export.h"

#include "HLCam.h"
#include "LockedState.h"

#include <QMap>
#include <QString>
#include <QStringList>

class DEVICEPROFILE_EXPORT TriggerOutManager
{
public:
    // The last settings of one output port.
    struct PortRecord {
        int nTgrOutMode = 0;
        int nEdgeMode = 0;
        int nDelayTm = 0;
        int nWidth = 0;
    };
    static constexpr int kPortCount = 4;
    static constexpr int kMaxTime = 10000000;

    static TriggerOutManager* GetInstance();

    void SetConfigPath(const QString& path);
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void SetDefault();

    QStringList GetPortList();
    void GetPortRange(int* min, int* max) const;
    QStringList GetKindList();
    int GetTriggerOutIndex();
    void SetTriggerIndex(int index);

    int GetTriggerOutPort() const { return attr.nTgrOutPort; }
    int GetDelayTime() const { return attr.nDelayTm; }
    int GetWidth() const { return attr.nWidth; }
    int GetMode() const { return attr.nTgrOutMode; }
    // The current edge value as stored (0 or 1).
    int GetEdgeMode() const { return attr.nEdgeMode; }
    bool IsRisingEdge() const { return attr.nEdgeMode != 0; }
    bool IsCheckGnd() const { return attr.nTgrOutMode == 0; }
    bool IsCheckVcc() const { return attr.nTgrOutMode == 1; }
    bool IsCheckIn() const { return attr.nTgrOutMode == 2; }
    bool IsCheckExpStart() const { return attr.nTgrOutMode == 3; }
    bool IsCheckExpGlobal() const { return attr.nTgrOutMode == 4; }
    bool IsCheckReadEnd() const { return attr.nTgrOutMode == 5; }
    bool IsEnableKind() const { return kindEnabled; }

    bool IsSupportTriggerOutPort();
    bool IsSupportEdge();
    bool IsSupportS() { return IsSupportEdge(); }
    bool IsEnableMode() const { return true; }
    bool IsSupportWidth() const { return true; }
    bool IsEnableDelayaTime();
    bool IsEnableEdge();
    bool IsEnableWidth();
    void GetWidthRange(int* min, int* max) const;
    void GetDelayTimeRange(int* min, int* max) const { GetWidthRange(min, max); }

    // A port outside the records is ignored.
    void SetTriggerPort(int port);
    void SetEdgeMode(int edge);
    void SetDelayTime(int delay);
    void SetWidth(int width);
    void SetTriggerOut();
    void UpdateTriggerOutAttribute();

    int GetStoredPort() const { return storedPort; }
    // The record of port index `port` (0 = port "1"); null outside the records.
    const PortRecord* GetPortRecord(int port) const;

private:
    TriggerOutManager();
    void Init();
    void LoadConfig();
    void SaveConfig();
    // Copies the current settings into the current port's record, writes
    // the attribute and reads the camera's accepted values back.
    void SetTrigger();
    PortRecord* PortRecordAt(int port);
    void SetVantor23V2Defaults();

    // Set on the camera update thread on a camera switch or hot plug.
    LockedState<QString> configPath;
    bool kindEnabled = false;
    // Kind list index -> output mode.
    QMap<int, int> modeMap;
    int storedPort = 0;
    PortRecord ports[kPortCount];
    HLCAM_TRGOUT_ATTR attr{0, 5, 0, 0, 5000};
};
