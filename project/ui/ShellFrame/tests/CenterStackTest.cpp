// The centre stack and the file view switch bar, offscreen: the fold
// buttons follow the settings hub's flags and ask for the docks after every
// click, their geometry at a known size, the background; the switch bar's
// view buttons follow the view and Return goes back to the view before.
#include "CenterStackedWidget.h"
#include "WidgetSwitchUI.h"

#include "FilmStrip.h"
#include "SettingsHub.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The hub is one shared instance, so SetUp writes every flag the tests read: all three sides
// visible, left and bottom checked, right unchecked, camera view. The first click on left or
// bottom therefore unchecks it, and the right side starts with its unfold button showing.
class CenterStack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hub->SetLeftUIVisible(true);
        hub->SetRightUIVisible(true);
        hub->SetBottomUIVisible(true);
        hub->SetLeftUIChecked(true);
        hub->SetRightUIChecked(false);
        hub->SetBottomUIChecked(true);
        hub->SetViewType(SettingsHub::CameraView);
    }
    SettingsHub* hub = SettingsHub::GetInstance();
};

} // namespace

TEST_F(CenterStack, FoldButtonsFollowTheHubAndAskForTheDocksAfterEveryClick)
{
    CenterStackedWidget stack;
    stack.resize(800, 600);
    stack.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stack));
    EXPECT_EQ(stack.objectName(), QStringLiteral("CenterStackedWidget"));
    QSignalSpy docks(&stack, &CenterStackedWidget::signalUpdateDockWidget);
    QPushButton* left = stack.GetLeftButton();
    QPushButton* bottom = stack.GetBottomButton();
    QPushButton* fold = stack.GetRightFoldButton();
    QPushButton* unfold = stack.GetRightUnfoldButton();

    // Each click: the hub flag, the buttons' state and names, one dock request.
    left->click();
    EXPECT_FALSE(hub->IsLeftUIChecked());
    EXPECT_FALSE(left->isChecked());
    EXPECT_EQ(left->objectName(), QStringLiteral("pushButtonRight"));
    bottom->click();
    EXPECT_FALSE(hub->IsBottomUIChecked());
    EXPECT_EQ(bottom->objectName(), QStringLiteral("pushButtonTop"));
    // The right side has two buttons where the others have one that changes its name. The hub's
    // right flag decides which of them shows: unfold while it is unchecked, fold while it is
    // checked.
    EXPECT_TRUE(unfold->isVisible());
    EXPECT_FALSE(fold->isVisible());
    unfold->click();
    EXPECT_TRUE(hub->IsRightUIChecked());
    EXPECT_TRUE(fold->isVisible());
    EXPECT_FALSE(unfold->isVisible());
    fold->click();
    EXPECT_FALSE(hub->IsRightUIChecked());
    EXPECT_TRUE(unfold->isVisible());
    left->click();
    bottom->click();
    EXPECT_EQ(left->objectName(), QStringLiteral("pushButtonLeft"));
    EXPECT_EQ(bottom->objectName(), QStringLiteral("pushButtonBottom"));
    EXPECT_TRUE(left->isChecked());
    // Two clicks each on left and bottom and one each on unfold and fold make six requests, so no
    // click asks twice or not at all.
    EXPECT_EQ(docks.count(), 6);

    // Full screen hides the sides: no button for them.
    hub->SetLeftUIVisible(false);
    hub->SetRightUIVisible(false);
    hub->SetBottomUIVisible(false);
    // Refreshes the stack at once, unlike the hub's own refresh further down, which needs the
    // event loop.
    stack.slotUpdateUI();
    for (QPushButton* button : {left, bottom, fold, unfold})
        EXPECT_FALSE(button->isVisible()) << button->objectName().toStdString();
    // The panel refresh of the hub reaches the stack later (queued).
    hub->SetLeftUIVisible(true);
    hub->UpdateCameraPanelDeck();
    EXPECT_FALSE(left->isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(left->isVisible());
}

