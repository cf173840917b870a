// Saving, loading and resetting presets through the setting managers and the
// simulated camera; export and import.
#include "PresetFixture.h"

#include "BinningManager.h"
#include "CameraLogManager.h"
#include "DyeManager.h"
#include "FileSaveManager.h"
#include "HistogramCalculateManager.h"
#include "ROIManager.h"
#include "TriggerManager.h"
#include "UseAreaManager.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cmath>

namespace {

// Collects the managers each walk ran, from the vault's debug lines.
class WalkRecorder
{
public:
    WalkRecorder()
    {
        CameraLogManager::GetInstance(); // installs its own handler on first use
        QLoggingCategory::setFilterRules("vistrand.presetvault.debug=true");
        recorder = this;
        previous = qInstallMessageHandler(&WalkRecorder::Handle);
    }
    ~WalkRecorder()
    {
        qInstallMessageHandler(previous);
        recorder = nullptr;
        QLoggingCategory::setFilterRules("vistrand.presetvault.debug=false");
    }
    QStringList Sections(const QString& walk) const
    {
        QStringList names;
        const QRegularExpression line("\\] " + walk + " (\\w+)$");
        for (const QString& message : messages) {
            const QRegularExpressionMatch match = line.match(message);
            if (match.hasMatch())
                names << match.captured(1);
        }
        return names;
    }
    void Clear() { messages.clear(); }

private:
    static void Handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (recorder)
            recorder->messages << message;
    }
    static inline WalkRecorder* recorder = nullptr;
    QtMessageHandler previous = nullptr;
    QStringList messages;
};

struct Settings
{
    double exposure;
    int triggerFrames;
    int binning; // index of the camera's binning list
    HLCAM_ROI_ATTR roi;
    bool logarithm;
    QString dye;
};

void Apply(PresetCamera& camera, const Settings& s)
{
    camera.SetExposureTime(s.exposure);
    TriggerManager::GetInstance()->SetFrames(s.triggerFrames);
    TriggerManager::GetInstance()->SetTriggerAndSaveConfig();
    BinningManager::GetInstance()->SetBinning(s.binning);
    ROIManager::GetInstance()->SetROIAttr(s.roi, true);
    HistogramCalculateManager::GetInstance()->SetLogarithmHistogram(s.logarithm);
    DyeManager::GetInstance()->GetDyeConfigManager()->SetDyeTypeName(s.dye);
}

void ExpectHeld(PresetCamera& camera, const Settings& s)
{
    EXPECT_NEAR(s.exposure, camera.GetExposureTime(), 1e-3);
    EXPECT_EQ(s.triggerFrames, TriggerManager::GetInstance()->GetFrames());
    EXPECT_EQ(s.binning, BinningManager::GetInstance()->GetSumBinning());
    EXPECT_EQ(s.binning, camera.GetBinning());
    const HLCAM_ROI_ATTR roi = ROIManager::GetInstance()->GetROIAttr();
    EXPECT_EQ(s.roi.nWidth, roi.nWidth);
    EXPECT_EQ(s.roi.nHOffset, roi.nHOffset);
    EXPECT_EQ(s.logarithm, HistogramCalculateManager::GetInstance()->IsLogarithmHistogram());
    EXPECT_EQ(s.dye, DyeManager::GetInstance()->GetDyeConfigManager()->GetDyeTypeName());
}

class PresetWalks : public PresetTest
{
};

TEST_F(PresetWalks, SaveThenLoadRestoresManagersAndCameraInTheFixedOrders)
{
    const Settings lab{20.0, 7, 0, {1, 16, 8, 64, 64}, true, "GFP"};
    const Settings other{3.0, 2, 1, {0, 0, 0, 128, 128}, false, "DAPI"};
    Apply(*camera, lab);
    ExpectHeld(*camera, lab);
    WalkRecorder walks;
    Vault()->SaveParameter("Lab");
    EXPECT_EQ(QStringList({"GenicamManager", "TriggerManager", "ExposureTimeROI", "WhiteBalanceROI", "FocusROI",
                           "FileSaveManager", "ImageProcessManager", "ImageStitchManager", "JpegImageSizeManager",
                           "BinningManager", "ROIManager", "TemperatureManager", "DyeManager", "DeviceProfile",
                           "HistogramCalculateManager"}),
              walks.Sections("SaveConfig"));
    const QStringList groups = QSettings(PresetPath("Lab"), QSettings::IniFormat).childGroups();
    for (const char* group : {"PresetVault", "TriggerManager", "BinningManager", "ROIManager", "DeviceProfile",
                              "HistogramCalculateManager", "FileSaveManager", "ImageStitchManager"})
        EXPECT_TRUE(groups.contains(group)) << group;

    Apply(*camera, other);
    ExpectHeld(*camera, other);
    walks.Clear();
    Vault()->LoadParameter("Lab");
    ExpectHeld(*camera, lab);
    EXPECT_EQ(QStringList({"GenicamManager", "TriggerManager", "ExposureTimeROI", "WhiteBalanceROI",
                           "FileSaveManager", "ImageProcessManager", "ImageStitchManager", "JpegImageSizeManager",
                           "BinningManager", "ROIManager", "TemperatureManager", "DyeManager",
                           "ImageCalculateManager", "HistogramCalculateManager", "CoverConfigManager",
                           "DeviceProfile", "ResolutionManager"}),
              walks.Sections("LoadConfig"));
}

