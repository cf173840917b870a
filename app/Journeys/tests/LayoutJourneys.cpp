// Layout journeys: the main window filling a full-HD screen and a small
// laptop screen, every page of the side panels and every bottom tab brought
// to the front in the camera view (the camera pages with a camera of every
// family) and in the image view, in every language the program ships (the
// language stored as the language dialog stores it, found at the program's
// start). A side page or a bottom tab scrolls vertically and never
// sideways; no control on it is squeezed below the size it needs, no text
// is cut off, no group box draws its title over its first row, no scroll
// box inside a page hides part of its content, no label shows its
// form's placeholder, and no dock covers another. Under Xvfb with VISTRAND_SCREENSHOT_DIR set every
// page is kept as a picture for a person to look at
// (layout-LANGUAGE-WxH-view-page.png, and -end.png scrolled to its end).
//
// Adding a journey: see AcquisitionJourneys.cpp.
#include "JourneyFixture.h"

#include "CameraUI.h"
#include "CameraUpdateThread.h"
#include "Coordinator.h"
#include "HLMainWindow.h"
#include "ImageUI.h"
#include "LanguageManager.h"
#include "ReadableText.h"
#include "ShellFrame.h"
#include "TextFit.h"
#include "spectrum/ImageSpectrumStackedWidget.h"
#include "spectrum/SpectrumDrawViewBase.h"
#include "spectrum/SpectrumView.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QDockWidget>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTranslator>

#include <QtTest/QTest>

#include <cstdio>
#include <functional>

namespace {

class LayoutJourneys : public Journey
{
protected:
    // What is wrong with the layout of the page `page` (a side panel's
    // scroll area or a bottom tab): a scroll area that scrolls sideways or
    // hides part of its content beyond its right edge, controls smaller
    // than their minimum size hint, texts cut off.
    static QStringList Faults(QWidget* page)
    {
        // Labels that follow the camera (a frame counter) change their text
        // with every frame: the layouts take each text before it is looked at.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QStringList faults;
        QList<QScrollArea*> areas = page->findChildren<QScrollArea*>();
        if (auto* area = qobject_cast<QScrollArea*>(page))
            areas.prepend(area);
        for (QScrollArea* area : areas) {
            if (!area->isVisible() || !area->widget())
                continue;
            const int needs = area->widget()->minimumSizeHint().width();
            const int has = area->viewport()->width();
            if (area->horizontalScrollBar()->isVisible() || area->widget()->width() > has)
                faults << QString("%1 scrolls sideways (content %4 px wide, needs %2 px, the page has %3 px)")
                              .arg(area->objectName())
                              .arg(needs)
                              .arg(has)
                              .arg(area->widget()->width()) +
                              Widest(area->widget(), has);
        }
        for (QWidget* control : page->findChildren<QWidget*>()) {
            if (!control->isVisible() || !IsControl(control))
                continue;
            // An explicit minimum (a fixed size) stands for the hint, as in
            // the layouts.
            QSize needed = control->minimumSizeHint();
            if (control->minimumWidth() > 0)
                needed.setWidth(control->minimumWidth());
            if (control->minimumHeight() > 0)
                needed.setHeight(control->minimumHeight());
            needed = needed.boundedTo(control->maximumSize());
            const QSize has = control->size();
            const QSizePolicy policy = control->sizePolicy();
            const bool narrow = needed.width() > has.width() + 1 && policy.horizontalPolicy() != QSizePolicy::Ignored;
            const bool low = needed.height() > has.height() + 1 && policy.verticalPolicy() != QSizePolicy::Ignored;
            if (narrow || low)
                faults << QString("%1 %2 squeezed to %3x%4, needs %5x%6")
                              .arg(control->metaObject()->className(), control->objectName())
                              .arg(has.width())
                              .arg(has.height())
                              .arg(needed.width())
                              .arg(needed.height());
        }
        // A form's placeholder left where a picture or a value belongs.
        for (QLabel* label : page->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == QLatin1String("TextLabel"))
                faults << QString("%1 shows the placeholder 'TextLabel'").arg(label->objectName());
        // The property browsers' values included: a value wider than its
        // column shows elided, with the whole value in its tool tip.
        faults << ClippedTexts(page);
        faults << TitlesOverRows(page);
        faults << HiddenInScrollBoxes(page);
        return faults;
    }