TEST_F(CenterStack, ButtonsSitOnTheEdgesAndTheBackgroundCanTurnBlack)
{
    // Below a 1920-pixel screen the sizes are unscaled: a = 60, b = 16, c = 2.
    CenterStackedWidget stack;
    // Odd sizes show the rounding: the side buttons sit at (601 - 60) / 2 = 270 and the bottom one
    // at (801 - 60) / 2 = 370, both rounded down.
    stack.resize(801, 601);
    stack.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stack));
    EXPECT_EQ(stack.GetLeftButton()->geometry(), QRect(-1, 270, 16, 60));
    EXPECT_EQ(stack.GetBottomButton()->geometry(), QRect(370, 587, 60, 16));
    // The right and bottom buttons reach c = 2 pixels past the edge: 801 - 16 + 2 = 787 here and
    // 601 - 16 + 2 = 587 for the bottom one. The unfold button is larger, 20 by 90, which gives
    // 801 - 20 + 2 = 783 and (601 - 90) / 2 = 255.
    EXPECT_EQ(stack.GetRightFoldButton()->geometry(), QRect(787, 270, 16, 60));
    EXPECT_EQ(stack.GetRightUnfoldButton()->geometry(), QRect(783, 255, 20, 90));
    EXPECT_EQ(stack.GetRightUnfoldButton()->iconSize(), QSize(20, 90));

    stack.slotSetBlackBackground(true);
    // Compared as a whole string. The class name in the selector keeps the colour to the stack
    // itself, so child widgets of other types do not take it over.
    EXPECT_EQ(stack.styleSheet(), QStringLiteral("CenterStackedWidget{background-color: rgb(0, 0, 0);}"));
    stack.slotSetBlackBackground(false);
    EXPECT_EQ(stack.styleSheet(), QStringLiteral("CenterStackedWidget{background-color: rgb(68, 73, 86);}"));
}

TEST_F(CenterStack, TheSwitchBarEntersTheFileViewAndReturnsToTheViewBefore)
{
    WidgetSwitchUI bar;
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    EXPECT_EQ(FilmStrip::GetInstance()->parentWidget(), &bar);
    auto button = [&bar](const char* name) { return bar.findChild<QPushButton*>(QLatin1String(name)); };
    QPushButton* fileView = button("pushButtonShowFileDirTreeView");
    QPushButton* back = button("pushButtonReturn");
    // Both pointers are used unchecked from here on, so a renamed button has to end the test at
    // this point.
    ASSERT_TRUE(fileView && back);
    EXPECT_TRUE(fileView->isVisible());
    EXPECT_FALSE(back->isVisible());
    EXPECT_EQ(fileView->size(), QSize(30, 30));
    EXPECT_EQ(fileView->iconSize(), QSize(24, 24));
    EXPECT_EQ(button("pushButtonModifyDPI")->iconSize(), QSize(18, 18));

    // Each round starts from another view, so a Return that kept the target of an earlier round
    // would fail. Camera view comes last, which leaves the hub in the view SetUp chose.
    for (const int before : {int(SettingsHub::ImageView), int(SettingsHub::CameraCompareView),
                             int(SettingsHub::ImageCompareView), int(SettingsHub::CameraView)}) {
        SCOPED_TRACE(before);
        hub->SetViewType(before);
        // The view has to be in force before the click on the file view button, because it is the
        // one Return must bring back.
        hub->SwitchView();
        fileView->click();
        EXPECT_EQ(hub->GetViewType(), int(SettingsHub::FileView));
        EXPECT_FALSE(fileView->isVisible());
        EXPECT_TRUE(back->isVisible());
        for (const char* tool : {"pushButtonModifyDPI", "pushButtonConvertCSV", "pushButtonBatchProcessing"})
            EXPECT_TRUE(button(tool)->isVisible() && button(tool)->isEnabled()) << tool;
        back->click();
        EXPECT_EQ(hub->GetViewType(), before);
        EXPECT_TRUE(fileView->isVisible());
        EXPECT_FALSE(back->isVisible());
    }
}
