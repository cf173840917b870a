// Fuzzing harness: the INI files the settings read counts, indices and
// values from (the first byte chooses the reader): calibration import,
// dye colouring, image stitching, a metrics-flow template, the spectrum
// and display views' settings and the measuring graphics' looks. Every
// reader must take any file without a crash, a hang or a runaway list.
#include <QDir>
#include <QList>
#include <QSettings>

#include <functional>
#include <vector>

#include "CalibrationManager.h"
#include "CommonKit.h"
#include "CursorDrawPropertyManager.h"
#include "DisplayModeUIManager.h"
#include "DyeConfigManager.h"
#include "FVBUIManager.h"
#include "FuzzSupport.h"
#include "GraphicsDataDrawPropertyManager.h"
#include "GraphicsDrawPropertyManager.h"
#include "GridDrawPropertyManager.h"
#include "ImageStitchManager.h"
#include "MeasureConfigManager.h"
#include "MetricsFlowData.h"
#include "MultiTrackUIManager.h"
#include "PhotonCountingUIManager.h"
#include "RulerDrawPropertyManager.h"
#include "SettingsFileCheck.h"
#include "SpectrumFocusUIManager.h"
#include "SpectrumPropertyUIManager.h"
#include "SpectrumSaveUIManager.h"
#include "SpectrumStitchUIManager.h"
#include "SpectrumUIManager.h"

namespace {

void ImportCalibrations(const QString& path)
{
    // Putting the process-wide list back costs a save of the whole list per
    // entry removed, so files announcing long lists are left to the unit
    // tests; the rest are imported into the list and removed again.
    // The import refuses a file QSettings may not read, before this look.
    if (!CommonKitSettingsFile::IsSafeToRead(path))
        return;
    {
        const QSettings announced(path, QSettings::IniFormat);
        if (announced.value(QStringLiteral("Calibration/number")).toLongLong() > 64)
            return;
    }
    CalibrationManager* calibrations = CalibrationManager::GetInstance();
    calibrations->LoadSetting(path);
    calibrations->GetCurrentCalibration();
    QList<QStringList> rows;
    calibrations->GetCalibrationList(rows);
    while (calibrations->GetCalibrationCount() > 1)
        calibrations->DeleteCalibration(calibrations->GetCalibrationCount() - 1);
}

void LoadMetricsFlowTemplate(const uint8_t* data, size_t size)
{
    const QString path = CommonKit::GetConfigurePath(QStringLiteral("metricsFlow/fuzz"));
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    QList<METRICS_FLOW_DATA*> rows;
    MeasureConfigManager::GetInstance()->LoadMetricsFlowTemplate(QStringLiteral("fuzz"), rows);
    qDeleteAll(rows);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzzsupport::EnsureApplication();
    static DyeConfigManager* dyes = new DyeConfigManager;
    static const std::vector<std::function<void(const QString&)>> readers = {
        ImportCalibrations,
        [](const QString& path) { dyes->LoadConfig(path); },
        [](const QString& path) { ImageStitchManager::GetInstance()->LoadConfig(path); },
        [](const QString& path) { DisplayModeUIManager::GetInstance()->LoadConfig(path); },
        [](const QString& path) { FVBUIManager::GetInstance()->LoadConfig(path); },
        [](const QString& path) { MultiTrackUIManager::GetInstance()->LoadConfig(path); },
        [](const QString& path) { PhotonCountingUIManager::GetInstance()->LoadConfig(path); },
        [](const QString& path) { SpectrumFocusUIManager::GetInstance()->LoadConfig(path); },
        [](const QString& path) { SpectrumPropertyUIManager::GetInstance()->LoadConfig(path); },
        [](const QString& path) { SpectrumSaveUIManager::GetInstance()->LoadConfig(path); },
        [](const QString& path) { SpectrumStitchUIManager::GetInstance()->LoadConfig(path); },
        [](const QString& path) { SpectrumUIManager::GetInstance()->LoadConfig(path); },
        [](const QString& path) { CursorDrawPropertyManager::GetInstance()->LoadCursorDrawProperty(path); },
        [](const QString& path) { GridDrawPropertyManager::GetInstance()->LoadGridDrawProperty(path); },
        [](const QString& path) { RulerDrawPropertyManager::GetInstance()->LoadRulerDrawProperty(path); },
        [](const QString& path) { GraphicsDrawPropertyManager::GetInstance()->LoadGraphicsDrawProperty(path); },
        [](const QString& path) {
            GraphicsDataDrawPropertyManager::GetInstance()->LoadGraphicsDataDrawProperty(path);
        },
    };
    const size_t reader = data[0] % (readers.size() + 1);
    if (reader == readers.size()) {
        LoadMetricsFlowTemplate(data + 1, size - 1);
        return 0;
    }
    readers[reader](fuzzsupport::WriteInput(data + 1, size - 1, QStringLiteral("input.ini")));
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::WarmUp(LLVMFuzzerTestOneInput, {QByteArray(1, 0), QByteArray(1, 5), QByteArray(1, 17)});
    return 0;
}
