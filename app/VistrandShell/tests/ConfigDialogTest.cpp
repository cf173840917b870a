// The Config dialog: application type against the open camera, the preview
// window rows and the pane rows of loaded UI plug-ins with their effects and
// notifications, Restore Defaults, and the drawing mode with its notice.
#include "CommonKit.h"
#include "ConfigDialog.h"
#include "DockShell.h"
#include "SettingsHub.h"
#include "ShellTestSupport.h"
#include "UseAreaManager.h"
#include "ViewRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace {

// The number of the notification that the tests count; it must stay equal to the one posted when a
// preview row changes.
constexpr int kVisibilityChanged = 71;
const QString kPreview = QStringLiteral("Preview Window");

QStandardItemModel* Model(ConfigDialog& dialog)
{
    // The cast gives null for any other kind of model, so these helpers depend on the tree showing
    // a QStandardItemModel directly, with no proxy in between.
    return qobject_cast<QStandardItemModel*>(dialog.findChild<QTreeView*>("treeView")->model());
}

// The children of the top row `group` as "text+" (checked) or "text-".
QStringList Rows(ConfigDialog& dialog, const QString& group)
{
    QStringList rows;
    // findItems compares the whole text of top-level rows only. A group that does not exist gives
    // an empty list, just like a group without children, so an empty result does not prove that
    // the group is there.
    for (QStandardItem* top : Model(dialog)->findItems(group))
        for (int row = 0; row < top->rowCount(); ++row)
            rows << top->child(row)->text() + (top->child(row)->checkState() == Qt::Checked ? "+" : "-");
    return rows;
}

// Gives the item itself so that a test can tick it through the model, without needing the row to
// be visible or scrolled into view.
QStandardItem* Row(ConfigDialog& dialog, const QString& group, const QString& text)
{
    for (QStandardItem* top : Model(dialog)->findItems(group))
        for (int row = 0; row < top->rowCount(); ++row)
            if (top->child(row)->text() == text)
                return top->child(row);
    ADD_FAILURE() << "no row " << text.toStdString() << " under " << group.toStdString();
    return nullptr;
}

QRadioButton* Radio(ConfigDialog& dialog, const char* name)
{
    auto* button = dialog.findChild<QRadioButton*>(name);
    EXPECT_TRUE(button) << name;
    return button;
}

// A user's click on a button of the shown dialog, near its left end (where a
// radio button's indicator is; a click beside its text misses it).
void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

// Searches the registry's static list, so it also finds plug-ins that another host object loaded.
// The name is the one the plug-in reports about itself, not its file name.
HVControlInterface* Plugin(const QString& name)
{
    for (HVControlInterface* plugin : ViewRegistry::PluginList())
        if (plugin->GetInfo().name == name)
            return plugin;
    return nullptr;
}

// The using-declaration makes the loading method public, so that the fixture can call it without
// going through the rest of the shell.
class PaneHost : public ViewRegistry
{
public:
    using ViewRegistry::LoadUIPluginAndInitUI;
};

// Two pane plug-ins of the pane host's tests, loaded from a plug-in folder
// beside the test program: "Alpha" (group "Camera", shown) and "Delta"
// (group "Adjustment(Live)", hidden; both shown by default).
class ConfigWithPanes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The macro holds the plug-in files' paths joined by '|'. Without any, the tests are
        // skipped rather than failed.
        if (QString(SHELL_TEST_PLUGINS).isEmpty())
            GTEST_SKIP() << "the pane host's test plug-ins are not built";
        const QString appDir = QCoreApplication::applicationDirPath();
        QDir(appDir).mkpath("plugins");
        // The X's are replaced by a random suffix, so each test gets a new folder: QFile::copy
        // refuses to overwrite, and a leftover file would fail the setup.
        root = std::make_unique<QTemporaryDir>(appDir + "/plugins/shelltest-XXXXXX");
        ASSERT_TRUE(root->isValid());
        const QString target = root->path() + "/side/ui";
        ASSERT_TRUE(QDir().mkpath(target));
        for (const QString& file : QString(SHELL_TEST_PLUGINS).split('|'))
            ASSERT_TRUE(QFile::copy(file, target + "/" + QFileInfo(file).fileName())) << file.toStdString();
        // The loader gets a relative path such as plugins/shelltest-AbCdEf/side/ui, which is why
        // the folder was made below the program's own and not in the system's temporary folder.
        host.LoadUIPluginAndInitUI("plugins/" + QDir(root->path()).dirName() + "/side/ui", &parent, true);
        ASSERT_TRUE(Plugin("Alpha") && Plugin("Delta"));
    }

    // Members are destroyed in reverse order: the host first, then the parent widget, and last the
    // folder with the plug-in files. Keep this order, so that the files outlive their users.
    std::unique_ptr<QTemporaryDir> root;
    QWidget parent;
    PaneHost host;
};

