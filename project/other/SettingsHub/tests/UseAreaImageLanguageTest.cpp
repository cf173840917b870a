// Use area, image settings and the interface language.
#include "TestEnv.h"

#include <ImageConfigManager.h>
#include <LanguageManager.h>
#include <UseAreaManager.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

// Asking consumes the answer: the first call returns true and stores false, so the second one
// returns false.
TEST(UseAreaManager, FirstStartIsReportedExactlyOnce)
{
    UseAreaManager* m = UseAreaManager::GetInstance();
    EXPECT_EQ(m->GetUseArea(), 0);
    EXPECT_TRUE(m->IsFirstTimeUse());
    EXPECT_FALSE(m->IsFirstTimeUse());
    QSettings s(TestEnv::ConfigFile("UseAreaManager"), QSettings::IniFormat);
    // The fallback of true makes a missing key fail, so the check proves that the flag was
    // written.
    EXPECT_FALSE(s.value("firstUseFlag", true).toBool());
}

TEST(UseAreaManager, AnEarlierSaveMeansNotTheFirstStart)
{
    {
        // Written before the first GetInstance, so that the manager finds the values when it
        // loads. The axis flag is left out and falls back to visible.
        QSettings s(TestEnv::ConfigFile("UseAreaManager"), QSettings::IniFormat);
        s.setValue("firstUseFlag", false);
        s.setValue("useArea", 1);
        s.setValue("curveVisible", false);
    }
    UseAreaManager* m = UseAreaManager::GetInstance();
    EXPECT_FALSE(m->IsFirstTimeUse());
    EXPECT_EQ(m->GetUseArea(), 1);
    EXPECT_TRUE(m->IsPhysicsArea());
    EXPECT_FALSE(m->IsCurveVisible());
    EXPECT_TRUE(m->IsAxisVisible());
}

// The axis shows only when three things hold together: its stored flag, area 1 and no colour
// camera. The shortcut tool stays visible with a colour camera.
TEST(UseAreaManager, PhysicsFlagsDependOnAreaAndColourCamera)
{
    UseAreaManager* m = UseAreaManager::GetInstance();
    m->SetUseArea(1);
    m->SetColorCamera(true);
    EXPECT_FALSE(m->IsPhysicsArea());
    EXPECT_FALSE(m->IsSupportPhysics());
    EXPECT_FALSE(m->IsAxisVisible()); // stored flag set, physics area set, colour camera
    EXPECT_FALSE(m->IsCurveVisible());
    EXPECT_FALSE(m->IsColorCardVisible());
    EXPECT_TRUE(m->IsShortCutToolVisible());
    m->SetColorCamera(false);
    EXPECT_TRUE(m->IsPhysicsArea());
    EXPECT_TRUE(m->IsAxisVisible());
    // The stored axis flag is still set; leaving area 1 is enough to hide the axis.
    m->SetUseArea(0);
    EXPECT_FALSE(m->IsAxisVisible());
}

TEST(UseAreaManager, SetUseAreaSignalsBeforeSavingAndClearsIndustry)
{
    UseAreaManager* m = UseAreaManager::GetInstance();
    // Industry mode is a switch of its own on top of the area number, and choosing an area below
    // turns it off.
    m->SetIndustryMode(true);
    EXPECT_TRUE(m->IsIndustryArea());
    EXPECT_FALSE(m->IsBiologyArea());
    int storedAtSignal = -1;
    // The lambda runs inside SetUseArea, while the signal is emitted, and looks at the file
    // through its own QSettings. A read of -1 means that useArea is not in the file yet.
    QObject::connect(m, &UseAreaManager::signalUpdateUseArea, [&] {
        QSettings s(TestEnv::ConfigFile("UseAreaManager"), QSettings::IniFormat);
        storedAtSignal = s.value("useArea", -1).toInt();
    });
    m->SetUseArea(1);
    EXPECT_EQ(storedAtSignal, -1); // not yet written when the signal ran
    EXPECT_FALSE(m->IsIndustryArea());
    QSettings s(TestEnv::ConfigFile("UseAreaManager"), QSettings::IniFormat);
    EXPECT_EQ(s.value("useArea").toInt(), 1);
}

