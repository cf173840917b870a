// Test fixture: a GenICam camera family object whose element and register
// calls are served from an in-memory feature table instead of the SDK, so
// that each test sets up exactly the features (types, ranges, steps,
// entries, register bytes) its case needs. Writes go through the family's
// own clamping (GenIDeviceCore::ClampElementValue) and are recorded.
#pragma once

#include "GenIDeviceCore.h"

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One row of the feature table. The type decides which members count: value to def serve integer,
// boolean and enumeration features, the f-members serve floats, and bytes or text hold register
// and string contents.
struct FakeFeature {
    int type = HLCAM_ELEM_INTEGER;
    int64_t value = 0, min = 0, max = 0, inc = 0, def = 0;
    double fvalue = 0, fmin = 0, fmax = 0, fdef = 0;
    std::vector<std::string> entries;
    // Pointers into the strings of entries, handed out as ppEntries. Add builds them once the row
    // is in its final place; a copy of the row would still point into the strings it was copied
    // from.
    std::vector<const char*> entryPtrs;
    std::vector<uint8_t> bytes;  // register contents
    std::string text;            // string features
    int executions = 0;
    bool refuse = false;         // the camera refuses writes
    std::function<void()> onExecute;
};

inline FakeFeature IntFeature(int64_t value, int64_t min, int64_t max, int64_t inc = 0, int64_t def = 0)
{
    FakeFeature f;
    f.value = value;
    f.min = min;
    f.max = max;
    f.inc = inc;
    f.def = def;
    return f;
}

inline FakeFeature BoolFeature(bool on, bool def = false)
{
    // A boolean is an integer row limited to 0..1 with another type, so Fill and SetGenicamElement
    // handle it through their integer branches.
    FakeFeature f = IntFeature(on ? 1 : 0, 0, 1, 0, def ? 1 : 0);
    f.type = HLCAM_ELEM_BOOLEAN;
    return f;
}

inline FakeFeature FloatFeature(double value, double min, double max, double def = 0)
{
    FakeFeature f;
    f.type = HLCAM_ELEM_FLOAT;
    f.fvalue = value;
    f.fmin = min;
    f.fmax = max;
    f.fdef = def;
    return f;
}

inline FakeFeature EnumFeature(std::vector<std::string> entries, int64_t index, int64_t def = 0)
{
    FakeFeature f;
    f.type = HLCAM_ELEM_ENUMERATION;
    f.entries = std::move(entries);
    f.value = index;
    // The value is an entry index, so three entries give a maximum of 2. The cast comes before the
    // subtraction so that an empty list gives -1 and not a huge unsigned number.
    f.max = static_cast<int64_t>(f.entries.size()) - 1;
    f.def = def;
    return f;
}

inline FakeFeature CommandFeature()
{
    FakeFeature f;
    f.type = HLCAM_ELEM_COMMAND;
    return f;
}

// The length of bytes is also the length of the register: the element calls copy exactly that many
// bytes, so the caller's buffer must hold them.
inline FakeFeature RegisterFeature(std::vector<uint8_t> bytes)
{
    FakeFeature f;
    f.type = HLCAM_ELEM_REGISTER;
    f.bytes = std::move(bytes);
    return f;
}

inline FakeFeature StringFeature(std::string text)
{
    FakeFeature f;
    f.type = HLCAM_ELEM_STRING;
    f.text = std::move(text);
    return f;
}

template <class Family>
class FakeGenICam : public Family
{
public:
    // The family gets no camera record, so a call that is not overridden here runs without a
    // device behind it.
    FakeGenICam() : Family(nullptr) {}

    using Family::ReadRegister;

    // Feature tables of the camera (0) and the frame grabber (1).
    FakeFeature& Add(const std::string& name, FakeFeature f, int tree = 0)
    {
        // An existing row of the same name is replaced, which lets a case change a feature's type
        // halfway. The map keeps the row's address stable, so the returned reference holds until
        // Remove erases it.
        FakeFeature& slot = features[tree][name] = std::move(f);
        // Moving a short string can change its c_str address, so pointers that came with f are
        // dropped and taken again from slot.
        slot.entryPtrs.clear();
        for (const std::string& e : slot.entries)
            slot.entryPtrs.push_back(e.c_str());
        return slot;
    }
    // Throws for an unknown name instead of adding an empty row, so a mistyped feature does not
    // pass unnoticed.
    FakeFeature& At(const std::string& name, int tree = 0) { return features[tree].at(name); }
    void Remove(const std::string& name) { features[0].erase(name); }

    // Every successful element write in order: name and integer value (a
    // float write is recorded truncated, with the exact value in fwrites).
    std::vector<std::pair<std::string, int64_t>> writes;
    std::vector<std::pair<std::string, double>> fwrites;
    // Keyed by start address: after a write of 8 bytes at 0x100, a read at 0x104 finds nothing.
    std::map<quint64, std::vector<uint8_t>> registers;
    std::vector<std::pair<quint64, std::vector<uint8_t>>> registerWrites;
    int pauses = 0;
    int pausedMs = 0;
    // The product id the camera reports (0: ask the SDK as the family does).
    int pid = 0;

    int GetPID() override { return pid != 0 ? pid : Family::GetPID(); }
    using Family::GetPID;

    int GetGenicamElementAttr(_tagHLCAM_ELEMENT* e, HLXML_DEVICE tree) override
    {
        FakeFeature* f = Find(e->pName, tree);
        if (!f)
            return 0;
        Fill(*f, *e);
        return 1;
    }

