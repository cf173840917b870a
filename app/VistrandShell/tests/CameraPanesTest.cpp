// The camera pane plug-ins of the program's plugins/camera/ui folder in the
// main window's content, with simulated cameras opened through the
// coordinator before the content is built (as the program does): the
// "Camera" and "Hardware" tabs hold the panes the camera supports in their
// rows and hide the others, "Camera Log", "Temperature" and "Histogram(Live)" are bottom tabs
// of the camera view only, and the Config dialog lists them; a pane
// unticked there stays hidden after a restart (pluginConfig.ini).
#include "CameraUI.h"
#include "ConfigDialog.h"
#include "DockShell.h"
#include "HVControlInterface.h"
#include "SettingsHub.h"
#include "ShellFrame.h"
#include "ShellTestSupport.h"
#include "ViewRegistry.h"

#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QMainWindow>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

// Where each side pane goes: group 0 is the "Camera" tab, group 2 "Hardware".
struct Placement
{
    const char* name;
    int tab;
    // Counted from 0 within the tab's own grid, and compared with what GridRow finds.
    int row;
};

// Rows are fixed places, not positions among the visible panes: "Genicam Control" is expected in
// row 4 even for a camera that hides "Exposure Control" in row 0.
const Placement kSidePanes[] = {
    {"Exposure Control", 0, 0},    {"ROI", 0, 1},         {"Binning", 0, 2},
    {"User Parameters Group", 0, 3}, {"Genicam Control", 0, 4}, {"Temperature Control", 2, 0},
    {"Trigger In", 2, 1},          {"Trigger Out", 2, 2}, {"Rollingshutter Control", 2, 3},
    {"Auxiliary Setting", 2, 4},
};

// Set only in the environment of the child process that the Config dialog test starts; its value
// is the path of the pluginConfig.ini to begin with.
constexpr char kRestartIni[] = "VISTRAND_CAMERA_PANES_RESTART_INI";

// Each test calls Build itself instead of relying on SetUp, because the cameras differ and the
// restart test must put its settings file in place first. Until Build has run, shell, host and
// tabs are null and the helpers that use them must not be called.
class CameraPanes : public CoordinatedCameras
{
protected:
    // Opens `cameras` and then builds the main window's content on them.
    void Build(const char* cameras)
    {
        // The hub is shared by all tests of the process, so the view and camera UI index are set
        // explicitly rather than taken from whatever an earlier test left.
        SettingsHub* hub = SettingsHub::GetInstance();
        hub->SetViewType(SettingsHub::CameraView);
        hub->SetCameraUIIndex(0);
        Open(cameras);
        ASSERT_TRUE(DeviceCore::GetInstance());
        shell = ShellFrame::GetInstance();
        shell->InitMainUI(&window);
        window.setCentralWidget(shell->GetCenterStackedWidget());
        Dock(Qt::LeftDockWidgetArea, shell->GetLeftStackedWidget());
        Dock(Qt::BottomDockWidgetArea, shell->GetBottomTabWidget());
        window.resize(1600, 1000);
        window.show();
        // Lets the pending show and layout events run before the tests look at the panes.
        QCoreApplication::processEvents();
        host = shell->GetCameraUI();
        tabs = host->GetCameraTabWidget();
        ASSERT_TRUE(tabs);
    }

    void Dock(Qt::DockWidgetArea area, QWidget* content)
    {
        // The window owns the dock, and setWidget makes the content a child of the dock.
        auto* dock = new QDockWidget(&window);
        dock->setWidget(content);
        window.addDockWidget(area, dock);
    }

    HVControlInterface* Plugin(const QString& name) const
    {
        for (HVControlInterface* plugin : host->Plugins())
            if (plugin->GetInfo().name == name)
                return plugin;
        // This failure does not stop the test, so callers have to check for null before they use
        // the result; Pane passes the null on.
        ADD_FAILURE() << "no camera plug-in " << name.toStdString();
        return nullptr;
    }
    DockShell* Pane(const QString& name) const
    {
        HVControlInterface* plugin = Plugin(name);
        return plugin ? plugin->GetWidget() : nullptr;
    }

