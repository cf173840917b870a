// The image-capture part of the acquisition pane on simulated cameras: a
// capture started by "Capture" writes every ticked format (read back by
// tifffile, imageio, pydicom and a struct reader of the raw sequence), the
// button reads "Stop" while it runs, a colour camera offers no raw sequence,
// a disk without room refuses the capture, and the raw sequence is converted
// to single or multi-page TIFF files after the capture.
#include "camera/HvrConfigDialog.h"
#include "camera/ImageCaptureUI.h"
#include "camera/JpgImageSizeConfigureUI.h"

#include "AcquirePaneFixture.h"
#include "BinningManager.h"
#include "DeviceProfile.h"
#include "JpegImageSizeManager.h"
#include "Orvek880DeviceCore.h"
#include "USBDeviceCore.h"
#include "UseAreaManager.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

class CapturePane
{
public:
    CapturePane() : pane(new ImageCaptureUI)
    {
        pane->show();
        pane->UpdateUI();
    }
    QCheckBox* Box(const char* name) const { return Child<QCheckBox>(pane.get(), name); }
    QPushButton* Button(const char* name) const { return Child<QPushButton>(pane.get(), name); }
    QPushButton* Capture() const { return Button("pushButtonCaptureImage"); }
    // Clicks (with the mouse) every listed format box that is not checked yet.
    void Tick(std::initializer_list<const char*> names) const
    {
        for (const char* name : names) {
            QCheckBox* box = Box(name);
            if (!box->isChecked())
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
            EXPECT_TRUE(box->isChecked()) << name;
        }
    }

    std::unique_ptr<ImageCaptureUI> pane;
};

const std::initializer_list<const char*> kAllFormats = {"checkBoxHVR", "checkBoxTIF", "checkBoxPNG", "checkBoxJPG",
                                                        "checkBoxDICOM"};

class MonoCaptureTest : public AcquirePaneFixture<Probe<Orvek880DeviceCore>>
{
protected:
    MonoCaptureTest() : AcquirePaneFixture("orvek880:256x256") {}
};

class ColourCaptureTest : public AcquirePaneFixture<Probe<USBDeviceCore>>
{
protected:
    ColourCaptureTest() : AcquirePaneFixture("vantor8:256x192") {}
};

// Presses "Capture", checks that it reads "Stop" while the capture runs and
// "Capture" again afterwards.
void CaptureThroughTheButton(const CapturePane& ui)
{
    QPushButton* capture = ui.Capture();
    EXPECT_EQ("Capture", capture->text());
    QTest::mouseClick(capture, Qt::LeftButton);
    ASSERT_TRUE(Saver()->IsSaving());
    EXPECT_SOON(capture->text() == "Stop" && capture->isChecked(), 5000);
    EXPECT_FALSE(ui.Box("checkBoxTIF")->isEnabled()) << "formats are locked while saving";
    ASSERT_SOON(SaveDone(), 60000);
    EXPECT_SOON(capture->text() == "Capture" && !capture->isChecked(), 5000);
    EXPECT_TRUE(ui.Box("checkBoxTIF")->isEnabled());
}

TEST_F(MonoCaptureTest, CaptureWritesEveryTickedFormatAndTheButtonReadsStopMeanwhile)
{
    CapturePane ui;
    ui.Tick(kAllFormats);
    EXPECT_EQ(1 | 2 | 4 | 8 | 32, Files()->GetSaveFormat());
    EXPECT_FALSE(ui.Button("pushButtonHvrConfig")->isHidden());
    EXPECT_FALSE(ui.Button("pushButtonJpgConfig")->isHidden());

    CaptureThroughTheButton(ui);
    EXPECT_EQ(3, Saver()->GetSavedCount());

    const QStringList expected{"dcm 256x256 16", "dcm 256x256 16", "dcm 256x256 16",
                               "hvr 256x256 1",  "hvr 256x256 1",  "hvr 256x256 1",
                               "jpg 256x256 uint8", "jpg 256x256 uint8", "jpg 256x256 uint8",
                               "png 256x256 uint16", "png 256x256 uint16", "png 256x256 uint16",
                               "tif 256x256 uint16 1", "tif 256x256 uint16 1", "tif 256x256 uint16 1"};
    QStringList files;
    for (const char* suffix : {"*.dcm", "*.hvr", "*.jpg", "*.png", "*.tif"})
        files += Written(suffix);
    EXPECT_EQ(expected, Read(files)) << Written().join(", ").toStdString();
}

