// The GenICam pane on simulated cameras opened through the camera registry:
// the nine line-scan features of a TDI camera read from and written to its
// GenICam description, the number fields that apply on Enter only, the pixel
// format's depth follow-up, a feature that turns read-only, the cameras that
// show only the feature tree or no pane at all, the live-processing lock and
// the relays of the feature tree (preview, frame counter, device reset).
#include "camera/GenICamExUI.h"
#include "Soon.h"

#include "CameraManager.h"
#include "CameraPropertyUI.h"
#include "CameraUpdateThread.h"
#include "Coordinator.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "FedFrameRate.h"
#include "FileSaveManager.h"
#include "FpsCalculateManager.h"
#include "HLCamSim.h"
#include "HotPlugManager.h"
#include "LiveView.h"
#include "NodeBrowser.h"
#include "NodeWorker.h"
#include "PaneFixture.h"
#include "PanelDeck.h"
#include "SettingsHub.h"
#include "ShotPipeline.h"

#include <qtvariantproperty.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Failure text for the checks that expect zero setter calls, so that a failing run names the
// setters that did run instead of only their count.
std::string SettersCalled()
{
    char names[1024];
    HLCAM_Sim_GetCalledSetters(names, sizeof names);
    return names;
}

// A simulated camera list opened through the registry (so each camera gets
// its own camera class), the first camera current and its nodes read.
class GenICamPaneTest : public ::testing::Test
{
protected:
    // Only the pointer is kept, so the string must outlive the fixture; the derived fixtures pass
    // literals, which do.
    explicit GenICamPaneTest(const char* cameras) : cameras(cameras) {}

    void SetUp() override
    {
        qputenv("HLCAM_SIM_CAMERAS", cameras);
        DeviceCore::SetCameraType(HLCAM_TRANSPORT_ALL);
        // OpenCameraList is given a pointer into this array through data(), so the bytes are held
        // in a member rather than in a temporary that would end with the statement.
        folder = dir.path().toLocal8Bit();
        ASSERT_TRUE(DeviceCore::OpenCameraList(folder.data(), false));
        DeviceCore::SetCurrentCamera(0);
        camera = DeviceCore::GetInstance();
        ASSERT_NE(nullptr, camera);
        // The node worker is filled by hand before the pane exists, and TearDown clears it while
        // the camera is still open.
        NodeWorker::GetInstance()->ReadNodes(camera->GetCameraHandle());
        // PanelDeck::GetNodeBrowser builds the whole pane, while GetNodeBrowser on the pane
        // returns the feature tree inside it. With no parent given, the unique_ptr is the pane's
        // owner.
        pane.reset(static_cast<GenICamExUI*>(PanelDeck::GetNodeBrowser(nullptr)));
        pane->resize(400, 900);
        pane->show();
    }

    // Undoes SetUp in reverse: the stream stops first, then the pane goes, then the nodes, and the
    // cameras close last. GoogleTest also comes here after a fatal failure in SetUp, when the pane
    // may still be null; resetting an empty unique_ptr does nothing.
    void TearDown() override
    {
        if (LiveView::GetInstance()->IsPreviewRunning())
            LiveView::GetInstance()->StopPreview();
        pane.reset();
        NodeWorker::GetInstance()->Clear();
        DeviceCore::CloseCameraList();
        qunsetenv("HLCAM_SIM_CAMERAS");
    }

