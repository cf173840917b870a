#pragma once
// Spectrum saving options (how many spectra, also as TIFF, also as CSV) and
// background and reference subtraction: spectra read from SPE files are
// subtracted from every spectrum the capture side produces while enabled.
//
// One instance, never deleted; group "SpectrumSaveUIManager" of Spectrum.ini
// (the paths and subtraction flags are not stored). The panes switch the
// subtraction on the GUI thread while the frame pipeline and the acquisition
// loop call CalculateBackground from their own threads: `lock` guards the
// two flags' spectra and lengths.
#include "settingshub_export.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <vector>

class SETTINGSHUB_EXPORT SpectrumSaveUIManager : public QObject
{
    Q_OBJECT
public:
    // Result codes of the subtraction switches.
    enum Result
    {
        BackgroundMissing = 2,
        ReferenceMissing = 4,
        Applied = 5
    };

    static SpectrumSaveUIManager* GetInstance();

    void SetSaveNumber(int number);
    void SetSaveTIFFlag(bool on);
    void SetSaveCSVFlag(bool on);
    int GetSaveNumber() const { return saveNumber; }
    bool GetSaveTIFFlag() const { return saveTIF; }
    bool GetSaveCSVFlag() const { return saveCSV; }

    // Ignored while the matching subtraction is on; not saved.
    void SetBackgroundPath(const QString& path);
    void SetReferencePath(const QString& path);
    QString GetBackgroundPath() const { return backgroundPath; }
    QString GetReferencePath() const { return referencePath; }

    // On: reads the file now; the flag is set only when that succeeds (5).
    // A missing file, or one without a readable spectrum, gives 2
    // (background) or 4 (reference).
    int SetBackgroundFlag(bool on);
    int SetReferenceFlag(bool on);
    bool GetBackgroundFlag() const { return backgroundOn; }
    bool GetReferenceFlag() const { return referenceOn; }
    int SetBackground();
    int SetReference();
    // Subtracts the loaded spectra of matching length from data in place.
    void CalculateBackground(int* data, int length);

    void LoadConfig() { LoadConfig(configPath); }
    void SaveConfig() { SaveConfig(configPath); }
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void SetConfigPath(const QString&) {}
    void SetDefault();

private:
    SpectrumSaveUIManager();

    int saveNumber = 1;
    QString backgroundPath;
    QString referencePath;
    std::atomic<bool> backgroundOn{false};
    std::atomic<bool> referenceOn{false};
    QString configPath;
    int backgroundLength = 0;        // guarded by lock
    std::vector<int32_t> background; // guarded by lock
    int referenceLength = 0;         // guarded by lock
    std::vector<int32_t> reference;  // guarded by lock
    QMutex lock;
    bool saveTIF = false;
    bool saveCSV = false;
};