    // The page of the camera tab titled `title`, null without that tab.
    QWidget* Page(const QString& title) const
    {
        const int index = TabTitles(tabs).indexOf(title);
        return index < 0 ? nullptr : tabs->widget(index);
    }

    // The grid row of `pane` on `page`, -1 when the page does not hold it.
    static int GridRow(QWidget* page, QWidget* pane)
    {
        // A missing tab or pane ends up as -1, which matches no row of the table, so the caller's
        // comparison fails instead of crashing.
        if (!page || !pane)
            return -1;
        // A page may hold several nested grids, so each one is searched until one contains the
        // pane directly; indexOf gives -1 for the others.
        for (QGridLayout* grid : page->findChildren<QGridLayout*>()) {
            const int index = grid->indexOf(pane);
            if (index < 0)
                continue;
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            return row;
        }
        return -1;
    }

    QStringList BottomTitles() const { return TabTitles(shell->GetBottomTabWidget()); }

    void SwitchView(int view)
    {
        // The events are processed so that anything queued by the view change is done before the
        // caller reads the tab titles.
        SettingsHub::GetInstance()->SetViewType(view);
        QCoreApplication::processEvents();
    }

    // Each side pane is on its tab in its row and shown exactly when the
    // camera supports it; `hidden` names the panes expected unsupported.
    void ExpectSidePanes(const QStringList& hidden)
    {
        // Indexed by Placement::tab. The empty middle entry keeps the numbering: "Trigger In" has
        // tab 2 and so is looked up on "Hardware".
        const QString tabTitles[] = {QStringLiteral("Camera"), QString(), QStringLiteral("Hardware")};
        for (const Placement& side : kSidePanes) {
            SCOPED_TRACE(side.name);
            DockShell* pane = Pane(side.name);
            // A fatal failure leaves only this helper: the remaining panes go unchecked, but the
            // calling test carries on.
            ASSERT_TRUE(pane);
            EXPECT_EQ(side.row, GridRow(Page(tabTitles[side.tab]), pane)) << "on its tab, in its row";
            const bool expectHidden = hidden.contains(side.name);
            EXPECT_EQ(!expectHidden, pane->IsSupport());
            // isHidden() tells whether the pane itself was hidden, not whether it can be seen now,
            // so panes on the tab that is not in front still count as shown.
            EXPECT_EQ(expectHidden, pane->isHidden());
            EXPECT_TRUE(pane->isEnabled()) << "a camera is open";
        }
    }

    // The Config dialog's pane rows under `group` as "name+" (ticked) or
    // "name-".
    static QStringList ConfigRows(ConfigDialog& dialog, const QString& group)
    {
        auto* model = qobject_cast<QStandardItemModel*>(dialog.findChild<QTreeView*>("treeView")->model());
        QStringList rows;
        // An unknown group matches no top-level row and gives an empty list.
        for (QStandardItem* top : model->findItems(group))
            for (int row = 0; row < top->rowCount(); ++row)
                rows << top->child(row)->text() + (top->child(row)->checkState() == Qt::Checked ? "+" : "-");
        return rows;
    }
    // The returned item belongs to the dialog's model and is valid only while the dialog lives.
    // Setting its check state changes the model as a click on the box would.
    static QStandardItem* ConfigRow(ConfigDialog& dialog, const QString& group, const QString& name)
    {
        auto* model = qobject_cast<QStandardItemModel*>(dialog.findChild<QTreeView*>("treeView")->model());
        for (QStandardItem* top : model->findItems(group))
            for (int row = 0; row < top->rowCount(); ++row)
                if (top->child(row)->text() == name)
                    return top->child(row);
        ADD_FAILURE() << "no Config row " << name.toStdString() << " under " << group.toStdString();
        return nullptr;
    }

    QMainWindow window;
    ShellFrame* shell = nullptr;
    CameraUI* host = nullptr;
    QTabWidget* tabs = nullptr;
};

} // namespace

