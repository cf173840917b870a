// The whole main-window content in a plain QMainWindow with the test pane
// plug-ins, offscreen: the containers, the Spectrum tab with the use area,
// every view switch applied to the stacks and the compare view, the live
// preview, the histogram statistics of the bottom tab, notification 71 and
// the camera information table.
#include "ShellFrame.h"

#include "CameraStackedWidget.h"
#include "CameraUI.h"
#include "CenterStackedWidget.h"
#include "CompareChildFrame.h"
#include "CompareFrame.h"
#include "Coordinator.h"
#include "DrawViewBase.h"
#include "FilmStrip.h"
#include "GPUDrawFrame.h"
#include "HistogramCalculateManager.h"
#include "IconRender.h"
#include "ImageStackedWidget.h"
#include "ImageUI.h"
#include "LiveView.h"
#include "MultiImageWidget.h"
#include "PaneHostFixture.h"
#include "PictureStore.h"
#include "PixelModel.h"
#include "SettingsHub.h"
#include "SignalHub.h"
#include "USBDeviceCore.h"
#include "UseAreaManager.h"
#include "ViewToolBar.h"
#include "SpectrumUIManager.h"
#include "WidgetSwitchUI.h"
#include "spectrum/CameraSpectrumStackedWidget.h"
#include "spectrum/ImageSpectrumStackedWidget.h"
#include "../../../model/DeviceCore/tests/SimSdkOf.h"

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "Soon.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <memory>

using panehost::StyledTabWidth;
using panehost::TabTitles;

namespace {

// The main window's content as the main window places it.
class Shell : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The hub and the use area manager are singletons that outlive each test, so view, tab
        // indexes and area are put back before the shell's content is built.
        hub->SetViewType(SettingsHub::CameraView);
        hub->SetBottomUIIndex(0);
        hub->SetRightUIIndex(0);
        UseAreaManager::GetInstance()->SetColorCamera(false);
        UseAreaManager::GetInstance()->SetUseArea(0);
        shell = ShellFrame::GetInstance();
        shell->InitMainUI(&window);
        // The containers are taken over after InitMainUI() has built them. From here the window
        // owns them through its central widget and docks, so it deletes them when the fixture
        // goes.
        window.setCentralWidget(shell->GetCenterStackedWidget());
        Dock(Qt::LeftDockWidgetArea, shell->GetLeftStackedWidget(), 380, 0);
        Dock(Qt::RightDockWidgetArea, shell->GetRightTabWidget(), 380, 0);
        Dock(Qt::BottomDockWidgetArea, shell->GetBottomTabWidget(), 0, 250);
        window.resize(1600, 1000);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        liveStack = shell->GetCameraUI()->GetCameraStackedWidget();
        stillStack = shell->GetImageUI()->GetImageStackedWidget();
        compare = shell->GetCompareFrame();
        main = coordinator->GetPictureStoreMain();
        second = coordinator->GetPictureStoreEx();
    }
    void TearDown() override
    {
        // The window and its widgets are still alive here, as members are destroyed after
        // TearDown(), so they must find no current camera once the object is deleted.
        FixtureCamera::MakeCurrent(nullptr);
        camera.reset();
        sdk.reset();
    }
    // A size of 0 sets no minimum: the side docks ask only for 380 pixels of width, the bottom
    // dock only for 250 of height.
    void Dock(Qt::DockWidgetArea area, QWidget* content, int width, int height)
    {
        auto* dock = new QDockWidget(&window);
        dock->setWidget(content);
        if (width)
            dock->setMinimumWidth(width);
        if (height)
            dock->setMinimumHeight(height);
        window.addDockWidget(area, dock);
    }
    void OpenCamera(const char* cameras)
    {
        sdk = std::make_unique<SimSdkOf<FixtureCamera>>(cameras);
        camera = sdk->Open(0);
        ASSERT_TRUE(camera);
        FixtureCamera::MakeCurrent(camera.get());
    }
    // Opens a picture in an image manager as the strip would.
    void Open(PictureStore* store, QObject* thumbnail, int width, int height)
    {
        store->NewPixelModel(QString(), thumbnail);
        // cv::Mat takes rows before columns, cv::Point x before y. A 320 x 240 picture gets a disc
        // of radius 80 at (160, 120).
        cv::Mat picture(height, width, CV_8UC3, cv::Scalar(40, 90, 160));
        cv::circle(picture, cv::Point(width / 2, height / 2), height / 3, cv::Scalar(230, 230, 60), cv::FILLED);
        ASSERT_TRUE(store->SetImage(QString(), nullptr, &picture));
        QApplication::processEvents();
    }
    void Switch(int view)
    {
        // Events are processed after the change so that the checks also see what queued slots did.
        hub->SetViewType(view);
        QApplication::processEvents();
    }
    // The name/value rows of a camera information table.
    static QStringList Rows(QWidget* table)
    {
        // Takes ownership: the table is deleted on return, so the caller must pass one that nobody
        // else deletes and must not use it again. A table without a tree gives an empty list.
        std::unique_ptr<QWidget> owner(table);
        QStringList rows;
        auto* tree = table->findChild<QTreeWidget*>();
        for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
            rows << tree->topLevelItem(i)->text(0) + "=" + tree->topLevelItem(i)->text(1);
        return rows;
    }
    // Keeps a picture of the whole screen for a look when asked to.
    void Shoot(const char* suffix)
    {
        // Does nothing unless the variable is set and Qt runs on xcb, because an offscreen run has
        // no real screen to grab. The value is a path prefix: shell with the suffix -camera writes
        // shell-camera.png.
        const QByteArray shot = qgetenv("VISTRAND_SCREENSHOT");
        if (shot.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        QTest::qWait(300); // let the window manager and the views settle
        QApplication::processEvents();
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        EXPECT_TRUE(screen.save(QString::fromLocal8Bit(shot) + QLatin1String(suffix) + QStringLiteral(".png")));
    }

    // Declared first so that the plug-in root is set before SetUp() builds the shell's content,
    // and so that the copy is removed only after the window is gone.
    PluginSandbox sandbox;
    SettingsHub* hub = SettingsHub::GetInstance();
    Coordinator* coordinator = Coordinator::GetInstance();
    QMainWindow window;
    ShellFrame* shell = nullptr;
    CameraStackedWidget* liveStack = nullptr;
    ImageStackedWidget* stillStack = nullptr;
    CompareFrame* compare = nullptr;
    PictureStore* main = nullptr;
    PictureStore* second = nullptr;
    std::unique_ptr<SimSdkOf<FixtureCamera>> sdk;
    std::unique_ptr<FixtureCamera> camera;
};

} // namespace