    template <typename T> T* Find(const char* name) const { return Child<T>(pane.get(), name); }
    // The camera's own record of a node (attributes and value).
    HLCAM_ELEMENT SimNode(const char* name) const
    {
        // Zeroed first, so a failed read is reported by the expectation and the caller still gets
        // a null entry list and zero values instead of garbage. The read goes straight to the SDK,
        // past the pane, which makes it an independent witness of what the pane wrote.
        HLCAM_ELEMENT e{};
        EXPECT_EQ(HLCAM_OK,
                  HLCAM_GenICam_ElementAttr(camera->GetCameraHandle(), &e, name, HLXML_DEVICE_CAMERA))
            << name;
        return e;
    }
    QStringList SimEntries(const char* name) const
    {
        const HLCAM_ELEMENT e = SimNode(name);
        QStringList entries;
        // For an enumeration vMax.n is the index of the last entry, not the count, hence the "<=":
        // a maximum of 3 gives four entries, 0 to 3. A node without entries gives an empty list.
        for (int64_t i = 0; e.ppEntries && i <= e.vMax.n; ++i)
            entries << e.ppEntries[i];
        return entries;
    }
    static QStringList Items(const QComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }
    // Selects by text, so a test does not depend on the order of the entries. QComboBox signals no
    // index change when the entry is already current, so a test that expects a write must choose a
    // different one. The assertion leaves only this helper, not the calling test.
    void Choose(const char* combo, const QString& text)
    {
        auto* box = Find<QComboBox>(combo);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
    }
    void TypeAndMaybeEnter(QLineEdit* edit, const QString& text, bool enter)
    {
        edit->setFocus();
        // With the old text selected, the first key replaces it; otherwise "30000" would be
        // inserted into the number already shown.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        if (enter)
            QTest::keyClick(edit, Qt::Key_Return);
    }

    const char* cameras;
    QTemporaryDir dir;
    QByteArray folder;
    DeviceCore* camera = nullptr;
    std::unique_ptr<GenICamExUI> pane;
};

// Pairs each combo box with the camera node it shows. These are seven of the nine features; the
// line rate and the exposure time are line edits and are checked separately.
const struct EnumFeature
{
    const char* combo;
    const char* feature;
} kEnums[] = {
    {"comboBoxOperationMode", "OperationMode"}, {"comboBoxStages", "TDIStagesP1"},
    {"comboBoxScanDirection", "ScanDirection"}, {"comboBoxPixelFormat", "PixelFormat"},
    {"comboBoxTriggerMode", "TriggerMode"},     {"comboBoxAnalogGain", "AnalogGain"},
    {"comboBoxDigitalGain", "DigitalGain"},
};

class TdiPaneTest : public GenICamPaneTest
{
protected:
    TdiPaneTest() : GenICamPaneTest("orvek5ktdi") {}
};

TEST_F(TdiPaneTest, RefreshShowsTheNineFeaturesOfTheDescriptionAndWritesNothing)
{
    EXPECT_TRUE(pane->IsSupport());
    EXPECT_EQ(DockShell::PANE_GENICAM, pane->GetPanelDeckType());
    EXPECT_EQ("Genicam Control", pane->GetPanelDeckTitle());
    // Counting starts before the first refresh, so even filling the empty boxes must write
    // nothing. The repeated refreshes then cover refilling boxes that already hold a choice, where
    // a change of index could be mistaken for the user's.
    HLCAM_Sim_ResetCallCounts();
    pane->UpdatePanelDeck();
    pane->UpdatePanelDeck();
    pane->slotUpdateUI();
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << SettersCalled();

    EXPECT_FALSE(Find<QWidget>("widgetTDI")->isHidden());
    EXPECT_EQ("Advanced Setting", Find<QGroupBox>("gridGroupBox")->title());
    for (const EnumFeature& f : kEnums) {
        auto* box = Find<QComboBox>(f.combo);
        EXPECT_EQ(SimEntries(f.feature), Items(box)) << f.feature;
        // Needed beside the comparison above, which two empty lists would also pass.
        EXPECT_FALSE(Items(box).isEmpty()) << f.feature;
        // The node's value is itself the index of the current entry, so it is compared with the
        // box's index directly.
        EXPECT_EQ(SimNode(f.feature).vValue.n, box->currentIndex()) << f.feature;
        EXPECT_TRUE(box->isEnabled()) << f.feature;
    }
    EXPECT_EQ("20000.000", Find<QLineEdit>("lineEditLineRate")->text());
    EXPECT_EQ(QString::number(SimNode("ExposureTime").vValue.d, 'f', 3),
              Find<QLineEdit>("lineEditExposureTime")->text());
    // The feature tree holds the camera's and the grabber's nodes.
    auto* tabs = pane->GetNodeBrowser()->findChild<QTabWidget*>("tabWidget");
    ASSERT_TRUE(tabs);
    ASSERT_EQ(2, tabs->count());
    EXPECT_EQ("Device Properties", tabs->tabText(0));
    EXPECT_EQ("Stream Properties", tabs->tabText(1));
}

