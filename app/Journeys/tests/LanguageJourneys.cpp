// Language journeys: the user chooses another interface language in the
// language dialog (Info > Language), is told that it takes effect after a
// restart, ends the program and starts it again (the next start runs in a
// process of its own on the same home and configuration) and finds the
// menus, the side panel's tab titles, a bottom tab and a pane's labels in
// that language, as the language's catalogue (the .ts file of the tree, read
// here on its own) gives them; choosing English there brings the English
// texts back at the start after.
#include "JourneyFixture.h"

#include "CameraUI.h"
#include "LanguageManager.h"
#include "ShellFrame.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

// (context, source) -> translation of one catalogue of the tree.
using Catalogue = QHash<QPair<QString, QString>, QString>;

Catalogue ReadCatalogue(const QString& name)
{
    Catalogue catalogue;
    QFile file(QStringLiteral(VISTRAND_SOURCE_DIR "/app/translation/Vistrand_") + name + QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            catalogue.insert({context, source}, xml.readElementText());
    }
    return catalogue;
}

class LanguageJourneys : public Journey
{
protected:
    // The text the program shows for `source` of `context` in the language
    // of `catalogue` (English: the source itself).
    static QString Text(const Catalogue& catalogue, const char* context, const char* source)
    {
        if (catalogue.isEmpty())
            return QString::fromUtf8(source);
        return catalogue.value({QString::fromLatin1(context), QString::fromUtf8(source)});
    }

    // Info > Language in the language shown now, then the chooser's entry
    // `entry`; the notice is answered and the dialog closed with its button.
    void ChooseLanguage(const Catalogue& shown, const QString& entry)
    {
        Click(Find<QPushButton>("pushButtonInfo"));
        QMenu* menu = nullptr;
        ASSERT_SOON((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr, 5000);
        QAction* language = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == Text(shown, "InformationMenu", "Language"))
                language = action;
        ASSERT_TRUE(language) << "no menu entry " << Text(shown, "InformationMenu", "Language");

        auto notice = std::make_shared<QString>();
        auto chooser = AnswerNextDialog([this, &entry, notice, &shown](QDialog* dialog) {
            for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
                if (radio->text() == entry) {
                    AnswerNextDialog([notice](QDialog* box) {
                        for (QLabel* label : box->findChildren<QLabel*>())
                            *notice += label->text();
                    });
                    QTest::mouseClick(radio, Qt::LeftButton);
                }
            if (QAbstractButton* close = ButtonWithText(Text(shown, "LanguageUI", "Close"), dialog))
                QTest::mouseClick(close, Qt::LeftButton);
        });
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(language).center());
        ASSERT_SOON(!chooser->isEmpty(), 10000);
        EXPECT_TRUE(notice->contains(Text(shown, "LanguageUI", "The setting will take effect after restarting application.")))
            << *notice;
    }

    // The menus, the side panel's tab titles, the bottom tab of the camera
    // log and the exposure pane's labels read as `catalogue` gives them.
    void ExpectShownIn(const Catalogue& catalogue)
    {
        EXPECT_EQ(Text(catalogue, "MenuBar", "Info"), Find<QPushButton>("pushButtonInfo")->text());
        EXPECT_EQ(Text(catalogue, "MenuBar", "Config"), Find<QPushButton>("pushButtonConfig")->text());
        EXPECT_EQ(Text(catalogue, "MenuBar", "Device"), Find<QPushButton>("pushButtonDevice")->text());

        QStringList tabs;
        for (const char* title : {"Camera", "Adjustment", "Hardware", "Acquisition"})
            tabs << Text(catalogue, "CameraUI", title);
        QTabWidget* cameraTabs = ShellFrame::GetInstance()->GetCameraUI()->GetCameraTabWidget();
        QStringList shownTabs;
        for (int i = 0; i < cameraTabs->count(); ++i)
            shownTabs << cameraTabs->tabText(i);
        EXPECT_EQ(tabs, shownTabs);

        // The camera log's bottom tab, brought to the front by its title.
        ShowBottomTab(Text(catalogue, "QObject", "Camera Log"));

        ShowCameraPage(Text(catalogue, "CameraUI", "Camera"));
        DockShell* exposure = Pane("Exposure Control");
        ASSERT_TRUE(exposure);
        QStringList labels;
        for (QLabel* label : exposure->findChildren<QLabel*>())
            if (label->isVisible())
                labels << label->text();
        for (const char* text : {"Exposure Mode :", "Exposure Time :", "Frame Rate :"})
            EXPECT_TRUE(labels.contains(Text(catalogue, "ExposureUI", text))) << text << " in " << labels;
    }

    // The start in English, the chosen language at the next start, English
    // chosen there and found at the start after.
    void SwitchTo(const char* entry, const char* catalogue)
    {
        StartProgram("orvek880:640x480");
        // The first start follows the system's locale.
        if (LanguageManager::GetInstance()->IsTranslationLoaded())
            GTEST_SKIP() << "the system's locale chose a translation; the journey starts from English";
        ExpectShownIn(Catalogue());
        ChooseLanguage(Catalogue(), QString::fromUtf8(entry));
        // Nothing changes before the next start.
        EXPECT_EQ("Info", Find<QPushButton>("pushButtonInfo")->text());
        EndProgram();

        const ReaderResult next = NextStart(QStringLiteral("LanguageJourneys.NextStart"),
                                            {QStringLiteral("VISTRAND_JOURNEY_LANGUAGE=") + catalogue,
                                             QStringLiteral("VISTRAND_JOURNEY_CHOOSE=English")});
        EXPECT_EQ(0, next.exitCode) << next.err;
        EXPECT_TRUE(next.out.contains("[       OK ] LanguageJourneys.NextStart")) << "the next start ran";
        const ReaderResult after =
            NextStart(QStringLiteral("LanguageJourneys.NextStart"), {QStringLiteral("VISTRAND_JOURNEY_LANGUAGE=English")});
        EXPECT_EQ(0, after.exitCode) << after.err;
        EXPECT_TRUE(after.out.contains("[       OK ] LanguageJourneys.NextStart")) << "the start after ran";
    }
};

} // namespace

