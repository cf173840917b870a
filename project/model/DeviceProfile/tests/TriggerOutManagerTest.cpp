// Trigger output: limits, per-port records, kind lists and their mode map,
// model rules and persistence of the port records.
#include "FakeCamera.h"
#include "TriggerOutManager.h"

namespace {

// Checks TriggerOutManager by looking at the records the simulated camera receives in
// triggerOutWrites. Each setter changes one field of the output record, limits it where needed and
// writes the record, while the manager also keeps a record per port that is restored when the port
// is selected again. GetKindList builds the map from list index to output mode and has to run
// before SetTriggerIndex. The fixture resets the shared manager, builds that map and then clears
// the write log.
class TriggerOutManagerTest : public FakeCameraTest
{
protected:
    void SetUp() override
    {
        FakeCameraTest::SetUp();
        out->SetDefault();
        out->GetKindList();
        // The reset may write to the camera too; clearing the log last lets a test treat every
        // entry as its own.
        camera->triggerOutWrites.clear();
    }
    // Calling back() on an empty vector is undefined, so a record filled with -1 is returned
    // instead. A check for a real value then fails plainly when nothing was written.
    HLCAM_TRGOUT_ATTR LastWrite() const
    {
        return camera->triggerOutWrites.empty() ? HLCAM_TRGOUT_ATTR{-1, -1, -1, -1, -1}
                                                : camera->triggerOutWrites.back();
    }
    TriggerOutManager* out = TriggerOutManager::GetInstance();
};

TEST_F(TriggerOutManagerTest, DelayAndWidthAreLimitedBeforeTheyAreWritten)
{
    struct Case {
        bool delay;
        int value;
        int written;
    };
    // The lower limits differ: a delay may be 0, so -5 becomes 0, but a width is at least 1, so 0
    // becomes 1. Both stop at 10000000.
    const Case cases[] = {{true, -5, 0}, {true, 20000000, 10000000}, {true, 300, 300},
                          {false, 0, 1}, {false, 20000000, 10000000}, {false, 40, 40}};
    for (const Case& c : cases) {
        if (c.delay) {
            out->SetDelayTime(c.value);
            EXPECT_EQ(c.written, LastWrite().nDelayTm) << c.value;
            EXPECT_EQ(c.written, out->GetDelayTime());
        } else {
            out->SetWidth(c.value);
            EXPECT_EQ(c.written, LastWrite().nWidth) << c.value;
        }
    }
}

TEST_F(TriggerOutManagerTest, UnchangedEdgeWritesNothing)
{
    // Passes the edge that is already set, so the setter has to return before writing.
    out->SetEdgeMode(out->IsRisingEdge() ? 1 : 0);
    EXPECT_TRUE(camera->triggerOutWrites.empty());
    // Exactly one write is expected, which also relies on the default edge not being the rising
    // one.
    out->SetEdgeMode(1);
    EXPECT_EQ(1u, camera->triggerOutWrites.size());
    EXPECT_TRUE(out->IsRisingEdge());
}

TEST_F(TriggerOutManagerTest, EachPortRestoresItsLastSettings)
{
    out->SetTriggerIndex(0); // exposure start (3) on port 1
    EXPECT_EQ(3, LastWrite().nTgrOutMode);
    out->SetTriggerPort(1);
    out->SetTriggerIndex(1); // readout end (5) on port 2
    EXPECT_EQ(1, LastWrite().nTgrOutPort);
    EXPECT_EQ(5, LastWrite().nTgrOutMode);
    // Selecting port 0 again writes its remembered mode 3 without a new SetTriggerIndex call,
    // although the last write used mode 5 for port 1.
    out->SetTriggerPort(0);
    EXPECT_EQ(0, LastWrite().nTgrOutPort);
    EXPECT_EQ(3, LastWrite().nTgrOutMode);
}

TEST_F(TriggerOutManagerTest, PortsOutsideTheRecordsAreIgnored)
{
    // Ports are counted from 0. A number without a record changes neither the camera nor the
    // current port.
    out->SetTriggerPort(7);
    out->SetTriggerPort(-1);
    EXPECT_TRUE(camera->triggerOutWrites.empty());
    EXPECT_EQ(0, out->GetTriggerOutPort());

    // A camera that reports a port outside the records keeps every record.
    camera->reportedPort = 9;
    out->SetDelayTime(10);
    EXPECT_EQ(9, out->GetTriggerOutPort());
    // The manager now holds port 9 from the camera. This second call must cope with a port that
    // has no record and still write the new delay.
    out->SetDelayTime(20);
    EXPECT_EQ(20, LastWrite().nDelayTm);
    camera->reportedPort = -1;
}

TEST_F(TriggerOutManagerTest, KindListMapsIndexesToModes)
{
    const QStringList kinds = out->GetKindList();
    EXPECT_EQ((QStringList{"Exposure Start", "Readout End", "Global Exposure", "Low", "High"}), kinds);
    // Index 3 is "Low", which is mode 0; the index reported afterwards is found by looking the
    // mode up in the map again.
    out->SetTriggerIndex(3);
    EXPECT_EQ(0, LastWrite().nTgrOutMode);
    EXPECT_EQ(3, out->GetTriggerOutIndex());
    out->SetTriggerIndex(42); // unmapped: low
    EXPECT_EQ(0, LastWrite().nTgrOutMode);
    EXPECT_EQ((QStringList{"1", "2", "3"}), out->GetPortList());
    EXPECT_TRUE(out->IsEnableKind());
}

TEST_F(TriggerOutManagerTest, Orvek3150UsesTheListIndexAsModeAndKeepsNoPortRecord)
{
    camera->pid = 0xE41A;
    EXPECT_EQ((QStringList{"Exposure Start", "Readout End"}), out->GetKindList());
    // Index 1 is written directly as mode 1 on this model, whereas the mapped list above turns the
    // same index into mode 5.
    out->SetTriggerIndex(1);
    EXPECT_EQ(1, LastWrite().nTgrOutMode);
    EXPECT_EQ(1, out->GetTriggerOutIndex());
    // With no port record to restore, only the port changes and mode 1 is carried over.
    out->SetTriggerPort(1);
    EXPECT_EQ(1, LastWrite().nTgrOutPort);
    EXPECT_EQ(1, LastWrite().nTgrOutMode);
    EXPECT_FALSE(out->IsSupportEdge());
    EXPECT_FALSE(out->IsEnableEdge());
    EXPECT_TRUE(out->IsEnableWidth());
}

TEST_F(TriggerOutManagerTest, EnableRulesFollowTheMode)
{
    struct Case {
        int mode;
        bool width;
        bool delay;
    };
    // Modes 3 and 5 allow both width and delay, 4 and 6 only the delay, 0 and 1 neither. The edge
    // follows the same column as the delay.
    const Case cases[] = {{0, false, false}, {1, false, false}, {3, true, true},
                          {4, false, true},  {5, true, true},   {6, false, true}};
    camera->customUI = true;
    for (const Case& c : cases) {
        camera->triggerOut.nTgrOutMode = c.mode;
        // The mode is changed on the camera behind the manager's back, so the manager has to fetch
        // the record before its rules are asked.
        out->UpdateTriggerOutAttribute();
        EXPECT_EQ(c.width, out->IsEnableWidth()) << c.mode;
        EXPECT_EQ(c.delay, out->IsEnableDelayaTime()) << c.mode;
        EXPECT_EQ(c.delay, out->IsEnableEdge()) << c.mode;
    }
}

TEST_F(TriggerOutManagerTest, PortRecordsRoundTripThroughTheFile)
{
    out->SetTriggerIndex(2);
    out->SetDelayTime(123);
    out->SetWidth(456);
    out->SetEdgeMode(1);
    out->SaveConfig(iniPath);
    // Copied by value, because GetPortRecord returns a pointer to a record that the following
    // calls change.
    const TriggerOutManager::PortRecord saved = *out->GetPortRecord(0);

    // Mode and delay are changed after saving, so matching values later can only come from the
    // file.
    out->SetTriggerIndex(0);
    out->SetDelayTime(0);
    out->LoadConfig(iniPath);
    const TriggerOutManager::PortRecord* loaded = out->GetPortRecord(0);
    EXPECT_EQ(saved.nTgrOutMode, loaded->nTgrOutMode);
    EXPECT_EQ(123, loaded->nDelayTm);
    EXPECT_EQ(456, loaded->nWidth);
    EXPECT_EQ(1, loaded->nEdgeMode);
    // Counts the keys directly in the group, so saving an additional field or dropping one makes
    // this check fail.
    EXPECT_EQ(13, [&] {
        QSettings settings(iniPath, QSettings::IniFormat);
        settings.beginGroup("TriggerOutManager");
        return settings.childKeys().size();
    }());
}

TEST_F(TriggerOutManagerTest, StoredPortOutsideTheRecordsIsReadAsTheFirstPort)
{
    {
        // The inner scope matters: the QSettings destructor writes the value to the file before
        // LoadConfig reads it.
        QSettings settings(iniPath, QSettings::IniFormat);
        settings.setValue("TriggerOutManager/triggerout.nTgrOutPort", 99);
    }
    out->LoadConfig(iniPath);
    EXPECT_EQ(0, out->GetStoredPort());
}

} // namespace