class ConfigWithCamera : public CoordinatedCameras
{
};

TEST_F(ConfigWithCamera, WithAColourCameraPhysicsIsDisabledAndOnlyTheGeneralRowsAreListed)
{
    UseAreaManager::GetInstance()->SetUseArea(1); // stored Physics
    Open("vantor8:256x192");
    // Built only after the camera is open, because the dialog is expected to show the restriction
    // from the start. The stored type is Physics, yet General is ticked and the three Physics rows
    // are missing.
    ConfigDialog dialog;
    EXPECT_FALSE(Radio(dialog, "radioButtonPhysics")->isEnabled());
    EXPECT_TRUE(Radio(dialog, "radioButtonGeneral")->isChecked());
    EXPECT_EQ(QStringList({"Shortcut Tool+", "Status Module+"}), Rows(dialog, kPreview));
    EXPECT_EQ(QString("Config"), dialog.FrameTitle());
}

TEST(Config, SwitchingToPhysicsListsTheThreeRowsAsStoredAndGeneralHidesThemUnchanged)
{
    UseAreaManager* useArea = UseAreaManager::GetInstance();
    useArea->SetUseArea(0);
    // One Physics row is stored as hidden, so the list below can tell stored values from rows that
    // are simply all ticked.
    useArea->SetCurveVisible(false);
    ConfigDialog dialog;
    dialog.show();
    ASSERT_TRUE(Radio(dialog, "radioButtonPhysics")->isEnabled());
    // General lists two rows. Checking this first shows that the five rows later come from the
    // click.
    ASSERT_EQ(2, Rows(dialog, kPreview).size());

    // The click must both save the type and rebuild the rows at once: 3 Physics rows are put
    // before the 2 general ones, and only the curve row is unticked.
    Click(Radio(dialog, "radioButtonPhysics"));
    EXPECT_EQ(1, useArea->GetUseArea());
    EXPECT_EQ(QStringList({"Coordinate Axis(X/Y)+", "Curve(X/Y)-", "Colorimetric Card+", "Shortcut Tool+",
                           "Status Module+"}),
              Rows(dialog, kPreview));
    EXPECT_EQ("1", ReadIniWithPython(CommonKit::GetConfigurePath("UseAreaManager"), "useArea"));

    Click(Radio(dialog, "radioButtonGeneral"));
    EXPECT_EQ(0, useArea->GetUseArea());
    EXPECT_EQ(QStringList({"Shortcut Tool+", "Status Module+"}), Rows(dialog, kPreview));
    EXPECT_FALSE(useArea->curveVisible) << "the hidden row keeps its stored value";
}

TEST_F(ConfigWithPanes, UntickingAPreviewRowPostsTheNotificationAndAPaneRowHidesThePaneSilently)
{
    ConfigDialog dialog;
    EXPECT_EQ(QStringList({"Alpha+"}), Rows(dialog, "Camera"));
    EXPECT_EQ(QStringList({"Delta-"}), Rows(dialog, "Adjustment(Live)"));

    // Created after the dialog, so only notices caused by the changes below are counted.
    NotifyCounter notices;
    Row(dialog, kPreview, "Status Module")->setCheckState(Qt::Unchecked);
    EXPECT_EQ(1, notices.Count(kVisibilityChanged));
    EXPECT_FALSE(UseAreaManager::GetInstance()->IsStatusModuleVisible());
    EXPECT_EQ("false", ReadIniWithPython(CommonKit::GetConfigurePath("UseAreaManager"), "statusModuleVisible"));

    Row(dialog, "Camera", "Alpha")->setCheckState(Qt::Unchecked);
    // The count is a running total: still 1 from the preview row, so the pane row added none.
    EXPECT_EQ(1, notices.Count(kVisibilityChanged)) << "a pane row posts nothing";
    // The plug-in's own record and its pane are separate states, and unticking the row must change
    // both.
    EXPECT_FALSE(Plugin("Alpha")->GetInfo().visible);
    EXPECT_FALSE(Plugin("Alpha")->GetWidget()->IsVisible());
    Row(dialog, "Adjustment(Live)", "Delta")->setCheckState(Qt::Checked);
    EXPECT_TRUE(Plugin("Delta")->GetWidget()->IsVisible());
}

