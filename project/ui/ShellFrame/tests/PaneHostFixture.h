// The pane hosts' test plug-ins copied below the program's plugins folder,
// with the hosts pointed at that copy. Camera: Exposure (group 0),
// Colour (1), Fan (2), Record (3), bottom "Histogram(Live)" (camera view
// only). Image: Levels (4), Smooth (5), Counting (6), bottom "Image Table"
// (image view only). Measure: Measure Tool (7), Tool Property (8), bottom
// "Class Counting" and "Calibration Table" (both views). Report: Line
// Profile (9, type 13), ROI Analysis (9, type 64). Spectrum: Spectrum
// Property (11).
#pragma once

#include "DockShell.h"
#include "HVControlInterface.h"
#include "PaneHostCommon.h"
#include "USBDeviceCore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

class PluginSandbox
{
public:
    PluginSandbox()
    {
        const QString appDir = QCoreApplication::applicationDirPath();
        QDir(appDir).mkpath(QStringLiteral("plugins"));
        root = std::make_unique<QTemporaryDir>(appDir + QStringLiteral("/plugins/sftest-XXXXXX"));
        for (const char* folder : {"camera", "image", "measure", "report", "spectrum"}) {
            const QString target = root->path() + QLatin1Char('/') + QLatin1String(folder) + QStringLiteral("/ui");
            QDir().mkpath(target);
            QDir source(QStringLiteral(SF_TEST_PLUGIN_DIR "/") + QLatin1String(folder));
            for (const QString& file : source.entryList(QDir::Files))
                QFile::copy(source.absoluteFilePath(file), target + QLatin1Char('/') + file);
        }
        PaneHosts::SetPluginRoot(QStringLiteral("plugins/") + QDir(root->path()).dirName());
    }
    ~PluginSandbox() { PaneHosts::SetPluginRoot(QString()); }

private:
    std::unique_ptr<QTemporaryDir> root;
};

// A simulated USB camera that the tests make the open one; its hardware
// support can be switched.
class FixtureCamera : public USBDeviceCore
{
public:
    explicit FixtureCamera(_tagHLCAM* handle) : USBDeviceCore(handle) {}
    static void MakeCurrent(DeviceCore* camera) { instance = camera; }
    bool IsSupportHardWare() override { return hardware; }
    bool hardware = true;
};

namespace panehost {

inline QStringList TabTitles(const QTabWidget* tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// The pane of the plug-in named `name` among `plugins` (null if none).
inline DockShell* Pane(const QList<HVControlInterface*>& plugins, const QString& name)
{
    for (HVControlInterface* plugin : plugins) {
        if (plugin->GetInfo().name == name)
            return plugin->GetWidget();
    }
    return nullptr;
}

// The tab width written into the tab bar's style rule.
inline int StyledTabWidth(const QTabWidget* tabs)
{
    const QString sheet = tabs->tabBar()->styleSheet();
    const int at = sheet.indexOf(QStringLiteral("width: "));
    return at < 0 ? -1 : sheet.mid(at + 7).section(QLatin1Char(';'), 0, 0).toInt();
}

// How much of the title "Device Properties" the tab of a tab widget of a
// pane's own (placed in `pane`) leaves out, in pixels: 0 when the tab is as
// wide as its title.
inline int InnerTabTitleCut(QWidget* pane)
{
    const QString title = QStringLiteral("Device Properties");
    auto* inner = new QTabWidget(pane);
    inner->addTab(new QWidget, title);
    inner->ensurePolished();
    inner->tabBar()->ensurePolished();
    const int cut = inner->fontMetrics().horizontalAdvance(title) - inner->tabBar()->tabRect(0).width();
    delete inner;
    return std::max(0, cut);
}

} // namespace panehost