class PresetTwoCameras : public PresetTest
{
protected:
    explicit PresetTwoCameras(const char* cameras = "orvek880:256x256,orvek880:256x256") : PresetTest(cameras) {}

    // The camera switch as the camera thread makes it: the settings of the
    // camera left saved, the other camera current, its folder set and its
    // unnamed preset loaded.
    void SwitchTo(PresetCamera* next)
    {
        Vault()->SaveParameter(QString());
        PresetCamera::MakeCurrent(next);
        Vault()->SetConfigPath(folder);
        Vault()->SetFirstTimeUseParameter();
        Vault()->LoadParameter(QString());
    }
};

// A camera new to the preset folder starts from the managers' defaults, not
// from the settings of the camera open before it; from then on each camera
// gets back its own.
TEST_F(PresetTwoCameras, EachCameraKeepsItsOwnSettingsAndANewOneStartsFromDefaults)
{
    std::unique_ptr<PresetCamera> second = sdk.Open(1);
    ASSERT_TRUE(second);
    const QString firstFile = PresetVault::GetCameraConfigFileName(QString());
    PresetCamera::MakeCurrent(second.get());
    ASSERT_NE(firstFile, PresetVault::GetCameraConfigFileName(QString())) << "a file of each camera";
    PresetCamera::MakeCurrent(camera.get());
    const Settings first{20.0, 7, 0, {1, 16, 8, 64, 64}, true, "GFP"};
    Apply(*camera, first);

    SwitchTo(second.get());
    const HLCAM_ROI_ATTR region = ROIManager::GetInstance()->GetROIAttr();
    EXPECT_EQ(0, region.bEnable) << "not the first camera's region";
    EXPECT_EQ(256, second->GetWidth(second->GetResolution())) << "the whole sensor";
    EXPECT_NE(7, TriggerManager::GetInstance()->GetFrames());
    EXPECT_FALSE(HistogramCalculateManager::GetInstance()->IsLogarithmHistogram());
    EXPECT_NE("GFP", DyeManager::GetInstance()->GetDyeConfigManager()->GetDyeTypeName());
    const Settings own{5.0, 3, 0, {1, 32, 16, 128, 96}, false, "DAPI"};
    Apply(*second, own);

    SwitchTo(camera.get());
    ExpectHeld(*camera, first);
    SwitchTo(second.get());
    ExpectHeld(*second, own);
    SwitchTo(camera.get());
    ExpectHeld(*camera, first);
}

// The second camera is of a model whose first use sets its gain to 0.
class PresetTwoModels : public PresetTwoCameras
{
protected:
    PresetTwoModels() : PresetTwoCameras("orvek880:256x256,orvek307d:256x256") {}
};

// A camera without a file of its own in the folder is used for the first
// time, whatever the camera open before it had done: switched to after a
// camera whose first use is over, it gets its model's first-use settings.
TEST_F(PresetTwoModels, ACameraNewToTheFolderStartsAsAFirstUse)
{
    Vault()->SaveParameter(QString());
    ASSERT_TRUE(QFile::exists(PresetPath(QString()))) << "the first camera has its own file";
    Vault()->SetFirstTimeUseParameter(); // read from that file: its first use is over

    std::unique_ptr<PresetCamera> second = sdk.Open(1);
    ASSERT_TRUE(second);
    ASSERT_TRUE(second->IsOrvek307D());
    double lowest = 0, highest = 0;
    second->GetGlobalGainRange(lowest, highest);
    ASSERT_GT(highest, 0.0);
    second->SetGlobalGain(highest);
    ASSERT_EQ(highest, second->GetGlobalGain());

    SwitchTo(second.get());
    EXPECT_EQ(0.0, second->GetGlobalGain()) << "the first-use gain of the model";
    SwitchTo(camera.get());
}

