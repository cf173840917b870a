// The first-start camera-type choice: the transport mask from the stored
// flags, the check boxes' write-through (checked with python's configparser),
// the Set button and the camera layer enumerating only the chosen transports.
#include "CameraTypeSetDialog.h"
#include "CameraTypeSetManager.h"
#include "CameraTypeSetWidget.h"
#include "DeviceCore.h"
#include "HLCamSim.h"
#include "ShellTestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The callers use the result unchecked, so each name passed must belong to a real box; a wrong one
// is first reported by name.
QCheckBox* Box(QWidget* widget, const char* name)
{
    auto* box = widget->findChild<QCheckBox*>(name);
    EXPECT_TRUE(box) << name;
    return box;
}

// A click on the box's indicator (a click beside its text misses the box).
void ClickBox(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

TEST(CameraType, WithoutAFileEveryTransportIsSearchedAndTheFileLivesInTheConfigurationFolder)
{
    CameraTypeSetManager* manager = CameraTypeSetManager::GetInstance();
    EXPECT_EQ(0x3F, manager->GetCameraTypeMask());
    // The mask was read just before, so this also shows that falling back to the defaults does not
    // create the file.
    EXPECT_FALSE(QFileInfo::exists(manager->ConfigFile()));
    // Both sides go through cleanPath, so a doubled slash in either spelling of the path makes no
    // difference.
    EXPECT_EQ(QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                              "/CameraTypeSetManager.ini"),
              QDir::cleanPath(manager->ConfigFile()));
}

TEST(CameraType, AnUnreadableFileLeavesEveryTransportOn)
{
    // The path is spelled out instead of taken from ConfigFile(), because the manager reads the
    // file at its first use: calling GetInstance() here would load the defaults before the garbage
    // is written.
    const QString file =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/CameraTypeSetManager.ini";
    QDir().mkpath(QFileInfo(file).path());
    QFile garbage(file);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // The explicit length is needed because the data begins with a zero byte; taken as a plain C
    // string it would be empty.
    garbage.write(QByteArray("\x00\xff[usbFlag\n=\x01\x02", 12));
    garbage.close();
    EXPECT_EQ(0x3F, CameraTypeSetManager::GetInstance()->GetCameraTypeMask());
}

TEST(CameraType, UntickingUsbGigEAndCoaXPressLeavesCameraLinkAndClearsTheHiddenStreamFlag)
{
    CameraTypeSetWidget widget;
    widget.show();
    // A hidden box cannot be clicked, so rtspFlag can only change along with the GigE box.
    EXPECT_FALSE(Box(&widget, "checkBoxRTSP")->isVisibleTo(&widget));
    for (const char* name : {"checkBoxUSB", "checkBoxGigE", "checkBoxCXP"})
        ClickBox(Box(&widget, name));

    CameraTypeSetManager* manager = CameraTypeSetManager::GetInstance();
    // Three clicks turn off four flags, since rtspFlag goes with gigEFlag. Only clFlag is left,
    // which is the 0x04 bit.
    EXPECT_EQ(0x04, manager->GetCameraTypeMask());
    const QString file = manager->ConfigFile();
    const struct
    {
        const char* key;
        const char* value;
    } expected[] = {{"usbFlag", "false"}, {"gigEFlag", "false"}, {"rtspFlag", "false"},
                    {"clFlag", "true"},   {"cxpFlag", "false"}};
    // The values come from the file itself, so they show that the clicks were saved without a Set
    // button being pressed.
    for (const auto& row : expected)
        EXPECT_EQ(QString(row.value), ReadIniWithPython(file, row.key)) << row.key;
    EXPECT_TRUE(Box(&widget, "checkBoxCL")->isChecked());
    EXPECT_FALSE(Box(&widget, "checkBoxGigE")->isChecked());
}

TEST(CameraType, UntickingTheLastTickedBoxSavesUsbOnAndTicksItAgain)
{
    CameraTypeSetWidget widget;
    widget.show();
    for (const char* name : {"checkBoxGigE", "checkBoxCL", "checkBoxCXP"})
        ClickBox(Box(&widget, name));
    // USB must be the only ticked box here, or the next click would merely untick one of several
    // and miss the special case.
    ASSERT_EQ(0x01, CameraTypeSetManager::GetInstance()->GetCameraTypeMask());

    // Taken literally, this click would bring the mask from 0x01 to 0. The box, the mask and the
    // file must all agree that USB stays on.
    ClickBox(Box(&widget, "checkBoxUSB"));
    EXPECT_TRUE(Box(&widget, "checkBoxUSB")->isChecked());
    EXPECT_EQ(0x01, CameraTypeSetManager::GetInstance()->GetCameraTypeMask());
    EXPECT_EQ("true", ReadIniWithPython(CameraTypeSetManager::GetInstance()->ConfigFile(), "usbFlag"));
}