TEST_F(TdiPaneTest, ChoicesWriteTheirFeatureToTheCamera)
{
    pane->UpdatePanelDeck();
    // The pixel format has its own test because more follows from it. The operation mode comes
    // last, since changing it can make the stage count read-only, as Area does, and that could
    // disturb the stages case.
    const struct
    {
        const char* combo;
        const char* feature;
        int index;
    } cases[] = {
        {"comboBoxScanDirection", "ScanDirection", 1}, {"comboBoxStages", "TDIStagesP1", 1},
        {"comboBoxTriggerMode", "TriggerMode", 1},     {"comboBoxAnalogGain", "AnalogGain", 2},
        {"comboBoxDigitalGain", "DigitalGain", 3},     {"comboBoxOperationMode", "OperationMode", 1},
    };
    for (const auto& c : cases) {
        HLCAM_Sim_ResetCallCounts();
        Find<QComboBox>(c.combo)->setCurrentIndex(c.index);
        EXPECT_EQ(c.index, SimNode(c.feature).vValue.n) << c.feature;
        // Exactly one write: the refresh that follows a choice sets the boxes again and must not
        // send the value a second time.
        EXPECT_EQ(1, HLCAM_Sim_GetCallCount("HLCAM_GenICam_SetElementValue")) << c.feature;
        EXPECT_EQ(c.index, Find<QComboBox>(c.combo)->currentIndex()) << c.feature;
    }
}

TEST_F(TdiPaneTest, NumberFieldsApplyOnEnterOnly)
{
    pane->UpdatePanelDeck();
    auto* lineRate = Find<QLineEdit>("lineEditLineRate");
    TypeAndMaybeEnter(lineRate, "30000", false);
    EXPECT_EQ(20000.0, SimNode("AcquisitionLineRate").vValue.d) << "typing alone changes nothing";
    // QLineEdit reports the end of editing both on Return and when a focused field loses the
    // focus. A field that applied its text on that signal would write 30000 here.
    lineRate->clearFocus();
    EXPECT_EQ(20000.0, SimNode("AcquisitionLineRate").vValue.d) << "leaving the field changes nothing";
    TypeAndMaybeEnter(lineRate, "30000.5", true);
    EXPECT_EQ(30000.5, SimNode("AcquisitionLineRate").vValue.d);
    // The field is rewritten after the write with three decimals, so the typed "30000.5" becomes
    // "30000.500".
    EXPECT_EQ("30000.500", lineRate->text());

    auto* exposure = Find<QLineEdit>("lineEditExposureTime");
    TypeAndMaybeEnter(exposure, "2500", true);
    EXPECT_DOUBLE_EQ(2500.0, SimNode("ExposureTime").vValue.d);
    EXPECT_EQ(QString::number(SimNode("ExposureTime").vValue.d, 'f', 3), exposure->text());
}

// A line rate typed in the block sets the pace of the frames (and the
// exposure of the TDI stages): the rate measured before starts anew.
TEST_F(TdiPaneTest, ALineRateTypedInTheBlockStartsTheRateAnew)
{
    pane->UpdatePanelDeck();
    FedFrameRate fed;
    FpsCalculateManager* fps = fed.fps;
    // The nonzero rate is the precondition of the last check: starting from 0, that check would
    // pass even if nothing had been reset.
    ASSERT_FLOAT_EQ(25.0f, fed.Stream(40, 1100, StreamPace::Of(camera)));
    TypeAndMaybeEnter(Find<QLineEdit>("lineEditLineRate"), "30000", true);
    ASSERT_EQ(30000.0, SimNode("AcquisitionLineRate").vValue.d);
    EXPECT_EQ(0.0f, fps->GetFps()) << "the rate at the line rate before";
}

TEST_F(TdiPaneTest, PixelFormatFollowsWithTheDepthAndResetsTheLevels)
{
    pane->UpdatePanelDeck();
    // The spy is set up after the refresh, so it counts only what the choice below causes. At
    // least one signal is required; the exact number is left open.
    QSignalSpy levels(DeviceProfile::GetInstance(), &DeviceProfile::signalUpdateLevelsChart);
    Choose("comboBoxPixelFormat", "Mono8");
    EXPECT_EQ(0, SimNode("PixelFormat").vValue.n);
    EXPECT_EQ(8, camera->GetBitOfDepth());
    EXPECT_GE(levels.count(), 1);
    EXPECT_EQ("Mono8", Find<QComboBox>("comboBoxPixelFormat")->currentText());
}