class PresetUseAreas : public PresetTest
{
protected:
    void TearDown() override
    {
        UseAreaManager::GetInstance()->SetUseArea(areaBefore);
        PresetTest::TearDown();
    }

    // The camera opened in `area`, as the camera thread opens it.
    void OpenIn(int area)
    {
        UseAreaManager::GetInstance()->SetUseArea(area);
        const QString chosen = PresetVault::GetCameraConfigPath();
        ASSERT_TRUE(QDir().mkpath(chosen));
        Vault()->SetConfigPath(chosen);
        Vault()->SetFirstTimeUseParameter();
        Vault()->LoadParameter(QString());
    }

    // The value of `key` in `section` of the camera's base file of `area`,
    // as Python's configparser reads it (empty when the file lacks it).
    static QString KeptIn(int area, const char* section = "FileSaveManager", const char* key = "savePath")
    {
        QProcess python;
        python.start("/usr/bin/python3",
                     {"-c",
                      "import configparser, sys\n"
                      "c = configparser.ConfigParser(interpolation=None)\n"
                      "c.optionxform = str\n"
                      "c.read(sys.argv[1], encoding='utf-8')\n"
                      "print(c.get(sys.argv[2], sys.argv[3], fallback=''), end='')\n",
                      CameraConfigFolder(area) + "/" + PresetVault::GetCameraConfigFileName(QString()), section,
                      key});
        if (!python.waitForFinished(20000) || python.exitCode() != 0)
            return "(python failed)";
        return QString::fromUtf8(python.readAllStandardOutput());
    }
    static QString CameraConfigFolder(int area)
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
               (area == 0 ? "/CamConfig_General" : "/CamConfig_Physics");
    }

    const int areaBefore = UseAreaManager::GetInstance()->GetUseArea();
};

// Each use area keeps its own presets: the camera closed in one area and
// opened in the other (as the cameras are opened again when the user
// chooses another area) leaves its settings in the area left, also those
// that only the save of the unnamed preset writes (the binning, the
// presets' own section), and starts the area chosen from that area's own.
TEST_F(PresetUseAreas, EachUseAreaKeepsTheSettingsSavedInIt)
{
    FileSaveManager* files = FileSaveManager::GetInstance();
    const QString generalCaptures = sdk.dir.filePath("general-captures");
    const QString physicsCaptures = sdk.dir.filePath("physics-captures");
    OpenIn(0);
    files->SetSavePath(generalCaptures);
    BinningManager::GetInstance()->SetBinning(2);
    ASSERT_EQ("", KeptIn(0, "BinningManager", "sumBinning").toStdString()) << "kept only by a save";

    Vault()->SaveParameter(QString()); // the camera closed
    EXPECT_EQ("2", KeptIn(0, "BinningManager", "sumBinning").toStdString());
    EXPECT_EQ("false", KeptIn(0, "PresetVault", "firstUseFlag").toStdString());
    OpenIn(1);
    EXPECT_EQ(CameraConfigFolder(1).toStdString(), Vault()->GetConfigPath().toStdString());
    EXPECT_NE(generalCaptures.toStdString(), files->GetSavePath().toStdString()) << "the area's own";
    EXPECT_EQ(1, BinningManager::GetInstance()->GetSumBinning());
    files->SetSavePath(physicsCaptures);
    Vault()->SaveParameter(QString());

    EXPECT_EQ(generalCaptures.toStdString(), KeptIn(0).toStdString());
    EXPECT_EQ(physicsCaptures.toStdString(), KeptIn(1).toStdString());
    OpenIn(0);
    EXPECT_EQ(generalCaptures.toStdString(), files->GetSavePath().toStdString());
    EXPECT_EQ(2, BinningManager::GetInstance()->GetSumBinning());
    Vault()->SaveParameter(QString());
    OpenIn(1);
    EXPECT_EQ(physicsCaptures.toStdString(), files->GetSavePath().toStdString());
}