// The live view asks for the physics area with every frame while the user
// switches the use area and a camera open sets the colour-camera flag.
TEST(UseAreaManager, LiveThreadReadsTheAreaWhileTheUserSwitchesIt)
{
    UseAreaManager* m = UseAreaManager::GetInstance();
    std::atomic<bool> stop{false};
    std::atomic<int> frames{0}, physicsFrames{0};
    std::thread live([&] {
        while (!stop.load()) {
            physicsFrames += m->IsPhysicsArea() ? 1 : 0;
            ++frames;
        }
    });
    // Makes at least 40 switches, and further ones until the reader has counted a frame, so that
    // the loop cannot end before the thread has started.
    for (int i = 0; i < 40 || frames.load() == 0; ++i) {
        m->SetUseArea(i % 2);
        m->SetColorCamera(i % 5 == 0);
    }
    stop = true;
    live.join();
    m->SetColorCamera(false);
    EXPECT_TRUE(m->IsPhysicsArea());
    // A frame adds at most one to physicsFrames. The counters are compared after the join, when
    // both are final.
    EXPECT_LE(physicsFrames.load(), frames.load());
}

TEST(UseAreaManager, PreviewFlagsSaveAndOnlyThreeSignal)
{
    UseAreaManager* m = UseAreaManager::GetInstance();
    // Five setters run but the signal is counted three times; the other two change their flag
    // without it.
    QSignalSpy spy(m, &UseAreaManager::signalSpectrumUIUpdate);
    m->SetAxisVisible(false);
    m->SetCurveVisible(false);
    m->SetColorCardVisible(false);
    m->SetShortCutToolVisible(false);
    m->SetStatusModuleVisible(false);
    EXPECT_EQ(spy.count(), 3);
    {
        QSettings s(TestEnv::ConfigFile("UseAreaManager"), QSettings::IniFormat);
        EXPECT_FALSE(s.value("axisVisible").toBool());
        EXPECT_FALSE(s.value("statusModuleVisible").toBool());
    }
    m->SetPreviewWindowDefault();
    // Restoring the defaults changes and saves the flags without a signal, so the count stays at
    // 3.
    EXPECT_EQ(spy.count(), 3);
    EXPECT_TRUE(m->IsShortCutToolVisible() && m->IsStatusModuleVisible());
    QSettings s(TestEnv::ConfigFile("UseAreaManager"), QSettings::IniFormat);
    EXPECT_TRUE(s.value("axisVisible").toBool());
    EXPECT_TRUE(s.value("colorCardVisible").toBool());
}

TEST(ImageConfigManager, SettersSaveAndResetSmoothRestoresTheDefaults)
{
    ImageConfigManager* m = ImageConfigManager::GetInstance();
    EXPECT_EQ(m->GetSmoothType(), 0);
    EXPECT_EQ(m->GetSmoothRadius(), 2);
    EXPECT_FALSE(m->IsBackgroundImageChecked());
    m->SetBackgroundImagePath("/img/bg.tif");
    m->SetReferenceImageChecked(true);
    // Both new values differ from the defaults 0 and 2, so the reset below has to change and save
    // them.
    m->SetSmoothType(2);
    m->SetSmoothRadius(9);
    {
        QSettings s(TestEnv::ConfigFile("ImageConfigManager"), QSettings::IniFormat);
        EXPECT_EQ(s.value("backgroundImagePath").toString(), "/img/bg.tif");
        EXPECT_TRUE(s.value("referenceImageCheckedFlag").toBool());
        EXPECT_EQ(s.value("smoothType").toInt(), 2);
        EXPECT_EQ(s.value("smoothRadius").toInt(), 9);
    }
    m->ResetSmooth();
    EXPECT_EQ(m->GetSmoothType(), 0);
    EXPECT_EQ(m->GetSmoothRadius(), 2);
    QSettings s(TestEnv::ConfigFile("ImageConfigManager"), QSettings::IniFormat);
    EXPECT_EQ(s.value("smoothType").toInt(), 0);
    EXPECT_EQ(s.value("smoothRadius").toInt(), 2);
}

TEST(ImageConfigManager, AStoredSmoothTypeOutsideTheMethodListFallsBackToTheFirst)
{
    {
        QSettings s(TestEnv::ConfigFile("ImageConfigManager"), QSettings::IniFormat);
        // 7 lies outside the method list and loads as 0. The radius does not follow it to its
        // default and keeps the stored 5.
        s.setValue("smoothType", 7);
        s.setValue("smoothRadius", 5);
    }
    ImageConfigManager* m = ImageConfigManager::GetInstance();
    EXPECT_EQ(m->GetSmoothType(), 0);
    EXPECT_EQ(m->GetSmoothRadius(), 5);
}

