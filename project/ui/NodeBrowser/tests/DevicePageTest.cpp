// The device page on the simulated GigE Vision camera: what is shown at which
// visibility, how values are shown and written, side effects and refreshes.
#include "BrowserFixture.h"

#include "CommonKit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <limits>
#include <thread>

namespace {

constexpr qint64 kMax64 = std::numeric_limits<qint64>::max();

// The simulated sensor is 64 by 64 pixels, which is where the Width limit of 64 in these tests
// comes from.
class DevicePage : public BrowserTest
{
protected:
    DevicePage() : BrowserTest("ze990gige:64x64") {}

    // Sets a property as an edit would (the editor sets it through its manager).
    void Edit(const char* name, const QVariant& value) { DeviceProperty(name)->setValue(value); }
};

TEST_F(DevicePage, VisibilityFiltersNodesAndTheSelectorRebuildsThePage)
{
    // The rest of the test assumes the lowest level, index 0, at the start.
    ASSERT_EQ(0, camera->GetCapaValue(69));
    ASSERT_NE(nullptr, Device()->Property("DeviceModelName"));
    EXPECT_EQ("Orvek ZE990 GigE", DeviceProperty("DeviceModelName")->value().toString());
    EXPECT_EQ(nullptr, Device()->Property("DeviceRegistersValid")) << "visibility 3 is never shown";
    EXPECT_NE(nullptr, Device()->Property("PolledCounter")) << "a polled Guru node shows at Beginner";
    EXPECT_EQ(nullptr, Device()->Property("BCD")) << "Expert";
    EXPECT_EQ(nullptr, Device()->Property("HalDeviceProductID")) << "Guru";
    EXPECT_EQ(nullptr, Device()->Property("DeviceControl")) << "categories enter no map";

    auto* combo = browser->findChild<QComboBox*>("comboBoxVisibility");
    ASSERT_NE(nullptr, combo);
    EXPECT_TRUE(combo->isVisible());
    EXPECT_EQ(QStringList({"Beginner", "Expert", "Guru"}),
              QStringList({combo->itemText(0), combo->itemText(1), combo->itemText(2)}));
    // The selector's slot runs inside this call, so the lines below already see the rebuilt page.
    // Properties looked up before it are no longer valid and are fetched again by name.
    combo->setCurrentIndex(1);
    EXPECT_EQ(1, camera->GetCapaValue(69));
    EXPECT_NE(nullptr, Device()->Property("BCD"));
    EXPECT_NE(nullptr, Device()->Property("DeviceModelName"));
    EXPECT_EQ(nullptr, Device()->Property("HalDeviceProductID"));
    EXPECT_EQ(nullptr, Device()->Property("DeviceRegistersValid"));
    // The selector ends in UpdateUI, which leaves this flag for the worker.
    EXPECT_TRUE(NodeWorker::GetInstance()->updateRequest);

    // The tree: categories are groups, nodes sit under their category.
    QtTreePropertyBrowser* tree = Device()->Browser();
    ASSERT_EQ(1, tree->topLevelItems().size());
    EXPECT_EQ("Root", tree->topLevelItems().front()->property()->propertyName());
    bool found = false;
    // Categories are in no map, so the only way to check where a node sits is to walk the
    // browser's items: Root, then category, then node.
    for (QtBrowserItem* category : tree->topLevelItems().front()->children())
        if (category->property()->propertyName() == "DeviceControl")
            for (QtBrowserItem* node : category->children())
                found = found || node->property()->propertyName() == "DeviceModelName";
    EXPECT_TRUE(found);
}

// The MAC address and the time are compared with the shared converters' output, so this checks
// that the page uses them and not how they format.
TEST_F(DevicePage, RepresentationsShowAddressesAndTimesAndWriteTheTypedAddress)
{
    EXPECT_EQ("192.168.1.10", DeviceProperty("GevCurrentIPAddress")->value().toString());
    EXPECT_EQ(CommonKit::ConvertMacIntegerToString(quint64(Node("GevMACAddress").vValue.n)),
              DeviceProperty("GevMACAddress")->value().toString());
    EXPECT_EQ(CommonKit::TimestampNanosecondsToString(1700000000123456789ULL),
              DeviceProperty("Timestamp")->value().toString());

    Edit("GevPersistentIPAddress", "10.1.2.3");
    // Each part of the address fills one byte, the first the highest: 10, 1, 2 and 3 give 0A, 01,
    // 02 and 03.
    EXPECT_EQ(0x0A010203, Node("GevPersistentIPAddress").vValue.n);
    EXPECT_EQ("10.1.2.3", DeviceProperty("GevPersistentIPAddress")->value().toString());
}

TEST_F(DevicePage, WideRangeIntegersAreTextThatCommitsOnEnterAndShowsTheValueReadBack)
{
    QtVariantProperty* wide = DeviceProperty("PayloadCounter");
    ASSERT_NE(nullptr, wide);
    EXPECT_EQ(QVariant::String, wide->propertyType());
    EXPECT_TRUE(qtPropertyBrowserIsCommitOnEnterStringProperty(wide));
    EXPECT_EQ("1000", wide->value().toString());
    // Text with a stray character, a lone sign and an empty text all fall to the minimum, -kMax64.
    // The twenty nines end at kMax64 - 7, a number a double cannot hold, so a detour through a
    // double would show. The last case leaves -9 in the node, which the typing check below builds
    // on.
    const struct
    {
        const char* text;
        qint64 written;
    } cases[] = {{"+42", 42},
                 {"4x", -kMax64},
                 {"-", -kMax64},
                 {"", -kMax64},
                 {"99999999999999999999", kMax64 - 7},
                 {"-9", -9}};
    for (const auto& c : cases) {
        Edit("PayloadCounter", c.text);
        EXPECT_EQ(c.written, Node("PayloadCounter").vValue.n) << c.text;
        // The row must show what the node holds, not what was typed: "+42" reads back as "42".
        EXPECT_EQ(QString::number(c.written), wide->value().toString()) << c.text;
    }

    // Through the editor: typing alone writes nothing, Enter commits.
    auto* line = qobject_cast<QLineEdit*>(Device()->Browser()->editor(Device()->Browser()->items(wide).value(0)));
    ASSERT_NE(nullptr, line);
    line->clear();
    QTest::keyClicks(line, "+77");
    // Still the -9 of the last case: the keystrokes have reached only the line edit.
    EXPECT_EQ(-9, Node("PayloadCounter").vValue.n);
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(77, Node("PayloadCounter").vValue.n);

    // Rebuilding the page marks its new rows and leaves other panes' marks alone.
    QtVariantPropertyManager elsewhere;
    QtVariantProperty* length = elsewhere.addProperty(QVariant::String, "Length");
    qtPropertyBrowserSetCommitOnEnterStringProperty(length, true);
    Device()->RefreshVisibility();
    EXPECT_TRUE(qtPropertyBrowserIsCommitOnEnterStringProperty(length));
    EXPECT_TRUE(qtPropertyBrowserIsCommitOnEnterStringProperty(DeviceProperty("PayloadCounter")));
    // The mark is taken back while the property still exists; its manager dies at the end of the
    // test.
    qtPropertyBrowserSetCommitOnEnterStringProperty(length, false);
}

// Values out of range are pulled to the nearest limit and still written, so the test reads the
// node as well as the property.
TEST_F(DevicePage, OrdinaryIntegersAndFloatsAreWrittenInsideTheirRange)
{
    QtVariantProperty* width = DeviceProperty("Width");
    ASSERT_NE(nullptr, width);
    EXPECT_EQ(QVariant::Double, width->propertyType());
    // A range this small fits a double exactly, so the node is edited as a number without decimals
    // and not as text.
    EXPECT_EQ(0, width->attributeValue("decimals").toInt());
    Edit("Width", 99999.0);
    // 99999 is above the sensor's width and ends at the maximum, 64.
    EXPECT_EQ(64, Node("Width").vValue.n);
    EXPECT_DOUBLE_EQ(64.0, width->value().toDouble());
    Edit("Width", 32.0);
    EXPECT_EQ(32, Node("Width").vValue.n);

    // The limits are read from the node, so the test holds whatever they are; 50 to either side is
    // certainly outside.
    const HLCAM_ELEMENT target = Node("DeviceTemperatureTarget");
    Edit("DeviceTemperatureTarget", target.vMin.d - 50.0);
    EXPECT_DOUBLE_EQ(target.vMin.d, Node("DeviceTemperatureTarget").vValue.d);
    Edit("DeviceTemperatureTarget", target.vMax.d + 50.0);
    EXPECT_DOUBLE_EQ(target.vMax.d, Node("DeviceTemperatureTarget").vValue.d);
}

TEST_F(DevicePage, ToolTipsCarryTheRangeExceptOnChunkNodes)
{
    const QString width = Device()->Property("Width")->toolTip();
    // The fragment starts with a line break, so it also checks that the range follows the
    // description on lines of its own.
    EXPECT_TRUE(width.contains("\r\nMin:16\r\nMax:64\r\nIncrement:4")) << qPrintable(width);
    const QString target = Device()->Property("DeviceTemperatureTarget")->toolTip();
    EXPECT_TRUE(target.contains("\r\nMin:-30\r\nMax:20")) << qPrintable(target);
    // Compared as a whole, unlike the two above, so any range added to a chunk node would fail it.
    EXPECT_EQ("Activates the inclusion of chunk data.", Device()->Property("ChunkModeActive")->toolTip());
    EXPECT_FALSE(Device()->Property("DeviceModelName")->isEnabled()) << "read-only";
    EXPECT_TRUE(Device()->Property("Width")->isEnabled());
}

// A device reset makes the open camera's nodes meaningless, so it must not also ask for a refresh.
// Every other write here does, some with a further signal of their own.
TEST_F(DevicePage, DeviceResetSignalsAResetOtherWritesAskForAnUpdate)
{
    QSignalSpy reset(browser.get(), &NodeBrowser::signalReset);
    QSignalSpy changed(browser.get(), &NodeBrowser::signalGenICamValueChanged);
    QSignalSpy chunk(browser.get(), &NodeBrowser::signalChunkModeChanged);
    QSignalSpy depth(browser.get(), &NodeBrowser::signalDepthChanged);
    // Building the browser may have set the flag already; cleared here, it can only come from the
    // writes below.
    NodeWorker::GetInstance()->updateRequest = false;

    // The command's button, pressed through its editor.
    QtProperty* command = Device()->Property("DeviceReset");
    ASSERT_NE(nullptr, command);
    // The editor is fetched for the property's browser item, so the click takes the same path as a
    // user's: button, command factory, manager, page.
    auto* button = qobject_cast<QPushButton*>(Device()->Browser()->editor(Device()->Browser()->items(command).value(0)));
    ASSERT_NE(nullptr, button);
    EXPECT_EQ("Execute", button->text());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(1, reset.count());
    // The reset signal stands alone: neither a changed value nor an update request goes with it.
    EXPECT_EQ(0, changed.count());
    EXPECT_FALSE(NodeWorker::GetInstance()->updateRequest);

    Edit("ChunkModeActive", true);
    EXPECT_EQ(1, Node("ChunkModeActive").vValue.n);
    // One edit gives both signals, the one for chunk mode and the general one.
    EXPECT_EQ(1, chunk.count());
    EXPECT_EQ(1, changed.count());
    EXPECT_TRUE(NodeWorker::GetInstance()->updateRequest);

    Edit("PixelFormat", 0);
    EXPECT_EQ(0, Node("PixelFormat").vValue.n);
    EXPECT_EQ(1, depth.count());
}

// The capability has to follow the entry both ways; the second edit catches one that is set but
// never cleared.
TEST_F(DevicePage, ImageStampingOnSetsTheTimeStampCapability)
{
    Edit("ImageStamping", 1);
    EXPECT_EQ(1, camera->GetCapaValue(31));
    Edit("ImageStamping", 0);
    EXPECT_EQ(0, camera->GetCapaValue(31));
}

TEST_F(DevicePage, RejectingTheFanQuestionLeavesTheFanOnAcceptingTurnsItOff)
{
    // Written past the page, which still shows the old state; hence the new node read on the next
    // line before the property is checked.
    WriteNode("DeviceFanEnable", 1);
    ReadNodes(); // rebuilds the page with the fan on
    ASSERT_TRUE(DeviceProperty("DeviceFanEnable")->value().toBool());
    QSignalSpy changed(browser.get(), &NodeBrowser::signalGenICamValueChanged);

    // Queued before the edit, since Edit waits inside the question until it is answered.
    AnswerNextDialog(0);
    Edit("DeviceFanEnable", false);
    EXPECT_EQ(1, Node("DeviceFanEnable").vValue.n);
    // The edit had already set the property to false, so the page has to put it back. The second
    // edit depends on this: setting false on a property that is already false would signal nothing
    // and ask no question.
    EXPECT_TRUE(DeviceProperty("DeviceFanEnable")->value().toBool());
    EXPECT_EQ(0, changed.count());

    AnswerNextDialog(1);
    Edit("DeviceFanEnable", false);
    EXPECT_EQ(0, Node("DeviceFanEnable").vValue.n);
    EXPECT_EQ(1, changed.count());
}

// Counts the depth signal over repeated reads: once for the first list, then once per change of
// format and not once per read.
TEST_F(DevicePage, TheFirstUpdateListRunsTheDepthStepAndRefreshesValues)
{
    QSignalSpy depth(browser.get(), &NodeBrowser::signalDepthChanged);
    ReadValues();
    EXPECT_EQ(1, depth.count());
    ReadValues();
    // The second read brings the same format, so the count stays.
    EXPECT_EQ(1, depth.count());
    // A pixel format changed behind the page is a depth change: the step
    // runs once for it, and again when the format goes back.
    WriteNode("PixelFormat", 1);
    // The write alone changes nothing on the page; this read brings the format in and with it the
    // second depth signal.
    ReadValues();
    EXPECT_EQ(1, DeviceProperty("PixelFormat")->value().toInt());
    EXPECT_EQ(2, depth.count());
    ReadValues();
    EXPECT_EQ(2, depth.count());
    WriteNode("PixelFormat", 0);
    ReadValues();
    EXPECT_EQ(3, depth.count());

    // The update list refreshes values that changed behind the page.
    WriteNode("Width", 48);
    ReadValues();
    EXPECT_DOUBLE_EQ(48.0, DeviceProperty("Width")->value().toDouble());
    // Setting a property during a refresh sends the same manager signal as an edit, so the page
    // has to tell the two apart or it would write each value it reads back to the camera.
    EXPECT_EQ(48, Node("Width").vValue.n) << "refreshing writes nothing back";
}

TEST_F(DevicePage, PolledRefreshSetsOnlyChangedValuesAndDisabledNodesAreNotWritten)
{
    QtVariantProperty* level = DeviceProperty("PolledLevel");
    QtProperty* counter = Device()->Property("PolledCounter");
    // Counts changes of the two numeric rows only, since the manager reports every property it
    // owns.
    int numberSets = 0;
    QObject::connect(Device()->VariantManager(), &QtVariantPropertyManager::valueChanged,
                     [&](QtProperty* property, const QVariant&) {
                         if (property == level || property == counter)
                             ++numberSets;
                     });
    // The row starts at 1.5, so this differs by 0.00005, half the tolerance. The 2.0 further down
    // differs by 0.5 and must come through.
    WriteNodeDouble("PolledLevel", 1.50005);
    ReadPolled();
    EXPECT_DOUBLE_EQ(1.5, level->value().toDouble()) << "within 0.0001: left alone";
    WriteNodeDouble("PolledLevel", 2.0);
    WriteNode("PolledCounter", 9);
    ReadPolled();
    EXPECT_DOUBLE_EQ(2.0, level->value().toDouble());
    EXPECT_DOUBLE_EQ(9.0, DeviceProperty("PolledCounter")->value().toDouble());
    // Restarted after the real changes, so only the next poll counts, in which no number has
    // moved.
    numberSets = 0;
    ReadPolled();
    // Booleans and enumerations are set every time; numbers only on a change.
    EXPECT_EQ(0, numberSets);

    QtProperty* locked = Device()->Property("PolledLocked");
    EXPECT_FALSE(locked->isEnabled()) << "a locked node is disabled by the polled refresh";
    // The edit reaches the manager although the row is disabled, so it is the page that has to
    // refuse the write; the node keeps its 3.
    Edit("PolledLocked", 8.0);
    EXPECT_EQ(3, Node("PolledLocked").vValue.n);
}

// The frame counter reads in the program's language: in German (a
// catalogue with the counter's text alone here) "Zähler: 28".
TEST_F(DevicePage, FrameCounterShowsTheCountUnsignedInTheProgramsLanguageAndTabsAreTitled)
{
    auto* label = browser->findChild<QLabel*>("labelFrameCount");
    ASSERT_NE(nullptr, label);
    EXPECT_EQ("Counter : 0", label->text());
    browser->slotUpdateFrameCount(-1);
    // The int -1 read as an unsigned 32-bit number, 2^32 - 1.
    EXPECT_EQ("Counter : 4294967295", label->text());
    auto* tabs = browser->findChild<QTabWidget*>("tabWidget");
    ASSERT_EQ(1, tabs->count()) << "no grabber: one page";
    EXPECT_EQ("Device Properties", tabs->tabText(0));
    EXPECT_EQ(nullptr, browser->StreamPage());

    struct German : QTranslator
    {
        // Without this the translator would count as empty and installTranslator would return
        // false.
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            if (qstrcmp(context, "NodeBrowser") == 0 && qstrcmp(source, "Counter : %1") == 0)
                return QString::fromUtf8("Z\xc3\xa4hler: %1");
            // A null string means no translation, so Qt falls back to the source text for
            // everything else.
            return QString();
        }
    } german;
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    // Made after the translator is installed, because the constructor sets its label text once.
    // InitUI is never called on it, so it has no pages.
    NodeBrowser translated(nullptr);
    auto* count = translated.findChild<QLabel*>("labelFrameCount");
    ASSERT_NE(nullptr, count);
    EXPECT_EQ(QString::fromUtf8("Z\xc3\xa4hler: 0"), count->text());
    translated.slotUpdateFrameCount(28);
    EXPECT_EQ(QString::fromUtf8("Z\xc3\xa4hler: 28"), count->text());
    // Removed before the local object goes out of scope, so the following tests see the source
    // texts again.
    QCoreApplication::removeTranslator(&german);
}