TEST_F(Shell, TheContainersHoldTheirPagesAndTheSpectrumTabFollowsTheUseArea)
{
    CenterStackedWidget* centre = shell->GetCenterStackedWidget();
    // The page order matters: the left stack uses the same indexes, 0 for camera, 1 for image and
    // 2 for files, and the view cases below expect both stacks to switch together.
    ASSERT_EQ(centre->count(), 3);
    EXPECT_EQ(centre->widget(0), shell->GetCameraUI()->GetCenterPage());
    EXPECT_EQ(centre->widget(1), shell->GetImageUI()->GetMultiImageWidget());
    EXPECT_EQ(centre->widget(2), shell->GetIconRender());
    EXPECT_EQ(shell->GetLeftStackedWidget()->count(), 3);
    EXPECT_TRUE(shell->GetLeftStackedWidget()->widget(0)->isAncestorOf(shell->GetCameraUI()->GetCameraTabWidget()));
    QTabWidget* bottom = shell->GetBottomTabWidget();
    EXPECT_EQ(bottom->objectName(), QStringLiteral("BottomTabWidget"));
    EXPECT_EQ(bottom->widget(0), shell->GetWidgetSwitchUI());
    EXPECT_EQ(bottom->tabText(0), QStringLiteral("File Preview"));

    // A monochrome camera in the physics area shows the Spectrum tab first.
    QTabWidget* right = shell->GetRightTabWidget();
    EXPECT_EQ(TabTitles(right), (QStringList{"Analysis", "Tool Properties", "Report"}));
    EXPECT_EQ(StyledTabWidth(right), 124);
    UseAreaManager::GetInstance()->SetUseArea(1);
    EXPECT_EQ(TabTitles(right), (QStringList{"Spectrum", "Analysis", "Tool Properties", "Report"}));
    EXPECT_EQ(StyledTabWidth(right), 93);
    // A single DockShell here means that the pane itself moves between pages; this is checked
    // again after the tab was taken away and rebuilt.
    EXPECT_EQ(right->widget(0)->findChildren<DockShell*>().size(), 1) << "the spectrum pane moved in";
    EXPECT_EQ(0, panehost::InnerTabTitleCut(right->widget(0)->findChild<DockShell*>()))
        << "the right dock's tab width reached a pane's own tabs";
    UseAreaManager::GetInstance()->SetUseArea(0);
    EXPECT_EQ(right->count(), 3);
    UseAreaManager::GetInstance()->SetUseArea(1);
    EXPECT_EQ(right->count(), 4);
    EXPECT_EQ(right->widget(0)->findChildren<DockShell*>().size(), 1) << "the pane survived the round";
    // A colour camera has no physics area.
    UseAreaManager::GetInstance()->SetColorCamera(true);
    // The area is still 1, so it is the colour flag alone that removes the tab. The flag is
    // followed by an explicit update, while SetUseArea() above is checked straight away.
    UseAreaManager::GetInstance()->UpdateUseArea();
    EXPECT_EQ(right->count(), 3);
    UseAreaManager::GetInstance()->SetColorCamera(false);
    UseAreaManager::GetInstance()->SetUseArea(0);

    // Each view shows its pages; the bottom tabs follow the left page.
    struct Case {
        int view;
        int page;
        bool cameraTable;
        bool imageTable;
    };
    for (const Case c : {Case{SettingsHub::ImageView, 1, false, true}, Case{SettingsHub::FileView, 2, false, false},
                         Case{SettingsHub::CameraView, 0, true, false}}) {
        SCOPED_TRACE(c.view);
        Switch(c.view);
        EXPECT_EQ(centre->currentIndex(), c.page);
        EXPECT_EQ(shell->GetLeftStackedWidget()->currentIndex(), c.page);
        const QStringList titles = TabTitles(bottom);
        EXPECT_EQ(titles.contains("Histogram(Live)"), c.cameraTable);
        EXPECT_EQ(titles.contains("Image Table"), c.imageTable);
        // Class Counting serves both the camera and the image view, so only page 2, the file view,
        // lacks it.
        EXPECT_EQ(titles.contains("Class Counting"), c.page != 2);
    }
}

