// The parameter groups pane on a simulated colour CMOS camera with the
// preset folder in a temporary folder: saving, the 50-group limit, loading
// and resetting after the click, deleting, export and import through the
// folder dialog, group names that are no plain file names, the capture
// lock-out and the GenICam cameras without the pane.
#include "Soon.h"
#include "camera/ParameterSaveUI.h"

#include "FrameSaveManager.h"
#include "NewGenIDeviceCore.h"
#include "OwnedPaneFixture.h"
#include "PanelDeck.h"
#include "PresetVault.h"
#include "USBDeviceCore.h"
#include "Vantor23V2DeviceCore.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

namespace {

using ColourCamera = Probe<USBDeviceCore>;

// Every file below `root` with a digest of its content.
QMap<QString, QByteArray> FilesBelow(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(root).relativeFilePath(path),
                         QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
    }
    return files;
}

// The number of threads of this process.
int ThreadCount() { return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); }

class ParameterPaneTest : public OwnedPaneFixture<ParameterSaveUI, ColourCamera>
{
protected:
    ParameterPaneTest() : OwnedPaneFixture("vantor8:128x128", &PanelDeck::GetParameterSaveUI, QSize(380, 130)) {}

    void SetUp() override
    {
        OwnedPaneFixture::SetUp();
        folder = sdk.dir.filePath("CamConfig_General");
        ASSERT_TRUE(QDir().mkpath(folder));
        Vault()->SetPreviewControl({});
        Vault()->SetConfigPath(folder);
        pane->UpdatePanelDeck();
    }
    void TearDown() override
    {
        Vault()->SetConfigPath(QString());
        OwnedPaneFixture::TearDown();
    }

    static PresetVault* Vault() { return PresetVault::GetInstance(); }
    QComboBox* Groups() const { return Find<QComboBox>("comboBoxGroup"); }
    QStringList Listed() const
    {
        QStringList names;
        for (int i = 0; i < Groups()->count(); ++i)
            names << Groups()->itemText(i);
        return names;
    }
    void Save(const QString& name)
    {
        Find<QLineEdit>("lineEditGroupName")->setText(name);
        Find<QPushButton>("pushButtonSave")->click();
    }
    // Clicks a deferred button and waits until its queued call has run.
    void ClickDeferred(const char* name)
    {
        QPushButton* button = Find<QPushButton>(name);
        button->click();
        EXPECT_FALSE(button->isEnabled()) << name << " is disabled until the group has loaded";
        ASSERT_SOON(button->isEnabled(), 10000);
    }
    QString PresetPath(const QString& group) const
    {
        return folder + "/" + PresetVault::GetCameraConfigFileName(group);
    }

    QString folder;
};

TEST_F(ParameterPaneTest, SavesNamedGroupsAndRefusesEmptyNamesAndTheFiftyFirst)
{
    const QStringList builtIn{"Default", "Fluorescence", "Industry"};
    EXPECT_EQ(builtIn, Listed());
    EXPECT_EQ(DockShell::PANE_PARAMETER_SAVE, pane->GetPanelDeckType());
    EXPECT_EQ("User Parameters Group", pane->GetPanelDeckTitle());

    const auto before = FilesBelow(folder);
    Save("");
    EXPECT_EQ(builtIn, Listed());
    EXPECT_EQ(before, FilesBelow(folder)) << "an empty name saves nothing";

    Save("Lab");
    EXPECT_EQ(QStringList(builtIn) << "Lab", Listed());
    EXPECT_EQ("Lab", Groups()->currentText());
    EXPECT_TRUE(QFile::exists(PresetPath("Lab")));

    // Deleting a built-in group changes nothing.
    Groups()->setCurrentIndex(0);
    Find<QPushButton>("pushButtonDelete")->click();
    EXPECT_EQ(QStringList(builtIn) << "Lab", Listed());

    // 3 built-in and 47 user groups: the list is full, also for a name that
    // is listed already.
    for (int i = 1; i < 47; ++i)
        Vault()->SaveParameter(QString("G%1").arg(i));
    pane->UpdatePanelDeck();
    ASSERT_EQ(ParameterSaveUI::kMaxGroups, Groups()->count());
    const auto full = FilesBelow(folder);
    for (const QString& name : {QString("Lab"), QString("New")}) {
        QString said;
        const auto answered = AnswerNextModalWith(0, &said);
        Save(name);
        ASSERT_TRUE(*answered) << qPrintable(name);
        EXPECT_TRUE(said.contains("Save up to 50 groups!")) << qPrintable(said);
        EXPECT_EQ(ParameterSaveUI::kMaxGroups, Groups()->count());
        EXPECT_EQ(full, FilesBelow(folder)) << qPrintable(name);
    }
}

