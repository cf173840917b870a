// Test fixture: simulated cameras made current for the setting managers, and
// a temporary per-camera INI file.
#pragma once

#include "BinningManager.h"
#include "CalculateROIManager.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "FileSaveManager.h"
#include "ProfileEnvironment.h"
#include "ROIManager.h"
#include "TriggerManager.h"
#include "USBDeviceCore.h"
#include "VideoRecordManager.h"
#include "../../DeviceCore/tests/SimSdkOf.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <memory>

// A USB-family camera on the simulated SDK whose identity and family answers
// a test may replace (the model tests follow the product id and the release
// number).
class TestCamera : public USBDeviceCore
{
public:
    explicit TestCamera(_tagHLCAM* handle) : USBDeviceCore(handle) {}

    using DeviceCore::GetBCD;
    using DeviceCore::GetPID;
    int GetPID() override { return pid >= 0 ? pid : USBDeviceCore::GetPID(); }
    int GetBCD() override { return bcd >= 0 ? bcd : USBDeviceCore::GetBCD(); }
    bool IsSupportGenicamCamera() override { return genicam; }
    bool IsGenICamCustomUI() override { return customUI; }
    double GetExposureTime() override { return exposure >= 0 ? exposure : USBDeviceCore::GetExposureTime(); }
    void SetExposureTime(double ms) override
    {
        lastExposureWrite = ms;
        USBDeviceCore::SetExposureTime(ms);
    }
    int GetImageMode() override { return imageMode >= 0 ? imageMode : USBDeviceCore::GetImageMode(); }

    // Makes `camera` the current one (null: no camera open).
    static void MakeCurrent(DeviceCore* camera) { instance = camera; }

    int pid = -1;
    int bcd = -1;
    bool genicam = false;
    bool customUI = false;
    int imageMode = -1;
    double exposure = -1;
    double lastExposureWrite = -1;
};

using SimSdk = SimSdkOf<TestCamera>;

// One simulated camera made current and every manager pointed at a fresh
// per-camera INI file; afterwards no camera is current and no manager
// writes to the removed folder.
class ProfileTest : public ::testing::Test
{
protected:
    explicit ProfileTest(const char* cameras = "orvek880:256x256") : sdk(cameras) {}

    void SetUp() override
    {
        camera = sdk.Open(0);
        ASSERT_TRUE(camera);
        TestCamera::MakeCurrent(camera.get());
        iniPath = sdk.dir.filePath("camera.ini");
        PointManagersAt(iniPath);
    }

    void TearDown() override
    {
        PointManagersAt(QString());
        ProfileEnvironment::SetClock({});
        ProfileEnvironment::SetFreeMemoryQuery({});
        ProfileEnvironment::SetDiskFreeQuery({});
        TestCamera::MakeCurrent(nullptr);
    }

    static void PointManagersAt(const QString& path)
    {
        DeviceProfile::GetInstance()->SetConfigPath(path);
        BinningManager::GetInstance()->SetConfigPath(path);
        ROIManager::GetInstance()->SetConfigPath(path);
        TriggerManager::GetInstance()->SetConfigPath(path);
        FileSaveManager::GetInstance()->SetConfigPath(path);
        for (CalculateROIManager* region :
             {CalculateROIManager::GetWhiteBalanceROI(), CalculateROIManager::GetExposureTimeROI(),
              CalculateROIManager::GetFocusROI(), CalculateROIManager::GetBlackBalanceOffsetROI()})
            region->SetConfigPath(path);
    }

    QVariant IniValue(const QString& key) const
    {
        QSettings settings(iniPath, QSettings::IniFormat);
        return settings.value(key);
    }

    SimSdk sdk;
    std::unique_ptr<TestCamera> camera;
    QString iniPath;
};
