// Fuzzing harness: pluginConfig.ini as the pane host reads it, the common
// file and a camera's own file (both lie in the configuration folder, where
// an edit, a crash while saving or a copied file may leave anything), each
// handed to the host's plug-ins; the camera's file is then saved back when
// the first byte is odd (a save costs a synced write, so not every input
// pays for one). The plug-ins behave as the pane plug-ins do: each keeps
// its visibility under "<name>/visible"; one also reads every other value of
// its group, as a pane with settings of its own does.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include "FuzzSupport.h"
#include "ViewRegistry.h"

namespace {

class FuzzPane : public HVControlInterface
{
public:
    FuzzPane(const char* name, int group, int location, bool readsAll) : readsAll(readsAll)
    {
        info.name = QString::fromLatin1(name);
        info.group = group;
        info.location = location;
        info.visible = true;
        info.defaultVisible = true;
    }

    void CreatePanelDeck(QWidget*) override {}
    void UpdatePanelDeck() override {}
    DockShell* GetWidget() override { return widget; }
    PLUGIN_UI_INFO GetInfo() override { return info; }
    void SetVisible(bool visible) override { info.visible = visible; }
    int GetSortKey() override { return info.group; }
    void LoadConfig(QSettings* settings) override
    {
        SetVisible(settings->value(info.name + QStringLiteral("/visible"), info.visible).toBool());
        if (!readsAll)
            return;
        settings->beginGroup(info.name);
        for (const QString& key : settings->childKeys())
            stored += settings->value(key).toString().size();
        settings->endGroup();
    }
    void SaveConfig(QSettings* settings) override
    {
        settings->setValue(info.name + QStringLiteral("/visible"), info.visible);
    }

private:
    const bool readsAll;
    qint64 stored = 0;
};

class FuzzHost : public ViewRegistry
{
public:
    FuzzHost()
    {
        plugins = {new FuzzPane("Camera", 0, 0, false), new FuzzPane("Histogram", 1, 0, true),
                   new FuzzPane("Image Table", 10, 1, false)};
    }
    using ViewRegistry::LoadConfig;
    using ViewRegistry::LoadConfigByCamera;
    using ViewRegistry::SaveConfigByCamera;
};

void WriteFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::EnsureApplication();
    static FuzzHost* host = new FuzzHost; // kept for the life of the process
    static const QString camera = QStringLiteral("fuzz camera");
    QDir().mkpath(QFileInfo(host->CommonConfigFile()).path());
    WriteFile(host->CommonConfigFile(), data, size);
    host->LoadConfig();
    WriteFile(host->CameraConfigFile(camera), data, size);
    host->LoadConfigByCamera(camera);
    if (size > 0 && (data[0] & 1) != 0)
        host->SaveConfigByCamera(camera);
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::WarmUp(LLVMFuzzerTestOneInput, {QByteArray("[Camera]\nvisible=false\n")});
    return 0;
}
