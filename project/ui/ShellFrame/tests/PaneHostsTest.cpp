// The camera, image and measure pane hosts with the test plug-ins,
// offscreen: tabs and their widths, which panes are enabled by the camera,
// image and measurement state, and the bottom tabs that notifications
// raise.
#include "CameraUI.h"
#include "CapturePreviewUI.h"
#include "ImageUI.h"
#include "MeasureUI.h"
#include "PaneHostFixture.h"

#include "Coordinator.h"
#include "DeviceCore.h"
#include "GPUDrawFrame.h"
#include "ImageStackedWidget.h"
#include "ObjectTally.h"
#include "PictureStore.h"
#include "PixelModel.h"
#include "SettingsHub.h"
#include "SheetWriter.h"
#include "SignalHub.h"
#include "USBDeviceCore.h"
#include "../../../model/DeviceCore/tests/SimSdkOf.h"

#include <QApplication>
#include <QScrollArea>
#include <QTabBar>

#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <memory>

using panehost::Pane;
using panehost::InnerTabTitleCut;
using panehost::StyledTabWidth;
using panehost::TabTitles;

namespace {

// Gives each test its own plug-in copy, a parent widget and, only when it asks, a simulated
// camera. Members are destroyed in reverse order, so the sandbox, declared first, goes last, after
// the parent and whatever widgets it holds. The hosts are local to the tests and are gone before
// that.
class PaneHosts : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The current-camera pointer does not own the camera, so it is cleared before the camera
        // is deleted, and the camera goes before the simulated SDK that opened it.
        FixtureCamera::MakeCurrent(nullptr);
        camera.reset();
        sdk.reset();
        ObjectTally::GetInstance()->SetAutoCountStep(0);
    }
    void OpenCamera()
    {
        // Opens the camera but does not make it current: the hosts are shown it only through
        // MakeCurrent().
        sdk = std::make_unique<SimSdkOf<FixtureCamera>>("orvek880:256x256");
        camera = sdk->Open(0);
        ASSERT_TRUE(camera);
    }
    // The page of tab `index` holds the pane.
    static bool OnTab(QTabWidget* tabs, int index, QWidget* pane)
    {
        // The index must name an existing tab, since widget() returns null outside the range; a
        // null pane simply counts as not there.
        return pane && tabs->widget(index)->isAncestorOf(pane);
    }

    PluginSandbox sandbox;
    QWidget parent;
    std::unique_ptr<SimSdkOf<FixtureCamera>> sdk;
    std::unique_ptr<FixtureCamera> camera;
};

} // namespace

