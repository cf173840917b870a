/*
 * Drives the worker against one simulated camera and checks the three lists and the signal each
 * read emits. The fixture starts the SDK and opens the camera for each test. The test reads the
 * tree before the values and polled nodes, because those reads take their names from it.
 */
#include "NodeWorker.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The simulated GigE Vision camera opened on a fresh SDK.
class NodeWorkerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("HLCAM_SIM_CAMERAS", "ze990gige:64x64");
        const QByteArray folder = dir.path().toLocal8Bit();
        HLCAM_INIT init{0, folder.constData()};
        ASSERT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
        ASSERT_EQ(HLCAM_OK, HLCAM_Dev_Open(&camera));
    }
    void TearDown() override
    {
        // The worker outlives the test, so its records are dropped while the SDK texts they point
        // to are still valid.
        NodeWorker::GetInstance()->Clear();
        HLCAM_Dev_Close(&camera);
        HLCAM_Api_Uninit();
        qunsetenv("HLCAM_SIM_CAMERAS");
    }
    static const HLCAM_ELEMENT* Find(const std::vector<HLCAM_ELEMENT*>& list, const char* name)
    {
        for (const HLCAM_ELEMENT* e : list)
            if (e->pName && std::strcmp(e->pName, name) == 0)
                return e;
        return nullptr;
    }

    QTemporaryDir dir;
    HLCAM camera{0, nullptr};
};

TEST_F(NodeWorkerTest, ListsTheTreeInOrderAndRereadsValuesAndPolledNodes)
{
    NodeWorker* worker = NodeWorker::GetInstance();
    // The spies exist before the first read, so each count below starts from zero.
    QSignalSpy init(worker, &NodeWorker::signalInitNodeBrowser);
    QSignalSpy update(worker, &NodeWorker::signalUpdateNodeListUI);
    QSignalSpy polling(worker, &NodeWorker::signalUpdatePollingTimeNodeListUI);

    worker->ReadNodes(&camera);
    EXPECT_EQ(1, init.count());
    const std::vector<HLCAM_ELEMENT*>& all = *worker->GetElementNodeList();
    ASSERT_GT(all.size(), 10u);
    EXPECT_STREQ("Root", all.front()->pName);
    EXPECT_EQ(HLCAM_ELEM_CATEGORY, all.front()->nType);
    // Every node below a category comes after it: levels rise by one at most.
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_LE(all[i]->nLevel, all[i - 1]->nLevel + 1) << all[i]->pName;

    worker->updateRequest = true;
    worker->ReadValues(&camera);
    EXPECT_FALSE(worker->updateRequest);
    EXPECT_EQ(1, update.count());
    const HLCAM_ELEMENT* model = Find(*worker->GetUpdateElementNodeList(), "DeviceModelName");
    // Stops the test here on a missing node, since the next check dereferences the record.
    ASSERT_NE(nullptr, model);
    EXPECT_STREQ("Orvek ZE990 GigE", model->pData);
    // Root is a category, and value reads skip categories.
    EXPECT_EQ(nullptr, Find(*worker->GetUpdateElementNodeList(), "Root"));

    worker->ReadPolledValues(&camera);
    EXPECT_EQ(1, polling.count());
    for (const HLCAM_ELEMENT* e : *worker->GetPollingTimeElementNodeList())
        EXPECT_NE(0, e->nPollingTime) << e->pName;
    // Without this check an empty polled list would pass the loop above.
    EXPECT_NE(nullptr, Find(*worker->GetPollingTimeElementNodeList(), "PolledCounter"));
}

} // namespace