TEST_F(TdiPaneTest, ReadOnlyFeatureShowsItsValueWithItsControlDisabled)
{
    pane->UpdatePanelDeck();
    auto* stages = Find<QComboBox>("comboBoxStages");
    // Taken before the mode changes, to show that the disabled box still holds the same stage
    // count and is not emptied.
    const QString value = stages->currentText();
    // Area mode makes the stage count read-only; the refresh after the
    // write shows it at once.
    Choose("comboBoxOperationMode", "Area");
    EXPECT_FALSE(stages->isEnabled());
    EXPECT_EQ(value, stages->currentText());
    EXPECT_TRUE(Find<QLabel>("labelStages")->isEnabled());
    // A full refresh must not enable the box again while the camera still reports the node as
    // read-only.
    pane->UpdatePanelDeck();
    EXPECT_FALSE(stages->isEnabled());
    Choose("comboBoxOperationMode", "TDI");
    EXPECT_TRUE(stages->isEnabled());
}

TEST_F(TdiPaneTest, TreeRelaysReachThePreviewAndTheFrameCounter)
{
    pane->UpdatePanelDeck();
    LiveView* live = LiveView::GetInstance();
    // The preview has to be running first, or the stop below would have nothing to stop and its
    // check would pass by itself.
    ASSERT_TRUE(live->StartPreview());
    NodeBrowser* tree = pane->GetNodeBrowser();
    tree->slotPreview(false);
    EXPECT_FALSE(live->IsPreviewRunning());
    tree->slotPreview(true);
    EXPECT_TRUE(live->IsPreviewRunning()) << "the stop is undone";

    auto* poll = qobject_cast<CameraManager*>(Coordinator::GetInstance()->GetCameraManager());
    ASSERT_TRUE(poll);
    // Emitted by hand with a chosen number, so the label's text must come through the relay and
    // the test does not depend on frames arriving.
    emit poll->signalUpdateFrameCount(42);
    EXPECT_EQ("Counter : 42", tree->findChild<QLabel*>("labelFrameCount")->text());
}

TEST_F(TdiPaneTest, Screenshot)
{
    pane->UpdatePanelDeck();
    QTest::qWait(300); // the tree lays its rows out
    if (!WriteScreenshot(pane.get(), "genicam-orvek5ktdi"))
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
}

class GigEGenICamTest : public GenICamPaneTest
{
protected:
    GigEGenICamTest() : GenICamPaneTest("ze990gige:320x256") {}
};

TEST_F(GigEGenICamTest, AreaCameraShowsOnlyTheFeatureTree)
{
    EXPECT_TRUE(pane->IsSupport());
    // The tree's first build brings the SDK's time-stamp switch in line with
    // the camera's "TimeStamp" feature; later refreshes write nothing.
    pane->UpdatePanelDeck();
    HLCAM_Sim_ResetCallCounts();
    pane->UpdatePanelDeck();
    pane->slotUpdateUI();
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << SettersCalled();
    EXPECT_TRUE(Find<QWidget>("widgetTDI")->isHidden());
    EXPECT_FALSE(Find<QGroupBox>("gridGroupBox")->isHidden());
    auto* tabs = pane->GetNodeBrowser()->findChild<QTabWidget*>("tabWidget");
    ASSERT_TRUE(tabs);
    EXPECT_EQ("Device Properties", tabs->tabText(0));
}

