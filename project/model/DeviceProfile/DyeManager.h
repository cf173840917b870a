#pragma once
// Live dye: tints the live image with a dye colour by mapping every pixel's
// brightness to that colour, turning mono frames into three-channel frames
// in place. Owns the dye and pseudo-colour settings of the live camera (an
// embedded DyeConfigManager, group "DyeConfigManager"); pseudo colour is not
// applied here, the views apply the palette GetPseudoColor() hands out.
//
// Threads: the GUI thread builds lookup tables (SetImageDye) into the work
// set and publishes it as the ready set; the live-view thread (Dye) takes
// the ready set as its live set between two frames. Table sets are never
// copied, only their pointers are exchanged, under `tableMutex`, which is
// held for nothing else; building and applying run without it. So a frame
// always sees one complete set, the old one until the next frame after a
// build. Both threads read the settings record, which is safe for that
// (DyeConfigManager: atomics for the switches, a lock for the colours).

#include "deviceprofile_export.h"

#include "DyeConfigManager.h"
#include "HvCamFrame.h"

#include <QColor>
#include <QMutex>
#include <QString>
#include <QVector>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class DEVICEPROFILE_EXPORT DyeManager
{
public:
    // One table set holds, per grey value, the blue, green and red outputs
    // and a pad side by side: 256 entries of 4 bytes for 8-bit frames, then
    // 65,536 entries of four 16-bit values for 16-bit frames, so one set
    // serves frames of either depth and one read fetches a whole pixel.
    static constexpr int kTable8Bytes = 256 * 4;
    static constexpr int kTableBytes = 65536 * 8;

    static DyeManager* GetInstance();

    void SetConfigPath(const QString& path);
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void SetDefault();

    DyeConfigManager* GetDyeConfigManager() { return &dyeConfig; }
    bool IsApply() const { return dyeConfig.IsApply(); }
    bool IsDyeChecked() const { return dyeConfig.IsDyeChecked(); }
    bool IsPseudoChecked() const { return dyeConfig.IsPseudoChecked() && dyeConfig.GetPseudoIndex() != 0; }
    QVector<QColor> GetPseudoColor() const;

    // 1 (8-bit) or 2 (16-bit) bytes per element of the camera frames; the
    // live view sets it when streaming starts. The tables cover both depths
    // whatever it says: each frame is dyed by its own element size.
    void SetElemBytes(int bytes) { elemBytes.store(bytes == 2 ? 2 : 1); }
    int GetElemBytes() const { return elemBytes.load(); }

    // Rebuilds the tables from the dye colour and publishes them; false
    // when the table memory cannot be had. GUI thread (and the first Dye).
    bool SetImageDye();
    // Colours the frame in place (live-view thread), large frames on several
    // threads. The buffer must have room for three times the mono image
    // after the header.
    void Dye(HVCAM_FRAME& frame);

    // A fresh manager for tests and tools; the process uses GetInstance().
    DyeManager();
    ~DyeManager();
    DyeManager(const DyeManager&) = delete;
    DyeManager& operator=(const DyeManager&) = delete;

private:
    // The 8-bit entries followed by the 16-bit ones, in one buffer.
    struct TableSet {
        uint8_t* table = nullptr;
    };

    int CreateDyeTableResource();
    void DestroyDyeTableResource();
    int UpdateDyeTable();
    void LoadConfig();
    void SaveConfig();
    template <typename T>
    void DyeFrame(HVCAM_FRAME& frame, const TableSet& set);

    QString configPath;
    // A newly built set waits in the ready set.
    std::atomic<bool> tablesPending{false};
    // Guards the exchange of the set pointers (work with ready, ready with
    // live); held only for the exchange.
    QMutex tableMutex;
    // Serialises building (resource creation, table fill, publish) between
    // the GUI thread and the first Dye of the live thread.
    QMutex buildMutex;
    // Owns the three table buffers.
    std::vector<std::unique_ptr<uint8_t[]>> tableStore;
    // Set once the store and the sets exist (release after they are built).
    std::atomic<bool> tablesCreated{false};
    TableSet workSet;  // written by the builder only
    TableSet readySet; // exchanged under tableMutex
    TableSet liveSet;  // read by Dye only
    std::atomic<int> elemBytes{1};
    DyeConfigManager dyeConfig;
};
