/*
 * Exercises the NoticeBox calls end to end, with real widgets and a running event loop. The calls
 * whose result depends on a button block until their dialog closes, so each test first arms a
 * timer through WhenShown or ClickWhenShown and only then makes the call; the timer fires inside
 * the dialog's own event loop and presses the button. The fade notice does not block, so its tests
 * look at the widget and its animation directly.
 */
#include "NoticeBox.h"
#include "HVFadeDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Waits (bounded) for the modal dialog of the class to show, then acts on it.
void WhenShown(const char* className, std::function<void(QWidget*)> action)
{
    // Both objects live on the heap because this function returns before the dialog exists; the
    // lambda copies the pointers and frees both on its last run.
    auto* timer = new QTimer;
    auto* started = new QElapsedTimer;
    started->start();
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool found = modal && modal->inherits(className) && modal->isVisible();
        if (found || started->elapsed() > 5000) {
            // Stopped before the action runs, so that an action which spins the event loop cannot
            // be entered a second time by the next tick.
            timer->stop();
            timer->deleteLater();
            delete started;
            if (found)
                action(modal);
            else
                ADD_FAILURE() << className << " was not shown";
        }
    });
    timer->start(10);
}

void ClickWhenShown(const char* className, const char* button)
{
    WhenShown(className, [=](QWidget* dialog) {
        auto* push = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(push, nullptr) << button;
        push->click();
    });
}

} // namespace

TEST(NoticeBox, InformationReturnsOneForYesAndZeroForNoOrClose)
{
    ClickWhenShown("HVInformationDlg", "pushButtonYes");
    EXPECT_EQ(NoticeBox::information(nullptr, "Question", "Go on?"), 1);
    ClickWhenShown("HVInformationDlg", "pushButtonNo");
    EXPECT_EQ(NoticeBox::information(nullptr, "Question", "Go on?"), 0);
    WhenShown("HVInformationDlg", [](QWidget* dialog) { dialog->close(); });
    EXPECT_EQ(NoticeBox::information(nullptr, "Question", "Go on?"), 0);
}

TEST(NoticeBox, AboutShowsTheMessageAndClosesOnOk)
{
    QWidget parent;
    QString shown;
    // Capturing by reference works because the call below returns only after this action has
    // closed the dialog, while `shown` is still in scope.
    WhenShown("HVAboutDlg", [&](QWidget* dialog) {
        shown = dialog->findChild<QLabel*>("label")->text();
        dialog->findChild<QPushButton*>("pushButtonOK")->click();
    });
    NoticeBox::about(&parent, "Notice", "Disk space not enough.");
    EXPECT_EQ(shown, "Disk space not enough.");
    EXPECT_TRUE(parent.findChildren<QDialog*>().isEmpty()) << "the dialog is deleted after the call";

    ClickWhenShown("HVPhysicalInfoDlg", "pushButtonOK");
    NoticeBox::Memoryinfo(nullptr, "Memory", "8 GB free");
}

TEST(NoticeBox, ExtendAboutReturnsOneOnlyWhenDontShowAgainIsChecked)
{
    // The box is set explicitly in both rounds, so the result does not depend on its initial
    // state: unchecked gives 0, checked gives 1.
    for (bool checked : {false, true}) {
        WhenShown("ExtendAboutDialog", [=](QWidget* dialog) {
            auto* box = dialog->findChild<QCheckBox*>("checkBoxNotShow");
            EXPECT_EQ(box->text(), "Don't show again.");
            box->setChecked(checked);
            dialog->findChild<QPushButton*>("pushButtonOK")->click();
        });
        EXPECT_EQ(NoticeBox::ExtendAbout(nullptr, "Tip", "text"), checked ? 1 : 0);
    }
}

TEST(NoticeBox, MultiRoiShowsContinueAndFinishWhateverTheText)
{
    for (const char* text : {"", "some text"}) {
        WhenShown("HLMultiRoiDlg", [](QWidget* dialog) {
            EXPECT_EQ(dialog->findChildren<QPushButton*>().size(), 2);
            EXPECT_EQ(dialog->findChild<QPushButton*>("pushButtonContinue")->text(), "Continue");
            dialog->findChild<QPushButton*>("pushButtonFinish")->click();
        });
        EXPECT_EQ(NoticeBox::Multiroidlg(nullptr, text), 1);
    }
    ClickWhenShown("HLMultiRoiDlg", "pushButtonContinue");
    EXPECT_EQ(NoticeBox::Multiroidlg(nullptr, "x"), 0);
}

TEST(NoticeBox, FadeReturnsAtOnceAndFadesOverTheGivenSeconds)
{
    QWidget parent;
    QElapsedTimer timer;
    timer.start();
    NoticeBox::fade(&parent, "Saved", 2.0);
    // Well below the 2 seconds of the fade, so a call that waited for the animation would fail
    // here.
    EXPECT_LT(timer.elapsed(), 1000);
    auto* notice = parent.findChild<HVFadeDlg*>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->Animation()->duration(), 2000);
    EXPECT_EQ(notice->Animation()->startValue().toDouble(), 1.0);
    EXPECT_EQ(notice->Animation()->endValue().toDouble(), 0.0);

    NoticeBox::fade(nullptr, "no parent", 0.01); // deletes itself when done

    HVFadeDlg half("x", &parent, 0.5);
    EXPECT_EQ(half.Animation()->duration(), 500);
    // This notice is on the stack, so a close must not delete it.
    half.setAttribute(Qt::WA_DeleteOnClose, false);
}

TEST(NoticeBox, FadeClosesWhenTheOpacityReachesZero)
{
    // QPointer turns null when the notice is destroyed, which ends the loop below early; 5 seconds
    // is only the upper bound for a 0.05 second fade.
    QPointer<HVFadeDlg> notice = new HVFadeDlg("short", nullptr, 0.05);
    notice->show();
    QElapsedTimer timer;
    timer.start();
    while (notice && timer.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        // Qt's processEvents does not carry out deferred deletes when no event loop is running, as
        // here, so they are sent explicitly.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(notice.isNull()) << "the closed notice is deleted";
}
