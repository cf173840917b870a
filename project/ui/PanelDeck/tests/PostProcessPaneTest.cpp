// The post-processing pane on a simulated Orvek 880: live focus merging and
// live stitching started and stopped from their buttons (the other widgets
// follow), the stitch figures and Save, refusals by the pipeline (little
// memory, a running capture) that still close the main image, the settings
// the pane stores, and the frame integration time boxes.
#include "Soon.h"
#include "camera/PostProcessUI.h"

#include "Coordinator.h"
#include "FileSaveManager.h"
#include "FrameSaveManager.h"
#include "ImageProcessManager.h"
#include "ImageStitchManager.h"
#include "Orvek880DeviceCore.h"
#include "PaneFixture.h"
#include "PanelDeck.h"
#include "PictureStore.h"
#include "SettingsHub.h"
#include "ShotPipeline.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

// Clicks through the post-processing pane on a simulated camera and checks each result twice, in
// the pane's widgets and in the managers or pipeline behind them. The managers and the pipeline
// are singletons, so SetUp puts settings back to defaults and gives the pipeline a pretended
// amount of memory, and TearDown stops a running pipeline before the pane goes. Starting takes
// effect within the click, while texts and enabled states may follow later, which is why many
// checks wait with a time limit. The last test does without the fixture and its camera.
class PostProcessPane : public ShownPaneFixture<Probe<Orvek880DeviceCore>, PostProcessUI>
{
protected:
    PostProcessPane() : ShownPaneFixture("orvek880:128x128", &PanelDeck::GetPostProcessUI) {}

    void SetUp() override
    {
        ShownPaneFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the lines below would go on with a fixture that is not ready.
        if (HasFatalFailure())
            return;
        // Message boxes are counted, not opened.
        SettingsHub* hub = SettingsHub::GetInstance();
        // This removes only the connections whose receiver is the hub itself. The spy connected
        // next is a receiver of its own and records every emission.
        QObject::disconnect(hub, &SettingsHub::signalMessageBox, hub, nullptr);
        messages = std::make_unique<QSignalSpy>(hub, &SettingsHub::signalMessageBox);
        FileSaveManager* saving = FileSaveManager::GetInstance();
        saving->SetSavePath(folder.path());
        saving->UpdateActualSavePath(1);
        saving->SetUseDialogChecked(false);
        // Settings left by an earlier test in the same process would otherwise show up here, for
        // example a stored speed or integration time.
        ImageStitchManager::GetInstance()->SetDefault();
        ImageProcessManager::GetInstance()->SetDefault();
        pipeline = ShotPipeline::GetInstance();
        // A fixed answer keeps starts independent of the memory the test machine has free. The
        // cast matters: 1 shifted by 40 does not fit a 32-bit int.
        pipeline->SetAvailableMemoryQuery([] { return qint64(1) << 40; });
        // The main window's pane host refreshes the camera panes on request.
        QObject::connect(hub, &SettingsHub::signalUpdateCameraPanelDeck, pane.get(), &PostProcessUI::UpdatePanelDeck);
        // The refresh comes after the defaults are set, so the boxes show them. It is also needed
        // for input: until the first refresh the time boxes do not pass edits on.
        pane->UpdatePanelDeck();
    }
    void TearDown() override
    {
        // The pipeline is null when SetUp gave up early. Stopping is only a request, so wait()
        // follows to make sure the thread has ended before the pane and the camera are taken down.
        if (pipeline && pipeline->isRunning()) {
            pipeline->StopProcess();
            pipeline->wait();
        }
        // An empty query takes the test's lambda out of the singleton, so a refusal set up with 0
        // memory does not reach the next test.
        if (pipeline)
            pipeline->SetAvailableMemoryQuery({});
        // The coordinator holds a plain pointer to the fixture's store, which is destroyed with
        // the fixture. It has to be cleared first or it would dangle.
        Coordinator::GetInstance()->mainPictureStore = nullptr;
        // Runs the event loop once, so that calls the pipeline thread has queued are delivered
        // while the pane still exists.
        QTest::qWait(0);
        ShownPaneFixture::TearDown();
    }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    // Finds a nested widget by the exact class name in its meta-object, so the test needs no
    // header for it. The first match wins, a subclass does not match, and a miss records a failure
    // and returns null.
    QWidget* Widget(const char* className) const
    {
        for (QWidget* child : pane->findChildren<QWidget*>())
            if (child->metaObject()->className() == QByteArray(className))
                return child;
        ADD_FAILURE() << className;
        return nullptr;
    }
    QStringList MessageTexts() const
    {
        QStringList texts;
        // The spy keeps each emission as its list of arguments; the message text is the second
        // one, hence index 1.
        for (const QList<QVariant>& m : *messages)
            texts << m.at(1).toString();
        return texts;
    }
    // A main image view holding an image.
    PictureStore* MainImageOpen()
    {
        store = std::make_unique<PictureStore>(&scene);
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::gray);
        const QString path = folder.filePath("main.png");
        EXPECT_TRUE(image.save(path));
        EXPECT_TRUE(store->SetImage(path, nullptr, nullptr));
        EXPECT_FALSE(store->IsNonImage());
        // Only the pointer is published; the fixture keeps ownership. A second call in one test
        // replaces the store, so the pointer must be set anew each time.
        Coordinator::GetInstance()->mainPictureStore = store.get();
        return store.get();
    }
    bool StartPreview()
    {
        FileSaveManager::GetInstance()->SetKeepPreviewChecked(true);
        return LiveView::GetInstance()->StartPreview();
    }

    QTemporaryDir folder;
    ShotPipeline* pipeline = nullptr;
    std::unique_ptr<QSignalSpy> messages;
    // Declared before the store that is built on it: members are destroyed in reverse order, so
    // the scene outlives the store.
    QGraphicsScene scene;
    std::unique_ptr<PictureStore> store;
};

} // namespace