TEST(CameraType, GigEClickedTwiceWritesFourTimesAndKeepsTheStreamFlagEqual)
{
    CameraTypeSetManager* manager = CameraTypeSetManager::GetInstance();
    CameraTypeSetWidget widget;
    widget.show();
    // Taken after the widget is built and shown, so any save made on the way there stays out of
    // the difference.
    const int before = manager->SaveCount();
    ClickBox(Box(&widget, "checkBoxGigE"));
    EXPECT_FALSE(manager->gigEFlag);
    EXPECT_EQ(manager->gigEFlag, manager->rtspFlag);
    ClickBox(Box(&widget, "checkBoxGigE"));
    // Two clicks, each changing both gigEFlag and rtspFlag, make 2 x 2 = 4 saves.
    EXPECT_EQ(4, manager->SaveCount() - before);
    EXPECT_TRUE(manager->gigEFlag);
    EXPECT_EQ(manager->gigEFlag, manager->rtspFlag);
    EXPECT_EQ(0x3F, manager->GetCameraTypeMask());
}

// The stored choice (only CameraLink) is read at the first use; Set hands it
// to the camera layer without writing, and the next enumeration finds only
// the CameraLink camera of the three.
TEST(CameraType, SetHandsTheStoredMaskOverWithoutWritingAndOnlyThoseTransportsAreEnumerated)
{
    const QString file =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "//CameraTypeSetManager.ini";
    QDir().mkpath(QFileInfo(file).path());
    {
        // Leaving the inner scope destroys the settings object, which flushes the file before its
        // time is taken and the manager reads it. clFlag is not stored, so it keeps its default of
        // on and the mask becomes 0x04.
        QSettings settings(file, QSettings::IniFormat);
        for (const char* key : {"usbFlag", "gigEFlag", "rtspFlag", "cxpFlag"})
            settings.setValue(key, false);
    }
    const QDateTime written = QFileInfo(file).lastModified();
    CameraTypeSetManager* manager = CameraTypeSetManager::GetInstance();
    ASSERT_EQ(0x04, manager->GetCameraTypeMask());

    // The camera layer starts from all transports, so the narrowed enumeration below can only come
    // from the Set button.
    DeviceCore::SetCameraType(HLCAM_TRANSPORT_ALL);
    HLCAM_Sim_ResetCallCounts();
    CameraTypeSetDialog dialog;
    WriteScreenshot(&dialog, "CameraTypeSetDialog");
    EXPECT_EQ(QString("Select Camera Type"), dialog.windowTitle());
    auto* set = dialog.findChild<QPushButton*>("pushButtonSet");
    ASSERT_TRUE(set);
    // exec() blocks until the dialog ends, so the click is queued first and runs inside the
    // dialog's own event loop.
    QTimer::singleShot(0, set, [set] { set->click(); });
    EXPECT_EQ(QDialog::Accepted, dialog.exec());
    EXPECT_EQ(1, HLCAM_Sim_GetCallCount("HLCAM_Api_Config"));
    EXPECT_EQ(0, manager->SaveCount());
    EXPECT_EQ(written, QFileInfo(file).lastModified());

    // The simulated cameras must be named before OpenCameraList enumerates them.
    qputenv("HLCAM_SIM_CAMERAS", "orvek880,pw7362mcl,ze990gige,pemba7302");
    QTemporaryDir folder;
    QByteArray path = folder.path().toLocal8Bit();
    ASSERT_TRUE(DeviceCore::OpenCameraList(path.data(), false));
    EXPECT_EQ(1, DeviceCore::GetCameraCount());
    std::vector<int> interfaces;
    DeviceCore::GetCommunicationInterfaceIDList(interfaces);
    // 2 is an interface id, not a mask; in the mask the same transport is the bit 1 << 2 = 0x04.
    EXPECT_EQ(std::vector<int>{2}, interfaces) << "only the CameraLink camera";
    DeviceCore::CloseCameraList();
    qunsetenv("HLCAM_SIM_CAMERAS");
}

TEST(CameraType, ClosingTheDialogWithoutSetReturnsZeroAndKeepsTheClicks)
{
    CameraTypeSetDialog dialog;
    QTimer::singleShot(0, &dialog, [&dialog] {
        ClickBox(Box(&dialog, "checkBoxCXP"));
        dialog.close();
    });
    // Closing a dialog rejects it, and QDialog::Rejected is 0. The click was written at once, so
    // rejecting does not take it back.
    EXPECT_EQ(0, dialog.exec());
    EXPECT_EQ("false", ReadIniWithPython(CameraTypeSetManager::GetInstance()->ConfigFile(), "cxpFlag"));
}

} // namespace
