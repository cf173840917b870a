// Message boxes are readable in the program's style sheets: each kind the
// program shows (its own question, notices and warnings, and the standard
// information, warning, question and critical boxes) is opened from where
// the program opens it (the title bar's close button, the menu bar, the
// window), drawn, and every text of a label and a button stands out from the
// background around it (contrast ratio of at least 4.5, as WCAG asks of
// text), and every button shows an edge against the box's background.
#include "MenuBar.h"
#include "ReadableText.h"
#include "NoticeBox.h"
#include "ShellTestSupport.h"
#include "TitleBarWindow.h"

#include <QAbstractButton>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

class MessageBoxContrast : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(window.Build(QRect(50, 50, 900, 500))); }

    // Opens a modal box with `open`, measures it while it is shown and closes it.
    void Check(const QString& what, const std::function<void()>& open)
    {
        QStringList found;
        auto seen = AnswerNextModal(0, [&found](QDialog* dialog) {
            WriteScreenshot(dialog, QStringLiteral("MessageBox-") + dialog->metaObject()->className());
            QTest::qWait(50);
            found = readable::Unreadable(dialog);
            dialog->done(0);
        });
        open();
        EXPECT_FALSE(seen->className.isEmpty()) << what.toStdString() << ": no box was shown";
        for (const QString& fault : found)
            faults << what + ": " + fault;
    }

    TitleBarWindow window;
    QStringList faults;
};

TEST_F(MessageBoxContrast, EveryKindOfMessageBoxIsReadableWhereverTheProgramOpensIt)
{
    QWidget* bar = window.titleBar;
    auto* menu = bar->findChild<MenuBar*>();
    ASSERT_TRUE(menu);
    // The close question, as the title bar's X asks it.
    Check("close question", [bar] { QTest::mouseClick(bar->findChild<QPushButton*>("app_close"), Qt::LeftButton); });
    // The program's own boxes, over the title bar, the menu bar and the window.
    for (QWidget* parent : {bar, static_cast<QWidget*>(menu), window.window.get()}) {
        const QString over = QString(" over ") + parent->metaObject()->className();
        Check("question" + over, [parent] { NoticeBox::information(parent, "Warning", "Are you sure?"); });
        Check("notice" + over, [parent] { NoticeBox::about(parent, "Notice", "The file was saved."); });
        Check("warning" + over, [parent] { NoticeBox::ExtendAbout(parent, "Warning", "The RAM is full."); });
        Check("memory" + over, [parent] { NoticeBox::Memoryinfo(parent, "Memory", "8 GB free"); });
        // The standard boxes.
        Check("information" + over, [parent] { QMessageBox::information(parent, "Information", "Done."); });
        Check("warning box" + over, [parent] { QMessageBox::warning(parent, "Warning", "Careful."); });
        Check("question box" + over, [parent] { QMessageBox::question(parent, "Question", "Go on?"); });
        Check("critical" + over, [parent] { QMessageBox::critical(parent, "Error", "It failed."); });
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " unreadable:\n" << faults.join("\n").toStdString();
}

// The fading notice is not modal: it is read while it is on screen.
TEST_F(MessageBoxContrast, TheFadingNoticeIsReadableOverTheTitleBar)
{
    NoticeBox::fade(window.titleBar, "Saved to the folder.", 5.0);
    QWidget* notice = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && QString(top->metaObject()->className()) == "HVFadeDlg")
            notice = top;
    ASSERT_TRUE(notice);
    const QImage image = notice->grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto* label = notice->findChild<QLabel*>();
    ASSERT_TRUE(label);
    const QRect area(label->mapTo(notice, QPoint(0, 0)), label->size());
    const QRgb background = readable::Dominant(image, area);
    EXPECT_GE(readable::StrongestContrast(image, area, background), 4.5);
    notice->close();
}

} // namespace