TEST_F(PostProcessPane, EdfStartAndStopAndTheOtherWidgetsFollow)
{
    EXPECT_EQ(DockShell::PANE_POST_PROCESS, pane->GetPanelDeckType());
    EXPECT_EQ("Post Processing", pane->GetPanelDeckTitle());
    EXPECT_TRUE(pane->IsSupport());
    ASSERT_TRUE(StartPreview());
    QPushButton* edf = Button("pushButtonEDF");
    QWidget* stitch = Widget("StitchUI");
    QWidget* frames = Widget("FrameProcessUI");
    EXPECT_EQ("Start", edf->text());
    EXPECT_TRUE(stitch->isEnabled());
    EXPECT_TRUE(frames->isEnabled());

    // The image is opened before the click, so that its closing can be put down to the start.
    PictureStore* main = MainImageOpen();
    edf->click();
    ASSERT_TRUE(pipeline->isRunning()) << MessageTexts().join("; ").toStdString();
    EXPECT_EQ(ShotPipeline::kEdf, pipeline->GetProcessType());
    EXPECT_TRUE(main->IsNonImage()) << "the live result takes the main view's place";
    EXPECT_SOON(edf->text() == "Stop", 5000);
    EXPECT_FALSE(Find<QComboBox>("comboBoxPyramid")->isEnabled());
    EXPECT_FALSE(stitch->isEnabled());
    EXPECT_FALSE(frames->isEnabled());

    edf->click();
    ASSERT_SOON(!pipeline->isRunning(), 30000);
    EXPECT_SOON(edf->text() == "Start", 5000);
    // The button's text turns back on its own after the stop; the other widgets are checked after
    // an explicit refresh.
    pane->UpdatePanelDeck();
    EXPECT_TRUE(Find<QComboBox>("comboBoxPyramid")->isEnabled());
    EXPECT_TRUE(stitch->isEnabled());
    EXPECT_TRUE(frames->isEnabled());
}

