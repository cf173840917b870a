// The live and still spectrum stacks: pages by display mode, the 3D page
// made once, the still side's expansion formula and SPE direction, the live
// side's use-area rule, and the queued delivery of the spectrum records.
#include "SpectrumFixture.h"

#include "spectrum/CameraSpectrumStackedWidget.h"
#include "spectrum/ImageSpectrumStackedWidget.h"
#include "spectrum/Spectrum2DDrawFrameBase.h"
#include "spectrum/Spectrum3DDrawFrameBase.h"
#include "spectrum/Spectrum3DDrawViewBase.h"
#include "spectrum/SpectrumDrawViewBase.h"
#include "spectrum/SpectrumView.h"

#include "Coordinator.h"
#include "DisplayModeUIManager.h"
#include "IntensityManager.h"
#include "MultiTrackUIManager.h"
#include "PictureStore.h"
#include "PrismDoc.h"
#include "SettingsHub.h"
#include "UseAreaManager.h"
#include "WaveDesk.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>

#include <memory>

namespace {

// Exercises the live and the still spectrum stack without a camera. Each test sets the shared
// singletons (use area, display mode, track list), then calls a stack slot or emits a signal by
// hand, and reads back the current page, the settings or the range sent to the rulers. SetUp
// registers a fresh picture store with the Coordinator before a stack is made, because the still
// stack works on that store; TearDown undoes this in reverse. Settings outlive a test, so each one
// starts from the defaults and the General mode.
class SpectrumStack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        area = UseAreaManager::GetInstance();
        area->useArea = 1;
        area->colorCameraFlag = false;
        settings = SpectrumUIManager::GetInstance();
        settings->SetDefault();
        settings->SetDisplayModeGeneral();
        store = std::make_unique<PictureStore>(&scene);
        Coordinator::GetInstance()->pictureStore = store.get();
    }
    void TearDown() override
    {
        // The stacks go first, since the still one holds the store as its image manager. The
        // Coordinator's raw pointer is cleared before the store it points to is deleted.
        camera.reset();
        still.reset();
        Coordinator::GetInstance()->pictureStore = nullptr;
        store.reset();
        area->useArea = 0;
        area->colorCameraFlag = false;
        settings->SetDisplayModeGeneral();
        // The track list lives in a singleton; left filled, it would carry this test's tracks into
        // the next one.
        MultiTrackUIManager::GetInstance()->SetMultiTrackList({});
    }
    // Makes either stack at a fixed size but does not show it; tests that need a real window or
    // layout call show() themselves. The store must already be registered with the Coordinator.
    template <class Stack>
    std::unique_ptr<Stack> Make()
    {
        auto stack = std::make_unique<Stack>();
        stack->resize(900, 600);
        return stack;
    }
    // An SPE file whose calibration carries `formula` as its expansion.
    QString Spe(const QString& name, const QString& formula)
    {
        PrismDoc doc;
        const QString base = folder.filePath(name);
        // Pixel i holds the value i, so the 64 x 8 frame runs from 0 to 511. The size has to agree
        // with SetMetadata below, as AddFrame gets only a bare pointer.
        std::vector<int> values(64 * 8);
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = int(i);
        EXPECT_TRUE(doc.CreatePrismDoc(base));
        doc.SetMetadata(64, 8);
        doc.SetXCalibrationExpansion(formula);
        EXPECT_TRUE(doc.AddFrame(values.data()));
        EXPECT_TRUE(doc.ClosePrismDoc());
        // The document is created from the name without its suffix, while the reader needs the
        // full file name, so the suffix is added here.
        return base + ".spe";
    }

    UseAreaManager* area = nullptr;
    SpectrumUIManager* settings = nullptr;
    QGraphicsScene scene;
    std::unique_ptr<PictureStore> store;
    std::unique_ptr<CameraSpectrumStackedWidget> camera;
    std::unique_ptr<ImageSpectrumStackedWidget> still;
    QTemporaryDir folder;
};

// Both stacks must keep the same layout: spectral image at index 0, curve frame at 1, and the 3D
// page or its placeholder at 2. The 3D row makes the real 3D page, and the rows after it check
// that switching away still works.
void CheckPages(SpectrumStackedWidgetBase* stack, SpectrumUIManager* settings)
{
    ASSERT_EQ(3, stack->count());
    EXPECT_EQ(stack->GetSpectrumView(), stack->widget(0));
    EXPECT_EQ(stack->GetCurveFrame(), stack->widget(1));
    const struct
    {
        // The order of the rows matters. Each General row expects the page of the row before it
        // (1, then 0, then 2), which shows that General keeps whatever page is current instead of
        // choosing one.
        void (SpectrumUIManager::*set)();
        int page;
    } rows[] = {
        {&SpectrumUIManager::SetDisplayMode2D, 1},      {&SpectrumUIManager::SetDisplayModeGeneral, 1},
        {&SpectrumUIManager::SetDisplayModePhysics, 0}, {&SpectrumUIManager::SetDisplayModeGeneral, 0},
        {&SpectrumUIManager::SetDisplayMode2DPeak, 1},  {&SpectrumUIManager::SetDisplayMode3D, 2},
        {&SpectrumUIManager::SetDisplayModeGeneral, 2}, {&SpectrumUIManager::SetDisplayModePhysics, 0},
    };
    for (const auto& row : rows) {
        (settings->*row.set)();
        stack->slotDisplayModeChange();
        EXPECT_EQ(row.page, stack->currentIndex()) << "display mode " << settings->GetDisplayMode();
    }
}