TEST_F(MonoCaptureTest, TheButtonReadsStopUntilTheCaptureHasFinishedThenStartsTheNext)
{
    CapturePane ui;
    ui.Tick({"checkBoxTIF"});
    QTest::mouseClick(ui.Capture(), Qt::LeftButton);
    ASSERT_FALSE(Saver()->IsSaveFinished()) << "the capture started";
    // The thread ends; its finishing step waits for this thread's events, and
    // a start is refused until it has run. A refresh in between must not
    // offer "Capture": the click would be lost.
    ASSERT_TRUE(Saver()->wait(60000));
    ui.pane->UpdateUI();
    EXPECT_EQ("Stop", ui.Capture()->text());
    ASSERT_SOON(SaveDone(), 30000);
    ASSERT_SOON(ui.Capture()->text() == "Capture", 5000);
    QTest::mouseClick(ui.Capture(), Qt::LeftButton);
    EXPECT_FALSE(Saver()->IsSaveFinished()) << "the next click starts the next capture";
    ASSERT_SOON(SaveDone(), 60000);
    EXPECT_EQ(2 * Saver()->GetSavedCount(), Written("*.tif").size()) << Written().join(", ").toStdString();
}

TEST_F(ColourCaptureTest, ColourCameraOffersNoRawSequenceAndWritesColourFiles)
{
    Files()->SetHvrFormatChecked(true); // stored, but not for a colour camera
    CapturePane ui;
    QCheckBox* hvr = ui.Box("checkBoxHVR");
    EXPECT_FALSE(hvr->isEnabled());
    EXPECT_FALSE(hvr->isChecked());
    EXPECT_TRUE(ui.Button("pushButtonHvrConfig")->isHidden());
    ui.Tick({"checkBoxTIF", "checkBoxPNG", "checkBoxJPG", "checkBoxDICOM"});

    CaptureThroughTheButton(ui);
    EXPECT_TRUE(Written("*.hvr").isEmpty());
    QStringList files;
    for (const char* suffix : {"*.dcm", "*.jpg", "*.png", "*.tif"})
        files += Written(suffix).value(0);
    EXPECT_EQ((QStringList{"dcm 192x256 8", "jpg 192x256x3 uint8", "png 192x256x3 uint8", "tif 192x256x3 uint8 1"}),
              Read(files));
    EXPECT_EQ(3, Written("*.tif").size());
}

TEST_F(MonoCaptureTest, FormatBoxesFollowTheManager)
{
    CapturePane ui;
    // HVR and TIF refresh the whole acquisition pane, which refreshes this part.
    QSignalSpy acquire(DeviceProfile::GetInstance(), &DeviceProfile::signalUpdateAcquireUI);
    QObject::connect(DeviceProfile::GetInstance(), &DeviceProfile::signalUpdateAcquireUI, ui.pane.get(),
                     &ImageCaptureUI::UpdateUI);
    // The last format cannot be unticked.
    Files()->SetSaveFormat(2);
    ui.pane->UpdateUI();
    ui.Box("checkBoxTIF")->click();
    EXPECT_TRUE(ui.Box("checkBoxTIF")->isChecked());
    EXPECT_EQ(2, Files()->GetSaveFormat());

    // The JPG option button comes and goes with JPG.
    QPushButton* jpgConfig = ui.Button("pushButtonJpgConfig");
    EXPECT_TRUE(jpgConfig->isHidden());
    ui.Box("checkBoxJPG")->click();
    EXPECT_FALSE(jpgConfig->isHidden());
    ui.Box("checkBoxJPG")->click();
    EXPECT_TRUE(jpgConfig->isHidden());

    ui.Box("checkBoxHVR")->click();
    EXPECT_TRUE(Files()->IsHvrFormatChecked());
    ui.Box("checkBoxTIF")->click();
    EXPECT_EQ(1, Files()->GetSaveFormat());
    EXPECT_FALSE(ui.Box("checkBoxTIF")->isChecked());
    EXPECT_EQ(3, acquire.count());

    // With extended dynamic range (a monochrome camera of the physics use
    // area) only TIF and HVR can be written.
    UseAreaManager::GetInstance()->SetColorCamera(false);
    UseAreaManager::GetInstance()->SetUseArea(1);
    ASSERT_TRUE(BinningManager::GetInstance()->IsSupportExtendDynamicRange());
    Files()->SetPngFormatChecked(true);
    Files()->SetDicomFormatChecked(true);
    BinningManager::GetInstance()->SetExtendDynamicRange(true);
    ASSERT_TRUE(BinningManager::GetInstance()->IsExtendDynamicRange());
    ui.pane->UpdateUI();
    for (const char* name : {"checkBoxPNG", "checkBoxJPG", "checkBoxDICOM"}) {
        EXPECT_FALSE(ui.Box(name)->isEnabled()) << name;
        EXPECT_FALSE(ui.Box(name)->isChecked()) << name;
    }
    EXPECT_TRUE(ui.Box("checkBoxTIF")->isEnabled());
    BinningManager::GetInstance()->SetExtendDynamicRange(false);
    ui.pane->UpdateUI();
    EXPECT_TRUE(ui.Box("checkBoxPNG")->isChecked());
}

