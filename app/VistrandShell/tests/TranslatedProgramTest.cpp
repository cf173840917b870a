// The program in each language of the chooser, in process: the language is
// chosen as the language dialog stores it and loaded as at start, then the
// main widget starts on a simulated camera. The main window's tab titles and
// a pane's title and labels show the texts of the language's catalogue (the
// .ts file of the tree, read here on its own), and no text of a shown control
// on any page or in the shell's dialogs is wider than its control. English,
// without a catalogue, is held to the same fit. Under Xvfb with VISTRAND_SCREENSHOT_DIR set every
// page is kept as "language-<name>-<page>.png" for a person to look at.
#include "AboutDialog.h"
#include "CameraStackedWidget.h"
#include "CameraTypeSetDialog.h"
#include "ConfigDialog.h"
#include "DeviceDialog.h"
#include "HLMoreInfoDialog.h"
#include "LanguageUI.h"
#include "CameraUI.h"
#include "DockShell.h"
#include "HVControlInterface.h"
#include "LanguageManager.h"
#include "LiveView.h"
#include "MainWidget.h"
#include "ShellFrame.h"
#include "ShellResources.h"
#include "SettingsHub.h"
#include "ShellTestSupport.h"
#include "TextFit.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QAbstractButton>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTemporaryDir>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>
#include <iostream>
#include <memory>
#include <vector>

