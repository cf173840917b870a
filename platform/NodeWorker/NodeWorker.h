#pragma once
// The GenICam access worker: keeps the camera's node tree (tree 0) as three
// lists of node records for the feature browser.
//
//   element list  every node in tree order (every category before the nodes
//                 below it), each with its level and attributes
//   update list   every node but categories, with fresh values
//   polled list   the nodes with a polling time, with fresh values
//
// This stand-in does its reads when its caller asks (ReadNodes, ReadValues,
// ReadPolledValues) on the caller's thread and emits the matching signal;
// a caller on another thread than the browser's gets the signals queued.
// The list pointers stay valid for the worker's life. A read builds its
// records aside and puts them in place under the list lock, so a reader on
// another thread holds LockLists() while it walks a list: the records it
// sees stay valid until it lets the lock go. The records' texts are the
// SDK's and stay valid while the camera is open.
#include "nodeworker_export.h"

#include "HLCam.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class NODEWORKER_EXPORT NodeWorker : public QObject
{
    Q_OBJECT

public:
    static NodeWorker* GetInstance();

    std::vector<HLCAM_ELEMENT*>* GetElementNodeList() { return &elementList; }
    std::vector<HLCAM_ELEMENT*>* GetUpdateElementNodeList() { return &updateList; }
    std::vector<HLCAM_ELEMENT*>* GetPollingTimeElementNodeList() { return &pollingList; }

    // Held while walking a list on another thread than the reads': no read
    // replaces or frees records meanwhile. Never held across a read.
    std::unique_lock<std::mutex> LockLists() { return std::unique_lock<std::mutex>(listMutex); }

    // Set by the browser to ask for a re-read of the camera's node values;
    // ReadValues clears it.
    std::atomic<bool> updateRequest{false};

    // Walks the camera's tree from "Root" into the element list, then
    // emits signalInitNodeBrowser(). A null camera empties the lists.
    void ReadNodes(HLCAM* camera);
    // Re-reads the attributes and values of every listed node into the
    // update list; emits signalUpdateNodeListUI().
    void ReadValues(HLCAM* camera);
    // The same for the polled nodes; emits signalUpdatePollingTimeNodeListUI().
    void ReadPolledValues(HLCAM* camera);
    // Empties the lists (the camera closes).
    void Clear();

    // The open camera's tree into the element list (ReadNodes on the current
    // camera; the lists empty without one).
    void InitElementNodeList();
    // One poll round for the open camera: the polled values, and every value
    // when the update request is set.
    void UpdateGenICam();

signals:
    void signalUpdateNodeListUI();
    void signalUpdatePollingTimeNodeListUI();
    void signalInitNodeBrowser();

private:
    NodeWorker() = default;
    // A record with its own string buffer.
    struct Node
    {
        HLCAM_ELEMENT element{};
        std::vector<char> text;
    };
    using Nodes = std::vector<std::unique_ptr<Node>>;
    // Puts `fresh` in place of `nodes` and its records into `list` under the
    // list lock; the old records are freed after the lock is let go.
    void Publish(Nodes& fresh, Nodes& nodes, std::vector<HLCAM_ELEMENT*>& list);
    void ReadInto(HLCAM* camera, bool polledOnly, Nodes& nodes, std::vector<HLCAM_ELEMENT*>& list);

    // Guards the three node sets and the three lists. The element set is
    // only replaced under it, and read by ReadInto under it.
    std::mutex listMutex;

    Nodes elements;
    Nodes updates;
    Nodes polled;
    std::vector<HLCAM_ELEMENT*> elementList;
    std::vector<HLCAM_ELEMENT*> updateList;
    std::vector<HLCAM_ELEMENT*> pollingList;
};
