// The menu bar on simulated cameras opened through the coordinator: the
// camera list (refills that never switch, the width fitted to the longest
// entry, the update asked for by a press while the camera set changed),
// the controls disabled while a capture or live processing runs, and the
// frame rate, Ctrl and frozen indicators.
#include "CameraListCombobox.h"
#include "CameraListInformationDialog.h"
#include "CommonKit.h"
#include "FileSaveManager.h"
#include "FpsCalculateManager.h"
#include "FrameSaveManager.h"
#include "HotPlugManager.h"
#include "InformationMenu.h"
#include "LiveView.h"
#include "MenuBar.h"
#include "SettingsHub.h"
#include "ShellTestSupport.h"
#include "ShotPipeline.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

namespace {

// Records when a widget is shown, on a clock started by the test.
class ShowClock : public QObject
{
public:
    explicit ShowClock(const QElapsedTimer& clock) : clock(clock) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && shownAt < 0)
            shownAt = clock.elapsed();
        return false;
    }
    const QElapsedTimer& clock;
    qint64 shownAt = -1;
};

class MenuBarTest : public CoordinatedCameras
{
protected:
    void Build()
    {
        bar = std::make_unique<MenuBar>();
        bar->resize(1200, 40);
        bar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
        list = bar->findChild<CameraListCombobox*>("comboBoxCameraList");
        ASSERT_TRUE(list);
        QObject::connect(coordinator ? coordinator : Coordinator::GetInstance(), &Coordinator::signalSwitchCamera,
                         bar.get(), [this] { ++switches; });
        QObject::connect(UpdateThread(), &CameraUpdateThread::signalUpdateCameraList, bar.get(),
                         [this] { ++refills; });
    }
    void TearDown() override
    {
        bar.reset();
        CoordinatedCameras::TearDown();
    }
    static CameraUpdateThread* UpdateThread()
    {
        return static_cast<CameraUpdateThread*>(Coordinator::GetInstance()->GetCameraUpdateThread());
    }
    QStringList Entries() const
    {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        return entries;
    }
    QPushButton* Button(const char* name) const { return bar->findChild<QPushButton*>(name); }
    QLabel* Label(const char* name) const { return bar->findChild<QLabel*>(name); }
    bool PopupOpen() const { return list->view()->isVisible(); }
    static void SetCameraChanged(bool changed)
    {
        static_cast<HotPlugManager*>(Coordinator::GetInstance()->GetHotPlugManager())->slotSetCameraChanged(changed);
    }

    std::unique_ptr<MenuBar> bar;
    CameraListCombobox* list = nullptr;
    int switches = 0;
    int refills = 0;
};

