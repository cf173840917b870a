// Register blocks of the maintenance operations and the firmware update on
// the simulated cameras.
#include "SimCamera.h"

#include <QFile>

#include <cstring>

namespace {

// Each test gets its own simulated SDK with one open camera. The order of the members matters:
// camera is opened from sdk, so it must be declared after it, and it is then also destroyed first.
class MaintenanceTest : public ::testing::Test
{
protected:
    SimSdk sdk{"orvek880:128x128"};
    std::unique_ptr<SimCamera> camera = sdk.Open(0);

    // Returns the path as a byte array of its own, whose data() gives the char* that the update
    // call takes. The file is closed, and so flushed, when f goes out of scope, before the caller
    // uses the path. An existing file of that name is overwritten.
    QByteArray WriteFile(const QString& name, const QByteArray& content)
    {
        QFile f(sdk.Path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return sdk.Path(name).toLocal8Bit();
    }
};

TEST_F(MaintenanceTest, SerialNumberIsWrittenAsAZeroPaddedBlock)
{
    ASSERT_TRUE(camera);
    char first[] = "SN-0123456789ABCDEF";
    ASSERT_TRUE(camera->WriteSN(first));
    // A shorter serial number must not keep the tail of the longer one, and
    // must not be read past its own end.
    char second[] = "SN-42";
    ASSERT_TRUE(camera->WriteSN(second));
    char block[64];
    // The filler differs from zero, so the zeros expected after the text must have come from the
    // camera.
    std::memset(block, 0x7F, sizeof(block));
    ASSERT_TRUE(camera->ReadRegister(1, block, 64));
    EXPECT_STREQ("SN-42", block);
    for (int i = 5; i < 64; ++i)
        EXPECT_EQ(0, block[i]) << i;
}

TEST_F(MaintenanceTest, PartNumberIsLittleEndianAndRegisterWordsBigEndian)
{
    ASSERT_TRUE(camera->SetPN(0x11223344u));
    unsigned char bytes[4] = {};
    ASSERT_TRUE(camera->ReadRegister(2, reinterpret_cast<char*>(bytes), 4));
    // SetPN stores the bytes 44 33 22 11, while WriteRegister below stores 01 02 03 04 in the same
    // register. A part number written with WriteRegister would therefore come back from GetPN with
    // its bytes reversed.
    EXPECT_EQ(0x44, bytes[0]);
    EXPECT_EQ(0x11, bytes[3]);
    EXPECT_EQ(0x11223344u, camera->GetPN());

    ASSERT_TRUE(camera->WriteRegister(2, 0x01020304));
    ASSERT_TRUE(camera->ReadRegister(2, reinterpret_cast<char*>(bytes), 4));
    EXPECT_EQ(1, bytes[0]);
    EXPECT_EQ(2, bytes[1]);
    EXPECT_EQ(3, bytes[2]);
    EXPECT_EQ(4, bytes[3]);
}

TEST_F(MaintenanceTest, WorkingTimeIsClampedTo48BitsAndStoredTwice)
{
    ASSERT_TRUE(camera->SetWorkingTime(123456789ull));
    EXPECT_EQ(123456789ull, camera->GetWorkingTime());

    // This value is limited, not masked: the low 48 bits of 1 << 50 are all zero, so cutting off
    // the upper bits would give 0 and not the maximum.
    ASSERT_TRUE(camera->SetWorkingTime(1ull << 50));
    const quint64 max48 = (1ull << 48) - 1;
    EXPECT_EQ(max48, camera->GetWorkingTime());
    unsigned char block[16];
    ASSERT_TRUE(camera->ReadRegister(6, reinterpret_cast<char*>(block), 16));
    // The block holds two copies, at offsets 0 and 8. Each has six value bytes followed by two
    // zero bytes.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(0xFF, block[i]);
        EXPECT_EQ(0xFF, block[8 + i]);
    }
    EXPECT_EQ(0, block[6]);
    EXPECT_EQ(0, block[7]);
    EXPECT_EQ(0, block[14]);
    EXPECT_EQ(0, block[15]);
}

TEST_F(MaintenanceTest, UnreadableRegistersGiveZero)
{
    // This needs a second SDK beside the one of the fixture, whose camera does have the blocks.
    SimSdk gigeSdk("ze990gige:128x128");
    auto gige = gigeSdk.Open(0);
    ASSERT_TRUE(gige);
    // GenICam cameras have no maintenance register blocks.
    EXPECT_EQ(0u, gige->GetPN());
    EXPECT_EQ(0u, gige->GetWorkingTime());
}

TEST_F(MaintenanceTest, FirmwareKindFollowsTheExactZipExtension)
{
    // The simulated SDK checks a package (kind 4) for the zip signature and
    // accepts any non-empty FPGA image (kind 2).
    struct Case {
        const char* name;
        QByteArray content;
        bool accepted;
    };
    // The text "not a zip" tells the kinds apart: it is refused where the file is taken as a
    // package and accepted as an FPGA image. Only the exact lower case ending ".zip" selects the
    // package, so "update.ZIP" and "packed.zip.bin" count as images.
    const Case cases[] = {
        {"update.zip", QByteArray("PK\x03\x04rest", 8), true},
        {"update.zip", "not a zip", false},     // kind 4: signature checked
        {"update.ZIP", "not a zip", true},      // kind 2
        {"update.zip2", "not a zip", true},     // kind 2
        {"update", "no extension", true},       // kind 2
        {"packed.zip.bin", "fpga", true},       // kind 2
    };
    for (const Case& c : cases) {
        QByteArray path = WriteFile(c.name, c.content);
        EXPECT_EQ(c.accepted, camera->FPGAFirmwareUpdate(path.data())) << c.name << " " << c.content.constData();
    }
    // A missing file and a null path must both give false.
    char missing[] = "/nonexistent/firmware.bin";
    EXPECT_FALSE(camera->FPGAFirmwareUpdate(missing));
    EXPECT_FALSE(camera->FPGAFirmwareUpdate(nullptr));
}

TEST_F(MaintenanceTest, FirmwareCheckIsVendorProperty16)
{
    // The switch is read back through the general property call, where on is 1.0 and off is 0.0.
    camera->SetFirmwareCheck(true);
    EXPECT_DOUBLE_EQ(1.0, camera->GetVendorPropValue(16));
    camera->SetFirmwareCheck(false);
    EXPECT_DOUBLE_EQ(0.0, camera->GetVendorPropValue(16));
}

} // namespace