TEST_F(SpectrumStack, TheDisplayModePicksThePageAndGeneralLeavesIt)
{
    camera = Make<CameraSpectrumStackedWidget>();
    CheckPages(camera.get(), settings);
    still = Make<ImageSpectrumStackedWidget>();
    CheckPages(still.get(), settings);
    EXPECT_TRUE(still->GetSpectrumView()->IsImageMode());
    EXPECT_TRUE(still->GetSpectrumView()->GetDrawView()->IsStaticMode());
    EXPECT_TRUE(still->GetCurveFrame()->IsStillImage());
    EXPECT_FALSE(camera->GetSpectrumView()->IsImageMode());
    EXPECT_FALSE(camera->GetCurveFrame()->IsStillImage());
}

// Compares the third page before the first switch to 3D, after it, and after a round trip through
// 2D. The frame pointer must stay the same, so views and connections attached to it remain valid.
TEST_F(SpectrumStack, ThreeDAwayAndThreeDAgainMakesTheThreeDFrameOnce)
{
    camera = Make<CameraSpectrumStackedWidget>();
    camera->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(camera.get()));
    QWidget* placeholder = camera->GetThirdPage();
    ASSERT_TRUE(placeholder);
    EXPECT_FALSE(placeholder->inherits("Spectrum3DDrawFrameBase"));

    settings->SetDisplayMode3D();
    camera->slotDisplayModeChange();
    auto* frame = qobject_cast<Spectrum3DDrawFrameBase*>(camera->GetThirdPage());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame, camera->currentWidget());
    // The frame takes the placeholder's index instead of being appended; a fourth page would break
    // the fixed mode-to-index mapping.
    EXPECT_EQ(3, camera->count());
    // The placeholder left the stack but is still its child.
    EXPECT_EQ(-1, camera->indexOf(placeholder));
    EXPECT_EQ(camera.get(), placeholder->parent());
    // The frame takes the stack's size and gives it to its view.
    EXPECT_EQ(camera->size(), frame->size());
    camera->resize(1000, 700);
    EXPECT_EQ(QSize(1000, 700), frame->size());
    EXPECT_EQ(QSize(1000, 700), frame->GetView()->size());

    settings->SetDisplayMode2D();
    camera->slotDisplayModeChange();
    settings->SetDisplayMode3D();
    camera->slotDisplayModeChange();
    EXPECT_EQ(frame, camera->GetThirdPage());
    // Counting the children also catches a second frame that was created but never put into the
    // stack, which the pointer comparison alone would miss.
    EXPECT_EQ(1, camera->findChildren<Spectrum3DDrawFrameBase*>().size());
    EXPECT_EQ(2, camera->currentIndex());
}

