// The ROI pane on simulated cameras: the typed region as "Set ROI" hands it
// to the camera thread and back, the centred presets, "Fast ROI" through the
// selection overlay's signals, single or multiple regions, the models
// without fast or vertical placement, and what disables the pane.
#include "Soon.h"
#include "camera/ROIUI.h"

#include "BinningManager.h"
#include "Coordinator.h"
#include "FrameSaveManager.h"
#include "NoticeBox.h"
#include "Orvek3150DeviceCore.h"
#include "Orvek880DeviceCore.h"
#include "PaneFixture.h"
#include "PanelDeck.h"
#include "ROIManager.h"
#include "USBDeviceCore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

constexpr int kSoonMs = 10000;

template <typename Camera>
class RoiPane : public ShownPaneFixture<Probe<Camera>, ROIUI>
{
protected:
    explicit RoiPane(const char* cameras) : ShownPaneFixture<Probe<Camera>, ROIUI>(cameras, &PanelDeck::GetROIUI) {}

    void TearDown() override
    {
        if (QThread* thread = UpdateThread())
            thread->wait();
        ShownPaneFixture<Probe<Camera>, ROIUI>::TearDown();
    }

    QPushButton* SetButton() const { return this->template Find<QPushButton>("pushButtonSetROI"); }
    QLineEdit* Edit(const char* name) const { return this->template Find<QLineEdit>(name); }
    static QThread* UpdateThread()
    {
        return qobject_cast<QThread*>(Coordinator::GetInstance()->GetCameraUpdateThread());
    }
    HLCAM_ROI_ATTR SimRoi() const
    {
        HLCAM_ROI_ATTR roi{};
        EXPECT_EQ(HLCAM_OK, HLCAM_Cap_GetROI(this->Handle(), &roi));
        return roi;
    }
    static void Retype(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        edit->del();
        QTest::keyClicks(edit, text);
    }
    // Clicks "Set ROI" / "Set Full" and waits until the camera thread has
    // applied it and the pane shows the button's next text.
    void ClickSetAndWait(const char* nextText)
    {
        QTest::mouseClick(SetButton(), Qt::LeftButton);
        ASSERT_SOON(!UpdateThread()->isRunning() && SetButton()->text() == nextText, kSoonMs);
    }
};

class Orvek880Roi : public RoiPane<Orvek880DeviceCore>
{
protected:
    Orvek880Roi() : RoiPane("orvek880:256x256") {}
};

TEST_F(Orvek880Roi, ListsStatesAndARefreshThatWritesNothing)
{
    EXPECT_EQ(DockShell::PANE_ROI, pane->GetPanelDeckType());
    EXPECT_EQ("ROI", pane->GetPanelDeckTitle());
    EXPECT_TRUE(pane->IsSupport());
    // Nothing is listed before the first refresh.
    EXPECT_EQ(0, Find<QComboBox>("comboBoxPresetSize")->count());

    HLCAM_Sim_ResetCallCounts();
    pane->UpdatePanelDeck();
    pane->UpdatePanelDeck();
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();

    auto* presets = Find<QComboBox>("comboBoxPresetSize");
    auto* manual = Find<QComboBox>("comboBoxManual");
    QStringList presetTexts, manualTexts;
    for (int i = 0; i < presets->count(); ++i)
        presetTexts << presets->itemText(i);
    for (int i = 0; i < manual->count(); ++i)
        manualTexts << manual->itemText(i);
    EXPECT_EQ(QStringList({"Full Size", "1/2", "1/4", "1/8"}), presetTexts);
    EXPECT_EQ(QStringList({"Single", "Multi"}), manualTexts);
    EXPECT_TRUE(Find<QCheckBox>("checkBoxManualROI")->isVisible());

    // ROI off in preset mode: the list is active, the fields read-only.
    EXPECT_TRUE(Find<QRadioButton>("radioButtonPresetSize")->isChecked());
    EXPECT_TRUE(presets->isEnabled());
    EXPECT_FALSE(manual->isEnabled());
    EXPECT_EQ("Set ROI", SetButton()->text());
    for (const char* field : {"lineEditStartX", "lineEditStartY", "lineEditWidth", "lineEditHeight"})
        EXPECT_FALSE(Edit(field)->isEnabled()) << field;

    // Manual mode opens the fields and closes the preset list.
    QTest::mouseClick(Find<QRadioButton>("radioButtonManual"), Qt::LeftButton);
    EXPECT_TRUE(ROIManager::GetInstance()->GetROIMode());
    EXPECT_FALSE(presets->isEnabled());
    EXPECT_TRUE(manual->isEnabled());
    for (const char* field : {"lineEditStartX", "lineEditStartY", "lineEditWidth", "lineEditHeight"})
        EXPECT_TRUE(Edit(field)->isEnabled()) << field;
}

