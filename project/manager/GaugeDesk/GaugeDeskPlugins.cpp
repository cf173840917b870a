// Loading the measuring-tool plug-ins and choosing the current one.
#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QSettings>
#include <QStandardPaths>

#include "GaugeDesk.h"
#include "GaugeDeskLog.h"
#include "GraphicsDrawManager.h"
#include "GraphicsPluginBase.h"
#include "SettingsFileCheck.h"

namespace {

// Every file in the folder is tried, hidden ones and non-libraries included, so a stray text file
// merely costs a warning and the loop goes on. Plug-ins are appended in the order entryList
// returns them, by name unless told otherwise, and that order gives the positions
// SetCurrentGraphicsPlugin takes.
void LoadPlugins()
{
    QList<GraphicsPluginBase*>& plugins = GraphicsDrawManager::Plugins();
    QDir dir(QCoreApplication::applicationDirPath());
    if (dir.cd(QStringLiteral("plugins/measure/graphics"))) {
        const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& name : names) {
            // The loader is local to one pass, but its destructor does not unload the library;
            // only an explicit unload() would. The instance therefore stays valid in the shared
            // list after the loop.
            QPluginLoader loader(dir.absoluteFilePath(name));
            QObject* instance = loader.instance();
            const QByteArray local = name.toLocal8Bit();
            if (!instance) {
                GAUGE_WARNING("%s load failed .", local.constData());
                continue;
            }
            // qt_metacast returns a pointer already adjusted to the interface asked for, or null
            // when the object does not implement it. Only because of that adjustment may the void
            // pointer be cast straight to GraphicsPluginBase below.
            void* cast = instance->qt_metacast(GRAPHICS_PLUGIN_BASE_IID);
            if (!cast) {
                GAUGE_WARNING("%s load failed !", local.constData());
                continue;
            }
            plugins.append(static_cast<GraphicsPluginBase*>(cast));
            GAUGE_LOG("%s load successfully !", local.constData());
        }
    }
    // With no usable plug-in the flag stays false, so the next Init searches the folder again.
    GraphicsDrawManager::PluginsLoaded() = !plugins.isEmpty();
}

void ApplyDataTypeSettings()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                         + QStringLiteral("//GraphicsPluginBase.ini");
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    for (GraphicsPluginBase* plugin : GraphicsDrawManager::Plugins()) {
        QMap<GRAPHICS_DATA_TYPE, bool>* map = plugin->GetDataTypeMap();
        if (!map)
            continue;
        for (auto it = map->begin(); it != map->end(); ++it) {
            // A plug-in numbered 3 and data type 5 give the key "GraphicsPluginBase3/DataType5",
            // that is, one settings group per plug-in.
            const QString key = QStringLiteral("GraphicsPluginBase%1/DataType%2")
                                    .arg(plugin->pluginNumber)
                                    .arg(int(it.key()));
            // The present flag doubles as the default, so a key missing from the file leaves the
            // plug-in's own choice alone.
            it.value() = settings.value(key, it.value()).toBool();
        }
    }
}

} // namespace

// Loading is done once per process, while the data type flags are read again on each call and
// overwrite those in the shared plug-ins.
void GaugeDesk::Init()
{
    if (!GraphicsDrawManager::PluginsLoaded())
        LoadPlugins();
    ApplyDataTypeSettings();
}

QList<GraphicsPluginBase*>* GaugeDesk::GetGraphicsPluginsList()
{
    return &GraphicsDrawManager::Plugins();
}

// A linear search in load order; if two plug-ins report the same type, the earlier one wins.
GraphicsPluginBase* GaugeDesk::FindGraphicsPlugin(int type)
{
    for (GraphicsPluginBase* plugin : GraphicsDrawManager::Plugins()) {
        if (plugin->GetToolInfo().type == type)
            return plugin;
    }
    return nullptr;
}

GraphicsPluginBase* GaugeDesk::GetCurrentGraphicsPlugin()
{
    return GraphicsDrawManager::CurrentPlugin();
}

// An unknown type keeps the current tool, unlike SetCurrentGraphicsPlugin, which clears it for a
// bad index.
void GaugeDesk::SetGraphicsPlugin(CanvasShapes::GRAPHICS_TYPE type)
{
    if (GraphicsPluginBase* plugin = FindGraphicsPlugin(type))
        GraphicsDrawManager::CurrentPlugin() = plugin;
}

// A null current plug-in is a valid state: StartNewGraphic then draws nothing.
void GaugeDesk::SetCurrentGraphicsPlugin(int index)
{
    const QList<GraphicsPluginBase*>& plugins = GraphicsDrawManager::Plugins();
    GraphicsDrawManager::CurrentPlugin() =
        index >= 0 && index < plugins.size() ? plugins.at(index) : nullptr;
}

// Names follow the map's key order and include types whose flag is off. The result is empty both
// when no tool has this name and when the matching one has no map.
QStringList GaugeDesk::GetDataTypeNameList(const QString& graphicsTypeName) const
{
    MeasureConfigManager* config = MeasureConfigManager::GetInstance();
    for (GraphicsPluginBase* plugin : GraphicsDrawManager::Plugins()) {
        if (config->GetGraphicsTypeName(plugin->GetToolInfo().type) != graphicsTypeName)
            continue;
        QStringList names;
        if (QMap<GRAPHICS_DATA_TYPE, bool>* map = plugin->GetDataTypeMap()) {
            for (auto it = map->cbegin(); it != map->cend(); ++it)
                names.append(config->GetDataTypeName(it.key()));
        }
        return names;
    }
    return QStringList();
}