    // Group boxes whose title is drawn over one of their rows.
    static QStringList TitlesOverRows(QWidget* page)
    {
        QStringList faults;
        for (QGroupBox* box : page->findChildren<QGroupBox*>()) {
            if (!box->isVisible() || box->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.lineWidth = 1;
            option.textAlignment = box->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            if (box->isCheckable())
                option.subControls |= QStyle::SC_GroupBoxCheckBox;
            if (box->isFlat())
                option.features |= QStyleOptionFrame::Flat;
            const QRect title =
                box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            for (QWidget* row : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (row->isVisible() && title.intersects(row->geometry()))
                    faults << QString("the title '%1' of %2 is drawn over %3 %4")
                                  .arg(box->title(), box->objectName(), row->metaObject()->className(),
                                       row->objectName());
        }
        return faults;
    }

    // A scroll box inside a side page (the page itself scrolls) that shows
    // only part of its content: the rest is hidden in a box of its own.
    static QStringList HiddenInScrollBoxes(QWidget* page)
    {
        QStringList faults;
        if (!qobject_cast<QScrollArea*>(page))
            return faults;
        for (QScrollArea* inner : page->findChildren<QScrollArea*>()) {
            if (!inner->isVisible() || !inner->widget() || inner == page)
                continue;
            const int content = inner->widget()->height();
            const int shown = inner->viewport()->height();
            if (inner->verticalScrollBar()->maximum() > 0 || content > shown)
                faults << QString("the scroll box %1 in %2 shows %3 of %4 px of its content")
                              .arg(inner->objectName(), inner->parentWidget()->metaObject()->className())
                              .arg(shown)
                              .arg(content);
        }
        return faults;
    }

    // The panes under `content` that need more than `width`, with what of
    // them reaches beyond it.
    static QString Widest(QWidget* content, int width)
    {
        QString text;
        for (DockShell* pane : content->findChildren<DockShell*>()) {
            if (!pane->isVisible() || pane->minimumSizeHint().width() <= width)
                continue;
            text += QString("; %1 needs %2").arg(pane->metaObject()->className()).arg(pane->minimumSizeHint().width());
            for (QWidget* child : pane->findChildren<QWidget*>()) {
                const int right = child->mapTo(content, QPoint(child->width(), 0)).x();
                if (child->isVisible() && right > width && !child->findChild<QWidget*>())
                    text += QString(" [%1 %2 ends at %3]").arg(child->metaObject()->className(), child->objectName()).arg(right);
            }
        }
        return text;
    }

    // The docks of `window` and its centre that cover one another or reach
    // beyond the window.
    static QStringList DocksOverlapping(QMainWindow* window)
    {
        QList<QWidget*> parts{window->centralWidget()};
        for (QDockWidget* dock : window->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (dock->isVisible())
                parts << dock;
        QStringList faults;
        for (int a = 0; a < parts.size(); ++a) {
            if (!window->rect().contains(parts.at(a)->geometry()))
                faults << QString("the %1 %2 reaches beyond the window %3")
                              .arg(PartName(window, parts.at(a)), Describe(parts.at(a)->geometry()),
                                   Describe(window->rect()));
            for (int b = a + 1; b < parts.size(); ++b)
                if (parts.at(a)->geometry().intersects(parts.at(b)->geometry()))
                    faults << QString("the %1 %2 and the %3 %4 cover each other")
                                  .arg(PartName(window, parts.at(a)), Describe(parts.at(a)->geometry()),
                                       PartName(window, parts.at(b)), Describe(parts.at(b)->geometry()));
        }
        return faults;
    }

    // What hides `part` of `control` (its whole rectangle when null; `name`
    // in the faults, else the control's), once scrolled into sight: the
    // bounds of its dock and the scroll areas around it, another dock or the
    // centre of `window` lying over it.
    QStringList OutOfSight(QMainWindow* window, QWidget* control, QRect part = QRect(),
                           QString name = QString())
    {
        if (!control)
            return {"a control is missing"};
        if (part.isNull())
            part = control->rect();
        if (name.isEmpty())
            name = control->objectName();
        ScrollIntoSight(control);
        QTest::qWait(50);
        QStringList faults;
        const QRect seen = control->visibleRegion().boundingRect() & part;
        if (seen != part)
            faults << QString("%1 shows %2 of %3").arg(name, Describe(seen), Describe(part));
        QWidget* own = control;
        while (own && own->parentWidget() != window)
            own = own->parentWidget();
        const QRect placed(control->mapTo(window, part.topLeft()), part.size());
        QList<QWidget*> others{window->centralWidget()};
        for (QDockWidget* dock : window->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (dock->isVisible())
                others << dock;
        for (QWidget* other : others)
            if (other != own && other->geometry().intersects(placed))
                faults << QString("%1 %2 lies under the %3 %4")
                              .arg(name, Describe(placed), PartName(window, other),
                                   Describe(other->geometry()));
        return faults;
    }

    static QString PartName(QMainWindow* window, QWidget* part)
    {
        if (part == window->centralWidget())
            return "centre";
        switch (window->dockWidgetArea(static_cast<QDockWidget*>(part))) {
        case Qt::LeftDockWidgetArea:
            return "left dock";
        case Qt::RightDockWidgetArea:
            return "right dock";
        case Qt::BottomDockWidgetArea:
            return "bottom dock";
        default:
            return "top dock";
        }
    }

    static QString Describe(QRect rect)
    {
        return QString("%1x%2 at %3,%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
    }

    // The widgets a user reads or works: buttons, fields, lists of choices,
    // sliders.
    static bool IsControl(const QWidget* widget)
    {
        return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
               qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QSlider*>(widget) ||
               (qobject_cast<const QLineEdit*>(widget) && !qobject_cast<const QComboBox*>(widget->parentWidget()) &&
                !qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()));
    }

    // Brings every page of `tabs` to the front by clicking its tab and adds
    // each page's faults to `faults`, as "SIZE VIEW/PAGE: fault".
    void CheckPages(QTabWidget* tabs, const QString& where, QStringList& faults)
    {
        ASSERT_TRUE(tabs);
        ASSERT_TRUE(tabs->isVisible()) << where;
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i))
                continue;
            const QString title = tabs->tabText(i);
            QTabBar* bar = tabs->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
            EXPECT_EQ(i, tabs->currentIndex()) << where << "/" << title;
            QTest::qWait(100);
            // A page fits its panes to its width once they are laid out;
            // on a loaded machine that may take a moment longer.
            if (auto* area = qobject_cast<QScrollArea*>(tabs->currentWidget()))
                QTest::qWaitFor([area] { return !area->widget() || area->widget()->width() <= area->viewport()->width(); },
                                2000);
            const QString page = where + "/" + title;
            for (const QString& fault : Faults(tabs->currentWidget()))
                faults << page + ": " + fault;
            // The tab's number keeps the pages of a language written in
            // other letters apart.
            QString file = QString("%1-%2-%3-%4").arg(language, where).arg(i).arg(title);
            file = "layout-" + file.replace(QRegularExpression("[^A-Za-z0-9x-]+"), "-");
            Screenshot(file);
            // A page taller than its panel is looked at down to its end too.
            if (auto* area = qobject_cast<QScrollArea*>(tabs->currentWidget()))
                if (area->verticalScrollBar()->maximum() > 0) {
                    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
                    Screenshot(file + "-end");
                    area->verticalScrollBar()->setValue(0);
                }
        }
        for (const QString& clipped : ClippedTexts(tabs->tabBar()))
            faults << where + " tabs: " + clipped;
    }

    // The panels whose pages a check brings to the front.
    enum Panels
    {
        SidePanel = 1,     // the camera's or the still's pages
        AnalysisPanel = 2, // the right dock
        BottomPanel = 4,
        AllPanels = SidePanel | AnalysisPanel | BottomPanel
    };

    // The pages of `panels` of the view shown (`view`: "camera..." for the
    // camera view, else the image view) on a screen of `size`, and the docks
    // around the view.
    bool CheckAtScreenSize(QSize size, const QString& view, QStringList& faults, int panels = AllPanels)
    {
        // On a display the window cannot be smaller than the program allows
        // for its screen: a size is looked at on a screen of that size
        // (xvfb-run -s "-screen 0 1366x768x24"), every size offscreen.
        QScreen* screen = QGuiApplication::primaryScreen();
        if (QGuiApplication::platformName() != QLatin1String("offscreen") && screen && screen->size() != size) {
            std::printf("layout at %dx%d left out: the screen is %dx%d\n", size.width(), size.height(),
                        screen->size().width(), screen->size().height());
            return false;
        }
        ShowAtScreenSize(size);
        const QString at = QString("%1x%2 %3").arg(size.width()).arg(size.height()).arg(view);
        ShellFrame* shell = ShellFrame::GetInstance();
        QTabWidget* right = shell->GetRightTabWidget();
        if (!right->isVisible())
            Click(Find<QAbstractButton>("analysisPushButton"));
        if (panels & SidePanel)
            CheckPages(view.startsWith("camera") ? shell->GetCameraUI()->GetCameraTabWidget()
                                        : shell->GetImageUI()->GetImageTabWidget(),
                       at, faults);
        if (panels & AnalysisPanel)
            CheckPages(right, at + " analysis", faults);
        if (panels & BottomPanel)
            CheckPages(shell->GetBottomTabWidget(), at + " bottom", faults);
        // With the right dock open, no dock covers another.
        QTest::qWait(50);
        for (const QString& fault : DocksOverlapping(Window()->GetMainWindow()))
            faults << at + ": " + fault;
        return true;
    }

    // The language the program starts in: stored as the language dialog
    // stores it (LanguageManager, language.ini) before the start.
    static void StoreLanguage(QLocale::Country country)
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QDir().mkpath(folder);
        QSettings settings(folder + "/language.ini", QSettings::IniFormat);
        settings.setValue("currentLanguage", int(country));
        settings.sync();
        ASSERT_EQ(QSettings::NoError, settings.status());
    }

