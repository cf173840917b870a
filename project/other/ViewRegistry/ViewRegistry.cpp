// Construction, plug-in loading and the settings files of the pane host.
#include "ViewRegistry.h"

#include "CommonKit.h"
#include "DockShell.h"
#include "SettingsFileCheck.h"
#include "ViewRegistryLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QSettings>

#include <algorithm>

QList<HVControlInterface*> ViewRegistry::pluginList;
QList<HVControlInterface*> ViewRegistry::bottomPluginList;
QPointer<QTabWidget> ViewRegistry::bottomTabWidget;
// Stays 0, the camera view, until UpdateBottomTabWidget(int) stores another one, which it does
// only while a tab widget is registered.
int ViewRegistry::viewType = 0;
QMap<int, QString> ViewRegistry::groupNameMap;
// The leading slash lets the name be appended straight to the folder path, and CameraConfigFile
// puts the camera text in front of the dot.
const QString ViewRegistry::uiConfigFile = QStringLiteral("/pluginConfig.ini");

ViewRegistry::ViewRegistry()
{
    // Every new host builds the names again, so they follow the translators installed at that
    // moment.
    groupNameMap = InitGroupNameMap();
    configFolder = ConfigFolder();
}

// The shared lists hold this host's plug-ins only while the host lives: its
// panes go with the widgets it gave them, so a later static call (Update,
// SetVisible, the configuration lists) must not reach them. A plug-in loaded
// by several hosts keeps one entry per remaining host.
ViewRegistry::~ViewRegistry()
{
    for (HVControlInterface* plugin : qAsConst(plugins))
        pluginList.removeOne(plugin);
    // A separate list is needed because only SetBottomPanelDeckPanel adds bottom entries; a host
    // that never called it has nothing to take out here.
    for (HVControlInterface* plugin : qAsConst(ownBottomPlugins))
        bottomPluginList.removeOne(plugin);
}

QMap<int, QString> ViewRegistry::InitGroupNameMap()
{
    // The position in the array is the group id, from 0 for "Camera" to 11 for "Spectrum", so an
    // entry inserted in the middle would shift the ids after it. QT_TR_NOOP only marks the texts
    // for the catalogues; tr() in the loop translates them.
    static const char* const names[] = {
        QT_TR_NOOP("Camera"),     QT_TR_NOOP("Adjustment(Live)"), QT_TR_NOOP("Hardware"),
        QT_TR_NOOP("Acquisition"), QT_TR_NOOP("Adjustment"),      QT_TR_NOOP("Process"),
        QT_TR_NOOP("Automatic Counting"), QT_TR_NOOP("Analysis"), QT_TR_NOOP("Tool Properties"),
        QT_TR_NOOP("Report"),     QT_TR_NOOP("Data"),             QT_TR_NOOP("Spectrum"),
    };
    QMap<int, QString> map;
    for (int id = 0; id < int(sizeof(names) / sizeof(names[0])); ++id)
        map.insert(id, tr(names[id]));
    return map;
}

QString ViewRegistry::GetGroupName(int group)
{
    // Being static, this can be called before any host has filled the map. An id outside 0 to 11
    // gives an empty string.
    if (groupNameMap.isEmpty())
        groupNameMap = InitGroupNameMap();
    return groupNameMap.value(group);
}

QString ViewRegistry::PaneTitle(const QString& name)
{
    // The pane titles are translated in "QObject" (see DockShellTitles.cpp);
    // pane names shown nowhere else are listed here for the catalogues.
    static const char* const onlyHere[] = {QT_TRANSLATE_NOOP("QObject", "Draw Property"),
                                           QT_TRANSLATE_NOOP("QObject", "Spectrum Property"),
                                           QT_TRANSLATE_NOOP("QObject", "Spectrum Save")};
    Q_UNUSED(onlyHere);
    return QCoreApplication::translate("QObject", name.toUtf8().constData());
}

QString ViewRegistry::ConfigFolder()
{
    return CommonKit::GetStandardPathFolder(QStandardPaths::AppConfigLocation, QStringLiteral("/pluginConfig"));
}

QString ViewRegistry::CommonConfigFile() const
{
    return configFolder + uiConfigFile;
}

QString ViewRegistry::CameraConfigFile(const QString& camera) const
{
    // The camera text comes from the caller (a camera name or serial number):
    // anything that could leave the folder or upset the file system becomes
    // "_", so the file always lies directly in the configuration folder.
    QString plain;
    plain.reserve(camera.size());
    for (const QChar c : camera) {
        const bool unsafe = c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
                            || c.unicode() < 0x20 || c.unicode() == 0x7f;
        plain.append(unsafe ? QLatin1Char('_') : c);
    }
    // Bounds the file name: with "pluginConfig_" and ".ini" around it, it has at most 13 + 200 + 4
    // = 217 characters.
    plain = plain.left(200);
    const int dot = uiConfigFile.indexOf(QLatin1Char('.'));
    // The dot is at index 13, so the camera text "A:1/2" gives "/pluginConfig" + "_" + "A_1_2" +
    // ".ini" below the configuration folder.
    return configFolder + uiConfigFile.left(dot) + QLatin1Char('_') + plain + uiConfigFile.mid(dot);
}

