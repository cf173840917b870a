// Test fixture: the registry on the simulated camera SDK, with the
// registry's protected state opened for the tests.
#pragma once

#include "DeviceCore.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

class RegistryProbe : public DeviceCore
{
public:
    static size_t ListSize() { return deviceCoreList.size(); }
    static size_t Retired() { return RetiredCameraCount(); }
    static int Grace() { return RetireGraceMs(); }
    static void SetGrace(int ms) { SetRetireGraceMs(ms); }
    static const char* ConfigPath() { return configPath; }
};

// Chooses the simulated cameras ("key[:WxH]" list) and a configuration
// folder; closes every camera and stops the SDK at the end.
class RegistrySim : public ::testing::Test
{
protected:
    void UseCameras(const char* cameras)
    {
        qputenv("HLCAM_SIM_CAMERAS", cameras);
        DeviceCore::SetCameraType(HLCAM_TRANSPORT_ALL);
    }
    char* Folder()
    {
        folder = dir.path().toLocal8Bit();
        return folder.data();
    }
    void TearDown() override
    {
        DeviceCore::CloseCameraList();
        qunsetenv("HLCAM_SIM_CAMERAS");
    }

    QTemporaryDir dir;
    QByteArray folder;
};