TEST_F(PaneHosts, WithoutACameraEveryCameraPaneIsDisabledAndTheStoredTabIsNotRestored)
{
    // With four tabs index 2 would be Hardware, so ending on tab 0 shows that the stored index was
    // not used.
    SettingsHub::GetInstance()->SetCameraUIIndex(2);
    CameraUI host;
    host.LoadPluginUI(&parent);
    std::unique_ptr<QWidget> page(host.CreatePanelPage());
    QTabWidget* tabs = host.GetCameraTabWidget();
    EXPECT_EQ(TabTitles(tabs), (QStringList{"Camera", "Adjustment", "Hardware", "Acquisition"}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    // Exposure, Colour, Fan, Record and the bottom Histogram(Live) pane, which has no side tab but
    // counts as a plug-in here.
    ASSERT_EQ(host.Plugins().size(), 5);
    for (HVControlInterface* plugin : host.Plugins())
        EXPECT_FALSE(plugin->GetWidget()->isEnabled()) << plugin->GetInfo().name.toStdString();
    EXPECT_FALSE(host.GetCapturePreviewUI()->isEnabled());
}

// A reconnected camera gets back the panes the host disabled without it,
// never one that its own rule locked; the tabs follow its hardware support,
// 93 pixels wide for four tabs and 124 for three. The tabs of a pane's own
// tab widget (a GenICam camera's property pages) stay as wide as their
// titles.
TEST_F(PaneHosts, CameraTabsFollowTheCameraAndItsPanesComeBackWithIt)
{
    CameraUI host;
    host.LoadPluginUI(&parent);
    std::unique_ptr<QWidget> page(host.CreatePanelPage());
    QTabWidget* tabs = host.GetCameraTabWidget();
    DockShell* fan = Pane(host.Plugins(), "Fan");
    DockShell* record = Pane(host.Plugins(), "Record");
    // Index 1 is Adjustment both with and without the Hardware tab, so one expected index serves
    // every case below.
    SettingsHub::GetInstance()->SetCameraUIIndex(1);
    OpenCamera();

    struct Case {
        bool hardware;
        QStringList titles;
        int width;
    };
    // Both widths share out the same 372 pixels: 4 x 93 and 3 x 124. Going off, on and off again
    // makes the Hardware tab both appear and disappear.
    const Case cases[] = {
        {false, {"Camera", "Adjustment", "Acquisition"}, 124},
        {true, {"Camera", "Adjustment", "Hardware", "Acquisition"}, 93},
        {false, {"Camera", "Adjustment", "Acquisition"}, 124},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hardware);
        camera->hardware = c.hardware;
        FixtureCamera::MakeCurrent(camera.get());
        host.UpdateUI();
        QApplication::processEvents(); // the pages given up are deleted
        EXPECT_EQ(TabTitles(tabs), c.titles);
        EXPECT_EQ(StyledTabWidth(tabs), c.width);
        // tabRect() needs a laid-out tab bar, hence the show(); a styled 93 must measure 95 and a
        // styled 124 must measure 126.
        page->show();
        for (int i = 0; i < tabs->count(); ++i)
            EXPECT_EQ(tabs->tabBar()->tabRect(i).width(), c.width + 2) << "the width and the white border";
        EXPECT_EQ(0, InnerTabTitleCut(record)) << "the side tabs' width reached a pane's own tabs";
        EXPECT_EQ(tabs->currentIndex(), 1);
        for (HVControlInterface* plugin : host.Plugins())
            EXPECT_TRUE(plugin->GetWidget()->isEnabled()) << plugin->GetInfo().name.toStdString();
        // A pane locked by its own rule (a capture, live processing) stays
        // locked through the host's refresh.
        record->setEnabled(false);
        host.UpdateUI();
        EXPECT_FALSE(record->isEnabled()) << "the host enabled a pane that locked itself";
        // Unlocked by hand, because the host gives back only panes it disabled itself and the next
        // round expects all of them enabled.
        record->setEnabled(true);
        // Acquisition is last in both layouts, at index 2 of three tabs or 3 of four. Index 2
        // therefore holds Fan only while the Hardware tab is there.
        EXPECT_TRUE(OnTab(tabs, tabs->count() - 1, record));
        EXPECT_EQ(OnTab(tabs, 2, fan), c.hardware);
        EXPECT_TRUE(fan) << "the hardware pane outlives its hidden page";

        // The camera goes away: the panes are disabled again.
        FixtureCamera::MakeCurrent(nullptr);
        host.UpdateUI();
        for (HVControlInterface* plugin : host.Plugins())
            EXPECT_FALSE(plugin->GetWidget()->isEnabled());
    }
}

TEST_F(PaneHosts, ImagePanesFollowTheImageButKeepTheirStateDuringACountingRun)
{
    ImageUI host;
    QWidget window;
    host.CreateCenterPage(&window);
    host.LoadPluginUI(&parent);
    std::unique_ptr<QWidget> page(host.CreatePanelPage());
    EXPECT_EQ(TabTitles(host.GetImageTabWidget()), (QStringList{"Adjustment", "Process", "Automatic Counting"}));
    EXPECT_EQ(StyledTabWidth(host.GetImageTabWidget()), 124);
    DockShell* levels = Pane(host.Plugins(), "Levels");
    ASSERT_TRUE(levels);
    EXPECT_EQ(0, InnerTabTitleCut(levels)) << "the side tabs' width reached a pane's own tabs";

    Coordinator* coordinator = Coordinator::GetInstance();
    PictureStore* store = coordinator->GetPictureStoreMain();
    // The picture goes into the main store, so the checks below rely on that store also being the
    // current one.
    ASSERT_EQ(coordinator->GetPictureStore(), store);
    host.slotUpdateImagePanelDeck();
    EXPECT_FALSE(levels->isEnabled()) << "no image";
    EXPECT_FALSE(host.GetImagePageStack()->isEnabled());

    QObject thumbnail;
    store->NewPixelModel(QString(), &thumbnail);
    cv::Mat grey(48, 64, CV_8UC1, cv::Scalar(90));
    ASSERT_TRUE(store->SetImage(QString(), nullptr, &grey));
    // Goes through the hub instead of the host's own slot, so it also shows that the two are
    // connected.
    SettingsHub::GetInstance()->UpdateImagePanelDeck();
    EXPECT_TRUE(levels->isEnabled());
    EXPECT_TRUE(host.GetImagePageStack()->isEnabled());

    // A counting run leaves the panes alone whatever the image does.
    ObjectTally::GetInstance()->SetAutoCountStep(1);
    // The step is raised before the close, so the image goes missing during the run and the panes
    // must stay as they were.
    store->CloseImage(&thumbnail);
    host.slotUpdateImagePanelDeck();
    EXPECT_TRUE(levels->isEnabled());
    ObjectTally::GetInstance()->SetAutoCountStep(0);
    host.slotUpdateImagePanelDeck();
    EXPECT_FALSE(levels->isEnabled());
}

TEST_F(PaneHosts, LineProfileAndROIAnalysisAreDisabledForA32BitImage)
{
    ImageUI images;
    QWidget window;
    images.CreateCenterPage(&window);
    MeasureUI host;
    host.LoadPluginUI(&parent);
    // Four from the measure folder, two from report and one from spectrum; the bottom panes count
    // too.
    ASSERT_EQ(host.Plugins().size(), 7);
    Coordinator* coordinator = Coordinator::GetInstance();
    PictureStore* store = coordinator->GetPictureStoreMain();
    // The coordinator outlives this test, so the pointer set here is cleared again at the end.
    coordinator->sheetWriter = store;

    struct Case {
        int type;
        bool profileEnabled;
    };
    // Both 32-bit kinds, integer and float, must disable the two report panes, while a 16-bit
    // image leaves them enabled.
    for (const Case c : {Case{CV_16UC1, true}, Case{CV_32SC1, false}, Case{CV_32FC1, false}}) {
        SCOPED_TRACE(c.type);
        QObject thumbnail;
        store->NewPixelModel(QString(), &thumbnail);
        cv::Mat image(40, 50, c.type, cv::Scalar(1000));
        ASSERT_TRUE(store->SetImage(QString(), nullptr, &image));
        EXPECT_EQ(store->Is32BitMat(), !c.profileEnabled);
        host.UpdateUI();
        EXPECT_TRUE(Pane(host.Plugins(), "Measure Tool")->isEnabled());
        EXPECT_TRUE(Pane(host.Plugins(), "Spectrum Property")->isEnabled());
        EXPECT_EQ(Pane(host.Plugins(), "Line Profile")->isEnabled(), c.profileEnabled);
        EXPECT_EQ(Pane(host.Plugins(), "ROI Analysis")->isEnabled(), c.profileEnabled);
        store->CloseImage(&thumbnail);
    }
    // No image: nothing to measure.
    host.UpdateUI();
    EXPECT_FALSE(Pane(host.Plugins(), "Measure Tool")->isEnabled());
    coordinator->sheetWriter = nullptr;
}

TEST_F(PaneHosts, NotificationsRaiseTheirBottomTabsAndNothingWithoutOne)
{
    MeasureUI host;
    host.LoadPluginUI(&parent);
    QTabWidget bottom;
    // An existing tab at index 0 puts the host's two at 1 and 2, the indexes checked below.
    bottom.addTab(new QWidget, QStringLiteral("File Preview"));
    host.SetBottomPanelDeckPanel(&bottom);
    ASSERT_EQ(TabTitles(&bottom), (QStringList{"File Preview", "Class Counting", "Calibration Table"}));

    GlobalNotifyObserver(NotifyId::ClassCountChanged, nullptr);
    EXPECT_EQ(bottom.currentIndex(), 1);
    GlobalNotifyObserver(NotifyId::CalibrationAdded, nullptr);
    EXPECT_EQ(bottom.currentIndex(), 2);

    // Without a "Class Counting" tab the selection stays.
    bottom.removeTab(1);
    // Calibration Table has moved to index 1; selecting 0 makes any unwanted raise visible.
    bottom.setCurrentIndex(0);
    GlobalNotifyObserver(NotifyId::ClassCountChanged, nullptr);
    EXPECT_EQ(bottom.currentIndex(), 0);
    GlobalNotifyObserver(NotifyId::AnalysisTypeChanged, nullptr);
    EXPECT_EQ(bottom.currentIndex(), 0);
}