    // English on `page` in another language: a text of several words
    // (label, button, group title) that the language's catalogue leaves as
    // it is, and any shown text or list entry that the catalogue translates
    // but the page shows untranslated ("WHERE: name 'text' ..."); a text
    // with a number in it ("Counter : 28") is looked up as the catalogue's
    // text with %1 in the number's place.
    QStringList LeftInEnglish(QWidget* page, const QString& where) const
    {
        QStringList faults;
        if (language == "English" || !page)
            return faults;
        QTranslator catalogue;
        if (!catalogue.load(":/translation/Vistrand_" + language + ".qm"))
            return {"no catalogue for " + language};
        const QRegularExpression words("^[A-Za-z]+( [A-Za-z]+)+\\s*:?$");
        const QRegularExpression latin("^[A-Za-z][A-Za-z ]*\\s*:?( %1)?$");
        const QRegularExpression number("\\d+(\\.\\d+)?");
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            QStringList texts;
            if (auto* label = qobject_cast<QLabel*>(widget))
                texts << label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                texts << button->text();
            else if (auto* box = qobject_cast<QGroupBox*>(widget))
                texts << box->title();
            else if (auto* list = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < list->count(); ++i)
                    texts << list->itemText(i);
            // The context of a form's text is its pane's class; the panes'
            // titles and the managers' lists are QObject's.
            QStringList contexts;
            for (QObject* up = widget; up; up = up->parent())
                contexts << up->metaObject()->className();
            contexts << "QObject";
            for (const QString& shown : texts) {
                QString text = shown;
                if (shown.count(number) == 1)
                    text.replace(number, QStringLiteral("%1"));
                if (!latin.match(text).hasMatch())
                    continue;
                for (const QString& context : contexts) {
                    const QString translated =
                        catalogue.translate(context.toUtf8().constData(), text.toUtf8().constData());
                    if (translated.isEmpty())
                        continue;
                    if (translated != text)
                        faults << QString("%1: %2 shows '%3' untranslated ('%4')")
                                      .arg(where, widget->objectName(), text, translated);
                    else if (words.match(text).hasMatch())
                        faults << QString("%1: %2 '%3' is left in English").arg(where, widget->objectName(), text);
                    break;
                }
            }
        }
        return faults;
    }

    QString language = "English";
};

} // namespace

struct LayoutLanguage
{
    QLocale::Country country;
    const char* name; // the catalogue's suffix
};

std::ostream& operator<<(std::ostream& out, const LayoutLanguage& language) { return out << language.name; }

class LayoutInLanguage : public LayoutJourneys, public ::testing::WithParamInterface<LayoutLanguage>
{
protected:
    // The program started with `models` in the row's language, chosen in an
    // earlier start; the title bar's camera list holds every one of them.
    void StartWithCameras(const QStringList& models)
    {
        language = QString::fromLatin1(GetParam().name);
        StoreLanguage(GetParam().country);
        StartProgram(models.join(',').toLatin1());
        cameras = Find<QComboBox>("comboBoxCameraList");
        ASSERT_TRUE(cameras);
        ASSERT_EQ(models.size(), cameras->count()) << "not every camera was opened";
    }