TEST(ImageConfigManager, BrowseCancelledKeepsThePathAndWritesNothing)
{
    ImageConfigManager* m = ImageConfigManager::GetInstance();
    // The suffix comparison is case-sensitive: .hvr selects the HVR filter, while .HVR falls
    // through to the TIFF one.
    EXPECT_EQ(ImageConfigManager::ImageFilterFor("/a/b.hvr"), "HVR Files(*.hvr)");
    EXPECT_EQ(ImageConfigManager::ImageFilterFor("/a/b.HVR"), "TIFF Files(*.tif *.tiff)");
    const QString file = TestEnv::ConfigFile("ImageConfigManager");
    // Removed first, so that its absence after the cancel proves that nothing was saved.
    QFile::remove(file);
    // Armed before the browse call, which does not return until the modal dialog is answered.
    TestEnv::AnswerNextFileDialog(true);
    m->BrowseReferenceImagePath();
    EXPECT_TRUE(m->GetReferenceImagePath().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file));

    const QString folder = TestEnv::ScratchFolder();
    QFile f(folder + "/ref.tif");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TestEnv::AnswerNextFileDialog(false, folder + "/ref.tif");
    m->BrowseReferenceImagePath();
    EXPECT_EQ(m->GetReferenceImagePath(), folder + "/ref.tif");
    QSettings s(file, QSettings::IniFormat);
    EXPECT_EQ(s.value("referenceImagePath").toString(), folder + "/ref.tif");
}

TEST(LanguageManager, FirstStartFollowsTheSystemLocaleAndInstallsItsTranslation)
{
    // Has to precede the first GetInstance, which picks the language from the default locale when
    // none is stored. 82 is the QLocale number of Germany.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    LanguageManager* m = LanguageManager::GetInstance();
    EXPECT_EQ(int(m->GetLanguage()), 82);
    EXPECT_TRUE(m->IsTranslationLoaded());
    EXPECT_EQ(QCoreApplication::translate("LanguageProbe", "Hello"), "Hallo");
    // A language taken from the locale is not stored; the file appears with the SetLanguage call
    // below.
    EXPECT_FALSE(QFileInfo::exists(TestEnv::ConfigFolder() + "/language.ini"));

    // A new choice is stored but shown only at the next start.
    m->SetLanguage(QLocale::China, false);
    // The getter reports the new choice at once while the German translation stays installed,
    // because the false argument asks for no loading.
    EXPECT_EQ(int(m->GetLanguage()), 44);
    EXPECT_EQ(QCoreApplication::translate("LanguageProbe", "Hello"), "Hallo");
    QSettings s(TestEnv::ConfigFolder() + "/language.ini", QSettings::IniFormat);
    EXPECT_EQ(s.value("currentLanguage").toInt(), 44);

    // Loading at once replaces the translation (China has no file here).
    m->SetLanguage(QLocale::UnitedStates, true);
    EXPECT_EQ(QCoreApplication::translate("LanguageProbe", "Hello"), "Hello");
}

TEST(LanguageManager, StoredNetherlandsShowsTheSourceTexts)
{
    {
        QSettings s(TestEnv::ConfigFolder() + "/language.ini", QSettings::IniFormat);
        // The stored country wins over the German locale set below. No translation is loaded for
        // it, so texts appear as written in the source.
        s.setValue("currentLanguage", 151);
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    LanguageManager* m = LanguageManager::GetInstance();
    EXPECT_EQ(int(m->GetLanguage()), 151);
    EXPECT_FALSE(m->IsTranslationLoaded());
    EXPECT_EQ(QCoreApplication::translate("LanguageProbe", "Hello"), "Hello");
}

// Checks the naming only, without loading a translation. 13 has no suffix of its own and gets the
// same English file as 225.
TEST(LanguageManager, TranslationFileNamesFollowTheCountryTable)
{
    const struct { int country; const char* suffix; } table[] = {
        {44, "_zh_CN.qm"}, {74, "_France.qm"}, {82, "_Germany.qm"}, {106, "_Italy.qm"},
        {108, "_Japan.qm"}, {114, "_Korea.qm"}, {151, "_Holland.qm"}, {172, "_Poland.qm"},
        {173, "_Portugal.qm"}, {178, "_Russia.qm"}, {197, "_Spain.qm"}, {208, "_zh_TW.qm"},
        {225, "_en.qm"}, {13, "_en.qm"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(LanguageManager::TranslationFileFor(QLocale::Country(row.country)),
                  QString(":/translation/Vistrand") + row.suffix)
            << row.country;
    }
}
