// GenICam node settings: single-node access, the save/restore filter and
// order, the "Gain" selector fix-up, and the grabber buffer cap.
#include "FakeCamera.h"
#include "GenicamManager.h"

#include <algorithm>

namespace {

// Drives the GenICam settings manager against a fake camera: a case fills node records, calls the
// manager, then compares node values, the ordered log of writes and the INI keys. Nodes added
// without a map number land in map 0, while the grabber's buffer nodes live in map 1. Every case
// starts with the custom pane and GenICam support on. Free memory comes from a query that reads
// the fixture's own number at the time of the call, so a case can change it midway.
class GenicamManagerTest : public FakeCameraTest
{
protected:
    void SetUp() override
    {
        FakeCameraTest::SetUp();
        camera->customUI = true;
        camera->genicam = true;
        // The lambda holds this fixture's pointer, so it is valid only until TearDown takes it out
        // again.
        ProfileEnvironment::SetFreeMemoryQuery([this] { return freeMB; });
    }
    void TearDown() override
    {
        // An empty function removes the lambda before the fixture dies; a later call would
        // otherwise read freeMB from a destroyed object.
        ProfileEnvironment::SetFreeMemoryQuery({});
        FakeCameraTest::TearDown();
    }
    QStringList SavedKeys()
    {
        // A fresh reader on the same path shows what the manager really stored, not what it holds
        // in memory.
        QSettings settings(iniPath, QSettings::IniFormat);
        settings.beginGroup("GenicamManager");
        return settings.childKeys();
    }
    void Grabber(const std::string& name, int64_t value)
    {
        camera->AddNode(name, HLCAM_ELEM_INTEGER, HLCAM_ACCESS_RW, 1).value.n = value;
    }
    int64_t GrabberValue(const std::string& name) { return camera->nodes[1][name].value.n; }

