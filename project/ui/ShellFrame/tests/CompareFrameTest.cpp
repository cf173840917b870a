// The compare view, offscreen: two hosted drawing frames pan and zoom
// together (not while Ctrl is held), hosting again wires each control once,
// a press marks exactly one pane, and the titles follow the info sources.
#include "CompareFrame.h"
#include "CompareChildFrame.h"

#include "CommonKit.h"
#include "Coordinator.h"
#include "DrawFrameBase.h"
#include "DrawViewBase.h"
#include "GPUDrawFrame.h"
#include "PictureStore.h"
#include "SheetWriter.h"
#include "ZoomModel.h"
#include "ZoomUI.h"

#include <QApplication>
#include <QCheckBox>
#include <QGraphicsScene>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "Soon.h"

#include <memory>

namespace {

// Hosts two drawing frames, each showing an 800x600 picture, in one compare view. The fixture owns
// the frames and the compare view only borrows them. The helpers take a pane number, 0 for left
// and 1 for right, and send mouse and wheel events straight to a viewport, so the tests do not
// depend on the real pointer.
class Compare : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The Ctrl state is a flag shared by the whole program. It is cleared here and in
        // TearDown, so a test that stops while it is set does not affect the next one.
        CommonKit::SetCtrlKeyPressed(false);
        compare = std::make_unique<CompareFrame>();
        compare->resize(801, 400);
        for (auto& frame : frames)
            frame = std::make_unique<GPUDrawFrame>();
        // Panning needs a current view manager that is not the live one.
        writer = std::make_unique<SheetWriter>(frames[0]->GetDrawView()->scene());
        Coordinator::GetInstance()->sheetWriter = writer.get();
        compare->SetFirstFrame(frames[0].get(), nullptr, QStringLiteral("Live"));
        compare->SetSecondFrame(frames[1].get(), nullptr, QStringLiteral("Second"));
        compare->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(compare.get()));
        Show(0, Qt::darkGreen);
        Show(1, Qt::darkBlue);
    }
    void TearDown() override
    {
        CommonKit::SetCtrlKeyPressed(false);
        Coordinator::GetInstance()->sheetWriter = nullptr;
        // The frames are handed back before they are deleted, so the compare view holds no pointer
        // to a frame that is gone.
        compare->ReleaseFrames();
        for (auto& frame : frames)
            frame.reset();
        compare.reset();
        writer.reset();
    }
    DrawViewBase* View(int i) const { return frames[i]->GetDrawView(); }
    QScrollBar* HBar(int i) const { return frames[i]->GetDrawFrame()->horizontalScrollBar(); }
    QScrollBar* VBar(int i) const { return frames[i]->GetDrawFrame()->verticalScrollBar(); }
    CompareChildFrame* Pane(int i) const { return i == 0 ? compare->GetLeftPane() : compare->GetRightPane(); }
    // Drawing happens after the slot has returned, so the helper waits for the view's count of
    // drawn images to grow by one. An ASSERT in this and the other helpers leaves only the helper;
    // the calling test goes on.
    void Show(int i, QColor colour)
    {
        QImage image(800, 600, QImage::Format_RGB888);
        image.fill(colour);
        const int drawn = View(i)->GetDrawnImageCount();
        View(i)->slotPaintPreview(image);
        ASSERT_SOON(View(i)->GetDrawnImageCount() == drawn + 1, 5000);
        QApplication::processEvents();
    }
    void Click(int pane, const char* button)
    {
        // Searched within one pane's zoom bar, because both panes have buttons of the same names.
        auto* b = Pane(pane)->GetZoomUI()->findChild<QPushButton*>(button);
        ASSERT_TRUE(b) << button;
        b->click();
        QApplication::processEvents();
    }
    // Both views at 1:1 and scrolled to (100, 100), so both can move.
    void OneToOneAt100()
    {
        Click(0, "pushButton1vs1");
        Click(1, "pushButton1vs1");
        for (int i = 0; i < 2; ++i) {
            // Ranges beyond 200 and 150 leave room around the start value of 100, so the drags of
            // 30 pixels and less are not clamped at an end.
            ASSERT_GT(HBar(i)->maximum(), 200);
            ASSERT_GT(VBar(i)->maximum(), 150);
            HBar(i)->setValue(100);
            VBar(i)->setValue(100);
        }
    }
    // Drags over view `i` from (200, 200) by `delta` (viewport pixels).
    void Drag(int i, QPoint delta)
    {
        QWidget* port = View(i)->viewport();
        const QPoint from(200, 200);
        QMouseEvent press(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &press);
        // A move event names no button of its own and reports the held one in the buttons state,
        // as Qt does for a real drag. One move carries the whole delta.
        QMouseEvent move(QEvent::MouseMove, from + delta, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, from + delta, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(port, &release);
        QApplication::processEvents();
    }
    void Wheel(int i, int delta)
    {
        QWidget* port = View(i)->viewport();
        const QPointF at(150, 150);
        // The angle delta is given in eighths of a degree, and 120 is one notch of a common mouse
        // wheel. The pixel delta stays empty.
        QWheelEvent wheel(at, port->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(port, &wheel);
        QApplication::processEvents();
    }

    std::unique_ptr<CompareFrame> compare;
    std::unique_ptr<GPUDrawFrame> frames[2];
    std::unique_ptr<SheetWriter> writer;
};

} // namespace

