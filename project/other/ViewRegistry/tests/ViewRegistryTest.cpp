// The pane host with real Qt plug-ins (built from tests/plugin): loading and
// sorting, group pages, bottom tabs per view, visibility changes with their
// persistence, the configuration lists and the per-camera files.
#include "CommonKit.h"
#include "DockShell.h"
#include "SettingsHub.h"
#include "ViewRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSettings>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class TestHost : public ViewRegistry
{
public:
    using ViewRegistry::AddUIConfigItem;
    using ViewRegistry::GetScrollArea;
    using ViewRegistry::GetWidget;
    using ViewRegistry::LoadConfig;
    using ViewRegistry::LoadConfigByCamera;
    using ViewRegistry::LoadUIPluginAndInitUI;
    using ViewRegistry::SaveConfig;
    using ViewRegistry::SaveConfigByCamera;
    using ViewRegistry::setBottomPanelCurrentIndex;
    using ViewRegistry::plugins;
};

QStringList Names(const QList<HVControlInterface*>& list)
{
    QStringList names;
    for (HVControlInterface* plugin : list)
        names.append(plugin->GetInfo().name);
    return names;
}

HVControlInterface* Find(const QString& name)
{
    for (HVControlInterface* plugin : ViewRegistry::PluginList())
        if (plugin->GetInfo().name == name)
            return plugin;
    return nullptr;
}

QStringList TabTitles(QTabWidget* tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles.append(tabs->tabText(i));
    return titles;
}

// Copies the built test plug-ins into plugins/<unique>/{side,bottom,rows}/ui
// beside the test program, with a file that is no plug-in among them. Each
// case has a configuration folder of its own, so no case reads the
// pluginConfig.ini files that an earlier one wrote.
class ViewRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        const QString appDir = QCoreApplication::applicationDirPath();
        QDir(appDir).mkpath(QStringLiteral("plugins"));
        root = std::make_unique<QTemporaryDir>(appDir + QStringLiteral("/plugins/vrtest-XXXXXX"));
        ASSERT_TRUE(root->isValid());
        for (const QString& folder : {QStringLiteral("side"), QStringLiteral("bottom"), QStringLiteral("rows")}) {
            const QString target = root->path() + QLatin1Char('/') + folder + QStringLiteral("/ui");
            ASSERT_TRUE(QDir().mkpath(target));
            QDir source(QStringLiteral(VR_TEST_PLUGIN_DIR "/") + folder);
            for (const QString& file : source.entryList(QDir::Files))
                ASSERT_TRUE(QFile::copy(source.absoluteFilePath(file), target + QLatin1Char('/') + file));
        }
        QFile junk(root->path() + QStringLiteral("/side/ui/readme.so"));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a plug-in");
        SettingsHub::GetInstance()->SetBottomUIIndex(0);
    }

    void TearDown() override { qputenv("XDG_CONFIG_HOME", previousConfig); }

    QString Folder(const char* group) const
    {
        return QStringLiteral("plugins/") + QDir(root->path()).dirName() + QLatin1Char('/')
               + QLatin1String(group) + QStringLiteral("/ui");
    }

    QTemporaryDir config;
    QByteArray previousConfig;
    std::unique_ptr<QTemporaryDir> root;
    QWidget parent;
};

} // namespace

