// Message boxes are readable in the program's style sheets: each kind the
// program shows (its own question, notices and warnings, and the standard
// information, warning, question and critical boxes) is opened from where
// the program opens it (the title bar's close button, the menu bar, the
// window), drawn, and every text of a label and a button stands out from the
// background around it (contrast ratio of at least 4.5, as WCAG asks of
// text), and every button shows an edge against the box's background.
#include "MenuBar.h"
#include "NoticeBox.h"
#include "ShellTestSupport.h"
#include "TitleBarWindow.h"

#include <QAbstractButton>
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

// WCAG 2 relative luminance and contrast ratio.
double RelativeLuminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

double ContrastRatio(QRgb a, QRgb b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of `area` of `image` have.
QRgb Dominant(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return best;
}

// The strongest contrast of any pixel of `area` against `background`: the
// ink of a text (anti-aliased edges are lighter), the line of a frame.
double StrongestContrast(const QImage& image, const QRect& area, QRgb background)
{
    double strongest = 1.0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            strongest = std::max(strongest, ContrastRatio(image.pixel(x, y), background));
    return strongest;
}

// What is hard to read in the drawn `box`: each shown text of a label or
// button against the background around it, and each button's edge against
// the box's background.
QStringList Unreadable(QWidget* box)
{
    QStringList faults;
    QTest::qWait(50);
    const QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb boxBackground = Dominant(image, image.rect());
    int texts = 0;
    for (QWidget* widget : box->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        if (text.trimmed().isEmpty())
            continue;
        ++texts;
        const QRect area(widget->mapTo(box, QPoint(0, 0)), widget->size());
        const QRgb background = Dominant(image, area);
        const double text_contrast = StrongestContrast(image, area, background);
        if (text_contrast < 4.5)
            faults << QString("%1 '%2': text contrast %3 against rgb(%4, %5, %6)")
                          .arg(widget->objectName(), text)
                          .arg(text_contrast, 0, 'f', 2)
                          .arg(qRed(background))
                          .arg(qGreen(background))
                          .arg(qBlue(background));
        if (qobject_cast<QPushButton*>(widget)) {
            // The edge: the outermost two pixel rows and columns of the button.
            double edge = 1.0;
            for (const QRect& side : {QRect(area.left(), area.top(), area.width(), 2),
                                      QRect(area.left(), area.bottom() - 1, area.width(), 2),
                                      QRect(area.left(), area.top(), 2, area.height()),
                                      QRect(area.right() - 1, area.top(), 2, area.height())})
                edge = std::max(edge, StrongestContrast(image, side, boxBackground));
            if (edge < 1.3)
                faults << QString("%1 '%2': no edge against the box (contrast %3)")
                              .arg(widget->objectName(), text)
                              .arg(edge, 0, 'f', 2);
        }
    }
    if (texts < 2)
        faults << QString("only %1 text(s) found in %2").arg(texts).arg(box->metaObject()->className());
    return faults;
}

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
            found = Unreadable(dialog);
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
    const QRgb background = Dominant(image, area);
    EXPECT_GE(StrongestContrast(image, area, background), 4.5);
    notice->close();
}

} // namespace
