// A GenICam-style feature tree: nodes in pre-order (every category before the
// nodes below it) with their attributes and the functions that read and write
// the camera state behind them. Built once per camera; the node texts and
// entry arrays stay at fixed addresses for the camera's life.
#pragma once

#include "HLCam.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hlcam {

struct GNode {
    std::string name;
    std::string description;
    std::string unit;
    int type = HLCAM_ELEM_INTEGER;
    int access = HLCAM_ACCESS_RW;
    int visibility = 0;
    int level = 0;
    int representation = 0;
    int64_t polling = 0;
    bool locked = false; // reported as the record's locked flag
    // Optional: the access mode as it is now (a feature that another one
    // makes read-only); else `access`.
    std::function<int()> accessNow;
    int Access() const { return accessNow ? accessNow() : access; }
    int precision = 2;
    std::vector<std::string> entries;
    std::vector<const char*> entryPtrs;

    // Integer, boolean, enumeration (index) and command nodes.
    std::function<int64_t()> getInt;
    std::function<int(int64_t)> setInt;
    int64_t minInt = 0, maxInt = 0, incInt = 0, defInt = 0;
    std::function<void(int64_t&, int64_t&)> dynamicRange; // optional: min, max
    // Float nodes.
    std::function<double()> getFloat;
    std::function<int(double)> setFloat;
    double minFloat = 0, maxFloat = 0, incFloat = 0, defFloat = 0;
    // String nodes.
    std::function<std::string()> getString;
    int maxLength = 63;
    // Register nodes (fixed length, big-endian contents as the camera keeps them).
    std::function<std::vector<uint8_t>()> getBytes;
    std::function<int(const uint8_t*, int)> setBytes;
    int length = 4;
    // Command nodes.
    std::function<int()> execute;
};

class GenICamTree {
public:
    // Appends a node (pre-order); returns it for further set-up.
    GNode& Add(GNode node);
    // Replaces the node of the same name in place (keeping its position in
    // the tree), or appends it when there is none.
    GNode& Put(GNode node);
    const GNode* Find(const std::string& name) const;
    int IndexOf(const std::string& name) const;
    int Size() const { return int(nodes_.size()); }
    const GNode& At(int i) const { return *nodes_[size_t(i)]; }

private:
    std::vector<std::unique_ptr<GNode>> nodes_;
    std::map<std::string, GNode*> byName_;
};

// Fills the attributes and current value of `node` into `e` (reads through the
// node's functions; the caller holds the camera's settings lock).
void FillElement(const GNode& node, HLCAM_ELEMENT& e);

} // namespace hlcam
