// Test camera for the setting managers of gain, resolution, cooling,
// trigger output, GenICam nodes and hardware lists: a simulated camera
// whose answers to those questions are plain fields, and a fixture that
// makes it current with a fresh per-camera INI file.
#pragma once

#include "ProfileFixture.h"

#include <QByteArray>
#include <QList>
#include <QMap>

#include <map>
#include <string>
#include <vector>

// Setters store or record what they receive without checking it, so a test can see exactly what a
// manager wrote. The "...Writes" vectors keep each call in order, repeated values included. Lists
// of names are handed out as pointers into the fields below, so a test must not change those
// fields while a manager may still use the pointers.
class FakeCamera : public TestCamera
{
public:
    using TestCamera::TestCamera;
    using DeviceCore::GetBCD;
    using DeviceCore::GetPID;

    // ---- gain, depth and modes
    bool IsSupportImageModeGain() override { return imageModeGain; }
    void GetImageModeGainList(std::vector<const char*>& list) override
    {
        for (const std::string& s : imageModeGainNames)
            list.push_back(s.c_str());
    }
    int GetImageModeGain() override { return imageModeGainIndex; }
    void SetImageModeGain(int gain) override { imageModeGainIndex = gain; }
    // Only recorded: the call changes no other field, so the gain index and bit depth stay as the
    // test set them.
    void SetImageMode(int mode) override { imageModeWrites.push_back(mode); }
    bool IsSupportGlobalGain() override { return globalGainSupported; }
    double GetGlobalGain() override { return globalGain; }
    void SetGlobalGain(double gain) override { globalGain = gain; }
    void GetGlobalGainRange(double& min, double& max) override
    {
        min = gainMin;
        max = gainMax;
    }
    int GetShift() override { return shiftValue; }
    void SetShift(int s) override
    {
        shiftValue = s;
        shiftWrites.push_back(s);
    }
    void GetShiftRange(int& min, int& max) override
    {
        min = 0;
        max = shiftMax;
    }
    int GetBitOfDepth() override { return bitDepth; }
    void GetBitOfDepthList(std::vector<char*>& list) override { Fill(depthNames, list); }
    void GetImageModeList(std::vector<char*>& list) override { Fill(imageModeNames, list); }
    void GetShutterList(std::vector<char*>& list) override { Fill(shutterNames, list); }
    int GetAutoExposure() override { return autoExposure; }
    void SetAutoExposure(int mode) override
    {
        autoExposure = mode;
        autoExposureWrites.push_back(mode);
    }

    // ---- resolution
    void GetResolutionList(std::vector<char*>& list) override { Fill(resolutionNames, list); }
    // The sizes are kept apart from resolutionNames, so a test has to fill both with matching
    // entries. An index outside sizes, including -1, gives 0.
    int GetWidth(int index) override { return index >= 0 && index < sizes.size() ? sizes[index].first : 0; }
    int GetHeight(int index) override { return index >= 0 && index < sizes.size() ? sizes[index].second : 0; }
    int GetMaxWidth() override { return 640; }
    int GetMaxHeight() override { return 480; }
    int GetResolution() override { return resolutionIndex; }
    void SetResolution(int index) override
    {
        resolutionIndex = index;
        resolutionWrites.push_back(index);
    }
    bool GetROI(HLCAM_ROI_ATTR* roi) override
    {
        *roi = roiRecord;
        return true;
    }

    // ---- cooling
    bool IsSupportCooling() override { return cooling; }
    void GetCoolingRange(double& min, double& max) override
    {
        min = coolMin;
        max = coolMax;
    }
    double GetDefaultCoolingTemperature() override { return defaultCooling; }
    // Records the target alone; the range and the default temperature are not affected, and a
    // target outside coolMin to coolMax is recorded as it came.
    void SetCoolingTemperature(double target) override { coolingWrites.push_back(target); }
    bool IsAreaScanCamera() override { return areaScan; }
    bool IsSupportTecGear() override { return tecSupported; }
    int GetTecGear() override { return tecGear; }
    void SetTecGear(int gear) override { tecGear = gear; }

    // ---- trigger output
    bool SetTriggerOut(const HLCAM_TRGOUT_ATTR& t) override
    {
        triggerOutWrites.push_back(t);
        triggerOut = t;
        return true;
    }
    bool GetTriggerOut(HLCAM_TRGOUT_ATTR* t) override
    {
        *t = triggerOut;
        // Replaces the port in the caller's copy only. With reportedPort = 2, a written port 0
        // reads back as 2 while triggerOut still holds 0, which imitates a camera that does not
        // take over the setting.
        if (reportedPort >= 0)
            t->nTgrOutPort = reportedPort;
        return true;
    }