TEST_F(CameraPanes, AnOrvek880ShowsItsSupportedPanesInTheirRowsAndBottomTabsInTheCameraViewOnly)
{
    // A fatal assertion inside Build returns only from Build; this wrapper ends the test too,
    // before it uses pointers that were never set.
    ASSERT_NO_FATAL_FAILURE(Build("orvek880:256x256"));
    ASSERT_TRUE(Page("Hardware")) << "the orvek880 has hardware settings";
    ExpectSidePanes({"Genicam Control", "Rollingshutter Control"});

    // The bottom tabs of the camera view, and of no other view.
    for (const char* bottom : {"Camera Log", "Temperature", "Histogram(Live)"}) {
        HVControlInterface* plugin = Plugin(bottom);
        ASSERT_TRUE(plugin);
        EXPECT_EQ(1, plugin->GetInfo().location);
        EXPECT_TRUE(plugin->GetInfo().visible) << "shown by default";
        EXPECT_TRUE(BottomTitles().contains(bottom)) << bottom;
        // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the
        // grandparent of a page.
        EXPECT_EQ(shell->GetBottomTabWidget(), plugin->GetWidget()->parentWidget()->parentWidget())
            << "a page of the bottom tab widget";
    }
    const struct
    {
        int view;
        bool cameraTabs;
    } views[] = {{SettingsHub::ImageView, false}, {SettingsHub::FileView, false},
                 {SettingsHub::CameraCompareView, true},  {SettingsHub::CameraView, true}};
    // The compare view keeps the camera tabs as well. The camera view comes last, after two views
    // without the tabs, which proves that they come back and leaves the window ready for the
    // screenshot.
    for (const auto& v : views) {
        SCOPED_TRACE(v.view);
        SwitchView(v.view);
        EXPECT_EQ(v.cameraTabs, BottomTitles().contains("Camera Log"));
        EXPECT_EQ(v.cameraTabs, BottomTitles().contains("Temperature"));
        EXPECT_EQ(v.cameraTabs, BottomTitles().contains("Histogram(Live)"));
    }
    WriteScreenshot(&window, "CameraPanesOrvek880");
}

TEST_F(CameraPanes, AGenICamCameraHidesTheExposurePaneAndShowsTheGenicamControl)
{
    ASSERT_NO_FATAL_FAILURE(Build("ze990gige:256x256"));
    DockShell* exposure = Pane("Exposure Control");
    DockShell* genicam = Pane("Genicam Control");
    ASSERT_TRUE(exposure && genicam);
    EXPECT_TRUE(exposure->isHidden());
    EXPECT_FALSE(genicam->isHidden());
    EXPECT_EQ(4, GridRow(Page("Camera"), genicam));
    // No list of unsupported panes is given here; the loop only requires that each pane is hidden
    // exactly when it reports no support.
    for (const Placement& side : kSidePanes) {
        DockShell* pane = Pane(side.name);
        ASSERT_TRUE(pane);
        EXPECT_EQ(!pane->IsSupport(), pane->isHidden()) << side.name;
    }
    ConfigDialog dialog;
    EXPECT_FALSE(ConfigRows(dialog, "Camera").contains("Exposure Control+")) << "an unsupported pane is not listed";
    EXPECT_TRUE(ConfigRows(dialog, "Camera").contains("Genicam Control+"));
}