    // Returns 1 just for the name Root of a tree that has features; the record itself is not
    // changed.
    int GetGenicamElementNext(_tagHLCAM_ELEMENT* e, HLXML_DEVICE tree) override
    {
        return (e->pName && std::string(e->pName) == "Root" && !features[tree].empty()) ? 1 : 0;
    }

    int GetGenicamElement(_tagHLCAM_ELEMENT* e, HLXML_DEVICE tree) override
    {
        FakeFeature* f = Find(e->pName, tree);
        if (!f)
            return 0;
        if (f->type == HLCAM_ELEM_REGISTER) {
            if (e->pData)
                std::memcpy(e->pData, f->bytes.data(), f->bytes.size());
        } else if (f->type == HLCAM_ELEM_STRING) {
            if (e->pData)
                std::memcpy(e->pData, f->text.c_str(), f->text.size() + 1);
        } else if (f->type == HLCAM_ELEM_FLOAT) {
            e->vValue.d = f->fvalue;
        } else {
            e->vValue.n = f->value;
        }
        return 1;
    }

    int SetGenicamElement(_tagHLCAM_ELEMENT* e, HLXML_DEVICE tree) override
    {
        // Clamping uses the limits in the caller's record, not those of the table, and changes the
        // record in place. It comes before the lookup, so even a refused write leaves the record
        // clamped.
        GenIDeviceCore::ClampElementValue(*e);
        FakeFeature* f = Find(e->pName, tree);
        if (!f || f->refuse)
            return 0;
        switch (f->type) {
        case HLCAM_ELEM_COMMAND:
            ++f->executions;
            // The hook runs before the command is recorded, so writes made by the hook come first
            // in writes.
            if (f->onExecute)
                f->onExecute();
            writes.emplace_back(e->pName, 1);
            break;
        case HLCAM_ELEM_REGISTER:
            std::memcpy(f->bytes.data(), e->pData, f->bytes.size());
            writes.emplace_back(e->pName, 0);
            break;
        case HLCAM_ELEM_FLOAT:
            f->fvalue = e->vValue.d;
            writes.emplace_back(e->pName, static_cast<int64_t>(e->vValue.d));
            fwrites.emplace_back(e->pName, e->vValue.d);
            break;
        default:
            f->value = e->vValue.n;
            writes.emplace_back(e->pName, e->vValue.n);
            break;
        }
        return 1;
    }

    bool ReadRegister(quint64 address, char* buffer, int size) override
    {
        auto it = registers.find(address);
        // A stored value shorter than the request fails; a longer one gives its first size bytes.
        if (it == registers.end() || int(it->second.size()) < size)
            return false;
        std::memcpy(buffer, it->second.data(), size_t(size));
        return true;
    }

    bool WriterRegister(quint64 address, char* buffer, int size) override
    {
        return WriterRegisterEx(address, buffer, size) == 1;
    }

    int WriterRegisterEx(quint64 address, char* buffer, int size) override
    {
        std::vector<uint8_t> bytes(reinterpret_cast<uint8_t*>(buffer), reinterpret_cast<uint8_t*>(buffer) + size);
        registerWrites.emplace_back(address, bytes);
        // Replaces the whole stored value, so a shorter write also shortens what later reads can
        // ask for.
        registers[address] = bytes;
        return 1;
    }

    // Writes to `name` in the order they happened.
    std::vector<int64_t> WritesTo(const std::string& name) const
    {
        std::vector<int64_t> out;
        for (const auto& w : writes)
            if (w.first == name)
                out.push_back(w.second);
        return out;
    }
    std::vector<std::string> WriteOrder() const
    {
        std::vector<std::string> out;
        for (const auto& w : writes)
            out.push_back(w.first);
        return out;
    }

    // Protected helpers of the family, opened for the tests.
    using Family::ReadInteger;
    using Family::SetIfChanged;
    using Family::ReadRegister32;

protected:
    // Adds up the time instead of sleeping, so a wait of many seconds costs a test nothing.
    void Pause(int ms) override
    {
        ++pauses;
        pausedMs += ms;
    }
    void PollPause(int ms) override
    {
        ++pauses;
        pausedMs += ms;
        // Lets a test change the table between two status reads, as if the camera had worked on
        // during the wait.
        if (onPoll)
            onPoll();
    }

public:
    std::function<void()> onPoll;

private:
    // Null stands for an absent feature, which the element calls turn into a result of 0. The
    // pointer goes into the map and ends with the row.
    FakeFeature* Find(const char* name, int tree)
    {
        if (!name)
            return nullptr;
        auto it = features[tree].find(name);
        return it == features[tree].end() ? nullptr : &it->second;
    }

    static void Fill(const FakeFeature& f, _tagHLCAM_ELEMENT& e)
    {
        e.nType = f.type;
        e.nAccess = HLCAM_ACCESS_RW;
        if (f.type == HLCAM_ELEM_FLOAT) {
            e.vValue.d = f.fvalue;
            e.vMin.d = f.fmin;
            e.vMax.d = f.fmax;
            e.vDefault.d = f.fdef;
            e.vInc.d = 0;
        } else if (f.type == HLCAM_ELEM_REGISTER) {
            // For a register the maximum carries the length in bytes: four bytes give 4.
            e.vMax.n = static_cast<int64_t>(f.bytes.size());
        } else {
            e.vValue.n = f.value;
            e.vMin.n = f.min;
            e.vMax.n = f.max;
            e.vInc.n = f.inc;
            e.vDefault.n = f.def;
        }
        e.ppEntries = f.entryPtrs.empty() ? nullptr : f.entryPtrs.data();
    }

    std::map<std::string, FakeFeature> features[2];
};
