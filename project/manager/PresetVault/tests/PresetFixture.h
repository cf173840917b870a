// Test fixture: a simulated camera made current, the preset folder in a
// temporary folder, and the vault pointed at it.
#pragma once

#include "DeviceCore.h"
#include "PresetVault.h"
#include "USBDeviceCore.h"
#include "../../../model/DeviceCore/tests/SimSdkOf.h"

#include <QByteArray>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

// A USB-family camera of the simulated SDK whose name and GenICam answer a
// test may replace.
class PresetCamera : public USBDeviceCore
{
public:
    explicit PresetCamera(_tagHLCAM* handle) : USBDeviceCore(handle) {}

    char* GetCameraName() override { return name.isNull() ? USBDeviceCore::GetCameraName() : name.data(); }
    bool IsSupportGenicamCamera() override { return genicam; }
    void ResetAll() override { ++genicamResets; }

    static void MakeCurrent(DeviceCore* camera) { instance = camera; }

    QByteArray name;
    bool genicam = false;
    int genicamResets = 0;
};

class PresetTest : public ::testing::Test
{
protected:
    explicit PresetTest(const char* cameras = "orvek880:256x256") : sdk(cameras) {}

    void SetUp() override
    {
        camera = sdk.Open(0);
        ASSERT_TRUE(camera);
        PresetCamera::MakeCurrent(camera.get());
        folder = sdk.dir.filePath("CamConfig_General");
        ASSERT_TRUE(QDir().mkpath(folder));
        Vault()->SetPreviewControl({});
        Vault()->SetConfigPath(folder);
        Vault()->GetParameterGroupNameList();
    }

    void TearDown() override
    {
        Vault()->SetConfigPath(QString());
        Vault()->SetPreviewControl({});
        PresetCamera::MakeCurrent(nullptr);
    }

    static PresetVault* Vault() { return PresetVault::GetInstance(); }

    QString PresetPath(const QString& group) const
    {
        return folder + "/" + PresetVault::GetCameraConfigFileName(group);
    }

    // The "PresetVault" section of an INI file as read by Python's
    // configparser (an independent INI reader); empty when Python failed.
    static QJsonObject ReadSectionWithPython(const QString& path)
    {
        QProcess python;
        python.start("/usr/bin/python3",
                     {"-c",
                      "import configparser, json, sys\n"
                      "c = configparser.ConfigParser(interpolation=None)\n"
                      "c.optionxform = str\n"
                      "c.read(sys.argv[1], encoding='utf-8')\n"
                      "print(json.dumps(dict(c['PresetVault']) if c.has_section('PresetVault') else {}))\n",
                      path});
        if (!python.waitForFinished(20000) || python.exitCode() != 0)
            return {};
        return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    }

    SimSdkOf<PresetCamera> sdk;
    std::unique_ptr<PresetCamera> camera;
    QString folder;
};