namespace {

struct Language
{
    QLocale::Country country;
    const char* name; // the catalogue's suffix; empty: English
};

std::ostream& operator<<(std::ostream& out, const Language& language)
{
    return out << (*language.name ? language.name : "English");
}

// (context, source) -> translation of a catalogue of the tree.
using Catalogue = QHash<QPair<QString, QString>, QString>;

Catalogue ReadCatalogue(const QString& path)
{
    Catalogue catalogue;
    QFile file(path);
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

class ProgramInLanguage : public ::testing::TestWithParam<Language>
{
protected:
    void SetUp() override
    {
        ShellResources::Init();
        const Language language = GetParam();
        // As the language dialog stores the choice and the next start loads it.
        LanguageManager::GetInstance()->SetLanguage(language.country, true);
        if (*language.name) {
            ASSERT_TRUE(LanguageManager::GetInstance()->IsTranslationLoaded());
            catalogue = ReadCatalogue(QStringLiteral(VISTRAND_SOURCE_DIR "/app/translation/Vistrand_") + language.name
                                      + QStringLiteral(".ts"));
            ASSERT_GT(catalogue.size(), 1000);
            for (const QString& text : qAsConst(catalogue))
                texts.insert(text);
        } else {
            ASSERT_FALSE(LanguageManager::GetInstance()->IsTranslationLoaded());
            const Catalogue any = ReadCatalogue(QStringLiteral(VISTRAND_SOURCE_DIR "/app/translation/Vistrand_Germany.ts"));
            for (auto it = any.cbegin(); it != any.cend(); ++it)
                texts.insert(it.key().second);
        }
        qputenv("HLCAM_SIM_CAMERAS", "orvek880:512x512");
        widget = std::make_unique<MainWidget>(nullptr, nullptr);
        ASSERT_SOON(widget->GetMainWindow() != nullptr, 30000);
        auto* thread = static_cast<CameraUpdateThread*>(Coordinator::GetInstance()->GetCameraUpdateThread());
        ASSERT_SOON(!thread->isRunning() && widget->isEnabled(), 30000);
        widget->resize(1920, 1040);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
        ASSERT_SOON(LiveView::GetInstance()->isRunning(), 20000);
    }
    void TearDown() override
    {
        widget.reset();
        qunsetenv("HLCAM_SIM_CAMERAS");
    }

    // The text the program should show for a source text of a context:
    // the catalogue's translation, the source itself in English.
    QString Expected(const char* context, const char* source) const
    {
        if (!*GetParam().name)
            return QString::fromUtf8(source);
        return catalogue.value({QString::fromLatin1(context), QString::fromUtf8(source)});
    }

    DockShell* Pane(const QString& name) const
    {
        for (HVControlInterface* plugin : ShellFrame::GetInstance()->GetCameraUI()->Plugins())
            if (plugin->GetInfo().name == name)
                return plugin->GetWidget();
        return nullptr;
    }

    // With VISTRAND_TEXT_WIDTHS set: every shown text of a page with its
    // control's name and width, for comparing the languages by control.
    static void PrintTextWidths(const QString& language, const QString& page, QWidget* root)
    {
        for (QWidget* child : root->findChildren<QWidget*>()) {
            if (!child->isVisible() || child->objectName().isEmpty())
                continue;
            QString text;
            if (auto* label = qobject_cast<QLabel*>(child))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(child))
                text = button->text();
            if (text.isEmpty())
                continue;
            std::cout << "text width|" << language.toStdString() << "|" << page.toStdString() << "|"
                      << child->objectName().toStdString() << "|" << text.toStdString() << "|"
                      << child->fontMetrics().horizontalAdvance(text) << "|" << child->width() << std::endl;
        }
    }

    // Brings every page of every shown tab widget to the front once, adds
    // what is cut off on it to `clipped`, prints how wide the content of its
    // scroll areas is against their view ("page width" lines, for comparing
    // languages) and keeps a screenshot.
    void CheckShownPages(const QString& view, QStringList& clipped)
    {
        const QString language = QString::fromLatin1(*GetParam().name ? GetParam().name : "English");
        int number = 0;
        for (QTabWidget* tabs : widget->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible())
                continue;
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QTest::qWait(50);
                const QString page = view + QLatin1Char('/') + tabs->tabText(i);
                for (const QString& found : Clipped(tabs->currentWidget()))
                    clipped << page + QStringLiteral(": ") + found;
                QList<QScrollArea*> areas = tabs->currentWidget()->findChildren<QScrollArea*>();
                if (auto* area = qobject_cast<QScrollArea*>(tabs->currentWidget()))
                    areas.prepend(area);
                for (QScrollArea* area : areas)
                    if (area->isVisible() && area->widget())
                        std::cout << "page width|" << language.toStdString() << "|" << page.toStdString() << "|"
                                  << area->widget()->minimumSizeHint().width() << "|" << area->viewport()->width()
                                  << std::endl;
                if (qEnvironmentVariableIsSet("VISTRAND_TEXT_WIDTHS"))
                    PrintTextWidths(language, page, tabs->currentWidget());
                WriteScreenshot(widget.get(), QStringLiteral("language-%1-%2-%3").arg(language, view).arg(number++));
            }
            for (const QString& found : Clipped(tabs->tabBar()))
                clipped << view + QStringLiteral(" tab bar: ") + found;
            tabs->setCurrentIndex(current);
        }
    }

    // What is cut off of the catalogue's texts under `root` (values shown in
    // labels are the panes' own business).
    QStringList Clipped(QWidget* root) const
    {
        return ClippedTexts(root, [this](const QString& text) { return texts.contains(text); });
    }

    std::unique_ptr<MainWidget> widget;
    Catalogue catalogue;
    QSet<QString> texts; // the texts the program shows from the catalogue
};