    // ---- hardware
    void GetTestImageRange(int& min, int& max) override
    {
        min = 0;
        max = testImageMax;
    }
    void GetTestImageList(std::vector<char*>& list) override { Fill(testImageNames, list); }
    bool IsSupportLEDEnable() override { return ledSupported; }
    bool GetLEDEnable() override { return led; }
    void SetLEDEnable(bool on) override { led = on; }
    bool IsSupportPIEnable() override { return piSupported; }
    bool GetPIEnable() override { return pi; }
    void SetPIEnable(bool on) override { pi = on; }

    // ---- names
    char* GetCameraName() override { return ownName.data(); }

    // ---- GenICam nodes: an in-memory tree in insertion order per device.
    struct Node {
        std::string name;
        int type = HLCAM_ELEM_INTEGER;
        int access = HLCAM_ACCESS_RW;
        int visibility = 0;
        HLCAM_ELEMENT_VALUE value{};
        int64_t max = 0;
        std::vector<std::string> entries;
        std::vector<const char*> entryPointers;
    };
    // Appends the name to the device's order and fills the map entry. The returned reference stays
    // valid when more nodes are added, since std::map does not move its elements. Add each name
    // once per device: the walk in GetGenicamElementNext() looks for the first match, so a
    // repeated name would lead it back to an earlier place.
    Node& AddNode(const std::string& name, int type, int access = HLCAM_ACCESS_RW, int device = 0)
    {
        nodeOrder[device].push_back(name);
        Node& n = nodes[device][name];
        n.name = name;
        n.type = type;
        n.access = access;
        return n;
    }
    // Adds an enumeration to device 0. The pointers are collected only after the strings have
    // reached their final place in the node. max is the last valid index: three entries give 2,
    // and no entries give -1. The start index is not checked against it.
    Node& AddEnum(const std::string& name, std::vector<std::string> entries, int64_t index = 0)
    {
        Node& n = AddNode(name, HLCAM_ELEM_ENUMERATION);
        n.entries = std::move(entries);
        for (const std::string& e : n.entries)
            n.entryPointers.push_back(e.c_str());
        n.max = static_cast<int64_t>(n.entries.size()) - 1;
        n.value.n = index;
        return n;
    }
    // Returns null for a null or unknown name. Looking up an unused device number creates an empty
    // map for it, which still counts as not found.
    Node* FindNode(const char* name, int device)
    {
        if (!name)
            return nullptr;
        auto it = nodes[device].find(name);
        return it == nodes[device].end() ? nullptr : &it->second;
    }
    // The name in e selects the node; Fill() then overwrites the whole element, so pName
    // afterwards points at the node's own name. Returns 1 when found and 0 otherwise, with e left
    // as it was.
    int GetGenicamElementAttr(HLCAM_ELEMENT* e, HLXML_DEVICE tree) override
    {
        Node* n = FindNode(e->pName, tree);
        if (!n)
            return 0;
        Fill(*n, *e);
        return 1;
    }
    // Steps to the node after the one named in e. For the order A, B the walk is Root to A, A to
    // B, and then HLCAM_ERR_NO_MORE.
    int GetGenicamElementNext(HLCAM_ELEMENT* e, HLXML_DEVICE tree) override
    {
        const std::vector<std::string>& order = nodeOrder[tree];
        size_t next = 0;
        const std::string name = e->pName ? e->pName : "";
        while (next < order.size() && order[next] != name)
            ++next;
        if (next < order.size())
            ++next; // the node after `name`
        else if (name == "Root")
            next = 0; // no root node of its own: start at the first
        // Reached after the last node, for an unknown name and for an empty tree.
        if (next >= order.size())
            return static_cast<int>(HLCAM_ERR_NO_MORE);
        Fill(nodes[tree][order[next]], *e);
        return 1;
    }
    // Stores the value whatever the node's access, type or maximum, so a test can tell whether the
    // caller respected them. writes and writtenValues grow together: the same index in both
    // belongs to one call.
    int SetGenicamElement(HLCAM_ELEMENT* e, HLXML_DEVICE tree) override
    {
        Node* n = FindNode(e->pName, tree);
        if (!n)
            return 0;
        n->value = e->vValue;
        writes.push_back(n->name);
        writtenValues.push_back(e->vValue);
        return 1;
    }
    bool IsGenICamCustomUI() override { return customUI; }