TEST_F(ConfigWithPanes, RestoreDefaultsShowsEverythingAndKeepsTheApplicationTypeAndDrawingMode)
{
    UseAreaManager* useArea = UseAreaManager::GetInstance();
    // Moves the settings away from their defaults in two groups: the rows, which the button must
    // bring back, and the application type and drawing mode, which it must leave alone.
    useArea->SetUseArea(1);
    useArea->SetAxisVisible(false);
    useArea->SetStatusModuleVisible(false);
    SettingsHub::GetInstance()->SetCPUDraw(false, false);
    ConfigDialog dialog;
    dialog.show();
    Row(dialog, "Camera", "Alpha")->setCheckState(Qt::Unchecked);

    // Started after Alpha was hidden, so the count covers the button alone. Two preview rows and
    // two panes change, yet one notice is expected for the whole restore.
    NotifyCounter notices;
    Click(dialog.findChild<QPushButton*>("pushButtonDefault"));
    EXPECT_EQ(1, notices.Count(kVisibilityChanged));
    EXPECT_EQ(QStringList({"Coordinate Axis(X/Y)+", "Curve(X/Y)+", "Colorimetric Card+", "Shortcut Tool+",
                           "Status Module+"}),
              Rows(dialog, kPreview));
    EXPECT_EQ(QStringList({"Alpha+"}), Rows(dialog, "Camera"));
    // Delta was loaded hidden and never ticked here, so the button applies the plug-in's default
    // and does not merely undo the changes made above.
    EXPECT_EQ(QStringList({"Delta+"}), Rows(dialog, "Adjustment(Live)"));
    EXPECT_EQ(1, useArea->GetUseArea());
    EXPECT_TRUE(Radio(dialog, "radioButtonPhysics")->isChecked());
    // CPU drawing is the default, so a restore that also reset the drawing mode would give true
    // here.
    EXPECT_FALSE(SettingsHub::GetInstance()->IsCPUDraw());
    EXPECT_TRUE(Radio(dialog, "radioButtonGPU")->isChecked());
    WriteScreenshot(&dialog, "ConfigDialog");
}

TEST(Config, EachDrawingModeClickStoresTheFlagAndShowsTheRestartNotice)
{
    ConfigDialog dialog;
    dialog.show();
    ASSERT_TRUE(Radio(dialog, "radioButtonCPU")->isChecked()) << "CPU drawing is the default";
    const QString file = CommonKit::GetConfigurePath("SettingsHub");
    const struct
    {
        const char* button;
        // GPU comes twice because a click on the button that is already ticked must store the flag
        // and show the notice again.
        bool cpu;
    } clicks[] = {{"radioButtonGPU", false}, {"radioButtonGPU", false}, {"radioButtonCPU", true}};
    for (const auto& click : clicks) {
        // The notice is modal and blocks inside the click, so its answer has to be arranged
        // beforehand. What it showed is read from the result once the click has returned.
        auto notice = AnswerNextModal();
        Click(Radio(dialog, click.button));
        EXPECT_EQ(QString("HVAboutDlg"), notice->className) << click.button;
        EXPECT_TRUE(notice->texts.contains("The setting will take effect after restarting application."))
            << notice->texts.join(", ").toStdString();
        EXPECT_EQ(click.cpu, SettingsHub::GetInstance()->IsCPUDraw());
        // Read from disk after each click, since the new mode only takes effect at the next start
        // and would be lost if it were kept in memory alone.
        EXPECT_EQ(click.cpu ? "true" : "false", ReadIniWithPython(file, "cpuDrawFlag"));
    }
}

} // namespace
