// Test fixture: the simulated camera SDK started for one test, with camera
// objects of the test's own class opened on it.
#pragma once

#include "HLCam.h"

#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <memory>

// Starts the simulated SDK with the given camera list (the simulation's
// "key[:WxH]" syntax) in a temporary configuration folder; stops it at the end.
template <typename Camera>
class SimSdkOf
{
public:
    explicit SimSdkOf(const char* cameras)
    {
        qputenv("HLCAM_SIM_CAMERAS", cameras);
        HLCAM_Api_Config(HLCAM_API_TRANSPORTS, HLCAM_TRANSPORT_ALL);
        const QByteArray folder = dir.path().toLocal8Bit();
        HLCAM_INIT init{0, folder.constData()};
        EXPECT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
        count = init.nCameraCount;
    }
    ~SimSdkOf()
    {
        HLCAM_Api_Uninit();
        qunsetenv("HLCAM_SIM_CAMERAS");
    }

    // Opens camera `index` and hands its record to a new `Camera` object.
    std::unique_ptr<Camera> Open(int index)
    {
        auto* record = new _tagHLCAM{index, nullptr};
        if (HLCAM_Dev_Open(record) != HLCAM_OK || !record->hDevice) {
            delete record;
            return nullptr;
        }
        return std::make_unique<Camera>(record);
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    int count = 0;
};