TEST_F(ParameterPaneTest, LoadAndResetRunAfterTheClickAndLeaveNoThreadBehind)
{
    Save("Lab");
    Save("Field");
    ClickDeferred("pushButtonResetAll");
    EXPECT_EQ("Default", Groups()->currentText());
    EXPECT_EQ("Default", Vault()->GetCurrentGroup());

    Groups()->setCurrentIndex(Groups()->findText("Lab"));
    ClickDeferred("pushButtonLoad"); // warms up what loading starts once
    EXPECT_EQ("Lab", Vault()->GetCurrentGroup());

    const int threads = ThreadCount();
    for (int i = 0; i < 20; ++i) {
        Groups()->setCurrentIndex(Groups()->findText(i % 2 ? "Lab" : "Field"));
        ClickDeferred("pushButtonLoad");
    }
    EXPECT_EQ("Lab", Vault()->GetCurrentGroup());
    EXPECT_EQ(threads, ThreadCount()) << "20 loads leave the thread count as it was";
}

TEST_F(ParameterPaneTest, ExportThenImportRestoresTheFilesByteForByte)
{
    Save("Lab");
    Save("Field");
    QTemporaryDir target;
    {
        const auto answered = AnswerNextFileDialog(target.path());
        Find<QPushButton>("pushButtonExport")->click();
        ASSERT_TRUE(*answered);
    }
    const QString exported = target.filePath("config_file");
    const auto saved = FilesBelow(folder);
    EXPECT_EQ(saved, FilesBelow(exported));

    Groups()->setCurrentIndex(Groups()->findText("Lab"));
    Find<QPushButton>("pushButtonDelete")->click();
    ASSERT_EQ(-1, Groups()->findText("Lab"));
    ASSERT_FALSE(QFile::exists(PresetPath("Lab")));

    // A folder whose path does not name an export imports nothing.
    const auto afterDelete = FilesBelow(folder);
    {
        const auto answered = AnswerNextFileDialog(target.path());
        Find<QPushButton>("pushButtonImport")->click();
        ASSERT_TRUE(*answered);
    }
    EXPECT_EQ(afterDelete, FilesBelow(folder));
    EXPECT_EQ(-1, Groups()->findText("Lab"));
    // A cancelled dialog does nothing either.
    {
        const auto answered = AnswerNextFileDialog(QString());
        Find<QPushButton>("pushButtonImport")->click();
        ASSERT_TRUE(*answered);
    }
    EXPECT_EQ(afterDelete, FilesBelow(folder));

    {
        const auto answered = AnswerNextFileDialog(exported);
        Find<QPushButton>("pushButtonImport")->click();
        ASSERT_TRUE(*answered);
    }
    EXPECT_EQ(saved, FilesBelow(folder));
    EXPECT_NE(-1, Groups()->findText("Lab")) << "the list is refreshed";
}

