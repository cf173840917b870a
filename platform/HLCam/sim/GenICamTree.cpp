/*
 * Holds a camera's features as an ordered list with an index by name, and copies one feature's
 * attributes and current value into the SDK's element record. Nodes are completed once they sit at
 * their final address, because the records hand out raw pointers into them. Replacing a node
 * reuses its object, so its position and index entry stay valid.
 */
#include "GenICamTree.h"

namespace hlcam {

namespace {

// The entry pointers and the fixed ranges of enumeration and boolean nodes.
void Complete(GNode& n)
{
    // Rebuilt from scratch, since pointers brought along by a moved node may refer to the old
    // strings. The null at the end marks the end of the list for readers of ppEntries.
    n.entryPtrs.clear();
    for (const std::string& s : n.entries)
        n.entryPtrs.push_back(s.c_str());
    n.entryPtrs.push_back(nullptr);
    if (n.type == HLCAM_ELEM_ENUMERATION) {
        n.minInt = 0;
        n.maxInt = int64_t(n.entries.size()) - 1;
        n.incInt = 1;
    }
    if (n.type == HLCAM_ELEM_BOOLEAN) {
        n.minInt = 0;
        n.maxInt = 1;
        n.incInt = 1;
    }
}

} // namespace

GNode& GenICamTree::Add(GNode node)
{
    // Each node has its own allocation, so growth of the list does not move it and references
    // returned earlier stay good.
    nodes_.push_back(std::make_unique<GNode>(std::move(node)));
    GNode& n = *nodes_.back();
    Complete(n);
    byName_[n.name] = &n;
    return n;
}

GNode& GenICamTree::Put(GNode node)
{
    const int at = IndexOf(node.name);
    if (at < 0)
        return Add(std::move(node));
    GNode& old = *nodes_[size_t(at)];
    node.level = old.level;
    // Assigning into the existing object keeps its address, which byName_ still holds; the level
    // saved above keeps its depth in the tree.
    old = std::move(node);
    Complete(old);
    return old;
}

const GNode* GenICamTree::Find(const std::string& name) const
{
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

int GenICamTree::IndexOf(const std::string& name) const
{
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i]->name == name)
            return int(i);
    return -1;
}

void FillElement(const GNode& n, HLCAM_ELEMENT& e)
{
    e.bLocked = n.locked ? 1 : 0;
    e.nLevel = uint8_t(n.level);
    e.nRepresentation = uint16_t(n.representation);
    e.nType = n.type;
    e.nAccess = n.Access();
    e.nVisibility = n.visibility;
    // The text pointers are borrowed from the node and hold only until it is replaced or
    // destroyed.
    e.pDisplayName = n.name.c_str();
    e.pDescription = n.description.c_str();
    e.pUnit = n.unit.c_str();
    e.ppEntries = n.type == HLCAM_ELEM_ENUMERATION ? n.entryPtrs.data() : nullptr;
    e.nPollingTime = n.polling;
    e.nPrecision = n.precision;
    e.nCommandValue = 1;
    switch (n.type) {
    case HLCAM_ELEM_FLOAT:
        e.vMin.d = n.minFloat;
        e.vMax.d = n.maxFloat;
        e.vInc.d = n.incFloat;
        e.vDefault.d = n.defFloat;
        e.vValue.d = n.getFloat ? n.getFloat() : 0.0;
        break;
    case HLCAM_ELEM_STRING:
        e.vMin.n = 0;
        e.vMax.n = n.maxLength;
        e.vInc.n = 0;
        e.vDefault.n = 0;
        e.vValue.n = 0;
        break;
    case HLCAM_ELEM_REGISTER:
        e.vMin.n = 0;
        e.vMax.n = n.length;
        e.vInc.n = 0;
        e.vDefault.n = 0;
        e.vValue.n = 0;
        break;
    case HLCAM_ELEM_CATEGORY:
        e.vMin.n = e.vMax.n = e.vInc.n = e.vDefault.n = e.vValue.n = 0;
        break;
    default: {
        // Integer, boolean, enumeration and command nodes. The fixed limits are the starting
        // values that dynamicRange may change.
        int64_t lo = n.minInt, hi = n.maxInt;
        if (n.dynamicRange)
            n.dynamicRange(lo, hi);
        e.vMin.n = lo;
        e.vMax.n = hi;
        e.vInc.n = n.incInt;
        e.vDefault.n = n.defInt;
        e.vValue.n = n.getInt ? n.getInt() : 0;
        break;
    }
    }
}

} // namespace hlcam
