/*
 * Keeps the options for saving spectra and subtracts a background and a reference spectrum from
 * measured data. A path has to be set before its flag is switched on, because switching on reads
 * the file into memory; CalculateBackground then works from that copy. The mutex guards the two
 * spectra and their lengths. Only the save number and the TIF and CSV flags go to the ini file, so
 * paths and subtraction start empty and off in each run.
 */
#include "SpectrumSaveUIManager.h"

#include "SettingsFileCheck.h"
#include "SpeSource.h"

#include <CommonKit.h>

#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>

SpectrumSaveUIManager* SpectrumSaveUIManager::GetInstance()
{
    static SpectrumSaveUIManager* instance = new SpectrumSaveUIManager();
    return instance;
}

SpectrumSaveUIManager::SpectrumSaveUIManager() : configPath(CommonKit::GetConfigurePath("Spectrum"))
{
    LoadConfig();
}

void SpectrumSaveUIManager::SetSaveNumber(int number)
{
    saveNumber = number;
    SaveConfig();
}

void SpectrumSaveUIManager::SetSaveTIFFlag(bool on)
{
    saveTIF = on;
    SaveConfig();
}

void SpectrumSaveUIManager::SetSaveCSVFlag(bool on)
{
    saveCSV = on;
    SaveConfig();
}

void SpectrumSaveUIManager::SetBackgroundPath(const QString& path)
{
    // Ignored while the subtraction is on, so the path keeps naming the file whose spectrum is in
    // use. To change the file, switch off, set the path and switch on again.
    if (!backgroundOn)
        backgroundPath = path;
}

void SpectrumSaveUIManager::SetReferencePath(const QString& path)
{
    if (!referenceOn)
        referencePath = path;
}

// Switching on reads the file each time, so a changed file is picked up. When reading fails, the
// flag keeps its former state and the result tells why. Switching off leaves the loaded spectrum
// in memory, where the flag keeps it from being used.
int SpectrumSaveUIManager::SetBackgroundFlag(bool on)
{
    if (!on) {
        backgroundOn = false;
        return Applied;
    }
    const int result = SetBackground();
    if (result == Applied)
        backgroundOn = true;
    return result;
}

int SpectrumSaveUIManager::SetReferenceFlag(bool on)
{
    if (!on) {
        referenceOn = false;
        return Applied;
    }
    const int result = SetReference();
    if (result == Applied)
        referenceOn = true;
    return result;
}

int SpectrumSaveUIManager::SetBackground()
{
    if (!QFileInfo::exists(backgroundPath))
        return BackgroundMissing;
    // Read into a local vector before the lock is taken, so CalculateBackground does not wait for
    // the disk and a failed read leaves the former spectrum intact.
    std::vector<int32_t> values = SpeSource::ReadSpectrum(backgroundPath);
    // A file that holds no readable spectrum cannot be subtracted: reported
    // like a missing one rather than switched on to no effect.
    if (values.empty())
        return BackgroundMissing;
    QMutexLocker guard(&lock);
    // The size is taken before the move, after which values no longer holds the spectrum.
    backgroundLength = int(values.size());
    background = std::move(values);
    return Applied;
}

// Works like SetBackground on the reference members, with its own code for a missing file.
int SpectrumSaveUIManager::SetReference()
{
    if (!QFileInfo::exists(referencePath))
        return ReferenceMissing;
    std::vector<int32_t> values = SpeSource::ReadSpectrum(referencePath);
    // A file that holds no readable spectrum cannot be subtracted: reported
    // like a missing one rather than switched on to no effect.
    if (values.empty())
        return ReferenceMissing;
    QMutexLocker guard(&lock);
    referenceLength = int(values.size());
    reference = std::move(values);
    return Applied;
}

void SpectrumSaveUIManager::CalculateBackground(int* data, int length)
{
    QMutexLocker guard(&lock);
    // Each spectrum counts only when its length equals that of the data, which also keeps the
    // index below within bounds. With 1024 data values, a background of 1024 is used and a
    // reference of 512 is left out.
    const bool useBackground = backgroundOn && backgroundLength == length;
    const bool useReference = referenceOn && referenceLength == length;
    // Nothing to subtract or no data: the caller's buffer stays as it is.
    if (!data || length < 1 || (!useBackground && !useReference))
        return;
    for (int i = 0; i < length; ++i) {
        // Wrapping arithmetic: a subtraction must not be undefined for
        // extreme values.
        if (useBackground)
            data[i] = int(uint32_t(data[i]) - uint32_t(background[size_t(i)]));
        // Taken from the result of the line before: 500 with background 100 and reference 50 ends
        // as 350. Results may be negative: 80 less 100 wraps as unsigned and converts back to -20.
        if (useReference)
            data[i] = int(uint32_t(data[i]) - uint32_t(reference[size_t(i)]));
    }
}

void SpectrumSaveUIManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup("SpectrumSaveUIManager");
    saveNumber = s.value("saveNumber", saveNumber).toInt();
    // Earlier builds wrote the flag under "saveTIFlag": read it when the
    // right key is absent; the next save writes the right key and drops it.
    saveTIF = s.value("saveTIFFlag", s.value("saveTIFlag", saveTIF)).toBool();
    saveCSV = s.value("saveCSVFlag", saveCSV).toBool();
    s.endGroup();
}

void SpectrumSaveUIManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup("SpectrumSaveUIManager");
    s.setValue("saveNumber", saveNumber);
    s.setValue("saveTIFFlag", saveTIF);
    s.remove("saveTIFlag");
    s.setValue("saveCSVFlag", saveCSV);
    s.endGroup();
}

void SpectrumSaveUIManager::SetDefault()
{
    saveNumber = 1;
    backgroundPath.clear();
    referencePath.clear();
    backgroundOn = false;
    referenceOn = false;
    configPath = CommonKit::GetConfigurePath("Spectrum");
    {
        // The block releases the mutex before SaveConfig, so the file is not written under the
        // lock. Lengths and vectors are cleared together, as CalculateBackground relies on the
        // length when it indexes.
        QMutexLocker guard(&lock);
        backgroundLength = 0;
        background.clear();
        referenceLength = 0;
        reference.clear();
    }
    saveTIF = false;
    saveCSV = false;
    SaveConfig();
}