TEST_F(Shell, CameraCompareSurvivesTheFileViewAndLeavesTheImagesAlone)
{
    QObject thumbnail;
    Open(main, &thumbnail, 320, 240);
    // Fetched before any switch, because the frames are moved between their stacks and the compare
    // view and are recognised by address afterwards.
    GPUDrawFrame* liveFrame = liveStack->GetDrawFrame();
    GPUDrawFrame* stillFrame = stillStack->GetDrawFrame();

    Switch(SettingsHub::CameraCompareView);
    // The compare view sits in the live stack here and borrows both frames: the live one as its
    // first, the image's in the right pane.
    EXPECT_EQ(liveStack->currentWidget(), compare);
    EXPECT_TRUE(compare->isVisible());
    EXPECT_EQ(compare->GetFirstFrame(), liveFrame);
    EXPECT_TRUE(compare->GetRightPane()->isAncestorOf(stillFrame));
    EXPECT_TRUE(compare->GetLeftPane()->GetNameCheckBox()->isChecked());
    EXPECT_FALSE(stillStack->GetCompareDrawFrame()->isVisible());
    EXPECT_TRUE(FilmStrip::GetInstance()->GetStripMenu());
    Shoot("-camera-compare");

    // The file view keeps the compare view; returning shows the same one.
    Switch(SettingsHub::FileView);
    EXPECT_EQ(shell->GetCenterStackedWidget()->currentIndex(), 2);
    EXPECT_EQ(liveStack->currentWidget(), compare);
    // No target is passed: the hub itself has to remember that the file view was entered from the
    // camera compare view.
    hub->FileViewReturn();
    QApplication::processEvents();
    EXPECT_EQ(hub->GetViewType(), int(SettingsHub::CameraCompareView));
    EXPECT_EQ(liveStack->currentWidget(), compare);
    EXPECT_EQ(compare->GetFirstFrame(), liveFrame);
    EXPECT_TRUE(compare->GetRightPane()->isAncestorOf(stillFrame));

    // Back to the camera: both frames go home, the image stays open.
    Switch(SettingsHub::CameraView);
    EXPECT_EQ(liveStack->currentWidget(), liveFrame);
    EXPECT_EQ(stillStack->indexOf(stillFrame), 0);
    EXPECT_FALSE(compare->isVisible());
    EXPECT_FALSE(main->IsNonImage());
    EXPECT_FALSE(LiveView::GetInstance()->isRunning()) << "no camera, no preview";
    Shoot("-camera");
}