TEST_F(LanguageJourneys, GermanAtTheNextStartThenEnglishAgain)
{
    SwitchTo("Germany (Deutschland)", "Germany");
}

TEST_F(LanguageJourneys, JapaneseAtTheNextStartThenEnglishAgain)
{
    SwitchTo("Japan (日本語)", "Japan");
}

// Info > Language, another language chosen and the dialog closed, every
// click handed over as the window system hands over a user's. The notice
// that the language applies from the next start comes with the choice
// itself, over the dialog, and holds the dialog until it is answered: a
// click on Close meanwhile does nothing, which is what made Close seem to
// need a second click. Once the notice is answered, one click on Close ends
// the dialog.
TEST_F(LanguageJourneys, TheRestartNoticeComesWithTheChoiceAndOneClickOnCloseThenEndsTheDialog)
{
    StartProgram("orvek880:640x480");
    if (LanguageManager::GetInstance()->IsTranslationLoaded())
        GTEST_SKIP() << "the system's locale chose a translation; the journey starts from English";
    Click(Find<QPushButton>("pushButtonInfo"));
    QMenu* menu = nullptr;
    ASSERT_SOON((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr, 5000);
    QAction* language = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == "Language")
            language = action;
    ASSERT_TRUE(language);

    struct Seen
    {
        bool closing = false;       // Close has been clicked after the choice
        QString notice;             // the texts of the notice the choice brought
        bool heldByNotice = false;  // a click on Close with that notice up left the dialog open
        bool noticeAnswered = false;
        QString noticeOnClose;      // the texts of a notice that Close brought
        bool endedByOneClose = false;
    };
    auto seen = std::make_shared<Seen>();
    auto chooser = AnswerNextDialog([this, seen](QDialog* dialog) {
        QAbstractButton* german = nullptr;
        for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
            if (radio->text() == QString::fromUtf8("Germany (Deutschland)"))
                german = radio;
        QAbstractButton* close = ButtonWithText("Close", dialog);
        ASSERT_TRUE(german && close);
        // A notice over the dialog: after the choice, Close is clicked first
        // and then OK; after Close, OK alone.
        auto* watch = new QTimer(dialog);
        QObject::connect(watch, &QTimer::timeout, [this, seen, dialog, close] {
            auto* notice = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!notice || notice == dialog || !notice->isVisible() || !notice->property("seen").isNull())
                return;
            notice->setProperty("seen", true);
            QString texts;
            for (QLabel* label : notice->findChildren<QLabel*>())
                texts += label->text() + "\n";
            QPointer<QDialog> guard(notice);
            if (seen->closing) {
                seen->noticeOnClose += texts;
            } else {
                seen->notice += texts;
                ClickThroughWindow(close);
                QApplication::processEvents();
                seen->heldByNotice = dialog->isVisible() && QApplication::activeModalWidget() == notice;
            }
            if (guard)
                ClickThroughWindow(ButtonWithText("OK", guard));
            if (!seen->closing)
                seen->noticeAnswered = !guard || !guard->isVisible();
            if (guard && guard->isVisible())
                guard->reject();
        });
        watch->start(10);
        ClickThroughWindow(german);
        seen->closing = true;
        ClickThroughWindow(close);
        seen->endedByOneClose = !dialog->isVisible();
        watch->stop();
    });
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(language).center());
    ASSERT_SOON(!chooser->isEmpty(), 10000);
    EXPECT_SOON(QApplication::activeModalWidget() == nullptr, 5000);

    EXPECT_TRUE(seen->notice.contains("The setting will take effect after restarting application.")) << seen->notice;
    EXPECT_TRUE(seen->heldByNotice) << "Close took a click while the notice was up";
    EXPECT_TRUE(seen->noticeAnswered) << "OK did not answer the notice";
    EXPECT_TRUE(seen->noticeOnClose.isEmpty()) << "Close showed " << seen->noticeOnClose;
    EXPECT_TRUE(seen->endedByOneClose) << "one click on Close left the dialog open";
    EXPECT_EQ(QLocale::Germany, LanguageManager::GetInstance()->GetLanguage());
    // Nothing changes before the next start.
    EXPECT_EQ("Info", Find<QPushButton>("pushButtonInfo")->text());
}