TEST_F(Orvek880Roi, TypedRegionIsAlignedAndAppliedOnTheCameraThread)
{
    pane->UpdatePanelDeck();
    QTest::mouseClick(Find<QRadioButton>("radioButtonManual"), Qt::LeftButton);
    // Typed text -> what reaches the camera (offsets and sizes down to
    // multiples of 4, sizes at least 8, empty text 0).
    struct Case {
        const char* start;
        const char* size;
        int offset;
        int extent;
    } cases[] = {{"3", "7", 0, 8}, {"6", "0", 4, 8}, {"", "", 0, 8}, {"8", "9", 8, 8}, {"0", "65535", 0, 65532}};
    for (const Case& c : cases) {
        Retype(Edit("lineEditStartX"), c.start);
        Retype(Edit("lineEditStartY"), c.start);
        Retype(Edit("lineEditWidth"), c.size);
        Retype(Edit("lineEditHeight"), c.size);
        ClickSetAndWait("Set Full");
        const HLCAM_ROI_ATTR sent = ROIManager::GetInstance()->GetStoredROIAttr();
        EXPECT_EQ(1, sent.bEnable) << c.start << " " << c.size;
        EXPECT_EQ(c.offset, sent.nHOffset) << c.start;
        EXPECT_EQ(c.offset, sent.nVOffset) << c.start;
        EXPECT_EQ(c.extent, sent.nWidth) << c.size;
        EXPECT_EQ(c.extent, sent.nHeight) << c.size;
        EXPECT_EQ(1, SimRoi().bEnable);
        // While the region is on the fields are read-only and the preset
        // list is closed.
        EXPECT_FALSE(Edit("lineEditWidth")->isEnabled());
        EXPECT_FALSE(Find<QComboBox>("comboBoxPresetSize")->isEnabled());
        ClickSetAndWait("Set ROI");
        EXPECT_EQ(0, SimRoi().bEnable);
    }

    // A region inside the frame: the camera holds it and the fields show it.
    Retype(Edit("lineEditStartX"), "66");
    Retype(Edit("lineEditStartY"), "33");
    Retype(Edit("lineEditWidth"), "101");
    Retype(Edit("lineEditHeight"), "64");
    ClickSetAndWait("Set Full");
    const HLCAM_ROI_ATTR roi = SimRoi();
    EXPECT_EQ(64, roi.nHOffset);
    EXPECT_EQ(32, roi.nVOffset);
    EXPECT_EQ(100, roi.nWidth);
    EXPECT_EQ(64, roi.nHeight);
    EXPECT_EQ("64", Edit("lineEditStartX")->text());
    EXPECT_EQ("32", Edit("lineEditStartY")->text());
    EXPECT_EQ("100", Edit("lineEditWidth")->text());
    EXPECT_TRUE(Find<QCheckBox>("checkBoxManualROI")->isChecked());
}

