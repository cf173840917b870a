// Display names from the name table and the name-and-serial texts.
#include "CameraNameManager.h"
#include "FakeCamera.h"

#include <QFile>

namespace {

class CameraNameManagerTest : public FakeCameraTest
{
protected:
    // Writes the given text as a name table and returns its path. Truncating lets a second call in
    // one test replace the first table. The QFile closes when it goes out of scope, so the content
    // is on disc before a caller can open the path.
    QString Table(const QByteArray& text)
    {
        const QString path = sdk.dir.filePath("names.ini");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }
};

TEST_F(CameraNameManagerTest, TableRowsNameTheirIdsAndLaterRowsWin)
{
    // Camera1 and Camera2 carry the same id pair, so the later name "X" replaces "First". Number
    // matches the count of sections, and the last row uses the highest 16-bit ids.
    CameraNameManager names(Table("[General]\nNumber=4\n"
                                  "[Camera1]\nVID=0x1234\nPID=0x5678\nName=First\n"
                                  "[Camera2]\nVID=0x1234\nPID=0x5678\nName=X\n"
                                  "[Camera3]\nVID=0xEBA0\nPID=0xE440\nName=Table Pemba\n"
                                  "[Camera4]\nVID=0xFFFF\nPID=0xFFFF\nName=Top\n"));
    EXPECT_EQ(QString("X"), names.GetCameraName(0x1234, 0x5678, false));
    EXPECT_EQ(QString(), names.GetCameraName(0x1234, 0x5679, false));
    EXPECT_EQ(QString("Top"), names.GetCameraName(0xFFFF, 0xFFFF, false));
    // With true as last argument the answer is a name found in no row, although the table does
    // have a row for this pair; with false the row counts again.
    EXPECT_EQ(QString("Own Name"), names.GetCameraName(0xEBA0, 0xE440, true));
    EXPECT_EQ(QString("Table Pemba"), names.GetCameraName(0xEBA0, 0xE440, false));
}

TEST_F(CameraNameManagerTest, MissingTableGivesEmptyNames)
{
    CameraNameManager names(sdk.dir.filePath("absent.ini"));
    EXPECT_EQ(QString(), names.GetCameraName(0x1234, 0x5678, false));
    // The name part is empty, so the label begins directly with its separator.
    EXPECT_TRUE(names.GetCameraNamePort().startsWith(" #"));
}

TEST_F(CameraNameManagerTest, BuiltInTableNamesTheSimulatedCamera)
{
    CameraNameManager* names = CameraNameManager::GetInstance();
    camera->pid = 0xE40E;
    EXPECT_EQ(QString("Orvek 880"), names->GetCameraName(camera->GetVID(), 0xE40E, false));
    // Every simulated model the program can list has a name of its own.
    const std::pair<int, const char*> simulated[] = {{0xEC09, "Vantor 8"},         {0x7610, "Vantor AF12"},
                                                     {0xE00F, "PW7362M-CL"},       {0xE43D, "Orvek ZE990 GigE"},
                                                     {0xE45A, "Spectra 2048"},     {0xE419, "Orvek 520 BSI V3"},
                                                     {0xE415, "Orvek 5K TDI"}};
    // The product id is printed in hexadecimal on failure, the form used in the list above.
    for (const auto& [pid, name] : simulated)
        EXPECT_EQ(QString(name), names->GetCameraName(0xEBA0, pid, false)) << std::hex << pid;
    const QString port = names->GetCameraNamePort();
    EXPECT_EQ(names->GetCameraName() + " #" + QString::fromLocal8Bit(camera->GetSN()), port);
}

TEST_F(CameraNameManagerTest, NoOpenedCameraGivesAnEmptyList)
{
    // Makes sure the empty list below comes from having no camera and not from a failed lookup.
    EXPECT_EQ(0, DeviceCore::GetCameraCount());
    EXPECT_TRUE(CameraNameManager::GetInstance()->GetCameraNamePortList().isEmpty());
}

TEST(CameraNameList, OneNameAndSerialPerOpenedCameraWithOwnNamesForTheSpecialIds)
{
    // Two simulated devices of the same model; the differing product ids set below are what makes
    // one take its name from the table and the other from itself.
    SimSdk sdk("orvek880:64x64,orvek880:64x64");
    for (int i = 0; i < 2; ++i) {
        auto* record = new _tagHLCAM{i, nullptr};
        ASSERT_EQ(HLCAM_OK, HLCAM_Dev_Open(record));
        auto* camera = new FakeCamera(record);
        camera->pid = i == 0 ? 0xE40E : 0xE440;
        // Both cameras report a name of their own, so the first label proves that the table wins
        // for an ordinary id, and the second that 0xE440 uses the reported name.
        camera->ownName = i == 0 ? "Reported 880" : "Reported Pemba";
        FakeCamera::AppendToList(camera);
    }
    DeviceCore::SetCurrentCamera(0);
    const QStringList list = CameraNameManager::GetInstance()->GetCameraNamePortList();
    // ASSERT_EQ leaves the test at once on failure, which would skip the clean-up at the end and
    // leave both cameras in the shared list for later tests.
    if (list.size() != 2)
        FakeCamera::ClearList();
    ASSERT_EQ(2, list.size());
    const QString sn0 = QString::fromLocal8Bit(DeviceCore::GetInstance(0)->GetSN());
    const QString sn1 = QString::fromLocal8Bit(DeviceCore::GetInstance(1)->GetSN());
    EXPECT_EQ("Orvek 880 #" + sn0, list[0]);
    EXPECT_EQ("Reported Pemba #" + sn1, list[1]);
    FakeCamera::ClearList();
    EXPECT_TRUE(CameraNameManager::GetInstance()->GetCameraNamePortList().isEmpty());
}

} // namespace