// A node written in the feature tree may set the pace of the camera's
// frames without a new stream (the exposure here, while the camera streams
// at the pace the rate was measured at): the rate measured before is not
// one of the new pace, and the measurement starts anew (0, announced). A
// node that leaves the pace as it was (the black level) keeps the rate.
TEST_F(GigEGenICamTest, ANodeThatSetsThePaceOfTheFramesStartsTheRateAnew)
{
    pane->UpdatePanelDeck();
    FedFrameRate fed;
    FpsCalculateManager* fps = fed.fps;
    ASSERT_FLOAT_EQ(25.0f, fed.Stream(40, 1100, StreamPace::Of(camera)));
    CameraPropertyUI* page = pane->GetNodeBrowser()->DevicePage();
    // Sets the value on the tree's own property, so the change takes the path of an edit in the
    // tree. The assertion inside leaves only the lambda; the checks of the camera's value after
    // each call stop the test if the edit did not arrive.
    const auto edit = [page](const char* name, const QVariant& value) {
        QtVariantProperty* property = page->VariantManager()->variantProperty(page->Property(name));
        ASSERT_TRUE(property) << name;
        property->setValue(value);
    };
    const qint64 black = SimNode("BlackLevel").vValue.n;
    edit("BlackLevel", double(black + 1));
    ASSERT_EQ(black + 1, SimNode("BlackLevel").vValue.n);
    EXPECT_FLOAT_EQ(25.0f, fps->GetFps()) << "the black level";

    // Created after the stream was fed and the black level edited, so the single announcement
    // counted below belongs to the exposure alone.
    QSignalSpy shown(fps, &FpsCalculateManager::signalUpdateFps);
    // This camera's exposure is read as an integer (vValue.n), whereas the TDI camera's is read as
    // a floating-point number (vValue.d).
    const qint64 exposure = SimNode("ExposureTime").vValue.n;
    edit("ExposureTime", double(exposure * 4));
    ASSERT_EQ(exposure * 4, SimNode("ExposureTime").vValue.n);
    EXPECT_EQ(0.0f, fps->GetFps()) << "the rate at the exposure before";
    ASSERT_EQ(1, shown.count());
    EXPECT_EQ(0.0f, shown.at(0).at(0).toFloat());
}

TEST_F(GigEGenICamTest, LiveProcessingDisablesThePaneUntilItEnds)
{
    // Results go to a temporary folder and the save dialog is turned off, so the run neither
    // leaves files behind nor waits for a user.
    QTemporaryDir saves;
    FileSaveManager* files = FileSaveManager::GetInstance();
    files->SetSavePath(saves.path());
    files->UpdateActualSavePath(1);
    files->SetUseDialogChecked(false);
    ShotPipeline* process = ShotPipeline::GetInstance();
    // Reports a fixed 2^40 bytes (1 TiB) as available, so that starting the process does not
    // depend on the memory of the machine running the test.
    process->SetAvailableMemoryQuery([] { return qint64(1) << 40; });
    pane->UpdatePanelDeck();
    ASSERT_TRUE(LiveView::GetInstance()->StartPreview());
    ASSERT_EQ(1, process->StartProcess(ShotPipeline::kEdf));
    ASSERT_SOON(!pane->isEnabled(), 10000);
    process->StopProcess();
    // The run is waited for before the pane is checked, so the time limit below covers only the
    // pane's unlocking.
    process->wait();
    ASSERT_SOON(pane->isEnabled(), 10000);
}

// Cameras the pane is not for: the host hides it and its refresh does nothing.
TEST(GenICamPaneHidden, CustomGenICamAndUsbCamerasHideThePane)
{
    for (const char* model : {"vantor23v2:128x96", "orvek880:256x256"}) {
        qputenv("HLCAM_SIM_CAMERAS", model);
        DeviceCore::SetCameraType(HLCAM_TRANSPORT_ALL);
        QTemporaryDir dir;
        QByteArray folder = dir.path().toLocal8Bit();
        ASSERT_TRUE(DeviceCore::OpenCameraList(folder.data(), false));
        DeviceCore::SetCurrentCamera(0);
        ASSERT_TRUE(DeviceCore::GetInstance());
        {
            std::unique_ptr<QWidget> widget(PanelDeck::GetNodeBrowser(nullptr));
            auto* pane = static_cast<GenICamExUI*>(widget.get());
            EXPECT_FALSE(pane->IsSupport()) << model;
            HLCAM_Sim_ResetCallCounts();
            pane->UpdatePanelDeck();
            // Stricter than writing nothing: the refresh must not even read a node's attributes,
            // which is why the format box stays empty.
            EXPECT_EQ(0, HLCAM_Sim_GetCallCount("HLCAM_GenICam_ElementAttr")) << model;
            EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << model;
            EXPECT_EQ(0, pane->findChild<QComboBox*>("comboBoxPixelFormat")->count()) << model;
        }
        DeviceCore::CloseCameraList();
    }
    qunsetenv("HLCAM_SIM_CAMERAS");
}

