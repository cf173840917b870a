// The information menu: help manual by language, the language chooser, the
// about box from the built-in company settings, the more-information dialog
// (versions, memory) and the built-in translations.
#include "AboutDialog.h"
#include "CommonKit.h"
#include "ConfigDialog.h"
#include "HLMoreInfoDialog.h"
#include "InformationMenu.h"
#include "LanguageManager.h"
#include "LanguageUI.h"
#include "ShellResources.h"
#include "ShellTestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTranslator>

namespace {

// The cast comes before the shift, so products such as 16 * kGiB = 17179869184 are worked out in
// 64 bits; a 32-bit int would overflow.
constexpr qint64 kGiB = qint64(1) << 30;
const char* const kRestart = "The setting will take effect after restarting application.";

// Finds an entry by the text it shows, so callers need the menu untranslated. A text that no
// action carries records a failure and gives null.
QAction* Action(InformationMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    ADD_FAILURE() << "no action " << text.toStdString();
    return nullptr;
}

// EXPECT_TRUE and not ASSERT_TRUE, because a fatal assertion returns without a value and does not
// compile in a function that returns one. A missing label gives an empty string, so the caller's
// comparison still runs.
QString LabelText(QWidget* dialog, const char* name)
{
    auto* label = dialog->findChild<QLabel*>(name);
    EXPECT_TRUE(label) << name;
    return label ? label->text() : QString();
}

QRadioButton* LanguageButton(LanguageUI& dialog, const QString& text)
{
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
        if (button->text() == text)
            return button;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

TEST(Information, HelpOpensTheManualOfTheStoredLanguageBelowTheProgramFolder)
{
    QWidget bar;
    InformationMenu menu(&bar);
    EXPECT_EQ(QStringList({"Language", "Help", "About..."}),
              QStringList({menu.actions()[0]->text(), menu.actions()[1]->text(), menu.actions()[2]->text()}));
    UrlCatcher files("file");
    // Taiwan gets the English manual like the other countries; only China has one of its own here.
    const struct
    {
        QLocale::Country language;
        const char* ending;
    } rows[] = {{QLocale::China, "_CN.pdf"}, {QLocale::Taiwan, "_EN.pdf"}, {QLocale::Germany, "_EN.pdf"},
                {QLocale::UnitedStates, "_EN.pdf"}};
    const QDir folder(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(folder.mkpath("help"));
    for (const auto& row : rows) {
        // One menu serves all the rows, so Help has to look the language up when it is triggered,
        // not when the menu is built.
        LanguageManager::GetInstance()->SetLanguage(row.language, false);
        const QString expected = folder.absoluteFilePath("help/" + ShellResources::CompanyValue("Software") + row.ending);
        QFile manual(expected);
        ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
        manual.write("%PDF-1.4\n");
        manual.close();
        files.urls.clear();
        Action(menu, "Help")->trigger();
        // Removed before the assertions, so a failing row leaves no manual behind to upset the
        // next test, which needs it missing.
        QFile::remove(expected);
        ASSERT_EQ(1, files.urls.size());
        EXPECT_EQ(expected, files.urls.first().toLocalFile());
    }
    // rmdir removes the folder only when it is empty, so other files lying there stay.
    folder.rmdir("help");
}

// Without the manual on the machine Help says so, naming the file it looked
// for, instead of doing nothing visible.
TEST(Information, HelpSaysWhenTheManualIsNotInstalled)
{
    QWidget window;
    // The bar sits in a window so that the two can be told apart as parent of the message: it must
    // be the window. The window owns and deletes the bar.
    auto* bar = new QWidget(&window);
    InformationMenu menu(bar);
    UrlCatcher files("file");
    LanguageManager::GetInstance()->SetLanguage(QLocale::UnitedStates, false);
    const QString missing = QDir(QCoreApplication::applicationDirPath())
                                .absoluteFilePath("help/" + ShellResources::CompanyValue("Software") + "_EN.pdf");
    ASSERT_FALSE(QFile::exists(missing));
    QWidget* parent = nullptr;
    // Set up before the trigger, because a modal dialog holds trigger() up until it is closed. The
    // callback notes the parent while the dialog still exists.
    auto seen = AnswerNextModal(0, [&parent](QDialog* dialog) { parent = dialog->parentWidget(); });
    Action(menu, "Help")->trigger();
    EXPECT_TRUE(files.urls.isEmpty());
    EXPECT_EQ(&window, parent);
    EXPECT_TRUE(seen->texts.join("\n").contains("The user manual is not installed on this computer:"))
        << seen->texts.join(" | ").toStdString();
    EXPECT_TRUE(seen->texts.join("\n").contains(QDir::toNativeSeparators(missing))) << seen->texts.join(" | ").toStdString();
}

TEST(Information, TheMenuOpensTheLanguageChooserAndTheAboutBoxOverTheWindow)
{
    QWidget window;
    auto* bar = new QWidget(&window);
    InformationMenu menu(bar);
    const struct
    {
        const char* action;
        const char* dialog;
    } rows[] = {{"Language", "LanguageUI"}, {"About...", "AboutDialog"}};
    for (const auto& row : rows) {
        QWidget* parent = nullptr;
        auto seen = AnswerNextModal(0, [&parent](QDialog* dialog) { parent = dialog->parentWidget(); });
        Action(menu, row.action)->trigger();
        EXPECT_EQ(QString(row.dialog), seen->className);
        EXPECT_EQ(&window, parent);
    }
}

// The manager accepts a country for which the chooser has no button. The chooser then marks
// English, but that mark must not go down the path that stores a click, or merely opening the
// dialog would overwrite the stored country.
TEST(Information, AStoredCountryOutsideTheTableChecksEnglishAndStoresNothing)
{
    LanguageManager::GetInstance()->SetLanguage(QLocale::Netherlands, false);
    const QString file = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/language.ini";
    // Read with Python, so the file itself is checked and not a value that QSettings holds in
    // memory.
    ASSERT_EQ(QString::number(int(QLocale::Netherlands)), ReadIniWithPython(file, "currentLanguage"));
    LanguageUI dialog;
    EXPECT_TRUE(LanguageButton(dialog, "English")->isChecked());
    // Twelve buttons: English and the eleven countries of the translation test below.
    EXPECT_EQ(12, dialog.findChildren<QRadioButton*>().size());
    EXPECT_EQ(QString::number(int(QLocale::Netherlands)), ReadIniWithPython(file, "currentLanguage"));
    EXPECT_EQ(QLocale::Netherlands, LanguageManager::GetInstance()->GetLanguage());
}

// A radio button that is already checked sends clicked() but not toggled(). The first row clicks
// the checked Chinese button and the third repeats Russia, so both fail if the storing or the
// notice hangs on toggled().
TEST(Information, EveryLanguageClickStoresTheCountryAndShowsTheNoticeAlsoForTheCheckedOne)
{
    LanguageManager::GetInstance()->SetLanguage(QLocale::China, false);
    LanguageUI dialog;
    dialog.show();
    WriteScreenshot(&dialog, "LanguageUI");
    EXPECT_TRUE(LanguageButton(dialog, QString::fromUtf8("Simplified Chinese (简体中文)"))->isChecked());
    const QString file = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/language.ini";
    const struct
    {
        const char* text;
        QLocale::Country country;
    } clicks[] = {{"Simplified Chinese (简体中文)", QLocale::China},
                  {"Russia (Pусский язык)", QLocale::RussianFederation},
                  {"Russia (Pусский язык)", QLocale::RussianFederation},
                  {"Spanish (Español)", QLocale::Spain}};
    for (const auto& click : clicks) {
        QRadioButton* button = LanguageButton(dialog, QString::fromUtf8(click.text));
        ASSERT_TRUE(button);
        auto notice = AnswerNextModal();
        // A radio button reacts over its indicator and label, not over its whole width. The click
        // therefore goes 5 pixels in from the left; the middle of a wide button could miss.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
        EXPECT_EQ(QString("HVAboutDlg"), notice->className);
        EXPECT_TRUE(notice->texts.contains(kRestart)) << notice->texts.join(", ").toStdString();
        EXPECT_EQ(QString::number(int(click.country)), ReadIniWithPython(file, "currentLanguage"));
    }
}

TEST(Information, TheCompanySettingsAreBuiltInAndReadAsUtf8)
{
    EXPECT_FALSE(ShellResources::CompanyValue("Software").isEmpty());
    for (const char* key : {"Copyright", "CopyrightCN", "CopyrightTW", "Phone", "Email"})
        EXPECT_FALSE(ShellResources::CompanyValue(key).isEmpty()) << key;
    // These characters come out right only if the bytes are decoded as UTF-8; an 8-bit encoding
    // would give other letters.
    EXPECT_TRUE(ShellResources::CompanyValue("CopyrightCN").contains(QString::fromUtf8("版权所有")));
    EXPECT_TRUE(ShellResources::CompanyValue("Website").startsWith("<a href=\"https://"));
    EXPECT_TRUE(ShellResources::CompanyValue("NoSuchKey").isEmpty());
}

TEST(Information, TheAboutBoxShowsTheCopyrightLineOfTheLanguageAndOpensTheWebLink)
{
    const struct
    {
        QLocale::Country language;
        const char* key;
    } rows[] = {{QLocale::China, "CopyrightCN"}, {QLocale::Taiwan, "CopyrightTW"}, {QLocale::Japan, "Copyright"}};
    for (const auto& row : rows) {
        LanguageManager::GetInstance()->SetLanguage(row.language, false);
        // Built anew in each row after the language is set, so nothing here depends on an open
        // dialog following a change.
        AboutDialog dialog;
        EXPECT_EQ(ShellResources::CompanyValue(row.key), LabelText(&dialog, "labelCopyright")) << row.key;
        EXPECT_EQ(ShellResources::CompanyValue("Software"), LabelText(&dialog, "labelVistrand"));
        EXPECT_EQ(ShellResources::CompanyValue("Email"), LabelText(&dialog, "labelEMail"));
    }

    AboutDialog dialog;
    dialog.show();
    WriteScreenshot(&dialog, "AboutDialog");
    UrlCatcher web("https");
    // The signal is sent by hand, which spares the test from finding the link's position inside
    // the label.
    emit dialog.findChild<QLabel*>("labelWebsite")->linkActivated("https://www.halvane.example");
    ASSERT_EQ(1, web.urls.size());
    EXPECT_EQ(QUrl("https://www.halvane.example"), web.urls.first());

    auto seen = AnswerNextModal();
    QTest::mouseClick(dialog.findChild<QPushButton*>("pushButtonMoreInformation"), Qt::LeftButton);
    EXPECT_EQ(QString("HLMoreInfoDialog"), seen->className);
}

TEST(Information, AnEmptyLanguageLineFallsBackToTheCommonCopyright)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("company.ini");
    {
        // The block ends this object's life, and its destructor writes the values to disk before
        // the file is opened again for reading.
        QSettings company(file, QSettings::IniFormat);
        company.setValue("Copyright", "Common line");
        // Present but empty, which differs from a missing key: a default passed to
        // QSettings::value would not replace it, so the fallback has to test for an empty text.
        company.setValue("CopyrightTW", "");
        company.setValue("CopyrightCN", "CN line");
    }
    QSettings company(file, QSettings::IniFormat);
    const auto value = [&company](const QString& key) { return company.value(key).toString(); };
    EXPECT_EQ(QString("Common line"), AboutDialog::CopyrightFor(QLocale::Taiwan, value));
    EXPECT_EQ(QString("CN line"), AboutDialog::CopyrightFor(QLocale::China, value));
    EXPECT_EQ(QString("Common line"), AboutDialog::CopyrightFor(QLocale::SouthKorea, value));
}

// The result is the next multiple of four: 4.1 GiB lies above 4 and becomes 8, 15.8 becomes 16,
// while an exact 8 stays 8 and does not go on to 12. Zero bytes give an empty text, not "0GB".
TEST(Information, TheMemoryLineRoundsUpToFourGigabytesOnlyWhenNotAMultipleAlready)
{
    const struct
    {
        qint64 bytes;
        const char* text;
    } rows[] = {{8 * kGiB, "8GB"},       {qint64(7.9 * kGiB), "8GB"}, {qint64(15.8 * kGiB), "16GB"},
                {16 * kGiB, "16GB"},     {qint64(4.1 * kGiB), "8GB"},  {0, ""}};
    for (const auto& row : rows)
        EXPECT_EQ(QString(row.text), MoreInformation::MemoryText(row.bytes)) << row.bytes;
}

TEST(Information, MoreInformationShowsTheProgramVersionOrTheFallbackAndTheSystem)
{
    const struct
    {
        const char* applicationVersion;
        const char* shown;
    } rows[] = {{"", "3.0.3.0"}, {"2.0.0", "2.0.0"}};
    // An empty application version brings the fallback, a set one is shown unchanged. It is set
    // before each dialog is built, and the last row's 2.0.0 still holds for the dialog after the
    // loop.
    for (const auto& row : rows) {
        QCoreApplication::setApplicationVersion(row.applicationVersion);
        HLMoreInfoDialog dialog;
        EXPECT_EQ(QString(row.shown), dialog.Information().version);
        EXPECT_EQ(QString(row.shown), dialog.Information().fileVersion);
        EXPECT_EQ(QString("More Information"), dialog.FrameTitle());
    }
    HLMoreInfoDialog dialog;
    const MoreInformation& info = dialog.Information();
    EXPECT_EQ(CommonKit::GetSystemMemoryGB(), info.memory);
    // Needed beside the comparison above: two empty strings would be equal as well, and MemoryText
    // gives an empty one for zero bytes.
    EXPECT_FALSE(info.memory.isEmpty());
    EXPECT_EQ(QString("VistrandShell_tests"), info.fileName);
    EXPECT_EQ(QString("64bit"), info.programBits);
    EXPECT_EQ(CommonKit::GetOperateSystemVersion(), info.osName);
    EXPECT_EQ(CommonKit::GetProcessorName(), info.processor);
    EXPECT_TRUE(dialog.findChild<QWidget*>("softwareTable"));
    EXPECT_TRUE(dialog.findChild<QWidget*>("systemTable"));
    dialog.show();
    WriteScreenshot(&dialog, "HLMoreInfoDialog");
}

TEST(Information, EveryLanguageOfTheChooserHasABuiltInTranslationButEnglish)
{
    ShellResources::Init();
    for (QLocale::Country country :
         {QLocale::China, QLocale::Taiwan, QLocale::SouthKorea, QLocale::Italy, QLocale::Poland, QLocale::France,
          QLocale::Japan, QLocale::Portugal, QLocale::Germany, QLocale::RussianFederation, QLocale::Spain}) {
        const QString file = LanguageManager::TranslationFileFor(country);
        // Not installed in the application: the catalogue is asked directly, and a fresh
        // translator per country keeps one catalogue out of the next check.
        QTranslator translator;
        EXPECT_TRUE(translator.load(file)) << file.toStdString();
        // A few texts of the main window, a pane and a message: the compiled
        // catalogue carries the translations, not only the source texts.
        const struct
        {
            const char* context;
            const char* source;
        } samples[] = {{"InformationMenu", "Language"},
                       {"QObject", "Exposure Control"},
                       {"ViewRegistry", "Process"},
                       {"FrameSaveManager", "Could not write \"%1\"; the capture has stopped."}};
        for (const auto& sample : samples) {
            // QTranslator gives an empty text for a message it lacks, so the first check finds
            // missing entries and the second finds those that merely repeat the source.
            const QString text = translator.translate(sample.context, sample.source);
            EXPECT_FALSE(text.isEmpty()) << file.toStdString() << " " << sample.source;
            EXPECT_NE(text, QString::fromUtf8(sample.source)) << file.toStdString() << " " << sample.source;
        }
    }
    // The Netherlands and English have no catalogue: the source texts show.
    EXPECT_FALSE(QFile::exists(LanguageManager::TranslationFileFor(QLocale::Netherlands)));
    EXPECT_FALSE(QFile::exists(LanguageManager::TranslationFileFor(QLocale::UnitedStates)));
}

} // namespace

namespace {

TEST(Information, TheBuiltInTranslationOfTheStoredLanguageTranslatesTheDialogs)
{
    ShellResources::Init();
    const struct
    {
        QLocale::Country language;
        const char* config;
        const char* notice;
    } rows[] = {{QLocale::China, "配置", "设置将在重启应用程序后生效。"},
                {QLocale::Taiwan, "設定", "設定將在重新啟動應用程式後生效。"},
                {QLocale::Germany, "Konfiguration", "Die Einstellung wird nach einem Neustart der Anwendung wirksam."}};
    for (const auto& row : rows) {
        // The language comes before the dialog, because tr() looks a text up at the moment it is
        // called.
        LanguageManager::GetInstance()->SetLanguage(row.language, true);
        ASSERT_TRUE(LanguageManager::GetInstance()->IsTranslationLoaded());
        ConfigDialog dialog;
        EXPECT_EQ(QString::fromUtf8(row.config), dialog.FrameTitle());
        auto notice = AnswerNextModal();
        // click() sends the same clicked() signal as the mouse does. The answer is set up before
        // it, since the notice is modal.
        dialog.findChild<QRadioButton*>("radioButtonCPU")->click();
        EXPECT_TRUE(notice->texts.contains(QString::fromUtf8(row.notice))) << notice->texts.join(", ").toStdString();
    }
}

} // namespace