TEST_F(CameraPanes, TheConfigDialogListsThePanesAndAnUntickedOneStaysHiddenAfterARestart)
{
    ASSERT_NO_FATAL_FAILURE(Build("orvek880:256x256"));
    ConfigDialog dialog;
    // The lists are compared whole, so order counts too, and "Genicam Control" must be absent
    // because this camera does not support it.
    EXPECT_EQ(QStringList({"Exposure Control+", "ROI+", "Binning+", "User Parameters Group+"}),
              ConfigRows(dialog, "Camera"));
    const QStringList hardware = ConfigRows(dialog, "Hardware");
    for (const char* row : {"Temperature Control+", "Trigger In+", "Auxiliary Setting+"})
        EXPECT_TRUE(hardware.contains(row)) << row;
    EXPECT_FALSE(hardware.contains("Rollingshutter Control+"));
    EXPECT_EQ(QStringList({"Camera Log+", "Temperature+", "Histogram(Live)+"}), ConfigRows(dialog, "Data"));

    // The change must take effect at once: the checks that follow run while the dialog is still
    // open and has not been accepted.
    ConfigRow(dialog, "Camera", "Exposure Control")->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(Pane("Exposure Control")->isHidden());
    EXPECT_FALSE(DockShell::IsPaneVisible(DockShell::PANE_EXPOSURE));
    ConfigRow(dialog, "Data", "Camera Log")->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(BottomTitles().contains("Camera Log"));
    EXPECT_TRUE(BottomTitles().contains("Temperature"));

    const QString ini = host->CommonConfigFile();
    // A space in a pane name is stored as %20 in the key. "Binning" was not touched and shows that
    // only the unticked panes were written as false.
    EXPECT_EQ("false", ReadIniWithPython(ini, "visible", "Exposure%20Control"));
    EXPECT_EQ("false", ReadIniWithPython(ini, "visible", "Camera%20Log"));
    EXPECT_EQ("true", ReadIniWithPython(ini, "visible", "Binning"));

    // The program starts again on the same settings: a new process.
    QTemporaryDir carry;
    // The copy is handed to the child under a path of its own, since the child deletes the file at
    // its own settings path before copying this one there. The temporary folder lives to the end
    // of the test and so outlasts the child.
    const QString kept = carry.filePath("pluginConfig.ini");
    ASSERT_TRUE(QFile::copy(ini, kept));
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kRestartIni, kept);
    second.setProcessEnvironment(env);
    // Standard output and error are merged so that a single readAll() has the whole report for the
    // failure messages.
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=CameraPanes.SecondStartOfTheConfigTest"});
    // Waits three minutes at most, so a child that hangs fails the test instead of blocking it.
    ASSERT_TRUE(second.waitForFinished(180000));
    const QString output = QString::fromLocal8Bit(second.readAll());
    // Exit code 0 alone is not enough: a run that skipped the test or matched none also returns 0.
    // The output must therefore report one passed test and no skipped one.
    EXPECT_EQ(0, second.exitCode()) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    EXPECT_FALSE(output.contains("SKIPPED")) << output.toStdString();
}

// The second start of the test above, run by it in a process of its own with
// the first start's pluginConfig.ini.
TEST_F(CameraPanes, SecondStartOfTheConfigTest)
{
    const QString kept = qEnvironmentVariable(kRestartIni);
    if (kept.isEmpty())
        GTEST_SKIP() << "runs only as the second start of the Config dialog test";
    // A temporary registry supplies the path, because host does not exist before Build.
    const QString ini = ViewRegistry().CommonConfigFile();
    // QFile::copy refuses to overwrite, so an existing settings file has to go first.
    QFile::remove(ini);
    ASSERT_TRUE(QFile::copy(kept, ini));
    // Built only after the file is in place, so that the panes start from the carried settings.
    ASSERT_NO_FATAL_FAILURE(Build("orvek880:256x256"));
    EXPECT_FALSE(Plugin("Exposure Control")->GetInfo().visible);
    EXPECT_TRUE(Pane("Exposure Control")->isHidden()) << "the unticked pane stays hidden";
    EXPECT_FALSE(Pane("ROI")->isHidden());
    EXPECT_FALSE(BottomTitles().contains("Camera Log"));
    EXPECT_TRUE(BottomTitles().contains("Temperature"));
    ConfigDialog dialog;
    // An unticked pane keeps its row, now with "-", and can be ticked again; an unsupported one
    // has no row at all.
    EXPECT_EQ(QStringList({"Exposure Control-", "ROI+", "Binning+", "User Parameters Group+"}),
              ConfigRows(dialog, "Camera"));
    EXPECT_EQ(QStringList({"Camera Log-", "Temperature+", "Histogram(Live)+"}), ConfigRows(dialog, "Data"));
}