TEST(GenICamPaneHidden, WithoutCameraTheRefreshDoesNothing)
{
    std::unique_ptr<QWidget> widget(PanelDeck::GetNodeBrowser(nullptr));
    auto* pane = static_cast<GenICamExUI*>(widget.get());
    // Having no camera counts as supported, unlike having a camera of the wrong kind, so here the
    // refresh must cope with the missing camera itself.
    EXPECT_TRUE(pane->IsSupport());
    pane->UpdatePanelDeck();
    pane->slotUpdateUI();
    EXPECT_EQ(0, pane->findChild<QComboBox*>("comboBoxOperationMode")->count());
}

// A device reset in the feature tree goes to the coordinator: the tray says
// the device went away and the camera update thread reopens the camera.
TEST(GenICamPaneReset, TreeResetReopensTheCameraThroughTheCoordinator)
{
    qputenv("HLCAM_SIM_CAMERAS", "ze990gige:320x256");
    SettingsHub::GetInstance()->SetViewType(SettingsHub::CameraView);
    Coordinator* coordinator = Coordinator::GetInstance();
    auto* thread = static_cast<CameraUpdateThread*>(coordinator->GetCameraUpdateThread());
    auto* hotPlug = static_cast<HotPlugManager*>(coordinator->GetHotPlugManager());
    QStringList tray;
    // The observer and the connection below capture local variables by reference while the objects
    // holding them outlive the test, so both are removed at its end.
    hotPlug->SetTrayMessageObserver([&tray](const QString& title, const QString&) { tray << title; });
    int finishedRuns = 0;
    QObject::connect(thread, &CameraUpdateThread::signalThreadRunning, thread,
                     [&finishedRuns](bool running) { finishedRuns += running ? 0 : 1; });
    coordinator->InitCameraListAndOpen();
    // The signal alone is not enough, as a thread can announce its end while it is still
    // returning; both conditions must hold.
    ASSERT_SOON(finishedRuns == 1 && !thread->isRunning(), 30000);
    ASSERT_TRUE(DeviceCore::GetInstance());
    ASSERT_TRUE(DeviceCore::GetInstance()->IsSupportGenicamCamera());

    {
        std::unique_ptr<QWidget> widget(PanelDeck::GetNodeBrowser(nullptr));
        auto* pane = static_cast<GenICamExUI*>(widget.get());
        pane->UpdatePanelDeck();
        pane->GetNodeBrowser()->slotReset();
        EXPECT_EQ(QStringList({"Remove device"}), tray);
        // Opening the camera was run 1, so the reopening makes at least 2; further runs are
        // allowed.
        ASSERT_SOON(finishedRuns >= 2 && !thread->isRunning(), 30000);
        // Delivers events still queued after the run. They may start another one, so the wait is
        // repeated, this time also until the busy dialog has gone.
        QCoreApplication::processEvents();
        ASSERT_SOON(!thread->isRunning() && !hotPlug->IsBusyDialogVisible(), 30000);
    }
    ASSERT_TRUE(DeviceCore::GetInstance()) << "the camera is open again";
    EXPECT_TRUE(DeviceCore::GetInstance()->IsSupportGenicamCamera());

    hotPlug->SetTrayMessageObserver(nullptr);
    QObject::disconnect(thread, &CameraUpdateThread::signalThreadRunning, thread, nullptr);
    coordinator->CloseCameraList();
    HLCAM_Sim_SetCameras(nullptr);
    qunsetenv("HLCAM_SIM_CAMERAS");
}

} // namespace

namespace {

TEST(PanelDeckFactory, GenICamAndTriggerPanesAreSupportedWithoutACamera)
{
    QWidget parent;
    // The braced list compiles only while the factories share one signature. Each pane becomes a
    // child of the parent widget, which deletes it at the end of the test.
    for (auto factory : {&PanelDeck::GetNodeBrowser, &PanelDeck::GetTriggerUI, &PanelDeck::GetTriggerOutUI}) {
        auto* shell = qobject_cast<DockShell*>(factory(&parent));
        ASSERT_TRUE(shell);
        EXPECT_TRUE(shell->IsSupport()) << shell->GetPanelDeckTitle().toStdString();
    }
}

} // namespace
