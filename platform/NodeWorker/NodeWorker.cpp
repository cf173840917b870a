#include "NodeWorker.h"

#include "DeviceCore.h"

#include <algorithm>

NodeWorker* NodeWorker::GetInstance()
{
    static NodeWorker* const instance = new NodeWorker;
    return instance;
}

void NodeWorker::Publish(const Nodes& nodes, std::vector<HLCAM_ELEMENT*>& list)
{
    list.clear();
    for (const std::unique_ptr<Node>& node : nodes)
        list.push_back(&node->element);
}

void NodeWorker::Clear()
{
    elementList.clear();
    updateList.clear();
    pollingList.clear();
    elements.clear();
    updates.clear();
    polled.clear();
}

namespace {

// Gives a string or register record a buffer of its length + 1 and reads
// its value into it.
void ReadText(HLCAM* camera, HLCAM_ELEMENT& element, std::vector<char>& text)
{
    if (element.nType != HLCAM_ELEM_STRING && element.nType != HLCAM_ELEM_REGISTER)
        return;
    text.assign(size_t(std::max<int64_t>(element.vMax.n, 0)) + 1, '\0');
    element.pData = text.data();
    if (camera)
        HLCAM_GenICam_GetElementValue(camera, &element, HLXML_DEVICE_CAMERA);
}

} // namespace

void NodeWorker::ReadNodes(HLCAM* camera)
{
    Clear();
    if (camera) {
        HLCAM_ELEMENT record{}; // a null name: the SDK puts in its own copy
        const char* name = "Root";
        if (HLCAM_GenICam_ElementAttr(camera, &record, name, HLXML_DEVICE_CAMERA) == HLCAM_OK) {
            auto node = std::make_unique<Node>();
            node->element = record;
            elements.push_back(std::move(node));
        }
        // Bounded: a tree never has more nodes than this.
        for (int i = 0; i < 100000; ++i) {
            HLCAM_ELEMENT next{};
            if (HLCAM_GenICam_ElementAttrNext(camera, &next, name, HLXML_DEVICE_CAMERA) != HLCAM_OK)
                break;
            auto node = std::make_unique<Node>();
            node->element = next;
            name = next.pName;
            ReadText(camera, node->element, node->text);
            elements.push_back(std::move(node));
        }
    }
    Publish(elements, elementList);
    emit signalInitNodeBrowser();
}

void NodeWorker::ReadInto(HLCAM* camera, bool polledOnly, Nodes& nodes, std::vector<HLCAM_ELEMENT*>& list)
{
    nodes.clear();
    for (const std::unique_ptr<Node>& source : elements) {
        const HLCAM_ELEMENT& e = source->element;
        if (!e.pName || e.nType == HLCAM_ELEM_CATEGORY || (polledOnly && e.nPollingTime == 0))
            continue;
        auto node = std::make_unique<Node>();
        node->element.pName = e.pName;
        if (camera && HLCAM_GenICam_ElementAttr(camera, &node->element, e.pName, HLXML_DEVICE_CAMERA) != HLCAM_OK)
            continue;
        ReadText(camera, node->element, node->text);
        nodes.push_back(std::move(node));
    }
    Publish(nodes, list);
}

void NodeWorker::ReadValues(HLCAM* camera)
{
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
