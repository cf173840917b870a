// The Device dialog on simulated cameras opened by the coordinator: cameras
// under their interface rows with their indices, switching by double click
// (not while a capture or live processing runs), interface rows left alone,
// and the embedded camera-type boxes.
#include "CameraNameManager.h"
#include "CameraTypeSetWidget.h"
#include "DeviceDialog.h"
#include "FileSaveManager.h"
#include "FrameSaveManager.h"
#include "LiveView.h"
#include "ShellTestSupport.h"
#include "ShotPipeline.h"
#include "TreeView.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The rows below each interface row as "text|tooltip".
QMap<QString, QStringList> Children(TreeView* tree)
{
    QMap<QString, QStringList> children;
    QAbstractItemModel* model = tree->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex top = model->index(row, 0);
        QStringList& list = children[top.data().toString()];
        for (int child = 0; child < model->rowCount(top); ++child) {
            const QModelIndex index = model->index(child, 0, top);
            list << index.data().toString() + "|" + index.data(Qt::ToolTipRole).toString();
        }
    }
    return children;
}

void DoubleClick(TreeView* tree, const QModelIndex& index, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint at = tree->visualRect(index).center();
    QTest::mouseClick(tree->viewport(), button, {}, at);
    QTest::mouseDClick(tree->viewport(), button, {}, at);
}

class DeviceDialogTest : public CoordinatedCameras
{
};

TEST_F(DeviceDialogTest, WithoutCamerasTheFourInterfaceRowsStandEmpty)
{
    DeviceDialog dialog;
    auto* tree = dialog.findChild<TreeView*>();
    ASSERT_TRUE(tree);
    const QMap<QString, QStringList> children = Children(tree);
    EXPECT_EQ(QStringList({"CameraLink", "CoaXPress", "GigE", "USB"}), children.keys());
    for (const QStringList& list : children)
        EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(4, tree->model()->rowCount());
    EXPECT_EQ(QString("USB"), tree->model()->index(0, 0).data().toString()) << "row numbers are interface ids";
    EXPECT_TRUE(dialog.findChild<CameraTypeSetWidget*>());
}

TEST_F(DeviceDialogTest, CamerasStandUnderTheirInterfaceAndADoubleClickSwitchesOnlyOnACameraRow)
{
    Open("orvek880:256x256,vantor8:256x192,ze990gige:256x256");
    const QStringList names = CameraNameManager::GetInstance()->GetCameraNamePortList();
    ASSERT_EQ(3, names.size());
    DeviceDialog dialog;
    dialog.show();
    WriteScreenshot(&dialog, "DeviceDialog");
    auto* tree = dialog.findChild<TreeView*>();
    ASSERT_TRUE(tree);
    const QMap<QString, QStringList> children = Children(tree);
    EXPECT_EQ(QStringList({names[0] + "|0", names[1] + "|1"}), children["USB"]);
    EXPECT_EQ(QStringList({names[2] + "|2"}), children["GigE"]);
    EXPECT_TRUE(children["CameraLink"].isEmpty());
    EXPECT_TRUE(tree->isExpanded(tree->model()->index(0, 0)));

    int switches = 0;
    QObject::connect(coordinator, &Coordinator::signalSwitchCamera, &dialog, [&switches] { ++switches; });

    // An interface row: no switch, and it stays expanded.
    const QModelIndex usb = tree->model()->index(0, 0);
    DoubleClick(tree, usb);
    EXPECT_EQ(0, switches);
    EXPECT_TRUE(tree->isExpanded(usb));

    // Another button on a camera row does not switch either.
    const QModelIndex gige = tree->model()->index(0, 0, tree->model()->index(1, 0));
    DoubleClick(tree, gige, Qt::RightButton);
    EXPECT_EQ(0, switches);

    DoubleClick(tree, gige);
    EXPECT_EQ(1, switches);
    WaitForRuns(2);
    EXPECT_EQ(DeviceCore::GetInstance(2), DeviceCore::GetInstance());
    EXPECT_EQ(2, coordinator->GetCameraIndex());

    DoubleClick(tree, tree->model()->index(1, 0, usb));
    WaitForRuns(3);
    EXPECT_EQ(DeviceCore::GetInstance(1), DeviceCore::GetInstance());
}

