/*
 * Holds the one current look of the ruler and keeps it in step with its ini file. Init sets the
 * path, fills in the defaults and loads the file over them; later changes replace the record and
 * save it at once. Saving and loading also take a foreign path, and a look loaded from there
 * becomes the current one and is copied to the own file.
 */
#include "RulerDrawPropertyManager.h"

#include "IniValue.h"
#include "SettingsFileCheck.h"

#include <CommonKit.h>

#include <QFileInfo>
#include <QSettings>

#include <algorithm>

RulerDrawPropertyManager* RulerDrawPropertyManager::GetInstance()
{
    static RulerDrawPropertyManager* instance = new RulerDrawPropertyManager();
    return instance;
}

RulerDrawPropertyManager::RulerDrawPropertyManager() { Init(); }

void RulerDrawPropertyManager::Init()
{
    // The path has to be set before loading, which compares against it to tell the own file from
    // others, and the defaults before loading because they stand in for missing keys.
    configPath = CommonKit::GetConfigurePath("ruler");
    InitRulerDrawProperty();
    LoadRulerDrawProperty(configPath);
}

RulerDrawPropertyManager::RULER_DRAW_PROPERTY RulerDrawPropertyManager::DefaultRulerDrawProperty()
{
    // The colours and the font have no initialisers in the struct, and a default QColor is
    // invalid, so a complete record comes only from here.
    RULER_DRAW_PROPERTY p;
    p.RulerColor = QColor(0, 0, 0);
    p.BackgroundColor = QColor(255, 255, 255);
    p.NoBackground = true;
    p.RulerHeight = 1;
    p.Interval = 10;
    QFont font("Arial", 16, 50, false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setKerning(false);
    p.Font = font;
    p.rulerWidth = 1;
    return p;
}

void RulerDrawPropertyManager::InitRulerDrawProperty() { drawProperty = DefaultRulerDrawProperty(); }

void RulerDrawPropertyManager::SetRulerDrawProperty(RULER_DRAW_PROPERTY property)
{
    // An interval of 0 becomes 2 and 500 becomes 200. The record was passed by value, so the
    // caller's own copy keeps what it asked for.
    property.Interval = std::clamp(property.Interval, 2, 200);
    drawProperty = property;
    SaveRulerDrawProperty(configPath);
}

void RulerDrawPropertyManager::SetDefaultRulerDrawProperty()
{
    InitRulerDrawProperty();
    SaveRulerDrawProperty(configPath);
}

void RulerDrawPropertyManager::SaveRulerDrawProperty(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    // These key names appear again in LoadRulerDrawProperty, both in its presence test and in its
    // reads; a new property has to be added in all three places.
    s.setValue("Ruler/RulerColor", drawProperty.RulerColor);
    s.setValue("Ruler/BackgroundColor", drawProperty.BackgroundColor);
    s.setValue("Ruler/NoBackground", drawProperty.NoBackground);
    s.setValue("Ruler/RulerHeight", drawProperty.RulerHeight);
    s.setValue("Ruler/rulerWidth", drawProperty.rulerWidth);
    s.setValue("Ruler/Interval", drawProperty.Interval);
    s.setValue("Ruler/Font", drawProperty.Font);
}

bool RulerDrawPropertyManager::LoadRulerDrawProperty(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return false;
    if (!QFileInfo::exists(path)) {
        // On a first start this writes the defaults to the own file; for another path it writes
        // the ruler in use. False, as nothing was read.
        SaveRulerDrawProperty(path);
        return false;
    }
    QSettings& s = *opened;
    // Without this test a file that has nothing to do with the ruler would count as loaded, and
    // the unchanged look would be saved to the own file again.
    if (!IniValue::ContainsAny(s, {"Ruler/RulerColor", "Ruler/BackgroundColor", "Ruler/NoBackground",
                                   "Ruler/RulerHeight", "Ruler/rulerWidth", "Ruler/Interval", "Ruler/Font"}))
        return false;
    drawProperty.RulerColor = IniValue::ReadColor(s, "Ruler/RulerColor", drawProperty.RulerColor);
    drawProperty.BackgroundColor = IniValue::ReadColor(s, "Ruler/BackgroundColor", drawProperty.BackgroundColor);
    drawProperty.NoBackground = s.value("Ruler/NoBackground", drawProperty.NoBackground).toBool();
    drawProperty.RulerHeight = s.value("Ruler/RulerHeight", drawProperty.RulerHeight).toInt();
    drawProperty.rulerWidth = s.value("Ruler/rulerWidth", drawProperty.rulerWidth).toInt();
    drawProperty.Interval = s.value("Ruler/Interval", drawProperty.Interval).toInt();
    drawProperty.Font = IniValue::ReadFont(s, "Ruler/Font", drawProperty.Font);
    // Read from another file (a group loaded or a file imported): from now on
    // the setting, so it is kept in the own file for the next start too.
    if (path != configPath)
        SaveRulerDrawProperty(configPath);
    return true;
}
