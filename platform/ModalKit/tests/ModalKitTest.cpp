/*
 * The tests check that framing works for the places a content layout can come from, that the close
 * button is optional and rejects, and that the string dialog returns edited text. FramedDialog
 * exposes the protected SetFrameLayout by calling it from its constructor. Modal runs are driven
 * by zero timers queued before exec, which blocks until the dialog is closed.
 */
#include "ModalKit.h"
#include "StringEditDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

enum class Placement
{
    Unattached,
    OnDialog,
    OnContainer
};

class FramedDialog : public ModalKit
{
public:
    // The label starts as a child of the dialog, so its parent afterwards shows whether framing
    // moved it into a content widget.
    FramedDialog(Placement placement, bool closable)
    {
        QVBoxLayout* layout = nullptr;
        if (placement == Placement::Unattached) {
            layout = new QVBoxLayout;
        } else if (placement == Placement::OnDialog) {
            layout = new QVBoxLayout(this);
        } else {
            container = new QWidget(this);
            // This geometry only stands until the frame layout takes over the container.
            container->setGeometry(10, 10, 200, 100);
            layout = new QVBoxLayout(container);
        }
        label = new QLabel(QStringLiteral("message"), this);
        layout->addWidget(label);
        SetFrameLayout(layout, QStringLiteral("Title"), closable);
    }
    QWidget* container = nullptr;
    QLabel* label = nullptr;
};

} // namespace

TEST(ModalKit, FramesTheContentUnderTheTitleWhereverItsLayoutWasInstalled)
{
    for (Placement placement : {Placement::Unattached, Placement::OnDialog, Placement::OnContainer}) {
        FramedDialog dialog(placement, true);
        EXPECT_EQ(dialog.FrameTitle(), QStringLiteral("Title"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Title"));
        EXPECT_TRUE(dialog.isAncestorOf(dialog.label));
        EXPECT_NE(dialog.layout(), nullptr);
        EXPECT_NE(dialog.label->parentWidget(), &dialog) << "content sits below the title bar";
        if (dialog.container) {
            // A container that already carries the layout must be kept, not wrapped in a second
            // holder.
            EXPECT_EQ(dialog.label->parentWidget(), dialog.container);
        }
        dialog.AddStretch();
        dialog.show();
        auto* title = dialog.findChild<QLabel*>(QStringLiteral("modalKitTitle"));
        ASSERT_NE(title, nullptr);
        // Both positions are mapped to dialog coordinates because the labels have different
        // parents; a smaller y is higher up.
        EXPECT_LT(title->mapTo(&dialog, QPoint(0, 0)).y(), dialog.label->mapTo(&dialog, QPoint(0, 0)).y());
    }
}

TEST(ModalKit, CloseButtonOnlyWhenAskedAndItRejects)
{
    FramedDialog without(Placement::Unattached, false);
    EXPECT_EQ(without.findChild<QToolButton*>(QStringLiteral("modalKitClose")), nullptr);

    FramedDialog with(Placement::Unattached, true);
    auto* close = with.findChild<QToolButton*>(QStringLiteral("modalKitClose"));
    ASSERT_NE(close, nullptr);
    // The click has to be queued, since it can only be handled once exec runs its event loop.
    QTimer::singleShot(0, close, &QToolButton::click);
    EXPECT_EQ(with.exec(), QDialog::Rejected);
}

TEST(StringEditDialog, ReturnsTheEnteredTextWhenConfirmed)
{
    StringEditDialog dialog(QStringLiteral("Rename"));
    dialog.SetStringLabelName(QStringLiteral("Name :"));
    dialog.SetString(QStringLiteral("old"));
    EXPECT_EQ(dialog.GetString(), QStringLiteral("old"));
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("pushButtonOK"));
    ASSERT_TRUE(edit && ok);
    QTimer::singleShot(0, &dialog, [&] {
        edit->setText(QStringLiteral("new name"));
        ok->click();
    });
    // accept makes exec return 1 and reject makes it return 0.
    EXPECT_NE(dialog.exec(), 0);
    EXPECT_EQ(dialog.GetString(), QStringLiteral("new name"));

    auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("pushButtonCancel"));
    QTimer::singleShot(0, cancel, &QPushButton::click);
    // The same dialog is run a second time, so this also shows that an earlier accept does not
    // carry over into the result.
    EXPECT_EQ(dialog.exec(), 0);
}