TEST_F(Orvek880Roi, FastRoiDrawsThroughTheOverlayAndUncheckingSwitchesItOff)
{
    pane->UpdatePanelDeck();
    ROIManager* roi = ROIManager::GetInstance();
    QSignalSpy overlay(roi, &ROIManager::signalSetROIFrameVisible);
    auto* fast = Find<QCheckBox>("checkBoxManualROI");

    QTest::mouseClick(fast, Qt::LeftButton);
    ASSERT_EQ(1, overlay.count());
    EXPECT_TRUE(overlay.at(0).at(0).toBool()); // single
    EXPECT_TRUE(overlay.at(0).at(1).toBool()); // shown
    // While drawing: checked, and the button, the manual list and the
    // fields are disabled.
    EXPECT_TRUE(fast->isChecked());
    EXPECT_FALSE(SetButton()->isEnabled());
    EXPECT_FALSE(Find<QComboBox>("comboBoxManual")->isEnabled());
    EXPECT_FALSE(Edit("lineEditWidth")->isEnabled());

    // The overlay hands its rectangle to the live view and ends the selection.
    LiveView::GetInstance()->slotManualROI(32, 16, 96, 64, true);
    roi->slotStopManualROI();
    EXPECT_EQ(1, SimRoi().bEnable);
    EXPECT_EQ(96, SimRoi().nWidth);
    EXPECT_TRUE(fast->isChecked());
    EXPECT_TRUE(SetButton()->isEnabled());
    EXPECT_EQ("Set Full", SetButton()->text());

    QTest::mouseClick(fast, Qt::LeftButton);
    EXPECT_EQ(0, SimRoi().bEnable);
    ASSERT_EQ(2, overlay.count());
    EXPECT_FALSE(overlay.at(1).at(1).toBool()); // hidden
    EXPECT_FALSE(fast->isChecked());
    EXPECT_EQ("Set ROI", SetButton()->text());
}

TEST_F(Orvek880Roi, OverlappingRegionsInMultiModeShowTheCameraRefusal)
{
    pane->UpdatePanelDeck();
    QTest::mouseClick(Find<QRadioButton>("radioButtonManual"), Qt::LeftButton);
    Find<QComboBox>("comboBoxManual")->setCurrentIndex(1);
    EXPECT_TRUE(ROIManager::GetInstance()->IsMultiROI());
    QSignalSpy overlay(ROIManager::GetInstance(), &ROIManager::signalSetROIFrameVisible);
    QTest::mouseClick(Find<QCheckBox>("checkBoxManualROI"), Qt::LeftButton);
    ASSERT_EQ(1, overlay.count());
    EXPECT_FALSE(overlay.at(0).at(0).toBool()); // several regions

    LiveView::GetInstance()->slotManualROI(16, 16, 64, 64, false);
    QString message;
    // While the message waits for the user, a worker stops the live view
    // (as the camera update thread does when the camera goes): it is not
    // held up until the message is answered.
    std::atomic<bool> stopped{false};
    bool stoppedWhileOpen = false;
    std::thread worker;
    WithNextModalDialog([&](QDialog* dialog) {
        for (QLabel* label : dialog->findChildren<QLabel*>())
            message += label->text() + "\n";
        worker = std::thread([&stopped] {
            LiveView::GetInstance()->StopPreview();
            stopped = true;
        });
        stoppedWhileOpen = QTest::qWaitFor([&stopped] { return stopped.load(); }, 10000);
    });
    LiveView::GetInstance()->slotManualROI(48, 48, 64, 64, false);
    EXPECT_SOON(!message.isEmpty(), 10000);
    EXPECT_TRUE(message.contains("The ROIs you selected are overlapped!")) << message.toStdString();
    EXPECT_TRUE(stoppedWhileOpen) << "the worker's stop waited for the message to be answered";
    if (worker.joinable())
        worker.join();
}