    // Camera `index` chosen from the camera list. It is open once the camera
    // thread has done and its frames come.
    void ChooseCamera(int index)
    {
        const QString camera = cameras->itemText(index);
        if (cameras->currentIndex() != index)
            Choose(cameras, camera);
        auto* thread = static_cast<CameraUpdateThread*>(Coordinator::GetInstance()->GetCameraUpdateThread());
        ASSERT_SOON(cameras->currentText() == camera && !thread->isRunning() && !thread->IsPending() &&
                        Window()->isEnabled(),
                    60000)
            << "the camera list shows " << cameras->currentText();
        WaitForLiveImages(2);
    }

    // The program started with `models`, each camera chosen in turn and
    // `visit` called with its index and model once it is open.
    void ForEachCamera(const QStringList& models, const std::function<void(int, const QString&)>& visit)
    {
        ASSERT_NO_FATAL_FAILURE(StartWithCameras(models));
        for (int i = 0; i < cameras->count(); ++i) {
            const QString model = models.at(i).section(':', 0, 0);
            SCOPED_TRACE(model.toStdString());
            ASSERT_NO_FATAL_FAILURE(ChooseCamera(i));
            ASSERT_NO_FATAL_FAILURE(visit(i, model));
        }
    }

    QComboBox* cameras = nullptr;
};

// The pages in the language a user chose in an earlier start: at 1920x1080
// and 1366x768 (offscreen; under Xvfb the screen's size), with the live
// camera, with a still opened, and (the analysis pages) with counting
// started on the still. The still's histogram and statistics on the
// Adjustment page are usable: every statistics row is in sight at once.
TEST_P(LayoutInLanguage, SidePagesScrollOnlyVerticallyAndSqueezeNothingOnAFullHdAndALaptopScreen)
{
    language = QString::fromLatin1(GetParam().name);
    StoreLanguage(GetParam().country);
    const QString folder = QDir::homePath() + "/Stills";
    QDir().mkpath(folder);
    QImage picture(320, 240, QImage::Format_Grayscale8);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.bits()[y * picture.bytesPerLine() + x] = uchar(x ^ y);
    const QString still = folder + "/still.png";
    ASSERT_TRUE(picture.save(still));
    StartProgram("orvek880:640x480");
    EXPECT_EQ(language != "English", LanguageManager::GetInstance()->IsTranslationLoaded());
    QStringList faults;
    CheckAtScreenSize(QSize(1920, 1080), "camera", faults);
    CheckAtScreenSize(QSize(1366, 768), "camera", faults);
    QTabWidget* cameraPages = ShellFrame::GetInstance()->GetCameraUI()->GetCameraTabWidget();
    for (int i = 0; i < cameraPages->count(); ++i) {
        ClickTab(cameraPages, cameraPages->tabText(i));
        faults << LeftInEnglish(cameraPages->currentWidget(), "camera/" + cameraPages->tabText(i));
    }
    // The file view is the bottom panel's first tab.
    ClickTab(ShellFrame::GetInstance()->GetBottomTabWidget(), ShellFrame::GetInstance()->GetBottomTabWidget()->tabText(0));
    OpenStill(still, picture.size());
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        if (!CheckAtScreenSize(size, "image", faults))
            continue;
        // The statistics of the still, all rows in sight together once the
        // page is scrolled to them.
        QTabWidget* pages = ShellFrame::GetInstance()->GetImageUI()->GetImageTabWidget();
        ClickTab(pages, pages->tabText(0));
        auto* counts = Find<QLabel>("labelCounts");
        auto* page = qobject_cast<QScrollArea*>(pages->currentWidget());
        ASSERT_TRUE(page && counts);
        QWidget* statistics = counts->parentWidget();
        page->ensureWidgetVisible(statistics, 0, 0);
        QTest::qWait(50);
        for (const char* name : {"labelCounts", "labelMininum", "labelMaxinum", "labelMean", "labelStdDev"}) {
            auto* value = Find<QLabel>(name);
            ASSERT_TRUE(value);
            const QRect seen = value->visibleRegion().boundingRect();
            EXPECT_GE(seen.height(), value->fontMetrics().height())
                << size.width() << "x" << size.height() << ": the statistics row " << name << " is out of sight ("
                << seen.height() << " px of it shown)";
            EXPECT_FALSE(value->text().isEmpty()) << name;
        }
    }
    // Counting on the still: the counting view is a view of its own, with
    // the measurement tools of its own; the analysis pages serve it.
    QTabWidget* stillPages = ShellFrame::GetInstance()->GetImageUI()->GetImageTabWidget();
    for (int i = 0; i < stillPages->count(); ++i)
        if (stillPages->widget(i)->findChild<QAbstractButton*>("pushButtonStartCounting"))
            ClickTab(stillPages, stillPages->tabText(i));
    Click(Find<QAbstractButton>("pushButtonStartCounting"));
    ASSERT_SOON(CompareView() && CompareView()->isVisible(), 20000) << "the counting view did not open";
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)})
        CheckAtScreenSize(size, "counting", faults, AnalysisPanel);

    // The title bar's X asks first: a question the user can read, in the
    // program's style; No keeps the window open.
    auto unreadable = std::make_shared<QStringList>();
    auto asked = AnswerNextDialog([this, unreadable](QDialog* box) {
        QTest::qWait(50);
        *unreadable = readable::Unreadable(box);
        if (!qEnvironmentVariableIsEmpty("VISTRAND_SCREENSHOT_DIR"))
            box->grab().save(qEnvironmentVariable("VISTRAND_SCREENSHOT_DIR") + "/layout-" + language + "-close-question.png");
    });
    Click(Find<QAbstractButton>("app_close"));
    ASSERT_SOON(!asked->isEmpty(), 10000) << "the close button asked nothing";
    for (const QString& fault : *unreadable)
        faults << "close question: " + fault;
    EXPECT_TRUE(Window()->isVisible()) << "No closed the window";

    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << language << ": " << faults.size() << " layout fault(s):\n" << faults.join("\n");
}