TEST_F(ViewRegistryTest, PluginsAreSortedCreatedLastToFirstAndForeignFilesSkipped)
{
    TestHost host;
    host.LoadUIPluginAndInitUI(Folder("side"), &parent, true);
    // Sort keys: Beta 1, Gamma 3, Delta 4, Alpha 5; the junk file and the
    // plug-in of another interface are skipped.
    EXPECT_EQ(Names(host.plugins), (QStringList{"Beta", "Gamma", "Delta", "Alpha"}));
    EXPECT_EQ(Names(ViewRegistry::PluginList()), Names(host.plugins));
    EXPECT_EQ(qApp->property("testCreationOrder").toStringList(),
              (QStringList{"Alpha", "Delta", "Gamma", "Beta"}));
    for (HVControlInterface* plugin : host.plugins) {
        ASSERT_NE(plugin->GetWidget(), nullptr);
        EXPECT_EQ(plugin->GetWidget()->parentWidget(), &parent);
    }

    // A second host appends to the shared list; without create nothing new is made.
    TestHost second;
    second.LoadUIPluginAndInitUI(Folder("bottom"), &parent, false);
    EXPECT_EQ(Names(second.plugins), (QStringList{"Both Table", "Image Table", "Camera Table", "Unsupported Table"}));
    EXPECT_EQ(ViewRegistry::PluginList().size(), 8);
    EXPECT_EQ(qApp->property("testCreationOrder").toStringList().size(), 4);

    // A missing folder loads nothing.
    TestHost empty;
    empty.LoadUIPluginAndInitUI(QStringLiteral("plugins/no-such-folder/ui"), &parent, true);
    EXPECT_TRUE(empty.plugins.isEmpty());
}

TEST_F(ViewRegistryTest, GroupPagesPlacePanesByRowAndHideUnsupportedOnes)
{
    TestHost host;
    host.LoadUIPluginAndInitUI(Folder("side"), &parent, true);
    std::unique_ptr<QScrollArea> page(host.GetWidget(0, QString(), QString()));
    auto* grid = page->widget()->findChild<QGridLayout*>();
    ASSERT_NE(grid, nullptr);
    auto at = [grid](int row) {
        QLayoutItem* item = grid->itemAtPosition(row, 0);
        return item ? item->widget() : nullptr;
    };
    EXPECT_EQ(at(0), Find("Alpha")->GetWidget());
    EXPECT_EQ(at(1), Find("Beta")->GetWidget());
    EXPECT_TRUE(page->widgetResizable());
    EXPECT_EQ(page->frameShape(), QFrame::NoFrame);
    // Gamma (group 1) does not support the camera: hidden by building any page.
    EXPECT_TRUE(Find("Gamma")->GetWidget()->isHidden());
    EXPECT_FALSE(Find("Alpha")->GetWidget()->isHidden());

    // Update(): supported and switched on = shown; Gamma stays hidden although on.
    Find("Alpha")->SetVisible(false);
    ViewRegistry::Update();
    EXPECT_TRUE(Find("Alpha")->GetWidget()->isHidden());
    EXPECT_TRUE(Find("Gamma")->GetWidget()->isHidden());
    EXPECT_TRUE(Find("Delta")->GetWidget()->isHidden()); // off by its record
    EXPECT_FALSE(Find("Beta")->GetWidget()->isHidden());
}

TEST_F(ViewRegistryTest, GroupTabWidgetsGetTheScaledTabWidth)
{
    TestHost host;
    host.LoadUIPluginAndInitUI(Folder("side"), &parent, true);
    struct Row { int first, last, width; };
    const Row rows[] = {{0, 3, 93}, {4, 6, 124}};
    // The pages take the panes: every tab widget lives to the end of the test.
    std::vector<std::unique_ptr<QTabWidget>> built;
    for (const Row& row : rows) {
        QStringList titles;
        for (int group = row.first; group <= row.last; ++group)
            titles.append(QStringLiteral("T%1").arg(group));
        built.emplace_back(host.GetScrollArea(row.first, row.last, titles, QString()));
        QTabWidget* tabs = built.back().get();
        EXPECT_EQ(tabs->count(), row.last - row.first + 1);
        EXPECT_EQ(TabTitles(tabs), titles);
        const QString expected = QStringLiteral("QTabBar::tab{ height: %1; width: %2; border-right: %3px solid white;}")
                                     .arg(CommonKit::GetActualSize(25))
                                     .arg(CommonKit::GetActualSize(row.width))
                                     .arg(CommonKit::GetActualSize(2));
        EXPECT_EQ(tabs->tabBar()->styleSheet(), expected) << "on the group tabs' own bar";
        EXPECT_TRUE(tabs->styleSheet().isEmpty()) << "the rule would reach the tab bars of the panes";
    }
}