TEST_F(MonoCaptureTest, NoRoomOnTheDiskRefusesTheCapture)
{
    freeMB = 1023;
    CapturePane ui;
    QTest::mouseClick(ui.Capture(), Qt::LeftButton);
    EXPECT_FALSE(Saver()->IsSaving());
    EXPECT_EQ((QStringList{"Disk space not enough."}), FadingNoticeTexts());
    EXPECT_EQ("Capture", ui.Capture()->text());
    EXPECT_FALSE(ui.Capture()->isChecked());
    QCoreApplication::processEvents();
    EXPECT_EQ("Capture", ui.Capture()->text());
    EXPECT_TRUE(Written().isEmpty());

    // One megabyte more and it starts.
    freeMB = 1024;
    QTest::mouseClick(ui.Capture(), Qt::LeftButton);
    EXPECT_TRUE(Saver()->IsSaving());
    ASSERT_SOON(SaveDone(), 60000);
}

// The raw sequence of one stack of 3 frames converted after the capture, as
// chosen in the "HVR Config" dialog opened by the pane's "..." button.
TEST_F(MonoCaptureTest, RawSequenceIsConvertedToSingleOrMultiPageTiff)
{
    CapturePane ui;
    ui.Tick({"checkBoxHVR"});
    Files()->SetTifFormatChecked(false);
    Files()->SetFramesPerStack(3);
    ui.pane->UpdateUI();
    ASSERT_EQ(1, Files()->GetSaveFormat());

    struct Case {
        const char* choice;
        QStringList expected;
    } cases[] = {{"radioButtonTif", {"tif 256x256 uint16 1", "tif 256x256 uint16 1", "tif 256x256 uint16 1"}},
                 {"radioButtonPagedRaster", {"tif 256x256 uint16 3"}}};
    for (const Case& c : cases) {
        QTemporaryDir target;
        Files()->SetSavePath(target.path());
        bool wasOff = false;
        WithNextModalDialog([&](QDialog* dialog) {
            EXPECT_STREQ("HvrConfigDialog", dialog->metaObject()->className());
            auto* convert = Child<QCheckBox>(dialog, "checkBoxConvertTif");
            wasOff = !Child<QWidget>(dialog, "widget")->isEnabled();
            if (!convert->isChecked())
                convert->click();
            Child<QRadioButton>(dialog, c.choice)->click();
        });
        ui.Button("pushButtonHvrConfig")->click();
        EXPECT_TRUE(Files()->IsConvertHvrToTif());
        EXPECT_EQ(QString(c.choice) == "radioButtonPagedRaster", Files()->IsConvertHvrToPagedRaster());
        if (&c == &cases[0]) {
            EXPECT_TRUE(wasOff) << "the TIFF kind is locked while conversion is off";
        }

        QTest::mouseClick(ui.Capture(), Qt::LeftButton);
        ASSERT_SOON(SaveDone(), 60000);
        ASSERT_SOON(ui.Button("pushButtonHvrConfig")->isEnabled(), 5000) << "unlocked when the save has ended";
        EXPECT_EQ((QStringList{"hvr 256x256 3"}), Read(FilesBelow(target.path(), "*.hvr"))) << c.choice;
        EXPECT_EQ(c.expected, Read(FilesBelow(target.path(), "*.tif"))) << c.choice;
    }
}

TEST_F(MonoCaptureTest, JpegResizedToHalfInTheDialogWritesHalfSizeFiles)
{
    CapturePane ui;
    ui.Tick({"checkBoxJPG"});
    Files()->SetTifFormatChecked(false);
    WithNextModalDialog([](QDialog* dialog) {
        EXPECT_STREQ("JpgImageSizeConfigureUI", dialog->metaObject()->className());
        Child<QRadioButton>(dialog, "radioButtonResize")->click();
        Child<QRadioButton>(dialog, "radioButtonPercentage")->click();
        auto* horizontal = Child<QLineEdit>(dialog, "lineEditHorizontal");
        auto* vertical = Child<QLineEdit>(dialog, "lineEditVertical");
        for (QLineEdit* edit : {horizontal, vertical}) {
            edit->selectAll();
            QTest::keyClicks(edit, "50");
        }
    });
    ui.Button("pushButtonJpgConfig")->click();
    JpegImageSizeManager* jpeg = JpegImageSizeManager::GetInstance();
    EXPECT_TRUE(jpeg->IsResize());
    EXPECT_EQ(50, jpeg->GetWidthPercentage());
    EXPECT_EQ(50, jpeg->GetHeightPercentage());

    QTest::mouseClick(ui.Capture(), Qt::LeftButton);
    ASSERT_SOON(SaveDone(), 60000);
    EXPECT_EQ((QStringList{"jpg 128x128 uint8", "jpg 128x128 uint8", "jpg 128x128 uint8"}), Read(Written("*.jpg")));
}

} // namespace