// The right dock in the physics area (chosen in the Config dialog) with a
// spectrum file of another program opened from the file view, in the
// language a user chose in an earlier start: at 1920x1080 and 1366x768
// every page of the right dock, the Spectrum page with the spectrometer's
// panes first, scrolls only vertically, squeezes nothing and cuts no text,
// and every tab title fits its tab. The Spectrum page speaks the language:
// no phrase on it is left in English where the catalogue has it.
TEST_P(LayoutInLanguage, TheRightDockWithASpectrumOpenedFitsAFullHdAndALaptopScreen)
{
    language = QString::fromLatin1(GetParam().name);
    StoreLanguage(GetParam().country);
    const QString folder = QDir::homePath() + "/Spectra";
    QDir().mkpath(folder);
    const QString spe = folder + "/spectrum.spe";
    ASSERT_GT(WriteSpeFile(spe, SpeSpectrum()), 0);
    StartProgram("spectra2048:1024x256");
    ChooseUseArea("radioButtonPhysics");
    ShellFrame* shell = ShellFrame::GetInstance();
    QTabWidget* right = shell->GetRightTabWidget();
    ASSERT_SOON(right->count() == 4, 10000) << "the physics area brought no Spectrum tab";
    // The file view is the bottom panel's first tab.
    ClickTab(shell->GetBottomTabWidget(), shell->GetBottomTabWidget()->tabText(0));
    OpenFromFileView(spe);
    SpectrumDrawViewBase* shown = shell->GetImageUI()->GetSpectrumStackedWidget()->GetSpectrumView()->GetDrawView();
    ASSERT_SOON(shown->isVisible() && shown->GetImageSize() == QSize(800, 1), 30000)
        << "the spectral image view shows " << shown->GetImageSize().width() << "x" << shown->GetImageSize().height();

    QStringList faults;
    for (const QSize size : {QSize(1920, 1080), QSize(1366, 768)})
        CheckAtScreenSize(size, "spectrum", faults, AnalysisPanel);

    // Texts of several words that the language's catalogue leaves as they
    // are: English on a page of another language.
    ClickTab(right, right->tabText(0));
    faults << LeftInEnglish(right->currentWidget(), "Spectrum");
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << language << ": " << faults.size() << " layout fault(s):\n" << faults.join("\n");
}

