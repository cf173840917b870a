// The stream page on the CoaXPress camera behind a frame grabber, and the
// grabber-buffer cap of the TDI camera.
#include "Soon.h"
#include "BrowserFixture.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

namespace {

// Looks up the grabber's nodes through the stream page, so each test can compare a property in the
// tree with the node behind it.
class StreamPage : public BrowserTest
{
protected:
    StreamPage() : BrowserTest("pemba7302:128x96") {}

    CameralinkProperty* Stream() const { return browser->StreamPage(); }
    // Goes from node name to QtProperty to the variant property that carries value and attributes.
    // The tests dereference the result directly, so use it only for names that have a property.
    QtVariantProperty* StreamProperty(const char* name) const
    {
        return Stream()->VariantManager()->variantProperty(Stream()->Property(name));
    }
};

TEST_F(StreamPage, TheGrabbersTreeIsItsOwnTabWithStringsReadByLength)
{
    auto* tabs = browser->findChild<QTabWidget*>("tabWidget");
    ASSERT_EQ(2, tabs->count());
    EXPECT_EQ("Device Properties", tabs->tabText(0));
    EXPECT_EQ("Stream Properties", tabs->tabText(1));
    // Fatal on failure, because the checks that follow dereference the page.
    ASSERT_NE(nullptr, Stream());
    EXPECT_TRUE(Stream()->IsBuilt());
    EXPECT_TRUE(Stream()->IsTimerRunning());
    EXPECT_EQ("Vistrand CXP Grabber", StreamProperty("GrabberModelName")->value().toString());
    EXPECT_EQ(nullptr, Stream()->Property("GrabberEmptyText")) << "a string without a length gets no property";
    EXPECT_EQ(QVariant::Int, StreamProperty("BufferHeight")->propertyType());
    EXPECT_EQ(1, StreamProperty("GrabberTemperature")->attributeValue("decimals").toInt());
    EXPECT_EQ("Polled grabber temperature.", Stream()->Property("GrabberTemperature")->toolTip());
}

// An edit in the tree emits signalPreview(false), writes the node, then emits signalPreview(true),
// so each write adds two signals to the spy.
TEST_F(StreamPage, EveryWriteIsFramedByPreviewSignalsAndPolledEditsDoNothing)
{
    QSignalSpy preview(browser.get(), &NodeBrowser::signalPreview);
    StreamProperty("GrabberGain")->setValue(2.5);
    EXPECT_DOUBLE_EQ(2.5, Node("GrabberGain", HLXML_DEVICE_GRABBER).vValue.d);
    ASSERT_EQ(2, preview.count());
    EXPECT_FALSE(preview.at(0).at(0).toBool());
    EXPECT_TRUE(preview.at(1).at(0).toBool());

    StreamProperty("StreamBufferCount")->setValue(12);
    EXPECT_EQ(12, Node("StreamBufferCount", HLXML_DEVICE_GRABBER).vValue.n);
    StreamProperty("GrabberMode")->setValue(1);
    EXPECT_EQ(1, Node("GrabberMode", HLXML_DEVICE_GRABBER).vValue.n);
    // Three writes so far, for a float, an integer and an enumeration, at two signals each.
    EXPECT_EQ(6, preview.count());

    StreamProperty("GrabberLinkUp")->setValue(false); // polled
    // The node keeps its 1 and the signal count stays at 6, so the edit was dropped before the
    // preview was touched.
    EXPECT_EQ(1, Node("GrabberLinkUp", HLXML_DEVICE_GRABBER).vValue.n);
    EXPECT_EQ(6, preview.count());
}

TEST_F(StreamPage, FullRefreshReadsTheGrabberAndTheTimerStopsWhenTheCameraCloses)
{
    // Written straight to the node, past the property tree, so the 20 can only reach the property
    // by being read back.
    WriteNode("StreamBufferCount", 20, HLXML_DEVICE_GRABBER);
    QSignalSpy preview(browser.get(), &NodeBrowser::signalPreview);
    browser->UpdateUI();
    EXPECT_EQ(20, StreamProperty("StreamBufferCount")->value().toInt());
    EXPECT_EQ(0, preview.count()) << "a refresh writes nothing";

    // The polled frame counter follows on the timer.
    ASSERT_SOON((StreamProperty("StreamFrameCounter")->value().toLongLong()) == (qlonglong(Node("StreamFrameCounter", HLXML_DEVICE_GRABBER).vValue.n)), 5000);

    // Nothing tells the page about the closing; its timer has to notice and stop by itself. The
    // fixture's pointer is cleared because its camera is closed.
    DeviceCore::CloseCameraList();
    camera = nullptr;
    ASSERT_SOON(!Stream()->IsTimerRunning(), 5000);
}

// Teardown empties the page but keeps the page object, which is why Stream() can still be asked
// for its state after slotReset and UninitUI.
TEST_F(StreamPage, ResetAndUninitTearTheStreamPageDownAndInitBuildsItAgain)
{
    QSignalSpy reset(browser.get(), &NodeBrowser::signalReset);
    browser->slotReset();
    EXPECT_EQ(1, reset.count());
    EXPECT_FALSE(Stream()->IsBuilt());
    EXPECT_FALSE(Stream()->IsTimerRunning());
    browser->InitUI();
    EXPECT_TRUE(Stream()->IsBuilt());
    EXPECT_NE(nullptr, Stream()->Property("GrabberGain"));
    browser->UninitUI();
    EXPECT_FALSE(Stream()->IsBuilt());
}

class TdiStreamPage : public BrowserTest
{
protected:
    TdiStreamPage() : BrowserTest("orvek5ktdi") {}
};

// The cap acts on the edit itself: the lowered height must reach both the grabber node and the
// property shown.
TEST_F(TdiStreamPage, ABufferHeightBeyondSeventyPercentOfFreeMemoryIsLowered)
{
    // 100 MB free: 70 MB hold 70 * 2^20 / 2 / width / 16 lines of 16 bits.
    NodeRules::SetFreeMemoryQuery([] { return 100; });
    CameralinkProperty* stream = browser->StreamPage();
    ASSERT_NE(nullptr, stream);
    HLCAM_ROI_ATTR roi{};
    camera->GetROI(&roi);
    ASSERT_GT(roi.nWidth, 0);
    // For a width of 5120, 73400320 / 5120 / 16 gives 896 lines, halved to 448 at any depth other
    // than 8 bits.
    qint64 lines = 70LL * 1048576 / roi.nWidth / 16;
    if (camera->GetBitOfDepth() != 8)
        lines /= 2;
    // Makes sure the 65535 requested below really exceeds the cap; otherwise nothing would be
    // lowered.
    ASSERT_LT(lines, 65535);
    stream->VariantManager()->variantProperty(stream->Property("BufferHeight"))->setValue(65535);
    EXPECT_EQ(lines, Node("BufferHeight", HLXML_DEVICE_GRABBER).vValue.n);
    EXPECT_EQ(lines, stream->VariantManager()->variantProperty(stream->Property("BufferHeight"))->value().toLongLong());
    // A height under the cap has to pass through unchanged.
    stream->VariantManager()->variantProperty(stream->Property("BufferHeight"))->setValue(100);
    EXPECT_EQ(100, Node("BufferHeight", HLXML_DEVICE_GRABBER).vValue.n);
}

} // namespace