TEST_F(SpectrumStack, TheStillSidesExpansionFormulaIsAppliedOnlyWhenItCompiles)
{
    DisplayModeUIManager* display = DisplayModeUIManager::GetInstance();
    // The view type is process-wide, so it is set back to CameraView at the end of the test.
    SettingsHub::GetInstance()->SetViewType(SettingsHub::ImageView);
    still = Make<ImageSpectrumStackedWidget>();
    ASSERT_EQ(store.get(), still->GetImageManager());
    QSignalSpy ranges(display, &DisplayModeUIManager::SignalImageChangeHShowValueRange);

    // No image opened: the formula is null.
    display->SetImageExpansionAreaFlag(true);
    still->slotNewArea(10, 40, 0, 8);
    EXPECT_FALSE(display->GetImageExpansionAreaFlag());
    EXPECT_TRUE(display->GetImageExpansionArea().isNull());
    // A range is sent even without a formula, and it carries the plain pixel position: 10 stays
    // 10.
    ASSERT_EQ(1, ranges.count());
    EXPECT_EQ(10.0, ranges.last().at(0).toDouble());

    // For the area 10 to 40, the first formula gives 10*2+1 = 21 and 40*2+1 = 81. "x*(" is
    // incomplete and "2*y" uses a name other than x, so neither applies and the ends stay at 10
    // and 40.
    const struct
    {
        const char* formula;
        bool on;
        double left, right;
    } rows[] = {
        {"x*2+1", true, 21, 81},
        {"", false, 10, 40},
        {"x*(", false, 10, 40},
        {"2*y", false, 10, 40},
    };
    int n = 0;
    for (const auto& row : rows) {
        const QString formula = QString::fromLatin1(row.formula);
        // The counter gives every row a file of its own (f0, f1, ...), so no row overwrites or
        // reuses the previous image.
        ASSERT_TRUE(store->SetImage(Spe(QString("f%1").arg(n++), formula), nullptr, nullptr));
        ASSERT_EQ(formula, store->GetExpansionArea());
        // Starts from the opposite of the expected state, so the check passes only if slotNewArea
        // really sets the flag.
        display->SetImageExpansionAreaFlag(!row.on);
        still->slotNewArea(10, 40, 0, 8);
        EXPECT_EQ(row.on, display->GetImageExpansionAreaFlag()) << row.formula;
        // Stored whether it applies or not.
        EXPECT_EQ(formula, display->GetImageExpansionArea());
        EXPECT_EQ(row.left, ranges.last().at(0).toDouble()) << row.formula;
        EXPECT_EQ(row.right, ranges.last().at(1).toDouble()) << row.formula;
    }
    SettingsHub::GetInstance()->SetViewType(SettingsHub::CameraView);
}

TEST_F(SpectrumStack, AnOpenedSpeFileIsShownAsAHorizontalSpectrum)
{
    still = Make<ImageSpectrumStackedWidget>();
    // Vertical is the starting point for both files: the PNG must leave it alone, and only the SPE
    // file may turn it to horizontal. Without the PNG step, a store that resets the direction for
    // every image would pass too.
    settings->SetDirectionVertical();
    QImage picture(32, 16, QImage::Format_Grayscale8);
    picture.fill(40);
    const QString plain = folder.filePath("plain.png");
    ASSERT_TRUE(picture.save(plain));
    ASSERT_TRUE(store->SetImage(plain, nullptr, nullptr));
    EXPECT_FALSE(settings->IsDirectionHorinzontal());
    ASSERT_TRUE(store->SetImage(Spe("prism", "x"), nullptr, nullptr));
    EXPECT_TRUE(settings->IsDirectionHorinzontal());
}

TEST_F(SpectrumStack, AUseAreaChangeSwitchesTheAnalysesOffAndLeavesSpectraOnlyInThePhysicsArea)
{
    camera = Make<CameraSpectrumStackedWidget>();
    QSignalSpy panes(SettingsHub::GetInstance(), &SettingsHub::signalUpdateCameraPanelDeck);
    // The spectrum mode survives only with use area 1 and no colour camera. Either condition
    // failing alone, as in rows two and three, sends the mode back to General, while the analyses
    // go off in all three rows.
    const struct
    {
        int useArea;
        bool colour;
        bool keepsMode;
    } rows[] = {
        {1, false, true},
        {0, false, false},
        {1, true, false},
    };
    for (const auto& row : rows) {
        area->useArea = row.useArea;
        area->colorCameraFlag = row.colour;
        settings->SetDisplayMode2DPeak();
        settings->SetMultiTrackOnFlag(true);
        ASSERT_TRUE(settings->GetMultiTrackOnFlag());
        // The spy keeps counting across the rows, so each one compares with its own starting
        // count.
        const int before = panes.count();
        emit area->signalUpdateUseArea();
        EXPECT_FALSE(settings->GetMultiTrackOnFlag());
        EXPECT_FALSE(settings->GetFVBOnFlag());
        EXPECT_FALSE(settings->GetFocusAssitanceFlag());
        EXPECT_EQ(row.keepsMode, settings->IsDisplayMode2DPeak()) << row.useArea << row.colour;
        EXPECT_EQ(!row.keepsMode, settings->IsDisplayModeGeneral()) << row.useArea << row.colour;
        EXPECT_GT(panes.count(), before);
    }
    // Focus assistance and FVB are switched off as well.
    area->useArea = 1;
    // The last row left the colour flag set; it is cleared so that the two checks below run in the
    // area where spectra are allowed.
    area->colorCameraFlag = false;
    settings->SetFocusAssitanceFlag(true);
    camera->SlotUpdateUseArea();
    EXPECT_FALSE(settings->GetFocusAssitanceFlag());
    settings->SetFVBOnFlag(1);
    camera->SlotUpdateUseArea();
    EXPECT_FALSE(settings->GetFVBOnFlag());
}