// A start of the program after another journey chose a language
// (VISTRAND_JOURNEY_LANGUAGE: the catalogue's name or "English"): the texts
// of that language, then the language VISTRAND_JOURNEY_CHOOSE chosen for
// the start after. Run on its own it has nothing to continue.
TEST_F(LanguageJourneys, NextStart)
{
    const QString language = qEnvironmentVariable("VISTRAND_JOURNEY_LANGUAGE");
    if (language.isEmpty())
        GTEST_SKIP() << "run by the language journeys as their next start";
    StartProgramAgain("orvek880:640x480");
    const Catalogue shown = language == QLatin1String("English") ? Catalogue() : ReadCatalogue(language);
    ASSERT_TRUE(language == QLatin1String("English") || shown.size() > 1000) << "the catalogue " << language;
    EXPECT_EQ(language != QLatin1String("English"), LanguageManager::GetInstance()->IsTranslationLoaded());
    ExpectShownIn(shown);
    Screenshot(QStringLiteral("language-journey-") + language);
    const QString choose = qEnvironmentVariable("VISTRAND_JOURNEY_CHOOSE");
    if (!choose.isEmpty())
        ChooseLanguage(shown, choose);
}

// Info > Help on a machine without the user manual, in the language of the
// user's choice: a notice in that language names the manual it looked for
// (the menu used to do nothing visible).
TEST_F(LanguageJourneys, HelpWithoutTheManualSaysSoInTheChosenLanguage)
{
    const Catalogue german = ReadCatalogue(QStringLiteral("Germany"));
    ASSERT_GT(german.size(), 1000);
    // German, as chosen at an earlier start.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(folder);
    QSettings(folder + "/language.ini", QSettings::IniFormat).setValue("currentLanguage", int(QLocale::Germany));
    StartProgram("orvek880:640x480");
    ASSERT_TRUE(LanguageManager::GetInstance()->IsTranslationLoaded());

    Click(Find<QPushButton>("pushButtonInfo"));
    QMenu* menu = nullptr;
    ASSERT_SOON((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr, 5000);
    QAction* help = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == Text(german, "InformationMenu", "Help"))
            help = action;
    ASSERT_TRUE(help) << "no menu entry " << Text(german, "InformationMenu", "Help");
    auto texts = std::make_shared<QStringList>();
    auto title = AnswerNextDialog([texts](QDialog* box) {
        for (QLabel* label : box->findChildren<QLabel*>())
            *texts << label->text();
    });
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(help).center());
    ASSERT_SOON(!title->isEmpty(), 10000) << "Help showed nothing";
    const QString manual = QDir::toNativeSeparators(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("help"));
    const QString expected =
        Text(german, "InformationMenu", "The user manual is not installed on this computer:\n%1").section('%', 0, 0);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_TRUE(texts->join("\n").contains(expected)) << *texts;
    EXPECT_TRUE(texts->join("\n").contains(manual)) << *texts;
    EXPECT_TRUE(texts->join("\n").contains("_EN.pdf")) << *texts;
    Screenshot("language-journey-help-Germany");
}
