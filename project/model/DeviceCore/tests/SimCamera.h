// Test fixture: camera objects on the simulated camera SDK.
#pragma once

#include "DeviceCore.h"

#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <memory>

// A camera object of the base class, opened on the simulated SDK.
class SimCamera : public DeviceCore
{
public:
    explicit SimCamera(_tagHLCAM* handle) : DeviceCore(handle) {}
};

// Starts the simulated SDK with the given camera list (the simulation's
// "key[:WxH]" syntax) in a temporary configuration folder; stops it at the end.
class SimSdk
{
public:
    explicit SimSdk(const char* cameras)
    {
        qputenv("HLCAM_SIM_CAMERAS", cameras);
        HLCAM_Api_Config(HLCAM_API_TRANSPORTS, HLCAM_TRANSPORT_ALL);
        const QByteArray folder = dir.path().toLocal8Bit();
        HLCAM_INIT init{0, folder.constData()};
        EXPECT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
        count = init.nCameraCount;
    }
    ~SimSdk()
    {
        HLCAM_Api_Uninit();
        qunsetenv("HLCAM_SIM_CAMERAS");
    }

    // Opens camera `index` and hands its record to a new camera object.
    std::unique_ptr<SimCamera> Open(int index)
    {
        auto* record = new _tagHLCAM{index, nullptr};
        if (HLCAM_Dev_Open(record) != HLCAM_OK || !record->hDevice) {
            delete record;
            return nullptr;
        }
        return std::make_unique<SimCamera>(record);
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    int count = 0;
};
