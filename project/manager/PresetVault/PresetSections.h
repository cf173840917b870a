#pragma once
// The camera setting managers that presets walk, each under the key of its
// section, and the orders of the four walks (pointing the managers at the
// base file, saving, loading, factory reset).
//
// A walk names sections in its own order and runs the operation of every
// named manager that is in the table and has that operation; a name without
// a manager is skipped. Adding a manager is one table entry plus its name in
// the walks that include it.
#include <QString>

#include <functional>
#include <vector>

struct PresetSection
{
    const char* name;
    std::function<void(const QString&)> setPath;
    std::function<void(const QString&)> load;
    std::function<void(const QString&)> save;
    std::function<void()> setDefault;
};

namespace PresetSections {

enum class Walk { SetPath, Save, Load, Reset };

// The section names of a walk, in the walk's order.
const std::vector<const char*>& Order(Walk walk);
// The manager of a section name; null when none is built in.
const PresetSection* Find(const char* name);
// Runs the walk: `path` is handed to setPath, save and load. Each section
// run is logged (debug) as "<walk> <section>".
void Run(Walk walk, const QString& path = QString());
// The factory reset of the managers that keep their settings in the
// camera's files (not the process-wide ones), in the reset walk's order.
void ResetCameraSettings();

} // namespace PresetSections