// The poll thread re-reads the values every round and the camera thread the
// whole tree, while the page walks the lists after their queued signals: the
// page must never read records a later round freed.
TEST_F(DevicePage, ReadsOnOtherThreadsNeverLeaveThePageReadingFreedRecords)
{
    NodeWorker* worker = NodeWorker::GetInstance();
    HLCAM* handle = camera->GetCameraHandle();
    // Counted after the page's own slot: the rounds keep one delivery in
    // flight, so the page walks a list while the next round replaces it.
    std::atomic<int> handled{0};
    // Device() as the context object brings the count to the GUI thread. Connected after the
    // page's slot, it runs once that slot is done.
    QObject::connect(worker, &NodeWorker::signalUpdateNodeListUI, Device(), [&handled] { ++handled; });
    std::atomic<bool> done{false};
    std::thread poll([&] {
        for (int round = 0; round < 60; ++round) {
            // Round 5 waits until four deliveries are handled. The wait ends after 2000 tries of
            // about a millisecond, so a missing delivery slows the test but cannot hang it.
            for (int wait = 0; handled < round - 1 && wait < 2000; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            worker->ReadValues(handle);
            worker->ReadPolledValues(handle);
            // Rounds 10, 30 and 50 also replace the whole tree, and with it the records that the
            // value lists belong to.
            if (round % 20 == 10)
                worker->ReadNodes(handle);
        }
        done = true;
    });
    // Keeps delivering queued signals while the thread runs. Joining at once would block the GUI
    // thread, and the rounds would wait in vain for the page to handle them.
    while (!done)
        QCoreApplication::processEvents();
    poll.join();
    // Delivers what the last round queued after the loop had ended.
    QCoreApplication::processEvents();

    // An ordinary poll at the end shows that the page and the worker still work together after all
    // the replaced lists.
    WriteNode("PolledCounter", 5);
    ReadPolled();
    EXPECT_DOUBLE_EQ(5.0, DeviceProperty("PolledCounter")->value().toDouble());
}

} // namespace