TEST_F(ParameterPaneTest, NamesThatAreNoPlainFileNamesWriteAndDeleteNothingOutsideTheFolder)
{
    // Files that a name taken as a path would reach: beside the preset folder
    // and in a sub-folder that such a name would pass through.
    const QString prefix = PresetVault::GetCameraConfigFileName(QString()).chopped(4); // "...config"
    ASSERT_TRUE(QDir(folder).mkpath(prefix + ".."));
    ASSERT_TRUE(QDir(folder).mkpath(prefix + "a"));
    const QStringList canaries{sdk.dir.filePath("x.ini"), folder + "/" + prefix + "a/b.ini"};
    for (const QString& path : canaries) {
        QFile canary(path);
        ASSERT_TRUE(canary.open(QIODevice::WriteOnly));
        canary.write("keep");
    }
    // Everything outside the preset folder's own files and the camera SDK's
    // profiles (which it keeps in its own folder).
    auto outside = [this, &canaries] {
        QMap<QString, QByteArray> files = FilesBelow(sdk.dir.path());
        for (auto it = files.begin(); it != files.end();) {
            const bool own = it.key().startsWith("CamConfig_General/") || it.key().startsWith("profiles/");
            it = own && !canaries.contains(sdk.dir.filePath(it.key())) ? files.erase(it) : std::next(it);
        }
        return files;
    };
    const auto before = outside();
    ASSERT_EQ(2, before.size());

    for (const QString& name : {QString("../../x"), QString("a/b")}) {
        const auto inFolder = FilesBelow(folder);
        QString said;
        const auto answered = AnswerNextModalWith(0, &said);
        Save(name);
        ASSERT_TRUE(*answered) << qPrintable(name);
        EXPECT_TRUE(said.contains("Invalid group name!")) << qPrintable(said);
        EXPECT_EQ(-1, Groups()->findText(name));
        EXPECT_EQ(inFolder, FilesBelow(folder)) << qPrintable(name);
        EXPECT_EQ(before, outside()) << qPrintable(name);
    }
    // A name with a leading dot is a plain name: its file is in the folder.
    Save(".hidden");
    EXPECT_NE(-1, Groups()->findText(".hidden"));
    EXPECT_TRUE(QFile::exists(PresetPath(".hidden")));
    EXPECT_EQ(before, outside());

    // A list brought in from elsewhere may hold such names; deleting them
    // removes nothing.
    {
        QSettings base(PresetPath(QString()), QSettings::IniFormat);
        base.beginGroup("PresetVault");
        base.setValue("groupNameListSize", 3);
        base.setValue("groupName0", "../../x");
        base.setValue("groupName1", "a/b");
        base.setValue("groupName2", ".hidden");
    }
    pane->UpdatePanelDeck();
    ASSERT_NE(-1, Groups()->findText("../../x"));
    for (const QString& name : {QString("../../x"), QString("a/b"), QString(".hidden")}) {
        Groups()->setCurrentIndex(Groups()->findText(name));
        Find<QPushButton>("pushButtonDelete")->click();
    }
    EXPECT_EQ(before, outside());
    EXPECT_FALSE(QFile::exists(PresetPath(".hidden"))) << "only the plain name's own file went";
}

TEST_F(ParameterPaneTest, ACaptureDisablesThePaneUntilItsSaveEnds)
{
    ASSERT_TRUE(pane->isEnabled());
    emit FrameSaveManager::GetInstance()->signalSaveThreadRunningChanged(true);
    ASSERT_SOON(!pane->isEnabled(), 5000);
    emit FrameSaveManager::GetInstance()->signalSaveThreadRunningChanged(false);
    ASSERT_SOON(pane->isEnabled(), 5000);
}

TEST_F(ParameterPaneTest, Screenshot)
{
    Save("Lab");
    if (!WriteScreenshot(pane.get(), "parameter-groups-vantor8"))
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
}

TEST(ParameterPaneWithoutCamera, DoesNothingAndIsSupported)
{
    ParameterSaveUI pane;
    pane.UpdatePanelDeck();
    EXPECT_TRUE(pane.IsSupport());
    EXPECT_EQ(0, pane.findChild<QComboBox*>("comboBoxGroup")->count());
}

class GigEParameterPaneTest : public PaneFixture<Probe<NewGenIDeviceCore>>
{
protected:
    GigEParameterPaneTest() : PaneFixture("ze990gige:320x256") {}
};

TEST_F(GigEParameterPaneTest, GenICamCamerasOtherThanTheCustomInterfaceHaveNoPane)
{
    ParameterSaveUI pane;
    EXPECT_FALSE(pane.IsSupport());
}

class VantorParameterPaneTest : public PaneFixture<Probe<Vantor23V2DeviceCore>>
{
protected:
    VantorParameterPaneTest() : PaneFixture("vantor23v2:128x96") {}
};

TEST_F(VantorParameterPaneTest, TheCustomInterfaceGenICamCameraHasThePane)
{
    ParameterSaveUI pane;
    EXPECT_TRUE(pane.IsSupport());
}

} // namespace