    // Places `camera` in the opened-camera list, which then owns it
    // (DeviceCore::CloseAllCamera() deletes it).
    static void AppendToList(DeviceCore* camera)
    {
        // camCount is kept equal to the size of the list, since both are shared static state of
        // the device class.
        deviceCoreList.push_back(camera);
        camCount = static_cast<int>(deviceCoreList.size());
    }
    // Closes and deletes every listed camera; the count goes back to 0.
    static void ClearList()
    {
        CloseAllCamera();
        camCount = 0;
    }

    // Fields.
    bool imageModeGain = false;
    std::vector<std::string> imageModeGainNames;
    int imageModeGainIndex = 0;
    std::vector<int> imageModeWrites;
    bool globalGainSupported = true;
    double globalGain = 0;
    double gainMin = 0;
    double gainMax = 4;
    int shiftValue = 0;
    int shiftMax = 9;
    std::vector<int> shiftWrites;
    int bitDepth = 8;
    QList<QByteArray> depthNames;
    QList<QByteArray> imageModeNames;
    QList<QByteArray> shutterNames;
    int autoExposure = 0;
    std::vector<int> autoExposureWrites;

    QList<QByteArray> resolutionNames;
    QList<QPair<int, int>> sizes;
    int resolutionIndex = 0;
    std::vector<int> resolutionWrites;
    HLCAM_ROI_ATTR roiRecord{0, 0, 0, 640, 480};

    bool cooling = true;
    double coolMin = -20;
    double coolMax = 20;
    double defaultCooling = -10.7;
    std::vector<double> coolingWrites;
    bool areaScan = true;
    bool tecSupported = false;
    int tecGear = 0;

    HLCAM_TRGOUT_ATTR triggerOut{0, 5, 0, 0, 5000};
    std::vector<HLCAM_TRGOUT_ATTR> triggerOutWrites;
    int reportedPort = -1; // >= 0: the camera reports this port whatever was written

    int testImageMax = 4;
    QList<QByteArray> testImageNames;
    bool ledSupported = true;
    bool led = false;
    bool piSupported = true;
    bool pi = false;

    QByteArray ownName = "Own Name";

    // Nodes by device number and then by name. The map sorts its names, so nodeOrder keeps the
    // order of insertion for the walk.
    std::map<int, std::map<std::string, Node>> nodes;
    std::map<int, std::vector<std::string>> nodeOrder;
    std::vector<std::string> writes;
    std::vector<HLCAM_ELEMENT_VALUE> writtenValues;

private:
    // Appends to the list without clearing it. The texts are taken by non-const reference because
    // data() has to yield writable char pointers into the fields themselves and not into copies.
    static void Fill(QList<QByteArray>& texts, std::vector<char*>& list)
    {
        for (QByteArray& t : texts)
            list.push_back(t.data());
    }
    static void Fill(Node& n, HLCAM_ELEMENT& e)
    {
        // Clears the element first, so that nothing from an earlier node remains in members that
        // are not set below.
        e = HLCAM_ELEMENT{};
        e.pName = n.name.c_str();
        e.nType = n.type;
        e.nAccess = n.access;
        e.nVisibility = n.visibility;
        e.vValue = n.value;
        e.vMax.n = n.max;
        e.ppEntries = n.entryPointers.empty() ? nullptr : n.entryPointers.data();
    }
};

// One simulated camera behind a FakeCamera made current, with a fresh
// per-camera INI file; no camera is current afterwards.
class FakeCameraTest : public ::testing::Test
{
protected:
    FakeCameraTest() : sdk("orvek880:256x256") {}

    // The record must be opened before the camera wraps it, and the camera must exist before it
    // becomes current. If opening fails, the test body is skipped and TearDown() still runs
    // without a camera.
    void SetUp() override
    {
        auto* record = new _tagHLCAM{0, nullptr};
        ASSERT_EQ(HLCAM_OK, HLCAM_Dev_Open(record));
        camera = std::make_unique<FakeCamera>(record);
        TestCamera::MakeCurrent(camera.get());
        iniPath = sdk.dir.filePath("camera.ini");
    }
    void TearDown() override { TestCamera::MakeCurrent(nullptr); }

    // A key that is not in the file gives an invalid QVariant, which a test can tell apart from a
    // stored value.
    QVariant IniValue(const QString& key) const
    {
        QSettings settings(iniPath, QSettings::IniFormat);
        return settings.value(key);
    }

    // Declared before camera, so it is destroyed after it: the simulated SDK outlives the camera
    // that uses it.
    SimSdk sdk;
    std::unique_ptr<FakeCamera> camera;
    QString iniPath;
};