    int freeMB = 10000;
    GenicamManager* genicam = GenicamManager::GetInstance();
};

TEST_F(GenicamManagerTest, SingleNodesAreReadAndWrittenByName)
{
    camera->AddNode("Width", HLCAM_ELEM_INTEGER).value.n = 640;
    camera->AddNode("ExposureTime", HLCAM_ELEM_FLOAT).value.d = 12.5;
    camera->AddNode("DeviceTemperature", HLCAM_ELEM_FLOAT, HLCAM_ACCESS_RO).value.d = 41.0;
    camera->AddEnum("PixelFormat", {"Mono8", "Mono12", "Mono16"}, 1);

    EXPECT_EQ(640, genicam->GetCurrentValue("Width"));
    EXPECT_DOUBLE_EQ(12.5, genicam->GetCurrentdbValue("ExposureTime"));
    // Reading a float node as an integer drops the fraction, so 12.5 comes back as 12.
    EXPECT_EQ(12, genicam->GetCurrentValue("ExposureTime"));
    // A name without a node reads as zero instead of failing.
    EXPECT_EQ(0, genicam->GetCurrentValue("Missing"));
    EXPECT_EQ(0.0, genicam->GetCurrentdbValue("Missing"));
    EXPECT_TRUE(genicam->GetNodeEnable("Width"));
    // A read-only node counts as disabled, just like a missing one.
    EXPECT_FALSE(genicam->GetNodeEnable("DeviceTemperature"));
    EXPECT_FALSE(genicam->GetNodeEnable("Missing"));
    EXPECT_EQ((QStringList{"Mono8", "Mono12", "Mono16"}), genicam->GetEnumNameList("PixelFormat"));
    EXPECT_TRUE(genicam->GetEnumNameList("Width").isEmpty());

    genicam->SetCurrentValue(2, "PixelFormat");
    genicam->SetCurrentdbValue(3.25, "ExposureTime");
    // The write to a missing node must not reach the camera, which is why the log below holds two
    // writes and not three.
    genicam->SetCurrentValue(1, "Missing");
    EXPECT_EQ(2, camera->nodes[0]["PixelFormat"].value.n);
    EXPECT_DOUBLE_EQ(3.25, camera->nodes[0]["ExposureTime"].value.d);
    EXPECT_EQ(2u, camera->writes.size());
}

TEST_F(GenicamManagerTest, SaveFiltersNodesByNameVisibilityAccessAndType)
{
    // Each dropped node fails for its own reason: Root is a category, Width is read-only,
    // GevSCPSPacketSize goes by its name, Hidden has visibility 3 and AcquisitionStart is a
    // command.
    camera->AddNode("Root", HLCAM_ELEM_CATEGORY);
    // Read-only like Width, yet expected in the file: ExposureTime is an exception to the access
    // rule.
    camera->AddNode("ExposureTime", HLCAM_ELEM_FLOAT, HLCAM_ACCESS_RO).value.d = 8.5;
    camera->AddNode("Width", HLCAM_ELEM_INTEGER, HLCAM_ACCESS_RO).value.n = 100;
    camera->AddNode("GevSCPSPacketSize", HLCAM_ELEM_INTEGER).value.n = 1500;
    camera->AddNode("Hidden", HLCAM_ELEM_INTEGER).visibility = 3;
    camera->AddNode("AcquisitionStart", HLCAM_ELEM_COMMAND);
    camera->AddNode("ReverseX", HLCAM_ELEM_BOOLEAN).value.n = 1;
    camera->AddNode("OffsetX", HLCAM_ELEM_INTEGER).value.n = 16;
    camera->AddEnum("TriggerMode", {"Off", "On"}, 1);

    genicam->SaveConfig(iniPath);
    QStringList keys = SavedKeys();
    keys.sort();
    EXPECT_EQ((QStringList{"ExposureTime", "OffsetX", "ReverseX", "TriggerMode"}), keys);
    QSettings settings(iniPath, QSettings::IniFormat);
    EXPECT_DOUBLE_EQ(8.5, settings.value("GenicamManager/ExposureTime").toDouble());
    EXPECT_EQ(16, settings.value("GenicamManager/OffsetX").toLongLong());
    // An enumeration is stored as its number, here 1, not as the text "On".
    EXPECT_EQ(1, settings.value("GenicamManager/TriggerMode").toLongLong());
}

TEST_F(GenicamManagerTest, WithoutTheCustomPaneNothingIsSavedOrRestored)
{
    camera->AddNode("OffsetX", HLCAM_ELEM_INTEGER).value.n = 16;
    // The same kind of node is saved in the filter test, so the flag alone explains the empty
    // section.
    camera->customUI = false;
    genicam->SaveConfig(iniPath);
    EXPECT_TRUE(SavedKeys().isEmpty());
    {
        // The inner scope destroys the QSettings object, which flushes the key to disk before
        // LoadConfig reads the file.
        QSettings settings(iniPath, QSettings::IniFormat);
        // 32 differs from the node's 16, so the stored value would be a real change if it were
        // restored.
        settings.setValue("GenicamManager/OffsetX", 32);
    }
    genicam->LoadConfig(iniPath);
    EXPECT_TRUE(camera->writes.empty());
}

TEST_F(GenicamManagerTest, RestoreAppliesBinningFirstEnumerationsThenValuesWithFrameRateLast)
{
    camera->AddEnum("ExposureAuto", {"Off", "Continuous"});
    camera->AddEnum("PixelFormat", {"Mono8", "Mono16"});
    camera->AddEnum("SensorBinning", {"1x1", "2x2"});
    camera->AddNode("AcquisitionFrameRate", HLCAM_ELEM_FLOAT);
    camera->AddNode("ExposureTime", HLCAM_ELEM_FLOAT);
    {
        QSettings settings(iniPath, QSettings::IniFormat);
        settings.beginGroup("GenicamManager");
        // The keys are alphabetical, with the frame rate first and the binning near the end, so
        // the write order expected below cannot come from the order in the file.
        settings.setValue("AcquisitionFrameRate", 25.0);
        settings.setValue("ExposureAuto", 1);
        settings.setValue("ExposureTime", 4.5);
        // Neither this key nor "Vanished" has a node on the camera, and neither may cause a write.
        settings.setValue("GevHeartbeat", 3);
        settings.setValue("PixelFormat", 1);
        settings.setValue("SensorBinning", 1);
        settings.setValue("Vanished", 7);
    }
    genicam->LoadConfig(iniPath);
    // Comparing the whole list checks the order and also that no other node was written.
    EXPECT_EQ((std::vector<std::string>{"SensorBinning", "ExposureAuto", "PixelFormat", "ExposureTime",
                                        "AcquisitionFrameRate"}),
              camera->writes);
    EXPECT_EQ(1, camera->nodes[0]["SensorBinning"].value.n);
    EXPECT_DOUBLE_EQ(25.0, camera->nodes[0]["AcquisitionFrameRate"].value.d);
}

TEST_F(GenicamManagerTest, RestoredGainIsFixedOnSelectorZeroWhenTheSelectorIsOne)
{
    camera->AddNode("Gain", HLCAM_ELEM_FLOAT);
    // A selector at 1 is the condition that sets off the extra gain writes.
    camera->AddNode("GainSelector", HLCAM_ELEM_INTEGER).value.n = 1;
    {
        QSettings settings(iniPath, QSettings::IniFormat);
        settings.setValue("GenicamManager/Gain", 6.0);
    }
    genicam->LoadConfig(iniPath);
    // Gain is restored first, then the selector goes to 0, Gain gets 23.27 there, and the selector
    // returns to 1. The written values run parallel to the names, so index 1 is the selector's 0
    // and index 2 the fixed gain.
    EXPECT_EQ((std::vector<std::string>{"Gain", "GainSelector", "Gain", "GainSelector"}), camera->writes);
    EXPECT_DOUBLE_EQ(23.27, camera->writtenValues[2].d);
    EXPECT_EQ(0, camera->writtenValues[1].n);
    EXPECT_EQ(1, camera->nodes[0]["GainSelector"].value.n);
}

TEST_F(GenicamManagerTest, BufferLimitIsTheLinesTheFreeMemoryHolds)
{
    camera->roiRecord.nWidth = 8192;
    camera->bitDepth = 16;
    freeMB = 10000;
    // A line of 8192 pixels at 2 bytes takes 16384 bytes, so 28000 lines need 437.5 MB, well below
    // the 10000 MB reported free. At 8 bits the line halves and the limit doubles to 56000.
    EXPECT_EQ(28000, genicam->GetMaxHeight());
    camera->bitDepth = 8;
    EXPECT_EQ(56000, genicam->GetMaxHeight());
    camera->roiRecord.nWidth = 0;
    // With no width there is no line size to divide by; -1 stands for "no limit" and must not be
    // used as a height.
    EXPECT_EQ(-1, genicam->GetMaxHeight());
}

TEST_F(GenicamManagerTest, SegmentsPerBufferIsCappedBeforeBufferHeightIsExamined)
{
    camera->pid = 0xE415; // Orvek 5K TDI
    camera->roiRecord.nWidth = 8192;
    camera->bitDepth = 16;
    Grabber("SegmentsPerBuffer", 40000);
    Grabber("BufferHeight", 90000);
    // One call lowers SegmentsPerBuffer from 40000 to 28000 and stops there, leaving BufferHeight
    // at 90000 although it is over the limit too.
    genicam->LimitBufferHeight();
    EXPECT_EQ(28000, GrabberValue("SegmentsPerBuffer"));
    EXPECT_EQ(90000, GrabberValue("BufferHeight"));

    // With the segments under the limit, the next pass gets as far as BufferHeight.
    camera->nodes[1]["SegmentsPerBuffer"].value.n = 1000;
    // A depth update applies the same cap, so no separate call to LimitBufferHeight is needed.
    genicam->UpdateDepth();
    EXPECT_EQ(1000, GrabberValue("SegmentsPerBuffer"));
    EXPECT_EQ(28000, GrabberValue("BufferHeight"));

    // A zero ROI width gives no limit: nothing is capped.
    camera->roiRecord.nWidth = 0;
    camera->nodes[1]["BufferHeight"].value.n = 90000;
    genicam->LimitBufferHeight();
    EXPECT_EQ(90000, GrabberValue("BufferHeight"));

    // Other cameras are left alone.
    camera->pid = 0xE40E;
    // The width is valid again, so only the product id can explain why 90000 stays.
    camera->roiRecord.nWidth = 8192;
    genicam->LimitBufferHeight();
    EXPECT_EQ(90000, GrabberValue("BufferHeight"));
}

TEST_F(GenicamManagerTest, LimitHeightClampsBufferRecordsToOneAndTheLimit)
{
    camera->roiRecord.nWidth = 8192;
    camera->bitDepth = 16;
    HLCAM_ELEMENT e{};
    e.pName = "BufferHeight";
    // The record is changed in place: 0 is raised to 1, and 50000 is lowered to the 28000 lines
    // that fit.
    e.vValue.n = 0;
    genicam->LimitHeight(e);
    EXPECT_EQ(1, e.vValue.n);
    e.vValue.n = 50000;
    genicam->LimitHeight(e);
    EXPECT_EQ(28000, e.vValue.n);
    // The name decides: the same 50000 passes unchanged under "Height".
    e.pName = "Height";
    e.vValue.n = 50000;
    genicam->LimitHeight(e);
    EXPECT_EQ(50000, e.vValue.n);
}

TEST_F(GenicamManagerTest, VendorAndProductIdsInLowerCaseHex)
{
    camera->pid = 0xC0DE;
    const QString text = genicam->GetDeviceVIDPID();
    // The vendor id is formatted in base 16 without padding, so the expected text has no leading
    // zeros.
    EXPECT_EQ(QString("vid_%1&pid_c0de").arg(camera->GetVID(), 0, 16), text);
    EXPECT_EQ(text, text.toLower());
    EXPECT_EQ((QStringList{"Beginner", "Expert", "Guru"}), genicam->GetVisibilityList());
}

} // namespace
