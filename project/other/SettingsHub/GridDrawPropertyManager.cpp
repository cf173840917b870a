/*
 * Holds the settings of the overlay grid, given either as a number of cells or as a line distance,
 * and mirrors them to an ini file. The record starts with defaults, takes over the keys found in
 * the own file, and is written back in full whenever it is set or reset. Loading from another path
 * replaces the present values and stores the result in the own file.
 */
#include "GridDrawPropertyManager.h"

#include "IniValue.h"
#include "SettingsFileCheck.h"

#include <CommonKit.h>

#include <QFileInfo>
#include <QSettings>

GridDrawPropertyManager* GridDrawPropertyManager::GetInstance()
{
    static GridDrawPropertyManager* instance = new GridDrawPropertyManager();
    return instance;
}

GridDrawPropertyManager::GridDrawPropertyManager() { Init(); }

void GridDrawPropertyManager::Init()
{
    configPath = CommonKit::GetConfigurePath("grid");
    InitGridDrawProperty();
    LoadGridDrawProperty(configPath);
}

GridDrawPropertyManager::GRID_DRAW_PROPERTY GridDrawPropertyManager::DefaultGridDrawProperty()
{
    // The struct's own initialisers supply the rest: type 0 with 8 x 8 cells, interval 100 and a
    // solid line of width 1. The colour is set here because a default QColor is invalid.
    GRID_DRAW_PROPERTY p;
    p.LineColor = QColor(255, 190, 0);
    return p;
}

void GridDrawPropertyManager::InitGridDrawProperty() { drawProperty = DefaultGridDrawProperty(); }

void GridDrawPropertyManager::SetGridDrawProperty(GRID_DRAW_PROPERTY property)
{
    drawProperty = property;
    SaveGridDrawProperty(configPath);
}

void GridDrawPropertyManager::SetDefaultGridDrawProperty()
{
    InitGridDrawProperty();
    SaveGridDrawProperty(configPath);
}

void GridDrawPropertyManager::SaveGridDrawProperty(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    // Row, Column and Interval are written whatever the type is, so a later change of type finds
    // the numbers of the other kind unchanged.
    s.setValue("Grid/Type", drawProperty.Type);
    s.setValue("Grid/Row", drawProperty.Row);
    s.setValue("Grid/Column", drawProperty.Column);
    s.setValue("Grid/Interval", drawProperty.Interval);
    s.setValue("Grid/LineStyle", drawProperty.LineStyle);
    s.setValue("Grid/lineWidth", drawProperty.lineWidth);
    s.setValue("Grid/LineColor", drawProperty.LineColor);
}

bool GridDrawPropertyManager::LoadGridDrawProperty(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return false;
    // Has to come before the key check, which would return for an absent file without creating it.
    if (!QFileInfo::exists(path)) {
        SaveGridDrawProperty(path);
        return false;
    }
    QSettings& s = *opened;
    if (!IniValue::ContainsAny(s, {"Grid/Type", "Grid/Row", "Grid/Column", "Grid/Interval", "Grid/LineStyle",
                                   "Grid/lineWidth", "Grid/LineColor"}))
        return false;
    // Grid/Row=4 alone turns the default 8 x 8 grid into 4 x 8 and keeps type, style and colour.
    drawProperty.Type = s.value("Grid/Type", drawProperty.Type).toInt();
    drawProperty.Row = s.value("Grid/Row", drawProperty.Row).toInt();
    drawProperty.Column = s.value("Grid/Column", drawProperty.Column).toInt();
    drawProperty.Interval = s.value("Grid/Interval", drawProperty.Interval).toInt();
    drawProperty.LineStyle = s.value("Grid/LineStyle", drawProperty.LineStyle).toInt();
    drawProperty.lineWidth = s.value("Grid/lineWidth", drawProperty.lineWidth).toInt();
    drawProperty.LineColor = IniValue::ReadColor(s, "Grid/LineColor", drawProperty.LineColor);
    // Read from another file (a group loaded or a file imported): from now on
    // the setting, so it is kept in the own file for the next start too.
    if (path != configPath)
        SaveGridDrawProperty(configPath);
    return true;
}