// The right dock in the physics area (chosen in the Config dialog) while the
// live view shows the spectrograph camera, in the language a user chose in
// an earlier start: at 1920x1080 and 1366x768 every page of the right dock
// (the Spectrum page with the spectrometer's panes of the live camera
// first), of the camera panel and of the bottom panel scrolls only
// vertically, squeezes nothing and cuts no text, and every tab title fits
// its tab. The Spectrum page and the camera pages speak the language.
TEST_P(LayoutInLanguage, TheRightDockOfTheLiveSpectrographFitsAFullHdAndALaptopScreen)
{
    language = QString::fromLatin1(GetParam().name);
    StoreLanguage(GetParam().country);
    StartProgram("spectra2048:1024x256");
    ChooseUseArea("radioButtonPhysics");
    ShellFrame* shell = ShellFrame::GetInstance();
    QTabWidget* right = shell->GetRightTabWidget();
    ASSERT_SOON(right->count() == 4, 10000) << "the physics area brought no Spectrum tab";

    QStringList faults;
    for (const QSize size : {QSize(1920, 1080), QSize(1366, 768)})
        CheckAtScreenSize(size, "camera-spectrograph", faults);
    ClickTab(right, right->tabText(0));
    faults << LeftInEnglish(right->currentWidget(), "Spectrum");
    // The camera pages of the spectrograph speak the language too.
    QTabWidget* camera = shell->GetCameraUI()->GetCameraTabWidget();
    for (int i = 0; i < camera->count(); ++i) {
        ClickTab(camera, camera->tabText(i));
        faults << LeftInEnglish(camera->currentWidget(), "camera/" + camera->tabText(i));
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << language << ": " << faults.size() << " layout fault(s):\n" << faults.join("\n");
}

// The Adjustment page with the live dark-field correction on, in the
// language a user chose in an earlier start: on the monochrome camera the
// correction is taken by its wizard ("Correct", "Next", "OK"), on the colour
// camera that has it ticked by hand. The correction's frame count, Import
// and Export show, and at 1920x1080 and 1366x768 every camera page still
// scrolls only vertically, squeezes nothing and cuts no text; the
// defect-correction and 3D-noise values and Export are in sight in the
// page's whole width.
TEST_P(LayoutInLanguage, TheAdjustmentPageWithDarkFieldCorrectionOnScrollsOnlyVertically)
{
    QStringList faults;
    ForEachCamera({"orvek880:640x480", "orvek520dcx100:640x480"}, [&](int i, const QString& model) {
        QTabWidget* pages = ShellFrame::GetInstance()->GetCameraUI()->GetCameraTabWidget();
        // The page of the pre-processing pane (its title is the language's).
        for (int page = 0; page < pages->count(); ++page)
            if (pages->widget(page)->findChild<QCheckBox*>("checkBoxDarkfieldCorrect"))
                ClickTab(pages, pages->tabText(page));
        auto* dark = Find<QCheckBox>("checkBoxDarkfieldCorrect");
        ASSERT_TRUE(dark);
        if (i == 0) {
            auto wizard = AnswerNextDialog([this](QDialog* dialog) {
                auto* next = dialog->findChild<QPushButton*>("pushButtonNext");
                ASSERT_TRUE(next);
                Click(next);
                auto* progress = dialog->findChild<QProgressBar*>("pgbCorrect");
                ASSERT_TRUE(progress);
                ASSERT_SOON(next->isEnabled() && progress->isHidden(), 60000) << "the dark frames were not taken";
                Click(next);
                EXPECT_SOON(!dialog->isVisible(), 30000) << "the wizard ends with OK";
            });
            Click(Find<QPushButton>("pushButtonDarkfieldCorrect"));
            ASSERT_FALSE(wizard->isEmpty()) << "the dark-field wizard opened";
        }
        SetTicked(dark, true);
        for (const char* name : {"spinBoxDarkfieldCorrectFrameNumber", "pushButtonImport", "pushButtonExport"})
            ASSERT_SOON(Find<QWidget>(name) && Find<QWidget>(name)->isVisible(), 10000) << name;
        for (const QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
            if (!CheckAtScreenSize(size, "camera-" + model + "-dark", faults, SidePanel))
                continue;
            // The camera's values at the right end of their rows are in
            // sight: the page shows its whole width.
            for (int page = 0; page < pages->count(); ++page)
                if (pages->widget(page)->findChild<QCheckBox*>("checkBoxDarkfieldCorrect"))
                    ClickTab(pages, pages->tabText(page));
            for (const char* name : {"labelDPC", "labelNoise3D", "pushButtonExport"}) {
                QWidget* value = nullptr;
                for (QWidget* found : pages->currentWidget()->findChildren<QWidget*>(name))
                    if (found->isVisible())
                        value = found;
                if (!value)
                    continue; // a camera without that setting
                // Scrolled down to the value, as far left as the page goes.
                auto* area = qobject_cast<QScrollArea*>(pages->currentWidget());
                ASSERT_TRUE(area);
                area->verticalScrollBar()->setValue(value->mapTo(area->widget(), QPoint()).y());
                area->horizontalScrollBar()->setValue(0);
                QTest::qWait(50);
                const QRect seen = value->visibleRegion().boundingRect();
                if (seen.width() < value->width())
                    faults << QString("%1x%2 %3: %4 shows %5 of its %6 px width")
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(model, name)
                                  .arg(seen.width())
                                  .arg(value->width());
            }
        }
    });
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << language << ": " << faults.size() << " layout fault(s):\n" << faults.join("\n");
}

// The tables a user brings into the bottom dock with "Data Table" (the
// calibration's "Calibration Table", the measuring tool's "Measure Data",
// and on a still the counting tables of manual and automatic counting),
// each bottom tab shown in turn with the right dock open, in the language a
// user chose in an earlier start: at 1920x1080 and 1366x768 no dock covers
// another or the view, the right dock's calibration labels, Measure
// Layer's "New" and its "Current" column are in full sight, and every
// bottom tab squeezes nothing and cuts no text (a table too wide scrolls
// inside its dock).
TEST_P(LayoutInLanguage, TheBottomTabsShownBesideTheRightDockCoverNoOtherDock)
{
    language = QString::fromLatin1(GetParam().name);
    StoreLanguage(GetParam().country);
    const QString still = QDir::homePath() + "/Stills/still.png";
    QDir().mkpath(QFileInfo(still).path());
    QImage picture(320, 240, QImage::Format_Grayscale8);
    picture.fill(40);
    ASSERT_TRUE(picture.save(still));
    StartProgram("orvek880:640x480");
    ShellFrame* shell = ShellFrame::GetInstance();
    HLMainWindow* window = Window()->GetMainWindow();
    ASSERT_TRUE(window);
    QTabWidget* right = shell->GetRightTabWidget();
    if (!right->isVisible())
        Click(Find<QAbstractButton>("analysisPushButton"));
    DockShell* calibration = Pane("Calibration");
    DockShell* layers = Pane("Measure Layer");
    ASSERT_TRUE(calibration && layers);
    for (int page = 0; page < right->count(); ++page)
        if (right->widget(page)->isAncestorOf(calibration))
            ClickTab(right, right->tabText(page));
    for (const char* pane : {"Calibration", "Measure Tool"})
        SetTicked(Find<QCheckBox>("checkBoxDataTable", Pane(pane)), true);
    QTabWidget* bottom = shell->GetBottomTabWidget();
    const auto shown = [bottom] {
        QStringList names;
        for (int i = 0; i < bottom->count(); ++i)
            names << bottom->tabBar()->tabData(i).toString();
        return names;
    };
    ASSERT_TRUE(shown().contains("Calibration Table") && shown().contains("Measure Data")) << shown();

    QStringList faults;
    // Every bottom tab of the view shown, at both sizes.
    const auto check = [&](const QString& view) {
        for (const QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
            if (!CheckAtScreenSize(size, view, faults, BottomPanel))
                continue;
            for (int i = 0; i < bottom->count(); ++i) {
                ClickTab(bottom, bottom->tabText(i));
                QTest::qWait(100);
                QStringList found = DocksOverlapping(window);
                for (const char* name : {"label_4", "label_3"})
                    found << OutOfSight(window, Find<QWidget>(name, calibration));
                found << OutOfSight(window, Find<QWidget>("pushButtonNew", layers));
                auto* list = layers->findChild<QTableWidget*>("tableWidget");
                ASSERT_TRUE(list);
                QHeaderView* header = list->horizontalHeader();
                found << OutOfSight(window, header->viewport(),
                                    QRect(header->sectionViewportPosition(0), 0, header->sectionSize(0),
                                          header->viewport()->height()),
                                    "the layers' column '" + list->horizontalHeaderItem(0)->text() + "'");
                for (const QString& fault : found)
                    faults << QString("%1x%2 %3 bottom/%4: ")
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg(view, bottom->tabText(i)) +
                                  fault;
            }
        }
    };
    check("camera-tables");

    // On a still, the counting tables join them.
    ClickTab(bottom, bottom->tabText(0));
    OpenStill(still, picture.size());
    QTabWidget* stillPages = shell->GetImageUI()->GetImageTabWidget();
    for (const char* pane : {"Manual Class Counting", "Console"}) {
        for (int page = 0; page < stillPages->count(); ++page)
            if (stillPages->widget(page)->isAncestorOf(Pane(pane)))
                ClickTab(stillPages, stillPages->tabText(page));
        SetTicked(Find<QCheckBox>("checkBoxDataTable", Pane(pane)), true);
    }
    for (const char* name : {"Class Counting", "Automatic Counting Table", "Automatic Counting Statistics"})
        EXPECT_TRUE(shown().contains(name)) << name << " is not shown: " << shown();
    check("image-tables");

    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << language << ": " << faults.size() << " layout fault(s):\n"
                                  << faults.join("\n");
}

// One simulated camera of each family the program drives, monochrome and
// colour where the family has both, each opening the camera class of its
// family (and so its own set of panes): USB cameras driven through numbered
// settings, USB cameras driven through GenICam features, CameraLink, GigE
// Vision, CoaXPress area and line scan, and the network stream.
const char* const kCameraFamilies[] = {
    "orvek880:320x240",       // USB, monochrome, cooled scientific
    "orvek520bsiv3:320x240",  // USB, monochrome, rolling-scan readout
    "pemba14:320x240",        // USB, monochrome, shutter, DSNU and six fan gears
    "spectra2048:512x128",    // USB, monochrome, spectrograph
    "vantor8:320x240",        // USB, colour
    "vantoraf12:320x240",     // USB, colour, motorised focus, window heating
    "orvek520dcx100:320x240", // USB, colour scientific, black balance
    "mq3:320x240",            // USB, colour, the MQ series
    "talsi4518um:320x240",    // USB through GenICam, monochrome
    "vantor23v2:320x240",     // USB through GenICam, colour
    "pw7362mcl:320x240",      // CameraLink, monochrome
    "ze990gige:320x256",      // GigE Vision, monochrome
    "talsi4518c:320x240",     // GigE Vision, colour
    "pemba7302:320x240",      // CoaXPress area scan behind a frame grabber
    "orvek5ktdi:512x256",     // CoaXPress TDI line scan
    "brisel5krtsp:320x240",   // network stream (RTSP), colour
};

// The camera pages of every camera family in every language: a suite of
// its own, so that ctest runs its groups beside those of the other pages.
class CameraPagesInLanguage : public LayoutInLanguage
{
};

// The camera panel of every camera family (above), each chosen in turn from
// the title bar's camera list, in the language a user chose in an earlier
// start: at 1920x1080 and 1366x768 every camera page scrolls only
// vertically, squeezes nothing and cuts no text, and speaks the language.
TEST_P(CameraPagesInLanguage, TheCameraPagesOfEveryCameraFamilyFitAFullHdAndALaptopScreen)
{
    QStringList models;
    for (const char* model : kCameraFamilies)
        models << QString::fromLatin1(model);
    QStringList faults;
    ForEachCamera(models, [&](int, const QString& model) {
        for (const QSize size : {QSize(1920, 1080), QSize(1366, 768)})
            CheckAtScreenSize(size, "camera-" + model, faults, SidePanel);
        QTabWidget* pages = ShellFrame::GetInstance()->GetCameraUI()->GetCameraTabWidget();
        for (int page = 0; page < pages->count(); ++page) {
            ClickTab(pages, pages->tabText(page));
            faults << LeftInEnglish(pages->currentWidget(), model + " camera/" + pages->tabText(page));
        }
    });
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << language << ": " << faults.size() << " layout fault(s):\n" << faults.join("\n");
}

// Three languages a group: ctest runs each group as a test of its own (the
// journeys of a group run one after the other).
const LayoutLanguage kLayoutLanguagesLatin[] = {
    {QLocale::UnitedStates, "English"}, {QLocale::Germany, "Germany"}, {QLocale::France, "France"}};
const LayoutLanguage kLayoutLanguagesRomance[] = {
    {QLocale::Italy, "Italy"}, {QLocale::Spain, "Spain"}, {QLocale::Portugal, "Portugal"}};
const LayoutLanguage kLayoutLanguagesSlavic[] = {{QLocale::Poland, "Poland"}, {QLocale::RussianFederation, "Russia"}};
const LayoutLanguage kLayoutLanguagesAsian[] = {{QLocale::China, "zh_CN"}, {QLocale::Taiwan, "zh_TW"},
                                                {QLocale::SouthKorea, "Korea"}, {QLocale::Japan, "Japan"}};

std::string LayoutLanguageName(const ::testing::TestParamInfo<LayoutLanguage>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Latin, LayoutInLanguage, ::testing::ValuesIn(kLayoutLanguagesLatin), LayoutLanguageName);
INSTANTIATE_TEST_SUITE_P(Romance, LayoutInLanguage, ::testing::ValuesIn(kLayoutLanguagesRomance), LayoutLanguageName);
INSTANTIATE_TEST_SUITE_P(Slavic, LayoutInLanguage, ::testing::ValuesIn(kLayoutLanguagesSlavic), LayoutLanguageName);
INSTANTIATE_TEST_SUITE_P(Asian, LayoutInLanguage, ::testing::ValuesIn(kLayoutLanguagesAsian), LayoutLanguageName);
INSTANTIATE_TEST_SUITE_P(Latin, CameraPagesInLanguage, ::testing::ValuesIn(kLayoutLanguagesLatin), LayoutLanguageName);
INSTANTIATE_TEST_SUITE_P(Romance, CameraPagesInLanguage, ::testing::ValuesIn(kLayoutLanguagesRomance),
                         LayoutLanguageName);
INSTANTIATE_TEST_SUITE_P(Slavic, CameraPagesInLanguage, ::testing::ValuesIn(kLayoutLanguagesSlavic),
                         LayoutLanguageName);
INSTANTIATE_TEST_SUITE_P(Asian, CameraPagesInLanguage, ::testing::ValuesIn(kLayoutLanguagesAsian), LayoutLanguageName);

// The live histogram is a bottom tab of the camera view. On a laptop screen
// it gets about 590 px, less than its three columns and the row of level
// controls need side by side; the level row goes under the columns and the
// chart gives way. The pane's texts are put into each of the program's
// languages in turn (the labels, buttons, check boxes and list entries
// show what that language's catalogue says), and the tab fits in each.
TEST_F(LayoutJourneys, TheLiveHistogramTabFitsALaptopScreenInEveryLanguage)
{
    const QSize laptop(1366, 768);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (QGuiApplication::platformName() != QLatin1String("offscreen") && screen && screen->size() != laptop)
        GTEST_SKIP() << "the screen is not 1366x768";
    StartProgram("orvek880:640x480");
    ShowAtScreenSize(laptop);
    // With the analysis panel open, as the bottom panel is narrowest.
    if (!ShellFrame::GetInstance()->GetRightTabWidget()->isVisible())
        Click(Find<QAbstractButton>("analysisPushButton"));
    ShowBottomTab("Histogram(Live)");
    QTabWidget* bottom = ShellFrame::GetInstance()->GetBottomTabWidget();
    QWidget* page = bottom->currentWidget();
    ASSERT_TRUE(page);
    ASSERT_TRUE(Find<QWidget>("spinBoxMax", page));
    QTest::qWait(100);
    EXPECT_LT(page->width(), 620) << "the analysis panel leaves the bottom panel more room than on a laptop";

    // The English texts of the pane, as the program shows them.
    QList<QPair<QWidget*, QString>> texts;
    QList<QPair<QComboBox*, QStringList>> entries;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty())
            texts.append({label, label->text()});
        else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty())
            texts.append({button, button->text()});
        else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            entries.append({box, items});
        }
    }
    ASSERT_FALSE(texts.isEmpty());
    const auto show = [&](const std::function<QString(const QString&)>& translate) {
        for (const auto& text : texts) {
            if (auto* label = qobject_cast<QLabel*>(text.first))
                label->setText(translate(text.second));
            else
                static_cast<QAbstractButton*>(text.first)->setText(translate(text.second));
        }
        for (const auto& list : entries)
            for (int i = 0; i < list.second.size(); ++i)
                list.first->setItemText(i, translate(list.second.at(i)));
        QTest::qWait(50); // the layouts take the new texts
    };

    QStringList languages;
    for (QDirIterator it(":/translation", {"Vistrand_*.qm"}); it.hasNext();)
        languages << it.next();
    languages.sort();
    EXPECT_GE(languages.size(), 11) << languages;
    QStringList faults = Faults(page);
    int translated = 0;
    for (const QString& file : languages) {
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(file)) << file;
        show([&](const QString& source) {
            const QString text = catalogue.translate("CameraLevelsChart", source.toUtf8().constData());
            translated += !text.isEmpty() && text != source;
            return text.isEmpty() ? source : text;
        });
        for (const QString& fault : Faults(page))
            faults << QFileInfo(file).baseName() + ": " + fault;
        QString name = QFileInfo(file).baseName();
        Screenshot("layout-1366x768-bottom-Histogram-Live-" + name);
    }
    show([](const QString& source) { return source; });
    EXPECT_GT(translated, 10 * int(languages.size())) << "the pane's texts were not found in the catalogues";
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " layout fault(s):\n" << faults.join("\n");
}