TEST_F(Compare, APanInOnePaneMovesTheOtherByTheSameUnlessCtrlIsHeld)
{
    OneToOneAt100();
    Drag(0, QPoint(30, -20));
    // The picture follows the mouse, so the scroll values move against it: 100 - 30 = 70 across
    // and 100 + 20 = 120 down.
    EXPECT_EQ(HBar(0)->value(), 70);
    EXPECT_EQ(VBar(0)->value(), 120);
    EXPECT_EQ(HBar(1)->value(), 70) << "the right pane follows the left one";
    EXPECT_EQ(VBar(1)->value(), 120);

    // Either way round.
    Drag(1, QPoint(-10, 5));
    // From 70 and 120, a drag by (-10, 5) gives 70 + 10 = 80 and 120 - 5 = 115.
    EXPECT_EQ(HBar(0)->value(), 80);
    EXPECT_EQ(VBar(0)->value(), 115);

    CommonKit::SetCtrlKeyPressed(true);
    Drag(0, QPoint(30, -20));
    // Only the dragged pane goes on, from 80 to 50 and from 115 to 135; from here the two panes
    // are no longer aligned.
    EXPECT_EQ(HBar(0)->value(), 50) << "the dragged pane still moves";
    EXPECT_EQ(VBar(0)->value(), 135);
    EXPECT_EQ(HBar(1)->value(), 80) << "with Ctrl the other pane stays";
    EXPECT_EQ(VBar(1)->value(), 115);

    // A pan from a view that no pane hosts is ignored.
    GPUDrawFrame stray;
    // Wired by hand, because only hosting a frame connects it; the slot then gets a pan whose
    // sender is in neither pane.
    QObject::connect(stray.GetDrawView(), &DrawViewBase::signalCompareMove, compare.get(),
                     &CompareFrame::slotCompareMove);
    // Ctrl has to be off again, or the pan would be ignored because of the key and not because of
    // its sender.
    CommonKit::SetCtrlKeyPressed(false);
    emit stray.GetDrawView()->signalCompareMove(QPointF(30, 30));
    EXPECT_EQ(HBar(0)->value(), 50);
    EXPECT_EQ(HBar(1)->value(), 80);
}