void ViewRegistry::LoadUIPluginAndInitUI(const QString& folder, QWidget* parent, bool create)
{
    QDir dir(QCoreApplication::applicationDirPath());
    QList<HVControlInterface*> loaded;
    if (dir.cd(folder)) {
        const QStringList files =
            dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QString& file : files) {
            // The loader may go out of scope after each file: destroying a QPluginLoader does not
            // unload its library, so the instance stays valid.
            QPluginLoader loader(dir.absoluteFilePath(file));
            QObject* instance = loader.instance();
            if (!instance) {
                qCDebug(lcViewRegistry, "%s load failed .", qUtf8Printable(file));
                qCDebug(lcViewRegistry) << loader.errorString();
                continue;
            }
            // Succeeds only for a plug-in that declares this interface to Qt, matched by its
            // interface id; other Qt plug-ins in the folder are skipped.
            auto* plugin = qobject_cast<HVControlInterface*>(instance);
            if (!plugin) {
                qCDebug(lcViewRegistry, "%s load failed !", qUtf8Printable(file));
                continue;
            }
            loaded.append(plugin);
            qCDebug(lcViewRegistry, "%s load successfully !", qUtf8Printable(file));
        }
    } else {
        qCDebug(lcViewRegistry, "plug-in folder %s not found", qUtf8Printable(folder));
    }
    // Stable, so that plug-ins with equal keys keep the directory's order.
    std::stable_sort(loaded.begin(), loaded.end(), [](HVControlInterface* a, HVControlInterface* b) {
        return a->GetSortKey() < b->GetSortKey();
    });
    // Sorting covered this folder's plug-ins only, so those of an earlier call stay in front
    // whatever their keys.
    plugins.append(loaded);
    pluginList.append(loaded);
    // The panes come first because loading the settings also restores the visibility, which a
    // plug-in passes on to its pane. Both steps run over all of this host's plug-ins, not just the
    // ones loaded now.
    if (create) {
        CreatePanelDeck(parent);
        LoadConfig();
    }
}

void ViewRegistry::CreatePanelDeck(QWidget* parent)
{
    // Runs backwards: with three plug-ins the order is 2, 1, 0, so the one with the lowest sort
    // key in a folder gets its pane last.
    for (int i = plugins.size() - 1; i >= 0; --i)
        plugins.at(i)->CreatePanelDeck(parent);
}

void ViewRegistry::LoadConfig()
{
    const auto opened = CommonKitSettingsFile::Open(CommonConfigFile());
    // Without usable settings the plug-ins keep their current values.
    if (!opened)
        return;
    QSettings& settings = *opened;
    for (HVControlInterface* plugin : qAsConst(plugins))
        plugin->LoadConfig(&settings);
}

void ViewRegistry::SaveConfigTo(const QString& path, const QList<HVControlInterface*>& list)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    for (HVControlInterface* plugin : list)
        plugin->SaveConfig(&settings);
    // QSettings may hold changes back and write them later; sync() writes them now, so that
    // status() below can report a failed write.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcViewRegistry, "cannot write %s", qUtf8Printable(path));
}

void ViewRegistry::SaveConfig()
{
    // Static, so it works out the folder itself instead of using a host's configFolder. It saves
    // the plug-ins of all living hosts, while LoadConfig restores only the calling host's own.
    SaveConfigTo(ConfigFolder() + uiConfigFile, pluginList);
}

void ViewRegistry::LoadConfigByCamera(const QString& camera)
{
    const QString path = CameraConfigFile(camera);
    const auto opened = CommonKitSettingsFile::Open(path);
    // A camera without a file of its own, or whose file cannot be opened, gets every pane shown
    // rather than keeping the previous camera's choice.
    if (opened && QFileInfo::exists(path)) {
        for (HVControlInterface* plugin : qAsConst(plugins))
            plugin->LoadConfig(opened.get());
    } else {
        for (HVControlInterface* plugin : qAsConst(plugins))
            plugin->SetVisible(true);
    }
}

void ViewRegistry::SaveConfigByCamera(const QString& camera)
{
    // Passes this host's plug-ins only, the same set that LoadConfigByCamera reads back.
    SaveConfigTo(CameraConfigFile(camera), plugins);
}

void ViewRegistry::PrintPluginList()
{
    for (int i = 0; i < pluginList.size(); ++i) {
        const PLUGIN_UI_INFO info = pluginList.at(i)->GetInfo();
        qCDebug(lcViewRegistry, "pluginList %d %s %d", i, qUtf8Printable(info.name), info.location);
    }
}