TEST_F(PostProcessPane, StitchingShowsItsFiguresAndSaveWaitsForThePipeline)
{
    ASSERT_TRUE(StartPreview());
    QPushButton* start = Button("pushButtonStitch");
    QPushButton* save = Button("pushButtonSave");
    QWidget* edf = Widget("EDFUI");
    EXPECT_TRUE(Find<QWidget>("widgetInfo")->isHidden());
    start->click();
    ASSERT_TRUE(pipeline->isRunning()) << MessageTexts().join("; ").toStdString();
    ASSERT_SOON(start->text() == "Stop", 5000);
    EXPECT_FALSE(Find<QComboBox>("comboBoxSpeed")->isEnabled());
    EXPECT_FALSE(Find<QWidget>("widgetInfo")->isHidden());
    EXPECT_FALSE(Find<QWidget>("widgetInfoValue")->isHidden());
    EXPECT_FALSE(edf->isEnabled());
    EXPECT_FALSE(Widget("FrameProcessUI")->isEnabled());
    EXPECT_TRUE(save->isEnabled());

    // The figures follow every live result.
    ASSERT_SOON(!Find<QLabel>("labelSize")->text().isEmpty(), 20000);
    EXPECT_TRUE(QRegularExpression("^\\d+ x \\d+$").match(Find<QLabel>("labelSize")->text()).hasMatch())
        << Find<QLabel>("labelSize")->text().toStdString();
    // Two decimals are required: "1.50GB" matches, "1.5GB" does not. The figures themselves depend
    // on the run, so only their form is checked.
    for (const char* name : {"labelMemory", "labelFreeMemory"})
        EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d\\dGB$").match(Find<QLabel>(name)->text()).hasMatch())
            << name << " " << Find<QLabel>(name)->text().toStdString();
    EXPECT_TRUE(QRegularExpression("^\\d+%$").match(Find<QLabel>("labelMemoryUsage")->text()).hasMatch());
    WriteScreenshot(pane.get(), "PostProcessUI-stitching");

    save->click();
    EXPECT_FALSE(save->isEnabled()) << "until the pipeline reports the save";
    EXPECT_TRUE(pipeline->IsStitchSaveChecked());
    // The pipeline drops the request and the button comes back separately, so both are awaited
    // together.
    EXPECT_SOON(!pipeline->IsStitchSaveChecked() && save->isEnabled(), 30000);
    EXPECT_SOON(MessageTexts().contains("Save Success."), 5000);

    start->click();
    ASSERT_SOON(!pipeline->isRunning(), 30000);
    EXPECT_SOON(start->text() == "Start" && edf->isEnabled(), 5000);
    EXPECT_TRUE(Find<QWidget>("widgetInfo")->isHidden());
}

TEST_F(PostProcessPane, RefusedStartsStillCloseTheMainImageAndStartNothing)
{
    QPushButton* edf = Button("pushButtonEDF");
    // Too little memory.
    pipeline->SetAvailableMemoryQuery([] { return qint64(0); });
    PictureStore* main = MainImageOpen();
    edf->click();
    EXPECT_FALSE(pipeline->isRunning());
    EXPECT_TRUE(main->IsNonImage());
    // Comparing the whole list also proves that the refusal is reported exactly once.
    EXPECT_EQ(QStringList{"The memory resources is too high, can not to process EDF!"}, MessageTexts());
    EXPECT_EQ("Start", edf->text());

    // A capture being saved.
    pipeline->SetAvailableMemoryQuery([] { return qint64(1) << 40; });
    FileSaveManager* saving = FileSaveManager::GetInstance();
    FrameSaveManager* saver = FrameSaveManager::GetInstance();
    // Pretends enough free disk space for the save to start whatever the real disk holds; the
    // refusal tested here must come from the running save.
    saver->SetDiskFreeSpaceQuery([](const QString&) { return 50000; });
    saving->SetRamSaveChecked(true);
    saving->SetTotalFrameChecked(true);
    saving->SetTotalFrame(2, 0);
    saver->FrameSave(false, false);
    ASSERT_TRUE(saver->IsSaving());
    // The first refusal already closed the earlier image, so a fresh one is needed to see this
    // refusal close it too.
    main = MainImageOpen();
    messages->clear();
    edf->click();
    EXPECT_FALSE(pipeline->isRunning());
    EXPECT_TRUE(main->IsNonImage());
    EXPECT_EQ("Start", edf->text());
    saver->StopSaving();
    saver->wait();
    // The end of the save thread is not yet the end of the save: its finishing step runs on this
    // thread, so events must be processed before this can become true.
    EXPECT_SOON(saver->IsSaveFinished(), 5000);
    saver->SetDiskFreeSpaceQuery({});
}

