/*
 * Reads the camera's node tree through the SDK into fresh records, swaps them into one of three
 * lists under the list lock, then emits that list's signal. The full tree must be read first,
 * since the value and polled reads take their node names from it; before that they produce empty
 * lists. Camera calls run without the lock held, so a slow camera does not hold up a thread
 * walking a list.
 */
#include "NodeWorker.h"

#include "DeviceCore.h"

#include <algorithm>

NodeWorker* NodeWorker::GetInstance()
{
    // Created on first use and never deleted, so the pointer stays usable during static
    // destruction at exit.
    static NodeWorker* const instance = new NodeWorker;
    return instance;
}

void NodeWorker::Publish(Nodes& fresh, Nodes& nodes, std::vector<HLCAM_ELEMENT*>& list)
{
    std::vector<HLCAM_ELEMENT*> pointers;
    pointers.reserve(fresh.size());
    for (const std::unique_ptr<Node>& node : fresh)
        pointers.push_back(&node->element);
    {
        std::lock_guard<std::mutex> lock(listMutex);
        // Records and pointers change together under one lock, so a reader holding it never finds
        // pointers to freed records.
        nodes.swap(fresh);
        list.swap(pointers);
    }
    // `fresh` now holds the old records: freed here, outside the lock.
}

void NodeWorker::Clear()
{
    Nodes oldElements, oldUpdates, oldPolled;
    // Declared after the old sets, so it is destroyed first and the records are freed once the
    // lock is released.
    std::lock_guard<std::mutex> lock(listMutex);
    elementList.clear();
    updateList.clear();
    pollingList.clear();
    elements.swap(oldElements);
    updates.swap(oldUpdates);
    polled.swap(oldPolled);
}

namespace {

// Gives a string or register record a buffer of its length + 1 and reads
// its value into it.
void ReadText(HLCAM* camera, HLCAM_ELEMENT& element, std::vector<char>& text)
{
    if (element.nType != HLCAM_ELEM_STRING && element.nType != HLCAM_ELEM_REGISTER)
        return;
    // The attributes read beforehand give the length: a vMax.n of 15 yields 16 zeroed bytes, and a
    // negative one still yields a single terminator.
    text.assign(size_t(std::max<int64_t>(element.vMax.n, 0)) + 1, '\0');
    element.pData = text.data();
    if (camera)
        HLCAM_GenICam_GetElementValue(camera, &element, HLXML_DEVICE_CAMERA);
}

} // namespace

void NodeWorker::ReadNodes(HLCAM* camera)
{
    Clear();
    Nodes fresh;
    if (camera) {
        HLCAM_ELEMENT record{}; // a null name: the SDK puts in its own copy
        const char* name = "Root";
        if (HLCAM_GenICam_ElementAttr(camera, &record, name, HLXML_DEVICE_CAMERA) == HLCAM_OK) {
            auto node = std::make_unique<Node>();
            node->element = record;
            fresh.push_back(std::move(node));
        }
        // Bounded: a tree never has more nodes than this.
        for (int i = 0; i < 100000; ++i) {
            HLCAM_ELEMENT next{};
            if (HLCAM_GenICam_ElementAttrNext(camera, &next, name, HLXML_DEVICE_CAMERA) != HLCAM_OK)
                break;
            auto node = std::make_unique<Node>();
            node->element = next;
            // The next step continues from this node; the name is the SDK's text, so it outlives
            // the local record.
            name = next.pName;
            ReadText(camera, node->element, node->text);
            fresh.push_back(std::move(node));
        }
    }
    Publish(fresh, elements, elementList);
    emit signalInitNodeBrowser();
}

void NodeWorker::ReadInto(HLCAM* camera, bool polledOnly, Nodes& nodes, std::vector<HLCAM_ELEMENT*>& list)
{
    // The names to read, taken under the lock: the element set may be
    // replaced on another thread meanwhile (the names are the SDK's texts).
    std::vector<const char*> names;
    {
        std::lock_guard<std::mutex> lock(listMutex);
        for (const std::unique_ptr<Node>& source : elements) {
            const HLCAM_ELEMENT& e = source->element;
            if (!e.pName || e.nType == HLCAM_ELEM_CATEGORY || (polledOnly && e.nPollingTime == 0))
                continue;
            names.push_back(e.pName);
        }
    }
    Nodes fresh;
    for (const char* name : names) {
        auto node = std::make_unique<Node>();
        node->element.pName = name;
        // A node whose attributes cannot be read is left out, so the result can be shorter than
        // the element list.
        if (camera && HLCAM_GenICam_ElementAttr(camera, &node->element, name, HLXML_DEVICE_CAMERA) != HLCAM_OK)
            continue;
        ReadText(camera, node->element, node->text);
        fresh.push_back(std::move(node));
    }
    Publish(fresh, nodes, list);
}

void NodeWorker::ReadValues(HLCAM* camera)
{
    // Cleared before the read, so a request made while it runs is kept for the next poll round.
    updateRequest = false;
    ReadInto(camera, false, updates, updateList);
    emit signalUpdateNodeListUI();
}

void NodeWorker::ReadPolledValues(HLCAM* camera)
{
    ReadInto(camera, true, polled, pollingList);
    emit signalUpdatePollingTimeNodeListUI();
}

void NodeWorker::InitElementNodeList()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    ReadNodes(camera ? camera->GetCameraHandle() : nullptr);
}

void NodeWorker::UpdateGenICam()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    if (updateRequest.load())
        ReadValues(camera->GetCameraHandle());
    ReadPolledValues(camera->GetCameraHandle());
}