// The spectrometer's "Spectrum" page of the physics use area (chosen in the
// Config dialog, as a user chooses it) at both screen sizes: the "Subtract
// Background" group of the Spectrum Save pane, like every group there,
// draws its title above its rows.
TEST_F(LayoutJourneys, TheSpectrumPageDrawsItsGroupTitlesAboveTheirRows)
{
    StartProgram("spectra2048:1024x256");
    auto chosen = std::make_shared<bool>(false);
    AnswerNextDialog([chosen](QDialog* dialog) {
        auto* physics = dialog->findChild<QRadioButton*>("radioButtonPhysics");
        if (!physics || !physics->isEnabled())
            return;
        QTest::mouseClick(physics, Qt::LeftButton, Qt::NoModifier, QPoint(8, physics->height() / 2));
        *chosen = physics->isChecked();
    });
    Click(Find<QPushButton>("pushButtonConfig"));
    ASSERT_SOON(QApplication::activeModalWidget() == nullptr, 20000);
    ASSERT_TRUE(*chosen) << "the physics area could not be chosen";
    QTabWidget* right = ShellFrame::GetInstance()->GetRightTabWidget();
    ASSERT_SOON(right->count() > 0 && right->tabText(0) == "Spectrum", 10000);
    QStringList faults;
    for (const QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (QGuiApplication::platformName() != QLatin1String("offscreen") && screen && screen->size() != size)
            continue;
        ShowAtScreenSize(size);
        if (!right->isVisible())
            Click(Find<QAbstractButton>("analysisPushButton"));
        ClickTab(right, "Spectrum");
        QTest::qWait(100);
        auto* page = qobject_cast<QScrollArea*>(right->currentWidget());
        ASSERT_TRUE(page);
        QGroupBox* subtract = nullptr;
        for (QGroupBox* box : page->findChildren<QGroupBox*>())
            if (box->title() == "Subtract Background")
                subtract = box;
        ASSERT_TRUE(subtract) << "no Subtract Background group on the Spectrum page";
        page->ensureWidgetVisible(subtract);
        QTest::qWait(50);
        for (const QString& fault : TitlesOverRows(page))
            faults << QString("%1x%2 Spectrum: ").arg(size.width()).arg(size.height()) + fault;
        Screenshot(QString("layout-English-%1x%2-spectrum-Save").arg(size.width()).arg(size.height()));
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " layout fault(s):\n" << faults.join("\n");
}