TEST_F(PostProcessPane, StoresSpeedColourAndQuality)
{
    // A mono camera paints the stored colour as its grey.
    ImageStitchManager* stitch = ImageStitchManager::GetInstance();
    stitch->SetBackgroundColor(255, 0, 0);
    // A second pane is created after the colour is stored, to show that it paints the button
    // without a refresh. The expected grey is 0.299 * 255 = 76.2, shown as 76.
    std::unique_ptr<QWidget> other(PanelDeck::GetPostProcessUI(nullptr));
    auto* colour = other->findChild<QPushButton*>("pushButtonBackgroundColor");
    ASSERT_TRUE(colour);
    EXPECT_EQ("background-color: rgb(76, 76, 76); border: 0px;", colour->styleSheet());

    // The answer is arranged before the click, because the modal dialog runs its own loop inside
    // it. The assertions in the lambda leave only the lambda, so the flag is checked afterwards.
    auto answered = AnswerNextModal([](QWidget* widget) {
        auto* dialog = qobject_cast<QColorDialog*>(widget);
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->testOption(QColorDialog::ShowAlphaChannel));
        dialog->setCurrentColor(QColor(10, 20, 30));
        dialog->accept();
    });
    colour->click();
    EXPECT_TRUE(*answered);
    int r = 0, g = 0, b = 0;
    stitch->GetBackgroundColor(r, g, b);
    // The manager keeps the full colour; only the button is grey: 0.299 * 10 + 0.587 * 20 + 0.114
    // * 30 = 18.15, shown as 18.
    EXPECT_EQ(QList<int>({10, 20, 30}), QList<int>({r, g, b}));
    EXPECT_EQ("background-color: rgb(18, 18, 18); border: 0px;", colour->styleSheet());

    auto* quality = Find<QComboBox>("comboBoxPyramid");
    EXPECT_EQ("High", quality->currentText()) << "layer 3 by default";
    quality->setCurrentIndex(quality->findText("Stereo High"));
    EXPECT_EQ(5, stitch->GetEDFPyramidLayer());
    auto* speed = Find<QComboBox>("comboBoxSpeed");
    speed->setCurrentIndex(1);
    EXPECT_EQ(1, stitch->GetSpeed());
}

TEST_F(PostProcessPane, IntegrationTimeBoxesStayWithinOneHourAndOneMillisecond)
{
    ImageProcessManager* process = ImageProcessManager::GetInstance();
    auto* minute = Find<QSpinBox>("spinBoxMinute");
    auto* second = Find<QSpinBox>("spinBoxSecond");
    auto* millisecond = Find<QSpinBox>("spinBoxMillisecond");
    auto boxes = [&] { return QList<int>({minute->value(), second->value(), millisecond->value()}); };
    Find<QRadioButton>("radioButtonTime")->click();
    ASSERT_TRUE(process->IsTimeIntegralChecked());
    EXPECT_TRUE(Find<QWidget>("widget")->isEnabled());

    // 60 minutes are at least 3600000 ms, one more than the limit, so the manager keeps 3599999
    // and all three boxes are rewritten to 59:59.999.
    minute->setValue(60);
    EXPECT_EQ(3599999, process->GetIntegralTime());
    EXPECT_EQ(QList<int>({59, 59, 999}), boxes());

    millisecond->setValue(0);
    second->setValue(0);
    // Only this last step brings the sum to 0, which is raised to 1 ms; before it, 59 minutes were
    // still left.
    minute->setValue(0);
    EXPECT_EQ(1, process->GetIntegralTime());
    EXPECT_EQ(QList<int>({0, 0, 1}), boxes());

    second->setValue(5);
    // The millisecond left from the lower limit still counts: 5 * 1000 + 1.
    EXPECT_EQ(5001, process->GetIntegralTime());

    // "3D Denoise": no preview, no time; the frame box edits the averaging count.
    auto* mode = Find<QComboBox>("comboBoxMode");
    mode->setCurrentIndex(1);
    EXPECT_EQ(1, process->GetMode());
    EXPECT_TRUE(Find<QCheckBox>("checkBoxPreview")->isHidden());
    EXPECT_FALSE(Find<QRadioButton>("radioButtonTime")->isEnabled());
    // Time was chosen above, so the change of mode itself must have moved the choice to frames.
    EXPECT_TRUE(Find<QRadioButton>("radioButtonFrame")->isChecked());
    Find<QSpinBox>("spinBoxFrames")->setValue(7);
    EXPECT_EQ(7, process->GetImageAverageNumber());
}

TEST(PostProcessPaneWithoutCamera, BoxesAnswerOnlyAfterTheFirstRefresh)
{
    ImageProcessManager::GetInstance()->SetDefault();
    std::unique_ptr<QWidget> widget(PanelDeck::GetPostProcessUI(nullptr));
    auto* pane = static_cast<PostProcessUI*>(widget.get());
    EXPECT_TRUE(pane->IsSupport());
    const int before = ImageProcessManager::GetInstance()->GetIntegralTime();
    // A value different from the kept one, so an edit that got through would show in the manager.
    pane->findChild<QSpinBox*>("spinBoxMillisecond")->setValue(before + 7);
    EXPECT_EQ(before, ImageProcessManager::GetInstance()->GetIntegralTime());
}