TEST_F(PresetWalks, DefaultResetsEvenWhenThePreviewCannotBeStoppedOtherGroupsDoNot)
{
    int stops = 0;
    int restores = 0;
    Vault()->SetPreviewControl({[&] {
                                    ++stops;
                                    return false;
                                },
                                [&] { ++restores; }});
    Vault()->SaveParameter("Lab");
    const double defaultExposure = [&] {
        camera->SetDefaultExposureTime();
        return camera->GetExposureTime();
    }();
    camera->SetExposureTime(defaultExposure + 5.0);
    HistogramCalculateManager::GetInstance()->SetLogarithmHistogram(true);

    Vault()->LoadParameter("Lab"); // refused: the preview keeps running
    EXPECT_NEAR(defaultExposure + 5.0, camera->GetExposureTime(), 1e-3);

    WalkRecorder walks;
    Vault()->LoadParameter("Default");
    EXPECT_NEAR(defaultExposure, camera->GetExposureTime(), 1e-3);
    EXPECT_FALSE(HistogramCalculateManager::GetInstance()->IsLogarithmHistogram());
    const QStringList reset = walks.Sections("SetDefault");
    for (const char* section : {"SpectrumUIManager", "DarkFieldCorrectManager", "ImageCalculateManager"})
        EXPECT_TRUE(reset.contains(section)) << section << ": " << qPrintable(reset.join(","));
    ASSERT_FALSE(reset.isEmpty());
    EXPECT_EQ(reset.last(), "IntensityManager");
    EXPECT_EQ(2, stops);
    EXPECT_EQ(1, restores);
}

TEST_F(PresetWalks, GenICamCamerasResetThemselvesAndSaveNoSdkProfile)
{
    camera->genicam = true;
    Vault()->SaveParameter("Lab");
    EXPECT_TRUE(QFile::exists(PresetPath("Lab")));
    EXPECT_FALSE(QFile::exists(sdk.dir.filePath("profiles/orvek880/Lab.profile")));
    Vault()->LoadParameterID(0);
    EXPECT_EQ(1, camera->genicamResets);
}

TEST_F(PresetWalks, FluorescenceAndIndustryModesSetTheCamera)
{
    camera->SetExposureTime(40.0);
    Vault()->LoadParameter("Fluorescence");
    EXPECT_EQ(3, camera->GetCapaValue(8));
    EXPECT_EQ(0, camera->GetAutoExposure());
    EXPECT_NEAR(100.0, camera->GetExposureTime(), 1e-3);
    EXPECT_FALSE(UseAreaManager::GetInstance()->IsIndustryArea());

    Vault()->LoadParameter("Industry");
    EXPECT_TRUE(UseAreaManager::GetInstance()->IsIndustryArea());
    Vault()->LoadParameter(QString());
    EXPECT_FALSE(UseAreaManager::GetInstance()->IsIndustryArea());
}

TEST_F(PresetWalks, ExportThenImportRestoresTheUnnamedPreset)
{
    QTemporaryDir target;
    HistogramCalculateManager::GetInstance()->SetLogarithmHistogram(true);
    TriggerManager::GetInstance()->SetFrames(9);
    TriggerManager::GetInstance()->SetTriggerAndSaveConfig();
    Vault()->ExportParameter(target.path());
    const QString exported = target.filePath("config_file");
    EXPECT_TRUE(QFile::exists(exported + "/" + PresetVault::GetCameraConfigFileName(QString())));

    HistogramCalculateManager::GetInstance()->SetLogarithmHistogram(false);
    TriggerManager::GetInstance()->SetFrames(4);
    Vault()->SaveParameter(QString());

    Vault()->ImportParameter(target.path()); // no "config_file" in the path: nothing
    EXPECT_FALSE(HistogramCalculateManager::GetInstance()->IsLogarithmHistogram());
    Vault()->ImportParameter(exported);
    EXPECT_TRUE(HistogramCalculateManager::GetInstance()->IsLogarithmHistogram());
    EXPECT_EQ(9, TriggerManager::GetInstance()->GetFrames());
}

TEST_F(PresetWalks, ExportIntoThePresetFolderItselfIsRefused)
{
    Vault()->ExportParameter(folder);
    EXPECT_FALSE(QFile::exists(folder + "/config_file/config_file"));
}

class PresetVaultThreads : public PresetTest
{
};

// The parameter-group pane's worker loads while the camera update thread
// saves: each operation runs whole, and the list stays consistent.
TEST_F(PresetVaultThreads, OperationsFromTwoThreadsNeverInterleave)
{
    camera->genicam = true; // saves stop the preview too
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    Vault()->SetPreviewControl({[&] {
                                    if (inside.fetch_add(1) != 0)
                                        overlapped = true;
                                    return true;
                                },
                                [&] { inside.fetch_sub(1); }});
    Vault()->SaveParameter("A");
    QThread* worker = QThread::create([&] {
        for (int i = 0; i < 8; ++i)
            Vault()->LoadParameter("A");
    });
    worker->start();
    for (int i = 0; i < 8; ++i)
        Vault()->SaveParameter(i % 2 ? "A" : "B");
    ASSERT_TRUE(worker->wait(60000));
    delete worker;
    EXPECT_FALSE(overlapped);
    EXPECT_EQ(QStringList({"Default", "A", "B"}), Vault()->GetParameterGroupNameList());
}

} // namespace