TEST_F(Compare, AWheelStepOverOnePaneZoomsBothToTheSameStep)
{
    OneToOneAt100();
    ASSERT_DOUBLE_EQ(View(0)->GetScale(), 1.0);
    Wheel(1, 120);
    // One notch doubles the scale from 1.0 to 2.0, and a notch the other way brings it back.
    EXPECT_DOUBLE_EQ(View(1)->GetScale(), 2.0);
    EXPECT_DOUBLE_EQ(View(0)->GetScale(), 2.0) << "the left pane takes the same step";
    EXPECT_EQ(Pane(0)->GetScaleLabel()->text(), QStringLiteral("200.00 %"));
    Wheel(0, -120);
    EXPECT_DOUBLE_EQ(View(0)->GetScale(), 1.0);
    EXPECT_DOUBLE_EQ(View(1)->GetScale(), 1.0);

    // The wheel event itself carries no modifier, so it is this flag that keeps the zoom to one
    // pane.
    CommonKit::SetCtrlKeyPressed(true);
    Wheel(1, 120);
    EXPECT_DOUBLE_EQ(View(1)->GetScale(), 2.0);
    EXPECT_DOUBLE_EQ(View(0)->GetScale(), 1.0) << "with Ctrl only the pane under the wheel zooms";
}

TEST_F(Compare, HostingAgainWiresEveryControlOnce)
{
    // Together with SetUp the frames are hosted four times. A connection left over from an earlier
    // round would make one click or one wheel notch act more than once.
    for (int round = 0; round < 3; ++round) {
        compare->ReleaseFrames();
        EXPECT_EQ(compare->GetFirstFrame(), nullptr);
        compare->SetFirstFrame(frames[0].get(), nullptr, QStringLiteral("Live"));
        compare->SetSecondFrame(frames[1].get(), nullptr, QStringLiteral("Second"));
    }
    EXPECT_EQ(compare->GetFirstFrame(), frames[0].get());
    Click(0, "pushButton1vs1");
    Click(1, "pushButton1vs1");
    Click(0, "pushButtonZoomOut");
    // A single step from 1:1 gives 0.5; a second connection would take the scale further down.
    EXPECT_DOUBLE_EQ(View(0)->GetScale(), 0.5) << "one step per click";
    Click(0, "pushButtonZoomIn");
    EXPECT_DOUBLE_EQ(View(0)->GetScale(), 1.0);
    EXPECT_DOUBLE_EQ(View(1)->GetScale(), 1.0) << "the zoom bar acts on its own pane";

    // The mirrored wheel step is taken once as well.
    Wheel(1, 120);
    EXPECT_DOUBLE_EQ(View(0)->GetScale(), 2.0);

    // A released frame no longer reaches the compare view.
    compare->ReleaseFrames();
    Click(0, "pushButtonZoomIn");
    EXPECT_DOUBLE_EQ(View(0)->GetScale(), 2.0);
    // Emitted by hand in place of a wheel event, to show that the signal of a released view no
    // longer moves the other one.
    emit View(1)->signalCompareScale(120, QPointF(0, 0));
    EXPECT_DOUBLE_EQ(View(0)->GetScale(), 2.0);
}

