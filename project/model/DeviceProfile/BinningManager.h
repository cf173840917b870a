#pragma once
// The camera's binning: summation binning through capability 37 (a small
// index list) or free binning (independent horizontal and vertical factors
// with sum or average mode, one HLCAM_BIN_ATTR record), and the extended
// dynamic range switch (physics use area with a mono camera; it holds free
// binning disabled on the camera).
//
// Singleton, created with the application-level "BinningManager" file;
// changed on the GUI thread (the live-view loop stops the stream around the
// setters) and loaded on the camera update thread on a camera switch or hot
// plug, while the panes and the capture pipeline read it: the settings are
// stored whole under a lock, camera calls and signals stay outside it. After
// every free-binning change they equal the camera's record.

#include "deviceprofile_export.h"

#include "HLCam.h"
#include "LockedState.h"

#include <QObject>
#include <QString>
#include <QStringList>

class DEVICEPROFILE_EXPORT BinningManager : public QObject
{
    Q_OBJECT

public:
    static BinningManager* GetInstance();

    void SetConfigPath(const QString& path);
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);

    QStringList GetBinningModeList() const { return state.Get().binningModeList; }
    int GetSumBinning() const { return state.Get().sumBinning; }
    bool GetAnyBinEnable() const { return state.Get().anybinEnable; }
    bool GetAnyBinSquare() const { return state.Get().anybinSquare; }
    int GetAnyBinVertical() const { return state.Get().anybinVertical; }
    int GetAnyBinHorizontal() const { return state.Get().anybinHorizontal; }
    int GetBinModeIndex() const { return state.Get().binModeIndex; }
    bool GetBinModeEnable() const { return !state.Get().anybinExtend; }
    bool GetHorizontalEnable() const { return !state.Get().anybinExtend; }
    bool GetVerticalEnable() const;
    bool IsExtendDynamicRangeEnable() const { return GetBinModeIndex() == 0; }
    bool IsOriginBin() const;

    bool IsSupportAnyBin();
    bool IsSupportBinning();
    bool IsSupportBinningVisible();
    bool IsSupportExtendDynamicRange();
    bool IsExtendDynamicRange();

    void SetBinning(int index);
    // Re-applies the stored binning (after a preset load).
    void SetBinning();
    void SetAnyBin(int horizontal, int vertical);
    void SetBinModeIndex(int mode);
    void SetSquare(bool square);
    void SetExtendDynamicRange(bool on);
    void CloseAnyBin();
    void SetDefault();

signals:
    void signalBinningChanged();

private:
    BinningManager();
    void Init();
    void LoadConfig();
    void SaveConfig();
    // Writes the record (enable 0 while extended dynamic range is on), reads
    // it back into the record and the fields, and saves.
    void SetAnyBin(HLCAM_BIN_ATTR& record);
    static bool IsCapabilityBinningCamera();
    static bool IsPhysicsMono();

    struct State {
        QString configPath;
        int sumBinning = 1;
        bool anybinExtend = false;
        bool anybinEnable = false;
        bool anybinSquare = false;
        int anybinVertical = 1;
        int anybinHorizontal = 1;
        int binModeIndex = 0;
        QStringList binningModeList;
    };
    // Applies `change` to the settings under the lock; returns them.
    template <typename F>
    State Change(F&& change);

    LockedState<State> state;
};