TEST_F(Shell, LeavingImageCompareClosesTheSecondImageAndGivesTheMainManagerBack)
{
    QObject first, other;
    Open(main, &first, 320, 240);
    Open(second, &other, 200, 150);
    Switch(SettingsHub::ImageCompareView);
    // The same compare view now sits in the still stack and borrows that stack's own two frames.
    EXPECT_EQ(stillStack->currentWidget(), compare);
    EXPECT_EQ(compare->GetFirstFrame(), stillStack->GetDrawFrame());
    EXPECT_TRUE(compare->GetRightPane()->isAncestorOf(stillStack->GetCompareDrawFrame()));

    // A press in the right pane makes the second manager current; the marks follow.
    DrawViewBase* secondView = stillStack->GetCompareDrawFrame()->GetDrawView();
    QTest::mouseClick(secondView->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(coordinator->GetPictureStore(), second);
    // Emitted by hand to bring the name boxes up to date; the checked box marks the pane whose
    // manager is current.
    emit coordinator->signalUpdateImageCompareFrame();
    EXPECT_FALSE(compare->GetLeftPane()->GetNameCheckBox()->isChecked());
    EXPECT_TRUE(compare->GetRightPane()->GetNameCheckBox()->isChecked());

    Switch(SettingsHub::ImageView);
    // The second manager was the current one when the view was left, so main must become current
    // again as well as second being emptied.
    EXPECT_TRUE(second->IsNonImage());
    EXPECT_FALSE(main->IsNonImage());
    EXPECT_EQ(coordinator->GetPictureStore(), main);
    EXPECT_EQ(stillStack->currentWidget(), stillStack->GetDrawFrame());
    EXPECT_FALSE(compare->isVisible());
    EXPECT_EQ(compare->GetFirstFrame(), nullptr);
}

// The program starts in the camera view without a view switch: the camera
// view's manager is the current one once the content is built, so the
// first refresh gives the bottom tabs of the camera view.
TEST_F(Shell, TheContentStartsWithTheCameraViewsManagerAndBottomTabsInTheCameraView)
{
    EXPECT_TRUE(coordinator->IsCameraView());
    // No Switch() comes before this, so the tabs depend on which manager was left current when the
    // content was built.
    shell->UpdateUI();
    const QStringList bottom = TabTitles(shell->GetBottomTabWidget());
    EXPECT_TRUE(bottom.contains("Histogram(Live)")) << bottom.join(", ").toStdString();
    EXPECT_FALSE(bottom.contains("Image Table"));
}

TEST_F(Shell, TheViewDecidesThePreviewOnlyWithACamera)
{
    OpenCamera("orvek880:256x256");
    LiveView* live = LiveView::GetInstance();
    // The view is already CameraView; setting it again must still start the preview, as the camera
    // was opened after the window was built.
    Switch(SettingsHub::CameraView);
    EXPECT_TRUE(live->isRunning());
    Switch(SettingsHub::ImageView);
    EXPECT_FALSE(live->isRunning());
    Switch(SettingsHub::CameraCompareView);
    EXPECT_TRUE(live->isRunning());
    Switch(SettingsHub::FileView);
    EXPECT_FALSE(live->isRunning());
    Switch(SettingsHub::CameraView);
    // The last switch started the preview again. It is stopped before TearDown() deletes the
    // camera.
    live->StopPreview();
}

TEST_F(Shell, TheLiveHistogramTabSwitchesTheStatisticsAndNotification71TheToolBars)
{
    QTabWidget* bottom = shell->GetBottomTabWidget();
    // indexOf() gives -1 for a missing tab and index 0 is File Preview, so the tab must be found
    // above 0.
    const int histogram = TabTitles(bottom).indexOf("Histogram(Live)");
    ASSERT_GT(histogram, 0);
    HISTOGRAM_INFO* info = HistogramCalculateManager::GetInstance()->GetHistogramInfo();
    bottom->setCurrentIndex(histogram);
    EXPECT_TRUE(info->statisticsOn);
    EXPECT_EQ(hub->GetBottomUIIndex(), histogram);
    bottom->setCurrentIndex(0);
    EXPECT_FALSE(info->statisticsOn);

    UseAreaManager::GetInstance()->SetShortCutToolVisible(false);
    GlobalNotifyObserver(NotifyId::PaneConfigChanged, nullptr);
    EXPECT_FALSE(liveStack->GetViewToolBar()->isVisible());
    EXPECT_FALSE(stillStack->GetViewToolBar()->isVisible());
    UseAreaManager::GetInstance()->SetShortCutToolVisible(true);
    GlobalNotifyObserver(NotifyId::PaneConfigChanged, nullptr);
    // isVisible() is also false while a parent is hidden. In the camera view the live stack is the
    // page on show, so its tool bar is the one to check.
    EXPECT_TRUE(liveStack->GetViewToolBar()->isVisible());
}

TEST_F(Shell, TheCameraInformationTableDescribesTheOpenCamera)
{
    // Rows() deletes the table it gets, so each call of GetCameraInfoUI() has to hand out a new
    // one.
    EXPECT_EQ(Rows(shell->GetCameraInfoUI()), (QStringList{"Name=No Camera"}));
    OpenCamera("orvek880:256x256");
    const QStringList rows = Rows(shell->GetCameraInfoUI());
    ASSERT_GE(rows.size(), 5);
    EXPECT_TRUE(rows.at(0).startsWith("Name=") && rows.at(0).size() > 5) << rows.join(' ').toStdString();
    EXPECT_EQ(rows.at(1), "USB=" + QString::fromLocal8Bit(camera->GetCommunicationInterface()));
    // Four upper-case hex digits, padded with zeros: an id of 0x2F reads 0x002F.
    EXPECT_EQ(rows.at(2), QString::asprintf("VID=0x%04X", unsigned(camera->GetVID())));
    EXPECT_EQ(rows.at(3), QString::asprintf("PID=0x%04X", unsigned(camera->GetPID())));
    // asprintf() pads but does not cut; the pattern rejects an id of five digits or more.
    EXPECT_TRUE(rows.at(3).contains(QRegularExpression("^PID=0x[0-9A-F]{4}$")));
    // The serial number rows depend on the camera, so they are looked up by text and not by
    // position, while the SDK row is checked as the last one in either case.
    if (camera->IsSupportDisplayFWAndSN()) {
        EXPECT_TRUE(rows.contains("SN=" + QString::fromLocal8Bit(camera->GetSN())));
        EXPECT_TRUE(rows.filter(QRegularExpression("^Firmware Serial No\\.=")).size() == 1);
    } else {
        EXPECT_TRUE(rows.filter(QRegularExpression("^SN=")).isEmpty());
    }
    EXPECT_EQ(rows.last(), QStringLiteral("SDK Serial No.=3.0.3.0"));
}

TEST_F(Shell, OutsideTheGeneralDisplayModeBothHostsShowTheirSpectrumStacks)
{
    // Each host has an outer stack with the spectrum stack at index 1, and the spectrum stack in
    // turn picks its own page for the mode.
    QStackedWidget* live = shell->GetCameraUI()->GetCenterPage();
    QStackedWidget* still = shell->GetImageUI()->GetImagePageStack();
    CameraSpectrumStackedWidget* liveSpectrum = shell->GetCameraUI()->GetSpectrumStackedWidget();
    ImageSpectrumStackedWidget* stillSpectrum = shell->GetImageUI()->GetSpectrumStackedWidget();
    ASSERT_TRUE(liveSpectrum && stillSpectrum);
    EXPECT_EQ(live->widget(1), liveSpectrum);
    EXPECT_EQ(still->widget(1), stillSpectrum);
    EXPECT_EQ(live->currentWidget(), liveStack);

    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    spectrum->SetDisplayMode2D();
    // No events are processed here: the mode change has to reach both hosts within the call.
    EXPECT_EQ(live->currentWidget(), liveSpectrum);
    EXPECT_EQ(still->currentWidget(), stillSpectrum);
    const int curvePage = liveSpectrum->currentIndex();
    EXPECT_EQ(stillSpectrum->currentIndex(), curvePage);
    spectrum->SetDisplayModePhysics();
    EXPECT_NE(liveSpectrum->currentIndex(), curvePage) << "the spectrum stack picked its page";
    spectrum->SetDisplayModeGeneral();
    EXPECT_EQ(live->currentWidget(), liveStack);
    EXPECT_EQ(still->currentWidget(), stillStack);
}

// Every use-area round and hardware switch builds new side pages: the old
// ones go once their panes have moved, instead of one page more per round.
TEST_F(Shell, SwitchingUseAreaAndHardwareLeavesNoEmptiedPageBehind)
{
    auto pageCount = [](QWidget* tabs) {
        // Deferred deletions wait for the event loop, so they are delivered here before counting.
        // Pages are counted by the scroll areas below the tabs; one nested in a pane is counted
        // too, which does no harm as only counts taken in the same state are compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return tabs->findChildren<QScrollArea*>().size();
    };
    QTabWidget* right = shell->GetRightTabWidget();
    // A full round comes first, so the baseline is taken from a rebuilt page and with area 1, the
    // state that the loop also ends in.
    UseAreaManager::GetInstance()->SetUseArea(1);
    UseAreaManager::GetInstance()->SetUseArea(0);
    UseAreaManager::GetInstance()->SetUseArea(1);
    const int rightPages = pageCount(right);
    for (int round = 0; round < 3; ++round) {
        UseAreaManager::GetInstance()->SetUseArea(0);
        UseAreaManager::GetInstance()->SetUseArea(1);
    }
    EXPECT_EQ(rightPages, pageCount(right));
    EXPECT_EQ(right->widget(0)->findChildren<DockShell*>().size(), 1) << "the spectrum pane lives on";
    UseAreaManager::GetInstance()->SetUseArea(0);

    CameraUI* host = shell->GetCameraUI();
    QTabWidget* cameraTabs = host->GetCameraTabWidget();
    host->UpdateTabs(true);
    host->UpdateTabs(false);
    host->UpdateTabs(true);
    const int cameraPages = pageCount(cameraTabs);
    for (int round = 0; round < 3; ++round) {
        host->UpdateTabs(false);
        host->UpdateTabs(true);
    }
    EXPECT_EQ(cameraPages, pageCount(cameraTabs));
    EXPECT_EQ(TabTitles(cameraTabs).mid(2), (QStringList{"Hardware", "Acquisition"}));
}

// The window owns the file view and the thumbnail view once they are in its
// stacks: a window that goes first leaves the shell nothing to delete twice.
TEST_F(Shell, AShellOutlivingItsWindowDeletesNothingTheWindowTookAlong)
{
    // A QPointer turns null when its object is deleted; a plain pointer would dangle and could not
    // be checked.
    QPointer<IconRender> icons = shell->GetIconRender();
    ASSERT_TRUE(icons);
    // Plays the window that goes first: the stacks take their pages with them, and Qt removes a
    // deleted child from its parent, so the window does not delete it again.
    delete shell->GetCenterStackedWidget();
    delete shell->GetLeftStackedWidget();
    EXPECT_FALSE(icons);
    // The shell itself must notice the loss and return null rather than a dead pointer.
    EXPECT_EQ(nullptr, shell->GetFileSystemView());
    // The real check is that this does not delete the views a second time. Nothing may use the
    // shell pointer afterwards, and TearDown() does not.
    delete shell;
}
