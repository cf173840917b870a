#pragma once
// Multi-track binning: standard tracks (a number of equal bands from a start
// row with a fixed pitch, the cycle) or up to 20 custom tracks (each with its
// own start, end and height), turned into one full-width rectangle per band.
//
// One instance, never deleted; group "MultiTrackUIManager" of Spectrum.ini.
// Settings change on the GUI thread. The frame pipeline, the acquisition
// loop and the spectrometer read GetMultiTrackList and
// GetCustomMultiTrackList from their own threads: `lock` guards the standard
// track list, the custom track records and the frame size. The live-view
// thread also reads the switch and the mode with every frame: both atomics.
#include "settingshub_export.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>

class SETTINGSHUB_EXPORT MultiTrackUIManager : public QObject
{
    Q_OBJECT
public:
    enum Mode
    {
        Standard = 0,
        Custom = 1
    };
    static constexpr int kMaxCustomTracks = 20;

    struct CUSTOM_TRACK
    {
        int start;
        int end;
        int height;
    };

    static MultiTrackUIManager* GetInstance();

    // Mode and switch.
    void SetMultiTrackMode(int mode);
    void SetMultiTrackModeCustom();
    void SetMultiTrackModeStandard();
    int GetMultiTrackMode() const { return mode.load(); }
    bool IsMultiTrackModeCustom() const { return mode.load() == Custom; }
    bool IsMultiTrackModeStandard() const { return mode.load() == Standard; }
    void SetMultiTrackOnFlag(bool on);
    bool GetMultiTrackOnFlag() const { return onFlag.load(); }

    // Frame size in pixels; nothing is recomputed.
    void SetFrameSize(int width, int height);

    // Standard tracks.
    void SetStandardTrackStart(int value);
    void SetStandardTrackHeight(int value);
    void SetStandardTrackCycle(int value);
    void SetStandardTrackNumber(int value);
    int GetStandardTrackStart() const { return standardStart; }
    int GetStandardTrackHeight() const { return standardHeight; }
    int GetStandardTrackCycle() const { return standardCycle; }
    int GetStandardTrackNumber() const { return standardCount; }
    // Places the standard tracks that fit; the count shrinks to them.
    // Always false. Before the first frame size no track is placed and the
    // count stays.
    bool CalculateMultiTrack();
    void ResetStandardTrack();
    QList<QRectF> GetMultiTrackList();
    void SetMultiTrackList(const QList<QRectF>& list);
    int GetMaxTrackStart() const;
    int GetMaxTrackCycle() const;
    int GetMaxTrackHeight() const;
    int GetMaxTrackNumber() const;

    // Custom tracks: the candidate (start, end, height) and the list.
    void SetCustomTrackStart(int value);
    void SetCustomTrackEnd(int value);
    void SetCustomTrackHeight(int value);
    int GetCustomTrackStart() const { return customStart; }
    int GetCustomTrackEnd() const { return customEnd; }
    int GetCustomTrackHeight() const { return customHeight; }
    int GetNextCustomTrackStart() const;
    int GetNextCustomTrackEnd();
    int GetNextCustomTrackHeight();
    bool AddCustomTrackValidate() const;
    void AddCustomTrack();
    void DeleteCustomTrack(int index);
    void ClearCustomTrack();
    void ResetCustomTrackParam();
    QStringList GetCustomTrackList() const { return customTexts; }
    // Replaces the texts; texts that are not three whole numbers joined by
    // "," are dropped.
    void SetCustomTrackList(const QStringList& list);
    QList<QRectF> GetCustomMultiTrackList();

    void LoadConfig() { LoadConfig(configPath); }
    void SaveConfig() { SaveConfig(configPath); }
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void SetConfigPath(const QString& path) { configPath = path; }
    void SetDefault();

private:
    MultiTrackUIManager();
    // CalculateMultiTrack with `lock` held by the caller.
    void CalculateMultiTrackLocked();
    // Rebuilds the records from the texts (dropping unreadable texts).
    void RebuildCustomTracks();
    int FittingTrackCount() const;
    int PlaceCandidateStart() const;

    QString configPath;
    std::atomic<bool> onFlag{false};
    std::atomic<int> mode{Standard};
    int standardStart = 100;
    int standardHeight = 200;
    int standardCycle = 300;
    int standardCount = 5;
    int customStart = 100;
    int customEnd = 299;
    int customHeight = 200;
    QStringList customTexts;
    QList<QRectF> standardTracks;       // guarded by lock
    QVector<CUSTOM_TRACK> customTracks; // changed under lock
    // Written under lock (as a pair); atomic so that the GUI thread may read
    // them without it.
    std::atomic<int> frameWidth{0};
    std::atomic<int> frameHeight{0};
    QMutex lock;
};