TEST_F(Compare, APressMarksExactlyThePressedPane)
{
    QSignalSpy pressed(Pane(1), &CompareChildFrame::signalFramePressed);
    QGraphicsScene* pressedScene = nullptr;
    // The spy counts the presses; this second connection keeps the scene pointer so that it can be
    // compared.
    QObject::connect(Pane(1), &CompareChildFrame::signalFramePressed,
                     [&](QGraphicsScene* scene) { pressedScene = scene; });
    EXPECT_TRUE(Pane(0)->GetNameCheckBox()->isChecked()) << "the left pane starts selected";
    EXPECT_FALSE(Pane(1)->GetNameCheckBox()->isChecked());

    // The click goes to the viewport of the hosted view and not to the pane, so the pane has to
    // notice presses that land on its content.
    QTest::mouseClick(View(1)->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressedScene, View(1)->scene());
    EXPECT_TRUE(Pane(1)->GetNameCheckBox()->isChecked());
    EXPECT_EQ(Pane(1)->GetNameCheckBox()->styleSheet(), QStringLiteral("color: rgb(255, 190, 0);"));
    EXPECT_FALSE(Pane(0)->GetNameCheckBox()->isChecked());
    EXPECT_EQ(Pane(0)->GetNameCheckBox()->styleSheet(), QStringLiteral("color: black;"));

    QTest::mouseClick(View(0)->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_TRUE(Pane(0)->GetNameCheckBox()->isChecked());
    EXPECT_FALSE(Pane(1)->GetNameCheckBox()->isChecked());

    // The coordinator makes the pressed pane's manager current.
    Coordinator* coordinator = Coordinator::GetInstance();
    compare->ConnectFramePressed(coordinator);
    // Called a second time on purpose: connecting again must do no harm.
    compare->ConnectFramePressed(coordinator);
    QSignalSpy again(Pane(1), &CompareChildFrame::signalFramePressed);
    QTest::mouseClick(View(1)->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(again.count(), 1);

    // An empty pane ignores presses.
    CompareFrame empty;
    empty.resize(400, 300);
    empty.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&empty));
    QSignalSpy emptyPressed(empty.GetLeftPane(), &CompareChildFrame::signalFramePressed);
    // Neither pane hosts a frame here, so the press must give no signal, and the left pane is not
    // selected either, unlike in the fixture.
    QTest::mouseClick(empty.GetLeftPane(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 100));
    EXPECT_EQ(emptyPressed.count(), 0);
    EXPECT_FALSE(empty.GetLeftPane()->GetNameCheckBox()->isChecked());
}

TEST_F(Compare, TitlesFollowTheInfoSourceAndANullSourceKeepsItsTitle)
{
    QTemporaryDir dir;
    QImage picture(96, 64, QImage::Format_RGB888);
    picture.fill(Qt::red);
    const QString path = dir.filePath(QStringLiteral("red.png"));
    // A real file is needed, because the title is made from the file's name and the picture's
    // size.
    ASSERT_TRUE(picture.save(path));

    PictureStore store(View(1)->scene());
    compare->ReleaseFrames();
    compare->SetFirstFrame(frames[0].get(), nullptr, QStringLiteral("Live"));
    // The second frame now comes with a store as its source. The store has no picture yet, so its
    // file info, and with it the title, is empty.
    compare->SetSecondFrame(frames[1].get(), &store, store.GetFileInfo());
    EXPECT_EQ(Pane(1)->GetNameCheckBox()->text(), QString());
    ASSERT_TRUE(store.SetImage(path, nullptr, nullptr));
    // The folder is left out of the title, and the size is width by height.
    EXPECT_EQ(Pane(1)->GetNameCheckBox()->text(), QStringLiteral("red.png 96x64"));
    EXPECT_EQ(Pane(0)->GetNameCheckBox()->text(), QStringLiteral("Live"));

    store.CloseImage();
    // Closing the picture clears the title and the scale text of the pane that follows the store.
    EXPECT_EQ(Pane(1)->GetNameCheckBox()->text(), QString());
    EXPECT_EQ(Pane(1)->GetScaleLabel()->text(), QString());
    EXPECT_EQ(Pane(0)->GetNameCheckBox()->text(), QStringLiteral("Live")) << "no source, no reset";

    // Released, the pane no longer follows the manager.
    compare->ReleaseFrames();
    // A marker text: if the released pane still listened to the store, loading the picture again
    // would replace it with "red.png 96x64".
    Pane(1)->slotUpdateFileNameAndSize(QStringLiteral("kept"));
    ASSERT_TRUE(store.SetImage(path, nullptr, nullptr));
    EXPECT_EQ(Pane(1)->GetNameCheckBox()->text(), QStringLiteral("kept"));
}