TEST_F(SpectrumStack, TheLiveSidesVisibleAreaReachesTheRulersUnexpanded)
{
    camera = Make<CameraSpectrumStackedWidget>();
    DisplayModeUIManager* display = DisplayModeUIManager::GetInstance();
    // Switched on first, so the check below proves that the live side clears the flag. The ends 5
    // and 300 must then arrive unchanged, and through the live signal, not the image one used by
    // the still side.
    display->SetImageExpansionAreaFlag(true);
    QSignalSpy ranges(display, &DisplayModeUIManager::SignalChangeHShowValueRange);
    emit camera->GetSpectrumView()->GetDrawView()->SignalNewRect(5, 300, 0, 100);
    EXPECT_FALSE(display->GetImageExpansionAreaFlag());
    ASSERT_EQ(1, ranges.count());
    EXPECT_EQ(5.0, ranges.last().at(0).toDouble());
    EXPECT_EQ(300.0, ranges.last().at(1).toDouble());
}

// The acquisition thread emits the record addresses: the stack takes them
// from the event loop, never inside the emitting call.
TEST_F(SpectrumStack, TheSpectrumRecordsAreDeliveredQueued)
{
    camera = Make<CameraSpectrumStackedWidget>();
    camera->show();
    MultiTrackUIManager::GetInstance()->SetMultiTrackList({QRectF(0, 0, 512, 4), QRectF(0, 8, 512, 4)});
    HandMadeSpectrum fvb(512, 1);
    // Has room for kMaxTracks rows, while the calls below publish only 20; Publish copies no more
    // than it is given, and the remaining rows keep the zeros from allocation.
    HandMadeSpectrum tracks(512, Spectrum3DDrawViewBase::kMaxTracks);
    INTENSITY_INFO lines;
    QMutex lineMutex;
    std::vector<int> row(512, 7), column(64, 9), rowSpare(512), columnSpare(64), rowWork(512), columnWork(64);
    // The record only borrows the mutex and the six arrays, so all of them must outlive every
    // delivery. Each emit below is followed by processEvents, which empties the queue before these
    // locals are destroyed.
    lines.mutex = &lineMutex;
    lines.horizontal = row.data();
    lines.vertical = column.data();
    lines.horizontalSpare = rowSpare.data();
    lines.verticalSpare = columnSpare.data();
    lines.horizontalWork = rowWork.data();
    lines.verticalWork = columnWork.data();
    lines.horizontalSize = lines.horizontalCount = 512;
    lines.verticalSize = lines.verticalCount = 64;

    // Both numbers are taken by reference because they are read twice: right after the emit, when
    // they must still differ, and after processEvents, when the receiver must have set taken equal
    // to sequence. Copies would never show the change. A direct connection would make them equal
    // at once and return false.
    auto deliveredLater = [](auto emitIt, const unsigned& sequence, const unsigned& taken) {
        emitIt();
        const bool atOnce = sequence == taken;
        QApplication::processEvents();
        return !atOnce && sequence == taken;
    };
    settings->SetDisplayMode2D();
    fvb.Publish(std::vector<int>(512, 3));
    EXPECT_TRUE(deliveredLater([&] { emit WaveDesk::GetInstance()->SignalUpdateFVB(&fvb.set); }, fvb.set.sequence,
                               fvb.set.takenSequence));
    tracks.Publish(std::vector<int>(512 * 20, 3));
    EXPECT_TRUE(deliveredLater([&] { emit WaveDesk::GetInstance()->SignalUpdateMultiTrack(&tracks.set); },
                               tracks.set.sequence, tracks.set.takenSequence));
    // There is no Publish for this record, so raising the sequence by hand stands for a new
    // result. The next use needs 2, because the delivery here leaves the taken number at 1 and an
    // unchanged sequence would look already taken.
    lines.sequence = 1;
    EXPECT_TRUE(deliveredLater([&] { emit IntensityManager::GetInstance()->SignalUpdateCurve(&lines); },
                               lines.sequence, lines.takenSequence));
    settings->SetDisplayModePhysics();
    lines.sequence = 2;
    EXPECT_TRUE(deliveredLater([&] { emit IntensityManager::GetInstance()->SignalUpdateCurve(&lines); },
                               lines.sequence, lines.takenSequence));
    // The 3D page takes the multi-track record the same way.
    settings->SetDisplayMode3D();
    // The 3D page is made in this call, so it has to come before the emit for the new page to
    // receive the record.
    camera->slotDisplayModeChange();
    tracks.Publish(std::vector<int>(512 * 20, 5));
    EXPECT_TRUE(deliveredLater([&] { emit WaveDesk::GetInstance()->SignalUpdateMultiTrack(&tracks.set); },
                               tracks.set.sequence, tracks.set.takenSequence));
    auto* frame = qobject_cast<Spectrum3DDrawFrameBase*>(camera->GetThirdPage());
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->GetView()->HasAxes());
}

} // namespace