// While a capture or live processing runs, the tree is disabled as the
// title bar's camera list is, and no caller switches the camera: a double
// click on another camera does nothing, nor does a switch asked of the
// coordinator or of its camera thread directly. Once it has ended, the
// tree is enabled again and a double click switches. (The tree used to
// switch beneath a record, which lost the video, or beneath a capture,
// which took the other camera's frames.)
TEST_F(DeviceDialogTest, NoCameraIsSwitchedWhileACaptureOrLiveProcessingRuns)
{
    // At 25 frames a second the capture of 1000 frames runs until it is
    // stopped (unbounded, a small camera's frames came fast enough on a
    // quick machine to end it before the double click).
    qputenv("HLCAM_SIM_MOST_FPS", "25");
    const auto unbounded = qScopeGuard([] { qunsetenv("HLCAM_SIM_MOST_FPS"); });
    Open("orvek880:256x256,orvek880:256x256");
    QTemporaryDir saves;
    FileSaveManager* files = FileSaveManager::GetInstance();
    files->SetSavePath(saves.path());
    files->UpdateActualSavePath(1);
    files->SetUseDialogChecked(false);
    files->SetRamSaveChecked(true);
    files->SetTotalFrameChecked(true);
    files->SetTotalFrame(1000, 0);
    FrameSaveManager* saver = FrameSaveManager::GetInstance();
    saver->SetDiskFreeSpaceQuery([](const QString&) { return 50000; });
    ShotPipeline* process = ShotPipeline::GetInstance();
    process->SetAvailableMemoryQuery([] { return qint64(1) << 40; });
    ASSERT_TRUE(LiveView::GetInstance()->StartPreview());
    const struct
    {
        const char* work;
        std::function<bool()> start;
        std::function<void()> stop;
    } rows[] = {
        {"live focus merging", [&] { return process->StartProcess(ShotPipeline::kEdf) == 1; },
         [&] {
             process->StopProcess();
             process->wait();
         }},
        {"a capture into memory",
         [&] {
             saver->FrameSave(false, false);
             return saver->IsSaving();
         },
         [&] {
             saver->StopSaving();
             saver->wait();
             ASSERT_SOON(saver->IsSaveFinished(), 30000);
         }},
    };
    DeviceDialog dialog;
    dialog.show();
    auto* tree = dialog.findChild<TreeView*>();
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->isEnabled());
    int switches = 0;
    QObject::connect(coordinator, &Coordinator::signalSwitchCamera, &dialog, [&switches] { ++switches; });
    const QModelIndex usb = tree->model()->index(0, 0);
    int runs = 1;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.work);
        const int current = coordinator->GetCameraIndex();
        const int other = 1 - current;
        ASSERT_TRUE(row.start());
        ASSERT_SOON(!tree->isEnabled(), 10000);
        DoubleClick(tree, tree->model()->index(other, 0, usb));
        coordinator->SwitchCamera(other);
        thread->SwitchCamera(other);
        QTest::qWait(200);
        EXPECT_EQ(0, switches);
        EXPECT_FALSE(thread->isRunning());
        EXPECT_EQ(DeviceCore::GetInstance(current), DeviceCore::GetInstance());
        row.stop();
        ASSERT_SOON(tree->isEnabled(), 10000);
        DoubleClick(tree, tree->model()->index(other, 0, usb));
        EXPECT_EQ(1, switches);
        WaitForRuns(++runs);
        EXPECT_EQ(DeviceCore::GetInstance(other), DeviceCore::GetInstance());
        switches = 0;
        ASSERT_TRUE(LiveView::GetInstance()->IsPreviewRunning() || LiveView::GetInstance()->StartPreview());
    }
    saver->SetDiskFreeSpaceQuery({});
    LiveView::GetInstance()->StopPreview();
}

TEST_F(DeviceDialogTest, CloseEndsTheDialog)
{
    DeviceDialog dialog;
    QTimer::singleShot(0, &dialog, [&dialog] {
        QTest::mouseClick(dialog.findChild<QPushButton*>("pushButtonClose"), Qt::LeftButton);
    });
    EXPECT_EQ(0, dialog.exec());
}

} // namespace
