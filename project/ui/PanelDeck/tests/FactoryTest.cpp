// The pane factory and the two small widgets of the pane forms.
#include "CustomSlider.h"
#include "DockShell.h"
#include "HVQLineEdit.h"
#include "PanelDeck.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

TEST(PanelDeckFactory, EachCallBuildsANewPaneOfItsTypeOwnedByTheParent)
{
    QWidget parent;
    QWidget* first = PanelDeck::GetExposureUI(&parent);
    QWidget* second = PanelDeck::GetExposureUI(&parent);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(&parent, first->parentWidget());
    for (QWidget* pane : {first, second}) {
        auto* shell = qobject_cast<DockShell*>(pane);
        ASSERT_TRUE(shell);
        EXPECT_EQ(DockShell::PANE_EXPOSURE, shell->GetPanelDeckType());
        EXPECT_EQ("Exposure Control", shell->GetPanelDeckTitle());
        EXPECT_TRUE(shell->IsSupport()); // no camera open
        EXPECT_TRUE(DockShell::PaneList().contains(shell));
    }

    std::unique_ptr<QWidget> topLevel(PanelDeck::GetExposureUI(nullptr));
    EXPECT_TRUE(topLevel->isWindow());
    auto* shell = qobject_cast<DockShell*>(topLevel.get());
    topLevel.reset();
    EXPECT_FALSE(DockShell::PaneList().contains(shell));
}

TEST(PanelDeckWidgets, LineEditReportsMovesAndStillSelects)
{
    HVQLineEdit edit;
    edit.setText("123.45");
    edit.show();
    QSignalSpy moves(&edit, &HVQLineEdit::signalMouseMove);
    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(1, edit.height() / 2));
    QMouseEvent drag(QEvent::MouseMove, QPointF(edit.width() - 2, edit.height() / 2), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&edit, &drag);
    EXPECT_EQ(1, moves.count());
    EXPECT_TRUE(edit.hasSelectedText());

    CustomSlider slider(Qt::Horizontal);
    EXPECT_EQ(Qt::Horizontal, slider.orientation());
    EXPECT_TRUE(qobject_cast<QSlider*>(&slider));
}