TEST_P(ProgramInLanguage, TabsAndPanesShowTheCatalogueTextsAndEveryTextFits)
{
    ShellFrame* frame = ShellFrame::GetInstance();
    QTabWidget* cameraTabs = frame->GetCameraUI()->GetCameraTabWidget();
    QStringList camera;
    for (const char* title : {"Camera", "Adjustment", "Hardware", "Acquisition"})
        camera << Expected("CameraUI", title);
    EXPECT_EQ(TabTitles(cameraTabs), camera);
    // The Spectrum page shows in the spectrometer mode only.
    QStringList right;
    for (const char* title : {"Analysis", "Tool Properties", "Report"})
        right << Expected("ShellFrame", title);
    EXPECT_EQ(TabTitles(frame->GetRightTabWidget()), right);
    const QStringList bottom = TabTitles(frame->GetBottomTabWidget());
    EXPECT_EQ(bottom.value(0), Expected("ShellFrame", "File Preview"));
    EXPECT_TRUE(bottom.contains(Expected("QObject", "Camera Log"))) << bottom.join(", ").toStdString();

    // The labels of the exposure pane.
    DockShell* exposure = Pane(QStringLiteral("Exposure Control"));
    ASSERT_TRUE(exposure);
    QStringList shown;
    for (const QLabel* label : exposure->findChildren<QLabel*>())
        shown << label->text();
    for (const char* text : {"Exposure Time :", "Gain :", "Frame Rate :"})
        EXPECT_TRUE(shown.contains(Expected("ExposureUI", text))) << text << " in " << shown.join(" | ").toStdString();

    // Every page of every shown tab widget in front once, in the camera
    // view with the analysis panel unfolded and in the image view: nothing
    // cut off.
    QStringList clipped;
    CheckShownPages(QStringLiteral("camera"), clipped);
    auto* unfold = widget->findChild<QPushButton*>(QStringLiteral("analysisPushButton"));
    ASSERT_TRUE(unfold);
    if (unfold->isVisible())
        QTest::mouseClick(unfold, Qt::LeftButton);
    ASSERT_SOON(frame->GetRightTabWidget()->isVisible(), 5000);
    CheckShownPages(QStringLiteral("analysis"), clipped);

    QTemporaryDir folder;
    const QString still = folder.filePath(QStringLiteral("still.png"));
    QImage picture(256, 256, QImage::Format_Grayscale8);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.bits()[y * picture.bytesPerLine() + x] = uchar(x ^ y);
    ASSERT_TRUE(picture.save(still));
    Coordinator::GetInstance()->OpenImage(still, nullptr);
    ASSERT_SOON(SettingsHub::GetInstance()->IsImageView(), 10000);
    QTest::qWait(300);
    CheckShownPages(QStringLiteral("image"), clipped);
    for (const QString& found : Clipped(widget.get()))
        clipped << found;

    // The shell's dialogs with the longest texts, as the menus open them.
    const QString language = QString::fromLatin1(*GetParam().name ? GetParam().name : "English");
    const std::vector<std::pair<QString, std::function<QDialog*()>>> dialogs = {
        {"config", [this] { return new ConfigDialog(widget.get()); }},
        {"language", [this] { return new LanguageUI(widget.get()); }},
        {"camera-type", [this] { return new CameraTypeSetDialog(widget.get()); }},
        {"device", [this] { return new DeviceDialog(widget.get()); }},
        {"about", [this] { return new AboutDialog(widget.get()); }},
        {"more-information", [this] { return new HLMoreInfoDialog(widget.get()); }},
    };
    for (const auto& [name, make] : dialogs) {
        std::unique_ptr<QDialog> dialog(make());
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get())) << name.toStdString();
        QTest::qWait(50);
        for (const QString& found : Clipped(dialog.get()))
            clipped << name + QStringLiteral(" dialog: ") + found;
        WriteScreenshot(dialog.get(), QStringLiteral("language-%1-dialog-%2").arg(language, name));
    }
    clipped.removeDuplicates();
    EXPECT_TRUE(clipped.isEmpty()) << clipped.size() << " clipped text(s):\n" << clipped.join("\n").toStdString();
}

const Language kLanguages[] = {
    {QLocale::UnitedStates, ""},       {QLocale::China, "zh_CN"},   {QLocale::Taiwan, "zh_TW"},
    {QLocale::SouthKorea, "Korea"},    {QLocale::Spain, "Spain"},   {QLocale::RussianFederation, "Russia"},
    {QLocale::Italy, "Italy"},         {QLocale::Japan, "Japan"},   {QLocale::France, "France"},
    {QLocale::Portugal, "Portugal"},   {QLocale::Germany, "Germany"}, {QLocale::Poland, "Poland"},
};

INSTANTIATE_TEST_SUITE_P(Chooser, ProgramInLanguage, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(*info.param.name ? info.param.name : "English");
                         });

} // namespace
