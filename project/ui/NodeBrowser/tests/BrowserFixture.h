// Test fixture: a simulated GenICam camera opened through the camera
// registry, its nodes read by the GenICam worker, and a feature browser on
// it (offscreen).
#pragma once

#include "CameraPropertyUI.h"
#include "CameralinkProperty.h"
#include "DeviceCore.h"
#include "NodeBrowser.h"
#include "NodeRules.h"
#include "NodeWorker.h"

#include <qteditorfactory.h>
#include <qttreepropertybrowser.h>
#include <qtvariantproperty.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

// Each test gets its own camera list, node read and browser, but the worker, the registry and the
// environment variable are shared by the process. TearDown therefore has to undo each of them, or
// the next test would start with leftovers.
class BrowserTest : public ::testing::Test
{
protected:
    // Keeps the pointer and not the text, so the argument must live as long as the fixture; a
    // string literal does.
    explicit BrowserTest(const char* cameras) : cameras(cameras) {}

    void SetUp() override
    {
        // Has to be set before OpenCameraList, which looks for the cameras.
        qputenv("HLCAM_SIM_CAMERAS", cameras);
        DeviceCore::SetCameraType(HLCAM_TRANSPORT_ALL);
        // Kept in a member because folder.data() passes a bare pointer into this buffer.
        folder = dir.path().toLocal8Bit();
        ASSERT_TRUE(DeviceCore::OpenCameraList(folder.data(), false));
        DeviceCore::SetCurrentCamera(0);
        camera = DeviceCore::GetInstance();
        ASSERT_NE(nullptr, camera);
        ASSERT_TRUE(camera->IsSupportGenicamCamera());
        // The records are read before the browser exists, so InitUI finds a complete node list.
        ReadNodes();
        browser = std::make_unique<NodeBrowser>();
        browser->InitUI();
        browser->show();
    }

    void TearDown() override
    {
        // The browser goes first, while the worker's records and the camera it shows still exist.
        // If SetUp stopped at an assertion it is null, and reset does nothing.
        browser.reset();
        NodeWorker::GetInstance()->Clear();
        NodeRules::SetFreeMemoryQuery({});
        DeviceCore::CloseCameraList();
        qunsetenv("HLCAM_SIM_CAMERAS");
    }

    void ReadNodes()
    {
        NodeWorker* worker = NodeWorker::GetInstance();
        worker->ReadNodes(camera->GetCameraHandle());
    }
    void ReadValues() { NodeWorker::GetInstance()->ReadValues(camera->GetCameraHandle()); }
    void ReadPolled() { NodeWorker::GetInstance()->ReadPolledValues(camera->GetCameraHandle()); }

    CameraPropertyUI* Device() const { return browser->DevicePage(); }

    QtVariantProperty* DeviceProperty(const char* name) const
    {
        return Device()->VariantManager()->variantProperty(Device()->Property(name));
    }

    // The current value of a node of `tree`.
    HLCAM_ELEMENT Node(const char* name, HLXML_DEVICE tree = HLXML_DEVICE_CAMERA) const
    {
        // The first call fills the record with attributes, the second with the value. The name is
        // set again in between so that the second lookup does not depend on what the first left
        // there.
        HLCAM_ELEMENT e{};
        e.pName = name;
        camera->GetGenicamElementAttr(&e, tree);
        e.pName = name;
        camera->GetGenicamElement(&e, tree);
        return e;
    }

    // Writes to the camera behind the page's back: the page shows the new value only after a read
    // through the worker. Starting from Node keeps the record's other fields as the camera gave
    // them.
    void WriteNode(const char* name, qint64 value, HLXML_DEVICE tree = HLXML_DEVICE_CAMERA)
    {
        HLCAM_ELEMENT e = Node(name, tree);
        e.vValue.n = value;
        camera->SetGenicamElement(&e, tree);
    }

    void WriteNodeDouble(const char* name, double value)
    {
        HLCAM_ELEMENT e = Node(name);
        e.vValue.d = value;
        camera->SetGenicamElement(&e, HLXML_DEVICE_CAMERA);
    }

    // Answers the next modal dialog with `result` (1 Yes, 0 No).
    static void AnswerNextDialog(int result)
    {
        // Must be called before the edit that opens the dialog, because that edit does not return
        // until the dialog closes. The timers run in the dialog's own event loop, looking every 10
        // ms.
        QTimer::singleShot(0, [result] {
            QTimer* poll = new QTimer;
            QObject::connect(poll, &QTimer::timeout, [poll, result] {
                if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    // Stopped before the dialog closes, so one call answers one dialog.
                    poll->stop();
                    poll->deleteLater();
                    dialog->done(result);
                }
            });
            poll->start(10);
        });
    }

    const char* cameras;
    QTemporaryDir dir;
    QByteArray folder;
    DeviceCore* camera = nullptr;
    std::unique_ptr<NodeBrowser> browser;
};
