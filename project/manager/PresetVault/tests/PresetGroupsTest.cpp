// The group list: built-in groups per camera kind, the "PresetVault" section
// of the base file, saving, deleting and the current index.
#include "PresetFixture.h"

#include <QFile>
#include <QSettings>

namespace {

struct KindCase
{
    const char* cameras;
    QStringList builtIn;
    QStringList refusedDeletes;
};

class PresetBuiltInGroups : public PresetTest, public ::testing::WithParamInterface<KindCase>
{
protected:
    PresetBuiltInGroups() : PresetTest(GetParam().cameras) {}
};

TEST_P(PresetBuiltInGroups, ListStartsWithTheCamerasBuiltInGroupsAndCountsUserGroupsOnly)
{
    const KindCase& kind = GetParam();
    EXPECT_EQ(kind.builtIn, Vault()->GetParameterGroupNameList());

    Vault()->SaveParameter("Lab");
    const QStringList expected = QStringList(kind.builtIn) << "Lab";
    EXPECT_EQ(expected, Vault()->GetParameterGroupNameList());
    const QJsonObject section = ReadSectionWithPython(PresetPath(QString()));
    ASSERT_FALSE(section.isEmpty());
    EXPECT_EQ("1", section.value("groupNameListSize").toString());
    EXPECT_EQ("Lab", section.value("groupName0").toString());
    EXPECT_EQ(QString::number(kind.builtIn.size()), section.value("currentGroupIndex").toString());
    EXPECT_EQ("false", section.value("firstUseFlag").toString());

    // Built-in groups cannot be deleted: a file of theirs, the list and the
    // current group stay (a delete would remove the file and go back to 0).
    const int current = Vault()->GetCurrentGroupID();
    ASSERT_NE(0, current);
    for (const QString& name : kind.refusedDeletes) {
        QFile file(PresetPath(name));
        ASSERT_TRUE(file.exists() || (file.open(QIODevice::WriteOnly) && file.write("[PresetVault]\n") > 0));
        file.close();
        Vault()->DeleteParameter(name);
        EXPECT_EQ(expected, Vault()->GetParameterGroupNameList()) << qPrintable(name);
        EXPECT_TRUE(QFile::exists(PresetPath(name))) << qPrintable(name);
        EXPECT_EQ(current, Vault()->GetCurrentGroupID()) << qPrintable(name);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PresetBuiltInGroups,
    ::testing::Values(
        // A CCD-style mono camera: only "Default"; the other names are ordinary.
        KindCase{"orvek880:128x128", {"Default"}, {"Default"}},
        // A mono CMOS camera: "Industry" is refused although it has no such group.
        KindCase{"kr32bw:128x128", {"Default", "Fluorescence"}, {"Default", "Fluorescence", "Industry"}},
        KindCase{"vantor8:128x128", {"Default", "Fluorescence", "Industry"}, {"Default", "Fluorescence", "Industry"}}),
    [](const ::testing::TestParamInfo<KindCase>& info) {
        return QString(info.param.cameras).section(':', 0, 0).toStdString();
    });

class PresetGroups : public PresetTest
{
};

TEST_F(PresetGroups, SavingAListedNameAgainKeepsOneEntryAndSelectsItsOwnPosition)
{
    Vault()->SaveParameter("Lab");
    Vault()->SaveParameter("Field");
    Vault()->SaveParameter("Lab");
    EXPECT_EQ(QStringList({"Default", "Lab", "Field"}), Vault()->GetParameterGroupNameList());
    EXPECT_EQ(1, Vault()->GetCurrentGroupID());
    EXPECT_EQ("Lab", Vault()->GetCurrentGroup());
    // The preset's own file carries the list too.
    EXPECT_EQ("2", ReadSectionWithPython(PresetPath("Lab")).value("groupNameListSize").toString());
}

TEST_F(PresetGroups, DeletingRemovesTheFileAndResetsTheIndexAlsoForUnlistedNames)
{
    Vault()->SaveParameter("Lab");
    Vault()->SaveParameter("Field");
    ASSERT_TRUE(QFile::exists(PresetPath("Lab")));
    Vault()->DeleteParameter("Lab");
    EXPECT_FALSE(QFile::exists(PresetPath("Lab")));
    EXPECT_EQ(QStringList({"Default", "Field"}), Vault()->GetParameterGroupNameList());
    EXPECT_EQ(0, Vault()->GetCurrentGroupID());

    // A stray file of a name that is not listed.
    QFile stray(PresetPath("Ghost"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    Vault()->LoadParameterID(1);
    Vault()->DeleteParameter("Ghost");
    EXPECT_FALSE(QFile::exists(PresetPath("Ghost")));
    EXPECT_EQ(0, Vault()->GetCurrentGroupID());
    EXPECT_EQ(QStringList({"Default", "Field"}), Vault()->GetParameterGroupNameList());
}

TEST_F(PresetGroups, IndexOutsideTheListIsClampedAndMissingKeysReadAsDefaults)
{
    {
        QSettings ini(PresetPath(QString()), QSettings::IniFormat);
        ini.setValue("PresetVault/currentGroupIndex", 9);
        ini.setValue("PresetVault/groupNameListSize", 2);
        ini.setValue("PresetVault/groupName0", "A");
        // groupName1 missing: an empty name.
    }
    EXPECT_EQ(QStringList({"Default", "A", ""}), Vault()->GetParameterGroupNameList());
    EXPECT_EQ(9, Vault()->GetCurrentGroupID());
    EXPECT_EQ("", Vault()->GetCurrentGroup());
    EXPECT_EQ(2, Vault()->GetCurrentGroupID());
    Vault()->LoadParameterID(-4);
    EXPECT_EQ(0, Vault()->GetCurrentGroupID());
}

class PresetFirstUse : public PresetTest
{
protected:
    PresetFirstUse() : PresetTest("orvek307d:128x128") {}
};

TEST_F(PresetFirstUse, DefaultsApplyWhileTheBaseFileLacksTheFlagAndNotAfterAListWrite)
{
    // A base file without the key: first use, so this model's gain goes to 0.
    double minGain = 0.0;
    double maxGain = 0.0;
    camera->GetGlobalGainRange(minGain, maxGain);
    ASSERT_LE(minGain, 0.0);
    ASSERT_GT(maxGain, 0.0);
    camera->SetGlobalGain(maxGain);
    ASSERT_DOUBLE_EQ(maxGain, camera->GetGlobalGain());
    Vault()->SetFirstTimeUseParameter();
    EXPECT_DOUBLE_EQ(0.0, camera->GetGlobalGain());

    Vault()->SaveParameter(QString());
    EXPECT_EQ("false", ReadSectionWithPython(PresetPath(QString())).value("firstUseFlag").toString());
    camera->SetGlobalGain(maxGain);
    Vault()->SetFirstTimeUseParameter();
    EXPECT_DOUBLE_EQ(maxGain, camera->GetGlobalGain());
}

TEST(PresetNoCamera, ListIsEmptyAndOperationsDoNothing)
{
    PresetVault* vault = PresetVault::GetInstance();
    ASSERT_EQ(nullptr, DeviceCore::GetInstance());
    EXPECT_TRUE(vault->GetParameterGroupNameList().isEmpty());
    vault->SaveParameter("Lab");
    vault->LoadParameter("Lab");
    EXPECT_TRUE(vault->GetParameterGroupNameList().isEmpty());
}

} // namespace