TEST_F(Orvek880Roi, PresetCentresAFractionAndSetFullReturnsToTheWholeFrame)
{
    // A 2048 x 2048 frame, as the running preview has it.
    HVCAM_FRAME& frame = LiveView::GetInstance()->GetFrameRecord();
    frame.width = 2048;
    frame.height = 2048;
    pane->UpdatePanelDeck();
    auto* presets = Find<QComboBox>("comboBoxPresetSize");
    presets->setCurrentIndex(1);
    const HLCAM_ROI_ATTR sent = ROIManager::GetInstance()->GetStoredROIAttr();
    EXPECT_EQ(1, sent.bEnable);
    EXPECT_EQ(512, sent.nHOffset);
    EXPECT_EQ(512, sent.nVOffset);
    EXPECT_EQ(1024, sent.nWidth);
    EXPECT_EQ(1024, sent.nHeight);
    EXPECT_EQ(1, SimRoi().bEnable);
    EXPECT_FALSE(presets->isEnabled());
    EXPECT_EQ(1, presets->currentIndex());
    EXPECT_EQ("Set Full", SetButton()->text());

    ClickSetAndWait("Set ROI");
    EXPECT_EQ(0, SimRoi().bEnable);
    EXPECT_EQ(0, presets->currentIndex());
    EXPECT_TRUE(presets->isEnabled());
}

TEST_F(Orvek880Roi, FreeBinningTriggerAndCaptureDisableThePane)
{
    pane->UpdatePanelDeck();
    ASSERT_TRUE(pane->isEnabled());

    BinningManager::GetInstance()->SetAnyBin(2, 2); // announces the change
    EXPECT_FALSE(pane->isEnabled());
    BinningManager::GetInstance()->SetAnyBin(1, 1);
    EXPECT_TRUE(pane->isEnabled());

    TriggerManager::GetInstance()->GetTriggerKindList(); // the camera's trigger kinds
    TriggerManager::GetInstance()->SetTriggerIndex(1);
    ASSERT_NE(0, TriggerManager::GetInstance()->GetTriggerMode());
    pane->slotUpdateUI();
    EXPECT_FALSE(pane->isEnabled());
    TriggerManager::GetInstance()->SetTriggerIndex(0);
    pane->slotUpdateUI();
    EXPECT_TRUE(pane->isEnabled());

    emit FrameSaveManager::GetInstance()->signalSaveThreadRunningChanged(true);
    QApplication::processEvents();
    EXPECT_FALSE(pane->isEnabled());
    emit FrameSaveManager::GetInstance()->signalSaveThreadRunningChanged(false);
    QApplication::processEvents();
    EXPECT_TRUE(pane->isEnabled());

    // The overlay's end of selection re-enables the pane as well.
    pane->setEnabled(false);
    pane->slotStopManualROI();
    EXPECT_TRUE(pane->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>("checkBoxManualROI")->isChecked());
}

TEST_F(Orvek880Roi, Screenshot)
{
    pane->UpdatePanelDeck();
    ROIManager::GetInstance()->SetROIMode(true);
    pane->resize(380, 170);
    if (!WriteScreenshot(pane.get(), "ROIUI"))
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
}

// The Orvek 3150 places regions only horizontally and draws none.
class Orvek3150Roi : public RoiPane<Orvek3150DeviceCore>
{
protected:
    Orvek3150Roi() : RoiPane("orvek3150:256x256") {}
};

TEST_F(Orvek3150Roi, NoFastRoiAndStartYNeverEditable)
{
    pane->UpdatePanelDeck();
    ROIManager::GetInstance()->SetROIMode(true);
    EXPECT_FALSE(Find<QCheckBox>("checkBoxManualROI")->isVisible());
    EXPECT_TRUE(Edit("lineEditStartX")->isEnabled());
    EXPECT_FALSE(Edit("lineEditStartY")->isEnabled());
    EXPECT_FALSE(Find<QLabel>("labelStartY")->isEnabled());
}

// A colour camera reads out one region only.
class ColourRoi : public RoiPane<USBDeviceCore>
{
protected:
    ColourRoi() : RoiPane("vantor8:256x192") {}
};

TEST_F(ColourRoi, OnlyASingleRegionIsOffered)
{
    pane->UpdatePanelDeck();
    auto* manual = Find<QComboBox>("comboBoxManual");
    ASSERT_EQ(1, manual->count());
    EXPECT_EQ("Single", manual->itemText(0));
}

} // namespace