TEST_F(ViewRegistryTest, BottomTabsFollowTheViewAndTheSwitches)
{
    TestHost host;
    host.LoadUIPluginAndInitUI(Folder("bottom"), &parent, true);
    auto tabs = std::make_unique<QTabWidget>();
    tabs->addTab(new QWidget, QStringLiteral("Main"));
    host.SetBottomPanelDeckPanel(tabs.get());
    EXPECT_EQ(Names(ViewRegistry::BottomPluginList()), Names(host.plugins));
    EXPECT_TRUE(Find("Unsupported Table")->GetWidget()->isHidden());

    struct Row { int view; QStringList titles; };
    const Row rows[] = {
        {0, {"Main", "Both Table", "Camera Table"}},   // rows 3-5 left out
        {1, {"Main", "Both Table", "Image Table"}},    // rows 0-2 left out
        {2, {"Main"}},
        {3, {"Main"}},
    };
    for (const Row& row : rows) {
        ViewRegistry::UpdateBottomTabWidget(row.view);
        EXPECT_EQ(TabTitles(tabs.get()), row.titles) << row.view;
        EXPECT_EQ(ViewRegistry::ViewType(), row.view);
    }

    // Switching a bottom pane by type: off removes its tab, on brings it back
    // as the current tab.
    ViewRegistry::UpdateBottomTabWidget(1);
    ViewRegistry::SetVisible(26, false);
    EXPECT_EQ(TabTitles(tabs.get()), (QStringList{"Main", "Both Table"}));
    EXPECT_EQ(tabs->currentIndex(), 0); // the saved index
    ViewRegistry::SetVisible(26, true);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Image Table"));
    EXPECT_TRUE(DockShell::IsPaneVisible(26));

    // By group and name; "Data" is group 10.
    ViewRegistry::SetVisible(QStringLiteral("Data"), QStringLiteral("Both Table"), false);
    EXPECT_EQ(TabTitles(tabs.get()), (QStringList{"Main", "Image Table"}));
    EXPECT_FALSE(Find("Both Table")->GetInfo().visible);
    // An unknown name changes nothing.
    ViewRegistry::SetVisible(QStringLiteral("Data"), QStringLiteral("Nothing"), false);
    EXPECT_EQ(TabTitles(tabs.get()), (QStringList{"Main", "Image Table"}));

    // Defaults: Camera Table is off by default; tab 1 becomes current.
    ViewRegistry::UpdateBottomTabWidget(0);
    ViewRegistry::SetDefault();
    EXPECT_EQ(TabTitles(tabs.get()), (QStringList{"Main", "Both Table"}));
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_FALSE(Find("Camera Table")->GetInfo().visible);

    host.setBottomPanelCurrentIndex(QStringLiteral("Main"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    host.setBottomPanelCurrentIndex(QStringLiteral("No such tab"));
    EXPECT_EQ(tabs->currentIndex(), 0);
}

// The camera view leaves rows 3 to 5 out, the image view rows 0 to 2: panes
// on the first and last rows of each range and just beside them.
TEST_F(ViewRegistryTest, BottomTabRangesEndOnTheirBoundaryRows)
{
    TestHost host;
    host.LoadUIPluginAndInitUI(Folder("rows"), &parent, true);
    auto tabs = std::make_unique<QTabWidget>();
    tabs->addTab(new QWidget, QStringLiteral("Main"));
    host.SetBottomPanelDeckPanel(tabs.get());
    ViewRegistry::UpdateBottomTabWidget(0);
    EXPECT_EQ(TabTitles(tabs.get()), (QStringList{"Main", "Row Two", "Row Six"}));
    ViewRegistry::UpdateBottomTabWidget(1);
    EXPECT_EQ(TabTitles(tabs.get()), (QStringList{"Main", "Row Three", "Row Five", "Row Six"}));
}

TEST_F(ViewRegistryTest, BottomOperationsDoNothingWithoutATabWidget)
{
    TestHost host;
    host.LoadUIPluginAndInitUI(Folder("bottom"), &parent, true);
    ViewRegistry::UpdateBottomTabWidget(1); // never registered
    EXPECT_EQ(ViewRegistry::BottomTabWidget(), nullptr);
    {
        auto tabs = std::make_unique<QTabWidget>();
        tabs->addTab(new QWidget, QStringLiteral("Main"));
        host.SetBottomPanelDeckPanel(tabs.get());
        // The panes go with the tab widget; take them back first, as the
        // main window's panes outlive nothing here.
        for (HVControlInterface* plugin : host.plugins)
            plugin->GetWidget()->setParent(&parent);
    }
    EXPECT_EQ(ViewRegistry::BottomTabWidget(), nullptr);
    ViewRegistry::UpdateBottomTabWidget(0);
    ViewRegistry::SetVisible(26, true);
    ViewRegistry::SetDefault();
    host.setBottomPanelCurrentIndex(QStringLiteral("Main"));
}

TEST_F(ViewRegistryTest, ADestroyedHostLeavesTheSharedListsWithItsPanes)
{
    TestHost kept;
    kept.LoadUIPluginAndInitUI(Folder("side"), &parent, true);
    QTabWidget tabs;
    tabs.addTab(new QWidget, QStringLiteral("Main"));
    {
        // A host whose panes live in a window that closes with it.
        auto window = std::make_unique<QWidget>();
        TestHost gone;
        gone.LoadUIPluginAndInitUI(Folder("bottom"), window.get(), true);
        gone.SetBottomPanelDeckPanel(&tabs);
        ASSERT_EQ(ViewRegistry::PluginList().size(), 8);
        ASSERT_EQ(ViewRegistry::BottomPluginList().size(), 4);
        for (HVControlInterface* plugin : gone.plugins)
            plugin->GetWidget()->setParent(window.get());
        window.reset();
    }
    EXPECT_EQ(Names(ViewRegistry::PluginList()), Names(kept.plugins));
    EXPECT_TRUE(ViewRegistry::BottomPluginList().isEmpty());
    // The static calls reach only the panes that still exist.
    ViewRegistry::Update();
    ViewRegistry::SetVisible(26, true);
    ViewRegistry::SetDefault();
    ViewRegistry::UpdateBottomTabWidget(1);
    EXPECT_EQ(TabTitles(&tabs), QStringList{"Main"});
    QStandardItemModel model;
    ViewRegistry::AppendConfig(&model);
    EXPECT_EQ(model.rowCount(), 2); // Camera (Alpha) and Adjustment(Live) (Delta)
}

TEST_F(ViewRegistryTest, ConfigurationListsFollowTheDefaultAndSupportFlags)
{
    TestHost host;
    host.LoadUIPluginAndInitUI(Folder("side"), &parent, true);
    TestHost bottom;
    bottom.LoadUIPluginAndInitUI(Folder("bottom"), &parent, true);
    QTabWidget tabs;
    tabs.addTab(new QWidget, QStringLiteral("Main"));
    bottom.SetBottomPanelDeckPanel(&tabs);

    QStandardItemModel model;
    ViewRegistry::AppendConfig(&model);
    QMap<QString, QStringList> tree;
    for (int g = 0; g < model.rowCount(); ++g) {
        QStandardItem* group = model.item(g);
        EXPECT_FALSE(group->isEditable());
        for (int c = 0; c < group->rowCount(); ++c) {
            tree[group->text()].append(group->child(c)->text());
            EXPECT_TRUE(group->child(c)->isCheckable());
        }
    }
    // Beta and Camera Table are not visible by default, Gamma and the
    // unsupported table do not apply: all four are left out; empty groups too.
    QMap<QString, QStringList> expected;
    expected["Camera"] = QStringList{"Alpha"};
    expected["Adjustment(Live)"] = QStringList{"Delta"};
    expected["Data"] = QStringList{"Both Table", "Image Table"};
    EXPECT_EQ(tree, expected);
    EXPECT_EQ(model.item(0)->child(0)->checkState(), Qt::Checked);
    EXPECT_EQ(model.item(1)->child(0)->checkState(), Qt::Unchecked); // Delta is off

    std::unique_ptr<QTableWidget> table(host.CreateConfigUI(0));
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Beta")); // listed despite its default
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("Alpha"));
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Visible"));
    EXPECT_EQ(table->rowHeight(0), CommonKit::GetActualSize(30));

    std::unique_ptr<QWidget> bottomList(bottom.GetBottomConfigUI());
    auto* bottomTable = qobject_cast<QTableWidget*>(bottomList.get());
    ASSERT_NE(bottomTable, nullptr);
    ASSERT_EQ(bottomTable->rowCount(), 2);
    EXPECT_EQ(bottomTable->item(0, 0)->text(), QStringLiteral("Both Table"));
    EXPECT_EQ(bottomTable->item(1, 0)->text(), QStringLiteral("Image Table"));
}

TEST_F(ViewRegistryTest, TableClicksSwitchOnlyInTheVisibleColumnAndSave)
{
    TestHost host;
    host.LoadUIPluginAndInitUI(Folder("side"), &parent, true);
    parent.show();
    std::unique_ptr<QTableWidget> table(host.CreateConfigUI(0));
    table->resize(400, 200);
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    HVControlInterface* beta = Find("Beta");
    ASSERT_EQ(table->item(0, 0)->text(), QStringLiteral("Beta"));

    table->item(0, 1)->setCheckState(Qt::Unchecked);
    auto click = [&table](int row, int column) {
        const QRect cell = table->visualItemRect(table->item(row, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    };
    click(0, 0);
    EXPECT_TRUE(beta->GetInfo().visible);
    EXPECT_FALSE(QFile::exists(host.CommonConfigFile()));

    click(0, 1);
    EXPECT_FALSE(beta->GetInfo().visible);
    EXPECT_TRUE(beta->GetWidget()->isHidden());
    QSettings saved(host.CommonConfigFile(), QSettings::IniFormat);
    EXPECT_EQ(saved.value(QStringLiteral("Beta/visible")).toBool(), false);
    EXPECT_EQ(saved.value(QStringLiteral("Alpha/visible")).toBool(), true);
}

namespace {

// Gives two bottom panes names in another language, in the context of the
// pane titles.
class PaneNameTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        if (qstrcmp(source, "Image Table") == 0)
            return QStringLiteral("Bildtabelle");
        if (qstrcmp(source, "Both Table") == 0)
            return QStringLiteral("Beide Tabellen");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// In another language the bottom tabs and the configuration tree show the
// translated pane names; tabs are raised by either name, and the settings
// keep the plug-in's own name.
TEST_F(ViewRegistryTest, PanesShowTranslatedNamesAndKeepTheirOwnAsKey)
{
    PaneNameTranslator translator;
    QCoreApplication::installTranslator(&translator);
    struct Uninstall
    {
        QTranslator* t;
        ~Uninstall() { QCoreApplication::removeTranslator(t); }
    } uninstall{&translator};

    TestHost host;
    host.LoadUIPluginAndInitUI(Folder("bottom"), &parent, true);
    QTabWidget tabs;
    tabs.addTab(new QWidget, QStringLiteral("Main"));
    host.SetBottomPanelDeckPanel(&tabs);
    ViewRegistry::UpdateBottomTabWidget(1);
    EXPECT_EQ(TabTitles(&tabs), (QStringList{"Main", "Beide Tabellen", "Bildtabelle"}));

    for (const QString& name : {QStringLiteral("Bildtabelle"), QStringLiteral("Image Table")}) {
        host.setBottomPanelCurrentIndex(QStringLiteral("Main"));
        host.setBottomPanelCurrentIndex(name);
        EXPECT_EQ(tabs.tabText(tabs.currentIndex()), QStringLiteral("Bildtabelle")) << name.toStdString();
    }

    QStandardItemModel model;
    ViewRegistry::AppendConfig(&model);
    ASSERT_EQ(model.rowCount(), 1);
    QStringList rows;
    for (int c = 0; c < model.item(0)->rowCount(); ++c)
        rows.append(model.item(0)->child(c)->text());
    EXPECT_EQ(rows, (QStringList{"Beide Tabellen", "Bildtabelle"}));

    // The configuration dialog passes the row's text back.
    ViewRegistry::SetVisible(QStringLiteral("Data"), QStringLiteral("Bildtabelle"), false);
    EXPECT_FALSE(Find("Image Table")->GetInfo().visible);
    EXPECT_EQ(TabTitles(&tabs), (QStringList{"Main", "Beide Tabellen"}));
    QSettings saved(host.CommonConfigFile(), QSettings::IniFormat);
    EXPECT_EQ(saved.value(QStringLiteral("Image Table/visible"), true).toBool(), false);
}

TEST_F(ViewRegistryTest, VisibilitySurvivesThroughThePluginConfigFile)
{
    TestHost host;
    host.LoadUIPluginAndInitUI(Folder("side"), &parent, true);
    ViewRegistry::SetVisible(QStringLiteral("Camera"), QStringLiteral("Alpha"), false);
    EXPECT_TRUE(host.CommonConfigFile().endsWith(QStringLiteral("/pluginConfig/pluginConfig.ini")));
    {
        QSettings saved(host.CommonConfigFile(), QSettings::IniFormat);
        EXPECT_EQ(saved.value(QStringLiteral("Alpha/visible")).toBool(), false);
    }
    // The plug-in forgets (as a new process would start from its defaults)...
    Find("Alpha")->SetVisible(true);
    // ...and a second host that creates the panes reads the file back.
    TestHost second;
    second.LoadUIPluginAndInitUI(Folder("side"), &parent, true);
    EXPECT_FALSE(Find("Alpha")->GetInfo().visible);
    EXPECT_FALSE(DockShell::IsPaneVisible(37));
}

TEST_F(ViewRegistryTest, CameraFilesStayInTheFolderAndMissingOnesShowEverything)
{
    TestHost host;
    host.LoadUIPluginAndInitUI(Folder("side"), &parent, true);
    const QString folder = QFileInfo(host.CommonConfigFile()).absolutePath();
    EXPECT_EQ(host.CameraConfigFile(QStringLiteral("X")), folder + QStringLiteral("/pluginConfig_X.ini"));

    const QString hostile = QStringLiteral("../../escape/..\\cam:1\n");
    const QString path = host.CameraConfigFile(hostile);
    EXPECT_EQ(QFileInfo(path).absolutePath(), folder);
    Find("Alpha")->SetVisible(false);
    host.SaveConfigByCamera(hostile);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QDir(folder + QStringLiteral("/../../escape")).exists());
    const QStringList written = QDir(folder).entryList(QDir::Files);
    EXPECT_EQ(written, QStringList{QFileInfo(path).fileName()});

    Find("Alpha")->SetVisible(true);
    host.LoadConfigByCamera(hostile);
    EXPECT_FALSE(Find("Alpha")->GetInfo().visible);

    // No file for this camera: every pane of the host is switched on.
    host.LoadConfigByCamera(QStringLiteral("unknown camera"));
    for (HVControlInterface* plugin : host.plugins)
        EXPECT_TRUE(plugin->GetInfo().visible) << qPrintable(plugin->GetInfo().name);
}

// With VISTRAND_SCREENSHOT_DIR set (run under Xvfb) the camera host's group
// pages and the bottom tabs are written as PNG files for a person to look at.
TEST_F(ViewRegistryTest, ScreenshotOfGroupPagesAndBottomTabs)
{
    const QString out = qEnvironmentVariable("VISTRAND_SCREENSHOT_DIR");
    if (out.isEmpty())
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
    TestHost side;
    QWidget window;
    side.LoadUIPluginAndInitUI(Folder("side"), &window, true);
    TestHost bottom;
    bottom.LoadUIPluginAndInitUI(Folder("bottom"), &window, true);
    auto* layout = new QHBoxLayout(&window);
    QTabWidget* pages = side.GetScrollArea(0, 3, {"Camera", "Adjustment(Live)", "Hardware", "Acquisition"}, QString());
    layout->addWidget(pages);
    auto* tabs = new QTabWidget;
    tabs->addTab(new QWidget, QStringLiteral("Main"));
    layout->addWidget(tabs);
    bottom.SetBottomPanelDeckPanel(tabs);
    ViewRegistry::UpdateBottomTabWidget(1);
    window.resize(900, 420);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    EXPECT_TRUE(window.grab().save(out + QStringLiteral("/viewregistry.png")));
}