TEST(MenuBarListWidth, TheEntryWithTheMostCharactersSetsTheWidthAndTheFirstOfEquallyLongOnesWins)
{
    const QFontMetrics metrics(QApplication::font());
    ASSERT_NE(metrics.horizontalAdvance("iiii"), metrics.horizontalAdvance("WWWW"));
    struct Case
    {
        QStringList entries;
        QString widest;
    };
    const Case cases[] = {
        {{"iiii", "WWWW"}, "iiii"},
        {{"WWWW", "iiii"}, "WWWW"},
        {{"WW", "iii", "MM"}, "iii"}, // characters count, not pixels
        {{"No Camera"}, "No Camera"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(metrics.horizontalAdvance(c.widest + "######"), MenuBar::FittedListWidth(c.entries, metrics))
            << c.entries.join(",").toStdString();
}

TEST_F(MenuBarTest, WithoutCamerasTheListHoldsNoCameraFittedToItsText)
{
    Build();
    EXPECT_EQ(QStringList{"No Camera"}, Entries());
    // Construction leaves the list at two button widths ...
    EXPECT_EQ(2 * CommonKit::GetActualSize(90), list->width());
    // ... and from the first refill on it fits its longest entry.
    emit UpdateThread()->signalUpdateCameraList();
    EXPECT_EQ(QStringList{"No Camera"}, Entries());
    EXPECT_EQ(QFontMetrics(list->font()).horizontalAdvance("No Camera######"), list->width());
    EXPECT_TRUE(list->isEnabled());
    EXPECT_TRUE(Button("pushButtonUpdateDevice")->isEnabled());
    EXPECT_EQ(0, switches);
}

TEST_F(MenuBarTest, AfterASwitchTheListSelectsTheCurrentCameraAndNoRefillSwitchesAgain)
{
    Open("orvek880:256x256,orvek880:256x256");
    Build();
    const QStringList names = coordinator->GetCameraNameList();
    ASSERT_EQ(2, names.size());
    EXPECT_EQ(names, Entries());
    ASSERT_EQ(names[0].size(), names[1].size());
    emit thread->signalUpdateCameraList();
    EXPECT_EQ(QFontMetrics(list->font()).horizontalAdvance(names[0] + "######"), list->width());
    EXPECT_EQ(0, switches);

    // The user's choice switches, once.
    list->setCurrentIndex(1);
    EXPECT_EQ(1, switches);
    WaitForRuns(2);
    EXPECT_EQ(1, coordinator->GetCameraIndex());
    EXPECT_EQ(DeviceCore::GetInstance(1), DeviceCore::GetInstance());
    EXPECT_EQ(1, list->currentIndex());

    // The coordinator's own update rebuilds the list on the current camera
    // and leaves it there.
    coordinator->UpdateCameraList();
    WaitForRuns(3);
    EXPECT_EQ(names, Entries());
    EXPECT_EQ(1, list->currentIndex());
    EXPECT_EQ(1, switches);
    EXPECT_EQ(1, coordinator->GetCameraIndex());
    EXPECT_EQ(DeviceCore::GetInstance(1), DeviceCore::GetInstance());
    EXPECT_FALSE(bar->GetTipDialog()) << "an update nobody asked for shows no tip";
}

TEST_F(MenuBarTest, AChoiceWhileTheCameraThreadRunsIsRefusedAndTheListKeepsTheLiveCamera)
{
    Open("orvek880:256x256,orvek880:256x256");
    Build();
    emit thread->signalUpdateCameraList();
    ASSERT_EQ(0, list->currentIndex());
    // A rebuild of the image models runs without a list refill after it; it
    // is held in its run until the choice has been made (with no image open
    // it would otherwise end at once, before the choice on a loaded machine).
    QSemaphore hold;
    const QMetaObject::Connection holding = QObject::connect(
        thread, &CameraUpdateThread::signalThreadRunning, [&hold](bool running) {
            if (running)
                hold.acquire(); // in the update thread: the connection is direct
        });
    thread->RebuildImageModels();
    EXPECT_TRUE(thread->isRunning());
    list->setCurrentIndex(1);
    EXPECT_EQ(0, list->currentIndex());
    EXPECT_EQ(0, switches);
    QObject::disconnect(holding);
    hold.release();
    WaitForRuns(2);
    EXPECT_EQ(0, coordinator->GetCameraIndex());
    EXPECT_EQ(DeviceCore::GetInstance(0), DeviceCore::GetInstance());
    EXPECT_EQ(0, list->currentIndex());

    // Once it has ended, the same choice switches.
    list->setCurrentIndex(1);
    EXPECT_EQ(1, switches);
    WaitForRuns(3);
    EXPECT_EQ(DeviceCore::GetInstance(1), DeviceCore::GetInstance());
}

TEST_F(MenuBarTest, APressWhileTheCameraSetChangedRebuildsTheListAndOpensItAfterTheTip)
{
    Open("orvek880:256x256,vantor8:256x192");
    Build();
    SetCameraChanged(true);

    // Other buttons do nothing.
    QSignalSpy otherClicks(list, &CameraListCombobox::clicked);
    QTest::mouseClick(list, Qt::RightButton);
    QTest::mouseClick(list, Qt::MiddleButton);
    EXPECT_EQ(0, otherClicks.count());
    EXPECT_FALSE(bar->GetTipDialog());
    EXPECT_FALSE(PopupOpen());

    QElapsedTimer clock;
    clock.start();
    ShowClock popupShown(clock);
    list->view()->window()->installEventFilter(&popupShown);
    qint64 refilledAt = -1;
    QObject::connect(thread, &CameraUpdateThread::signalUpdateCameraList, bar.get(),
                     [&] { refilledAt = clock.elapsed(); });

    QSignalSpy clicked(list, &CameraListCombobox::clicked);
    QTest::mousePress(list, Qt::LeftButton);
    EXPECT_EQ(1, clicked.count());
    EXPECT_FALSE(PopupOpen()) << "a stale list does not open";
    ASSERT_TRUE(bar->GetTipDialog());
    EXPECT_TRUE(bar->GetTipDialog()->isVisible());
    EXPECT_EQ("Updating camera list ...", bar->GetTipDialog()->GetMessage());
    EXPECT_EQ("Tips", bar->GetTipDialog()->FrameTitle());
    QTest::mouseRelease(list, Qt::LeftButton);

    WaitForRuns(2);
    EXPECT_FALSE(coordinator->IsCameraChanged()) << "the rebuilt list is current again";
    ASSERT_SOON(PopupOpen(), 10000);
    EXPECT_FALSE(bar->GetTipDialog());
    EXPECT_TRUE(bar->findChildren<CameraListInformationDialog*>().isEmpty());
    EXPECT_FALSE(bar->IsRefreshPending());
    // The list opened about 500 ms after the rebuilt list arrived, never
    // before it.
    ASSERT_GE(refilledAt, 0);
    EXPECT_GE(popupShown.shownAt - refilledAt, MenuBar::kOpenListDelayMs - 50);
    EXPECT_EQ(0, switches);
    list->hidePopup();

    // With the set unchanged a press opens the list as usual.
    QTest::mouseClick(list, Qt::LeftButton);
    EXPECT_TRUE(PopupOpen());
    EXPECT_FALSE(bar->GetTipDialog());
    list->hidePopup();
}

TEST_F(MenuBarTest, UpdateDevicePressedTwiceShowsOneTipAndSendsTwoRequests)
{
    Open("orvek880:256x256");
    Build();
    QPushButton* update = Button("pushButtonUpdateDevice");
    EXPECT_EQ("Update device", update->toolTip());
    QTest::mouseClick(update, Qt::LeftButton);
    QTest::mouseClick(update, Qt::LeftButton);
    EXPECT_EQ(1, bar->findChildren<CameraListInformationDialog*>().size());
    // The second request, made while the first runs, is run after it.
    WaitForRuns(3);
    ASSERT_SOON(PopupOpen(), 10000);
    EXPECT_TRUE(bar->findChildren<CameraListInformationDialog*>().isEmpty());
    EXPECT_EQ(0, switches);
    list->hidePopup();
}

TEST_F(MenuBarTest, ACaptureOrLiveProcessingDisablesTheListAndTheUpdateButtonUntilItEnds)
{
    Open("orvek880:256x256");
    Build();
    QTemporaryDir saves;
    FileSaveManager* files = FileSaveManager::GetInstance();
    files->SetSavePath(saves.path());
    files->UpdateActualSavePath(1);
    files->SetUseDialogChecked(false);
    QPushButton* update = Button("pushButtonUpdateDevice");
    auto othersEnabled = [this] {
        return Button("pushButtonDevice")->isEnabled() && Button("pushButtonConfig")->isEnabled() &&
               Button("pushButtonInfo")->isEnabled();
    };

    // Live focus merging.
    ShotPipeline* process = ShotPipeline::GetInstance();
    process->SetAvailableMemoryQuery([] { return qint64(1) << 40; });
    ASSERT_TRUE(LiveView::GetInstance()->StartPreview());
    ASSERT_EQ(1, process->StartProcess(ShotPipeline::kEdf));
    ASSERT_SOON(!list->isEnabled(), 10000);
    EXPECT_FALSE(update->isEnabled());
    EXPECT_TRUE(othersEnabled());
    process->StopProcess();
    process->wait();
    ASSERT_SOON(list->isEnabled() && update->isEnabled(), 10000);

    // A capture into memory.
    FrameSaveManager* saver = FrameSaveManager::GetInstance();
    saver->SetDiskFreeSpaceQuery([](const QString&) { return 50000; });
    files->SetRamSaveChecked(true);
    files->SetTotalFrameChecked(true);
    files->SetTotalFrame(1000, 0);
    saver->FrameSave(false, false);
    ASSERT_TRUE(saver->IsSaving());
    ASSERT_SOON(!list->isEnabled(), 10000);
    EXPECT_FALSE(update->isEnabled());
    EXPECT_TRUE(othersEnabled());
    saver->StopSaving();
    saver->wait();
    ASSERT_SOON(saver->IsSaveFinished(), 30000);
    ASSERT_SOON(list->isEnabled() && update->isEnabled(), 10000);
    saver->SetDiskFreeSpaceQuery({});
    LiveView::GetInstance()->StopPreview();
}

TEST_F(MenuBarTest, TheRateLabelStaysEmptyUntilTheFirstRateAndKeepsTheLast)
{
    Build();
    QLabel* rate = Label("labelFPS");
    ASSERT_TRUE(rate);
    EXPECT_TRUE(rate->text().isEmpty());
    // Frames every 100 ms for a little more than a second close the first
    // window; the rate arrives queued.
    FpsCalculateManager* fps = FpsCalculateManager::GetInstance();
    for (qint64 ms = 0; ms <= 1100; ms += 100) {
        fps->SetFixedTime(ms);
        fps->UpdateFps();
    }
    fps->SetFixedTime(-1);
    ASSERT_SOON(!rate->text().isEmpty(), 5000);
    EXPECT_EQ(QString::asprintf("%.1f fps", double(fps->GetFps())), rate->text());
    EXPECT_TRUE(rate->text().endsWith(" fps"));
    bar->slotUpdateFps(12.345f);
    EXPECT_EQ("12.3 fps", rate->text());
    QCoreApplication::processEvents();
    EXPECT_EQ("12.3 fps", rate->text()) << "no frames, no change";
}

// Another camera switched to, or a new exposure: the rate shown was the
// stream before's (the new one's first window closes a second or more
// later); it is cleared when the camera thread starts the new stream.
TEST_F(MenuBarTest, TheRateOfTheStreamBeforeIsClearedWhenANewStreamStarts)
{
    Build();
    QLabel* rate = Label("labelFPS");
    ASSERT_TRUE(rate);
    bar->slotUpdateFps(100.0f);
    ASSERT_EQ("100.0 fps", rate->text());
    std::thread cameraThread([] { FpsCalculateManager::GetInstance()->StartNewStream(); });
    cameraThread.join();
    EXPECT_SOON(rate->text().isEmpty(), 5000) << ", shown: " << rate->text().toStdString();
}

TEST_F(MenuBarTest, TheCtrlLabelAndTheFrozenIconFollowTheirSignals)
{
    Open("orvek880:256x256");
    Build();
    QLabel* ctrl = Label("labelCtrl");
    QPushButton* frozen = Button("pushButtonFrozen");
    ASSERT_TRUE(ctrl && frozen);
    EXPECT_EQ("    Ctrl    ", ctrl->text());
    EXPECT_TRUE(ctrl->isHidden());
    EXPECT_TRUE(frozen->isHidden());

    SettingsHub* hub = SettingsHub::GetInstance();
    hub->CtrlPressed();
    EXPECT_EQ(hub->IsCtrlPressed(), !ctrl->isHidden());
    hub->CtrlPressed();
    EXPECT_EQ(hub->IsCtrlPressed(), !ctrl->isHidden());

    LiveView* live = LiveView::GetInstance();
    ASSERT_TRUE(live->StartPreview());
    live->SetFreeze();
    ASSERT_TRUE(live->IsFrozen());
    EXPECT_FALSE(frozen->isHidden());
    live->SetFreeze();
    EXPECT_TRUE(frozen->isHidden());
    live->StopPreview();
}

TEST_F(MenuBarTest, DeviceConfigAndInfoOpenTheirDialogsAndMenu)
{
    Build();
    struct Case
    {
        const char* button;
        const char* dialog;
    };
    for (const Case& c : {Case{"pushButtonDevice", "DeviceDialog"}, Case{"pushButtonConfig", "ConfigDialog"}}) {
        auto seen = AnswerNextModal();
        QTest::mouseClick(Button(c.button), Qt::LeftButton);
        EXPECT_EQ(c.dialog, seen->className);
        QCoreApplication::processEvents();
        EXPECT_TRUE(bar->findChildren<QDialog*>().isEmpty()) << c.dialog << " is destroyed on return";
    }
    QPushButton* info = Button("pushButtonInfo");
    QTest::mouseClick(info, Qt::LeftButton);
    InformationMenu* menu = bar->GetInformationMenu();
    ASSERT_SOON(menu->isVisible(), 5000);
    EXPECT_EQ(info->mapToGlobal(QPoint(0, info->height())), menu->pos());
    menu->hide();
}

} // namespace
