// Device: the nodes that a feature browser branches on and the ordinary
// trees lack: chunk mode, image stamping, a time stamp, a counter wider than
// a double holds exactly, an invisible node, polled nodes of every type, and
// string nodes with and without a length on the grabber. Only the browsing
// models (ze990gige, pemba7302) carry them, so the other trees stay as they
// are.
#include "Device.h"
#include "DeviceState.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>

namespace hlcam {
namespace {

// Both functions below return at once when this is false, leaving the tree they were given
// unchanged.
bool IsBrowsingModel(const std::string& key)
{
    return key == "ze990gige" || key == "pemba7302";
}

// Values of the browsing nodes; shared by the nodes' functions, alive as
// long as the tree.
struct BrowsingValues {
    int64_t chunkMode = 0;
    int64_t imageStamping = 0;
    int64_t wideCounter = 1000;
    int64_t pollInt = 7;
    int64_t pollBool = 1;
    int64_t pollEnum = 0;
    // Backs "PolledLevel" in the camera's tree and "GrabberGain" in the grabber's, each in its own
    // instance of this struct.
    double pollFloat = 1.5;
    int64_t lockedValue = 3;
    int64_t persistentIp = 0xC0A80164; // 192.168.1.100
};

// Fills in only what every node here has; access, limits, polling and the functions keep the GNode
// defaults unless the caller sets them before adding the node.
GNode Node(const char* name, int level, int type, const char* description)
{
    GNode n;
    n.name = name;
    n.level = level;
    n.type = type;
    n.description = description;
    return n;
}

// The pointer to member picks the field, so one helper serves all the integer values. The closure
// holds a shared pointer, which keeps the values alive after the function that built the nodes has
// returned.
std::function<int64_t()> Get(std::shared_ptr<BrowsingValues> v, int64_t BrowsingValues::*field)
{
    return [v, field] { return (*v).*field; };
}

// The counterpart of Get. It stores x as it comes and reports success; the node's limits are plain
// data that this function does not consult.
std::function<int(int64_t)> Set(std::shared_ptr<BrowsingValues> v, int64_t BrowsingValues::*field)
{
    return [v, field](int64_t x) {
        (*v).*field = x;
        return HLCAM_OK;
    };
}

} // namespace

// Appends two categories at level 1, each followed by its features at level 2. Keep that order
// when adding a node, so that it stays behind its own category.
void Device::AddBrowsingNodesLocked(GenICamTree& t)
{
    if (!IsBrowsingModel(model_.key))
        return;
    // Made anew on each call, so a rebuilt tree starts from the defaults above and not from values
    // written earlier.
    auto v = std::make_shared<BrowsingValues>();
    GNode category = Node("ChunkDataControl", 1, HLCAM_ELEM_CATEGORY, "");
    category.access = HLCAM_ACCESS_RO;
    t.Add(category);
    {
        GNode n = Node("ChunkModeActive", 2, HLCAM_ELEM_BOOLEAN, "Activates the inclusion of chunk data.");
        n.getInt = Get(v, &BrowsingValues::chunkMode);
        n.setInt = Set(v, &BrowsingValues::chunkMode);
        t.Add(n);
    }
    {
        GNode n = Node("ImageStamping", 2, HLCAM_ELEM_ENUMERATION, "Burns the time stamp into the image.");
        n.entries = {"OFF", "ON"};
        // Enumeration values are indices into entries, so the maximum is the number of entries
        // less one.
        n.maxInt = 1;
        n.getInt = Get(v, &BrowsingValues::imageStamping);
        n.setInt = Set(v, &BrowsingValues::imageStamping);
        t.Add(n);
    }
    {
        GNode n = Node("Timestamp", 2, HLCAM_ELEM_INTEGER, "Time stamp of the last frame.");
        n.access = HLCAM_ACCESS_RO;
        n.representation = HLCAM_REPR_TIMESTAMP;
        n.maxInt = std::numeric_limits<int64_t>::max();
        // Every read gives the same number. It lies above 2^60, where neighbouring doubles are 256
        // apart, so a reader that goes through a double loses its last digits.
        n.getInt = [] { return int64_t(1700000000123456789LL); };
        t.Add(n);
    }
    {
        GNode n = Node("PayloadCounter", 2, HLCAM_ELEM_INTEGER, "Bytes delivered; wider than a double holds.");
        // The range runs from -9223372036854775807 to 9223372036854775800. Its width does not fit
        // in int64_t, so computing maximum minus minimum overflows, and a double cannot hold
        // either limit exactly.
        n.minInt = -std::numeric_limits<int64_t>::max();
        n.maxInt = std::numeric_limits<int64_t>::max() - 7;
        n.incInt = 1;
        n.getInt = Get(v, &BrowsingValues::wideCounter);
        n.setInt = Set(v, &BrowsingValues::wideCounter);
        t.Add(n);
    }
    {
        GNode n = Node("GevPersistentIPAddress", 2, HLCAM_ELEM_INTEGER, "The address used after a restart.");
        n.representation = HLCAM_REPR_IPV4;
        // The address is an unsigned 32-bit number kept in a signed 64-bit value, its first octet
        // in the highest byte; the full 32 bits have to be allowed.
        n.maxInt = 0xFFFFFFFFll;
        n.getInt = Get(v, &BrowsingValues::persistentIp);
        n.setInt = Set(v, &BrowsingValues::persistentIp);
        t.Add(n);
    }
    {
        GNode n = Node("DeviceRegistersValid", 2, HLCAM_ELEM_BOOLEAN, "Never shown.");
        // One step above the Guru level that "PolledCounter" uses. The node is polled as well, so
        // it tests the invisible level against the polling rule.
        n.visibility = 3;
        n.polling = 1000;
        n.getInt = [] { return int64_t(1); };
        t.Add(n);
    }

    GNode polled = Node("PolledValues", 1, HLCAM_ELEM_CATEGORY, "");
    polled.access = HLCAM_ACCESS_RO;
    t.Add(polled);
    {
        GNode n = Node("PolledCounter", 2, HLCAM_ELEM_INTEGER, "A polled integer.");
        n.polling = 500;
        n.visibility = 2; // Guru, yet shown at every level because it is polled
        n.maxInt = 1000;
        n.incInt = 1;
        n.getInt = Get(v, &BrowsingValues::pollInt);
        n.setInt = Set(v, &BrowsingValues::pollInt);
        t.Add(n);
    }
    {
        GNode n = Node("PolledActive", 2, HLCAM_ELEM_BOOLEAN, "A polled boolean.");
        n.polling = 500;
        n.getInt = Get(v, &BrowsingValues::pollBool);
        n.setInt = Set(v, &BrowsingValues::pollBool);
        t.Add(n);
    }
    {
        GNode n = Node("PolledState", 2, HLCAM_ELEM_ENUMERATION, "A polled enumeration.");
        n.polling = 500;
        n.entries = {"Idle", "Busy"};
        n.maxInt = 1;
        n.getInt = Get(v, &BrowsingValues::pollEnum);
        n.setInt = Set(v, &BrowsingValues::pollEnum);
        t.Add(n);
    }
    {
        GNode n = Node("PolledLevel", 2, HLCAM_ELEM_FLOAT, "A polled float.");
        n.polling = 500;
        n.minFloat = 0.0;
        n.maxFloat = 100.0;
        // The starting value of 1.5 lies on this grid of half steps.
        n.incFloat = 0.5;
        // Get and Set only reach int64_t fields, so the float nodes bring their own functions,
        // which share ownership of the values in the same way.
        n.getFloat = [v] { return v->pollFloat; };
        n.setFloat = [v](double x) {
            v->pollFloat = x;
            return HLCAM_OK;
        };
        t.Add(n);
    }
    {
        GNode n = Node("PolledLocked", 2, HLCAM_ELEM_INTEGER, "A polled integer the camera holds locked.");
        n.polling = 500;
        // The lock is this flag alone: the setter below would still store a value if it were
        // called.
        n.locked = true;
        n.maxInt = 10;
        n.incInt = 1;
        n.getInt = Get(v, &BrowsingValues::lockedValue);
        n.setInt = Set(v, &BrowsingValues::lockedValue);
        t.Add(n);
    }
}

// Does for the grabber's tree what AddBrowsingNodesLocked does for the camera's, with string,
// command and write-only nodes in addition.
void Device::AddGrabberBrowsingNodesLocked(GenICamTree& g)
{
    if (!IsBrowsingModel(model_.key))
        return;
    GNode category = Node("GrabberInformation", 1, HLCAM_ELEM_CATEGORY, "");
    category.access = HLCAM_ACCESS_RO;
    g.Add(category);
    {
        GNode n = Node("GrabberModelName", 2, HLCAM_ELEM_STRING, "The frame grabber's model.");
        n.access = HLCAM_ACCESS_RO;
        // The text below has 20 characters and fits this length.
        n.maxLength = 31;
        n.getString = [] { return std::string("Vistrand CXP Grabber"); };
        g.Add(n);
    }
    {
        GNode n = Node("GrabberEmptyText", 2, HLCAM_ELEM_STRING, "A string node without a length.");
        n.access = HLCAM_ACCESS_RO;
        // A reader that sizes its buffer from maxLength gets zero here and has to cope with it.
        n.maxLength = 0;
        n.getString = [] { return std::string(); };
        g.Add(n);
    }
    // A second set of values, separate from the camera's. "GrabberMode" and "GrabberGain" can
    // therefore reuse pollEnum and pollFloat without moving "PolledState" or "PolledLevel".
    auto v = std::make_shared<BrowsingValues>();
    {
        GNode n = Node("GrabberTemperature", 2, HLCAM_ELEM_FLOAT, "Polled grabber temperature.");
        n.access = HLCAM_ACCESS_RO;
        n.polling = 1000;
        n.maxFloat = 100.0;
        n.precision = 1;
        // A constant with one decimal, in line with the precision of 1; polling it shows no
        // change.
        n.getFloat = [] { return 41.5; };
        g.Add(n);
    }
    {
        GNode n = Node("GrabberMode", 2, HLCAM_ELEM_ENUMERATION, "Acquisition mode of the grabber.");
        n.entries = {"Continuous", "SingleFrame"};
        n.maxInt = 1;
        n.getInt = Get(v, &BrowsingValues::pollEnum);
        n.setInt = Set(v, &BrowsingValues::pollEnum);
        g.Add(n);
    }
    {
        GNode n = Node("GrabberGain", 2, HLCAM_ELEM_FLOAT, "Digital gain of the grabber.");
        n.minFloat = 0.0;
        n.maxFloat = 8.0;
        n.precision = 2;
        n.getFloat = [v] { return v->pollFloat; };
        n.setFloat = [v](double x) {
            v->pollFloat = x;
            return HLCAM_OK;
        };
        g.Add(n);
    }
    {
        GNode n = Node("GrabberReset", 2, HLCAM_ELEM_COMMAND, "Resets the grabber's counters.");
        n.access = HLCAM_ACCESS_WO;
        // Clears the counter in the grabber's own set of values; "PayloadCounter" in the camera's
        // tree keeps its count.
        n.execute = [v] {
            v->wideCounter = 0;
            return HLCAM_OK;
        };
        g.Add(n);
    }
    {
        GNode n = Node("GrabberLinkUp", 2, HLCAM_ELEM_BOOLEAN, "The CoaXPress link is up.");
        n.polling = 1000;
        n.getInt = [] { return int64_t(1); };
        // Accepts a write and ignores it, so the next read still gives 1.
        n.setInt = [](int64_t) { return HLCAM_OK; };
        g.Add(n);
    }
}

} // namespace hlcam
