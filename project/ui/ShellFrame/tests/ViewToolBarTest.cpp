// The view toolbar and the compare zoom bar: heights of the variants and of
// the collapsed strip, the zoom keys, tool tips, what each button sends and
// the full-screen notifications.
#include "ViewToolBar.h"
#include "ZoomUI.h"

#include "CommonKit.h"
#include "HVObserver.h"
#include "SignalHub.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "Soon.h"

#include <memory>
#include <vector>

namespace {

// Drives a real toolbar and a zoom bar with mouse clicks and keys, and reads the results from
// signal spies, widget heights and a log of global notifications. The fixture builds the live or
// the still variant on demand and looks buttons up by object name. Expected heights are computed
// through the same scaling call for one strip of 10 and rows of 35, so they hold at other screen
// scales. Toolbar requests leave as signals, except the full-screen and black-background ones,
// which reach the log as notifications.
int S(int pixels)
{
    return CommonKit::GetActualSize(pixels);
}

// Attached for exactly its own lifetime, so it records only what is sent between its construction
// and the end of its scope.
class NotificationLog : public HVObserver
{
public:
    NotificationLog() { GlobalAttachObserver(this); }
    ~NotificationLog() override { GlobalDetachObserver(this); }
    void UpdateObserver(int message, void* param) override
    {
        ids.push_back(message);
        params.push_back(param);
    }
    // Filled in step with params: the same index in both lists belongs to one notification.
    std::vector<int> ids;
    std::vector<void*> params;
};

class ViewToolBarTest : public ::testing::Test
{
protected:
    void Build(bool cameraView)
    {
        // A second call destroys the earlier bar, so button pointers taken before it must not be
        // used afterwards.
        bar = std::make_unique<ViewToolBar>(nullptr, cameraView);
        bar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
    }
    QPushButton* Button(const char* name) const
    {
        QPushButton* button = bar->findChild<QPushButton*>(name);
        EXPECT_TRUE(button) << name;
        return button;
    }
    std::unique_ptr<ViewToolBar> bar;
};

TEST_F(ViewToolBarTest, HeightsOfTheVariantsAndOfTheCollapsedStrip)
{
    Build(true);
    EXPECT_EQ(S(35), bar->width());
    // One row is scaled and then multiplied, because scaling ten rows at once could round to a
    // different height.
    EXPECT_EQ(S(10) + 10 * S(35), bar->height()) << "live: flips and rotate shown";
    QSignalSpy moved(bar.get(), &ViewToolBar::signalUpdatePos);
    QTest::mouseClick(Button("pushButtonHide"), Qt::LeftButton);
    EXPECT_EQ(S(10), bar->height());
    EXPECT_EQ(1, moved.count());
    // isHidden tells whether the widget itself was hidden, whatever the state of its parents.
    EXPECT_TRUE(bar->findChild<QWidget*>("widget")->isHidden());
    EXPECT_FALSE(Button("pushButtonShow")->isHidden());
    QTest::mouseClick(Button("pushButtonShow"), Qt::LeftButton);
    EXPECT_EQ(S(10) + 10 * S(35), bar->height());
    EXPECT_EQ(2, moved.count());

    // Hiding a hidden button keeps the height; each shown one adds a row.
    bar->SetCloseCompareVisible(false);
    bar->slotSetImageInfoButtonVisible(false);
    EXPECT_EQ(S(10) + 10 * S(35), bar->height());
    bar->SetCloseCompareVisible(true);
    bar->slotSetImageInfoButtonVisible(true);
    // The ten rows of the live bar and the two buttons just shown make 12. Hiding both flips and
    // rotate below leaves 9.
    EXPECT_EQ(S(10) + 12 * S(35), bar->height());
    bar->SetHorizontalMirrorVisible(false);
    bar->SetVerticalMirrorVisible(false);
    bar->SetRotateVisible(false);
    EXPECT_EQ(S(10) + 9 * S(35), bar->height());
    bar->SetRotateEnabled(false);
    EXPECT_FALSE(Button("pushButtonRotate90")->isEnabled());
    EXPECT_EQ(S(10) + 9 * S(35), bar->height());

    Build(false);
    // Save as and crop bring the ten rows to 12, while image info and close compare start hidden
    // and take no room.
    EXPECT_EQ(S(10) + 12 * S(35), bar->height()) << "still: save as and crop too";
    EXPECT_FALSE(Button("pushButtonSaveAs")->isHidden());
    EXPECT_TRUE(Button("pushButtonImageInfo")->isHidden());
    EXPECT_TRUE(Button("pushButtonCloseCompare")->isHidden());
}

TEST_F(ViewToolBarTest, CtrlPlusCtrlEqualsAndTheButtonEachZoomInOnce)
{
    Build(true);
    // Qt delivers shortcuts only to the active window, so the keys would do nothing without this
    // and the wait below.
    QApplication::setActiveWindow(bar.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(bar.get()));
    QSignalSpy zooms(bar.get(), &ViewToolBar::signalSetZoomType);
    // A button's own key clicks it after a short animation.
    QTest::keyClick(bar.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_SOON(zooms.count() == 1, 5000);
    QTest::keyClick(bar.get(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_SOON(zooms.count() == 2, 5000);
    QTest::mouseClick(Button("pushButtonZoomIn"), Qt::LeftButton);
    EXPECT_SOON(zooms.count() == 3, 5000);
    QTest::qWait(300); // no late second click of any of the three
    ASSERT_EQ(3, zooms.count());
    for (const QList<QVariant>& z : zooms)
        EXPECT_EQ(0, z.at(0).toInt());
    struct Key {
        Qt::Key key;
        int type;
    };
    for (Key k : {Key{Qt::Key_Minus, 1}, Key{Qt::Key_O, 2}, Key{Qt::Key_F, 3}}) {
        // The spy is emptied for each key, so that entry 0 below belongs to the key just pressed.
        zooms.clear();
        QTest::keyClick(bar.get(), k.key, Qt::ControlModifier);
        EXPECT_SOON(zooms.count() == 1, 5000);
        EXPECT_EQ(k.type, zooms.at(0).at(0).toInt());
    }
}

TEST_F(ViewToolBarTest, ToolTipsCarryTheirKeys)
{
    Build(false);
    struct Tip {
        const char* button;
        QString tip;
    };
    const Tip tips[] = {
        {"pushButtonZoomIn", "Zoom In(Ctrl++)(Ctrl+=)"},
        {"pushButtonZoomOut", "Zoom Out(Ctrl+-)"},
        {"pushButtonFit", "Fit(Ctrl+F)"},
        {"pushButton1vs1", "1 : 1(Ctrl+O)"},
        {"pushButtonBlackBackground", "Black Background(Ctrl+B)"},
        {"pushButtonFullScreen", "Full Screen(Ctrl+S)"},
        {"pushButtonHorizontalMirror", "Horizontal Flip(Ctrl+H)"},
        {"pushButtonVerticalMirror", "Vertical Flip(Ctrl+V)"},
        {"pushButtonRotate90", QString("Rotate 90") + QChar(0xB0) + "(Ctrl+R)"},
        {"pushButtonSaveAs", "Save Image As..."},
        {"pushButtonCrop", "Image Crop"},
        {"pushButtonImageInfo", "Image Info"},
        {"pushButtonCloseCompare", "Close Compare"},
        {"pushButtonShow", "Tool Bar"},
        {"pushButtonHide", "Tool Bar"},
    };
    for (const Tip& t : tips)
        EXPECT_EQ(t.tip, Button(t.button)->toolTip()) << t.button;
    // A button holds a single shortcut, and here it is Ctrl+=, although the tool tip names Ctrl++
    // as well.
    EXPECT_EQ(QKeySequence("Ctrl+="), Button("pushButtonZoomIn")->shortcut());
}

TEST_F(ViewToolBarTest, EachButtonSendsItsRequest)
{
    Build(false);
    // Close compare and image info start hidden in this variant and are shown so that they can be
    // clicked.
    bar->SetCloseCompareVisible(true);
    bar->slotSetImageInfoButtonVisible(true);
    QSignalSpy rotations(bar.get(), &ViewToolBar::signalRotateImage);
    QSignalSpy saveAs(bar.get(), &ViewToolBar::signalSaveAs);
    QSignalSpy crop(bar.get(), &ViewToolBar::signalCrop);
    QSignalSpy close(bar.get(), &ViewToolBar::signalCloseCompare);
    QSignalSpy info(bar.get(), &ViewToolBar::signalImageInfo);
    NotificationLog notes;
    QTest::mouseClick(Button("pushButtonRotate90"), Qt::LeftButton);
    QTest::mouseClick(Button("pushButtonHorizontalMirror"), Qt::LeftButton);
    QTest::mouseClick(Button("pushButtonVerticalMirror"), Qt::LeftButton);
    ASSERT_EQ(3, rotations.count());
    // The request code follows the button and not the order of clicks: 0 is rotate, 1 the
    // horizontal flip and 2 the vertical one.
    EXPECT_EQ(0, rotations.at(0).at(0).toInt());
    EXPECT_EQ(1, rotations.at(1).at(0).toInt());
    EXPECT_EQ(2, rotations.at(2).at(0).toInt());
    for (const char* name : {"pushButtonSaveAs", "pushButtonCrop", "pushButtonCloseCompare", "pushButtonImageInfo"})
        QTest::mouseClick(Button(name), Qt::LeftButton);
    EXPECT_EQ(1, saveAs.count());
    EXPECT_EQ(1, crop.count());
    EXPECT_EQ(1, close.count());
    EXPECT_EQ(1, info.count());
    // None of the seven clicks so far may reach the global observers.
    EXPECT_TRUE(notes.ids.empty());

    QTest::mouseClick(Button("pushButtonFullScreen"), Qt::LeftButton);
    QTest::mouseClick(Button("pushButtonBlackBackground"), Qt::LeftButton);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((std::vector<int>{NotifyId::FullScreen, NotifyId::FullScreenBlack}), notes.ids);
    EXPECT_EQ((std::vector<void*>{nullptr, nullptr}), notes.params);
}

TEST(ZoomBar, EachButtonSendsItsZoom)
{
    ZoomUI bar;
    QSignalSpy in(&bar, &ZoomUI::signalZoomIn);
    QSignalSpy out(&bar, &ZoomUI::signalZoomOut);
    QSignalSpy oneToOne(&bar, &ZoomUI::signalZoom1v1);
    QSignalSpy fit(&bar, &ZoomUI::signalZoomFit);
    QTest::mouseClick(bar.findChild<QPushButton*>("pushButtonZoomIn"), Qt::LeftButton);
    QTest::mouseClick(bar.findChild<QPushButton*>("pushButtonZoomOut"), Qt::LeftButton);
    // Zoom out is clicked twice so that its count differs from the others and swapped signals
    // would be noticed.
    QTest::mouseClick(bar.findChild<QPushButton*>("pushButtonZoomOut"), Qt::LeftButton);
    QTest::mouseClick(bar.findChild<QPushButton*>("pushButton1vs1"), Qt::LeftButton);
    QTest::mouseClick(bar.findChild<QPushButton*>("pushButtonFit"), Qt::LeftButton);
    EXPECT_EQ(1, in.count());
    EXPECT_EQ(2, out.count());
    EXPECT_EQ(1, oneToOne.count());
    EXPECT_EQ(1, fit.count());
    EXPECT_EQ(QString("Fit"), bar.findChild<QPushButton*>("pushButtonFit")->text());
}

}  // namespace
