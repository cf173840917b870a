/*
 * Holds one record with the look of the value label and keeps it in an ini file. The singleton
 * fills the record with defaults and then lays the stored keys over it. Setting or resetting the
 * record writes it to the own file at once. Save and load also accept another path, which lets a
 * look move between files.
 */
#include "GraphicsDataDrawPropertyManager.h"

#include "IniValue.h"
#include "SettingsFileCheck.h"

#include <CommonKit.h>

#include <QFileInfo>
#include <QSettings>

GraphicsDataDrawPropertyManager* GraphicsDataDrawPropertyManager::GetInstance()
{
    static GraphicsDataDrawPropertyManager* instance = new GraphicsDataDrawPropertyManager();
    return instance;
}

GraphicsDataDrawPropertyManager::GraphicsDataDrawPropertyManager() { Init(); }

void GraphicsDataDrawPropertyManager::Init()
{
    configPath = CommonKit::GetConfigurePath("graphicsDataDrawProperty");
    // Defaults go in first: the load falls back to the current record for missing keys and, when
    // there is no file yet, writes that record as the new file.
    InitGraphicsDataDrawProperty();
    LoadGraphicsDataDrawProperty(configPath);
}

GRAPHICS_DATA_DRAW_PROPERTY GraphicsDataDrawPropertyManager::DefaultGraphicsDataDrawProperty()
{
    GRAPHICS_DATA_DRAW_PROPERTY p;
    p.pen = QPen(QBrush(QColor(48, 190, 230)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    p.brush = QBrush(QColor(255, 255, 255), Qt::SolidPattern);
    QFont font("Arial", 20, 50, false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setKerning(false);
    p.font = font;
    p.noBackground = true;
    return p;
}

void GraphicsDataDrawPropertyManager::InitGraphicsDataDrawProperty()
{
    drawProperty = DefaultGraphicsDataDrawProperty();
}

void GraphicsDataDrawPropertyManager::SetGraphicsDataDrawProperty(GRAPHICS_DATA_DRAW_PROPERTY property)
{
    drawProperty = property;
    SaveGraphicsDataDrawProperty(configPath);
}

void GraphicsDataDrawPropertyManager::SetDefaultGraphicsDataDrawProperty()
{
    InitGraphicsDataDrawProperty();
    SaveGraphicsDataDrawProperty(configPath);
}

void GraphicsDataDrawPropertyManager::SaveGraphicsDataDrawProperty(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    // Of the pen only width, style and colour are stored. Cap and join are not, so after a restart
    // they are the default square cap and bevel join.
    s.setValue("Data/PenWidth", drawProperty.pen.width());
    s.setValue("Data/PenStyle", int(drawProperty.pen.style()));
    s.setValue("Data/PenColor", drawProperty.pen.color());
    s.setValue("Data/BrushStyle", int(drawProperty.brush.style()));
    s.setValue("Data/BrushColor", drawProperty.brush.color());
    s.setValue("Data/Font", drawProperty.font);
    s.setValue("Data/NoBackground", drawProperty.noBackground);
}

bool GraphicsDataDrawPropertyManager::LoadGraphicsDataDrawProperty(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return false;
    if (!QFileInfo::exists(path)) {
        SaveGraphicsDataDrawProperty(path);
        // False although the path was just written: nothing was read from it.
        return false;
    }
    QSettings& s = *opened;
    // Another program's file, or a calibration table, holds no label look:
    // reading it would leave the labels without pen, colour and frame.
    if (!IniValue::ContainsAny(s, {"Data/PenWidth", "Data/PenStyle", "Data/PenColor", "Data/BrushStyle",
                                   "Data/BrushColor", "Data/Font", "Data/NoBackground"}))
        return false;
    QPen& pen = drawProperty.pen;
    // If another file holds just Data/PenWidth=3, the width becomes 3 and the other fields fall
    // back to themselves. The save at the end then writes the whole record to the own file, not
    // just the width.
    pen.setWidth(s.value("Data/PenWidth", pen.width()).toInt());
    pen.setStyle(Qt::PenStyle(s.value("Data/PenStyle", int(pen.style())).toInt()));
    // Only a missing key keeps the present colour; an entry that is no colour gives an invalid
    // one.
    pen.setColor(IniValue::ReadColor(s, "Data/PenColor", pen.color()));
    QBrush& brush = drawProperty.brush;
    brush.setStyle(Qt::BrushStyle(s.value("Data/BrushStyle", int(brush.style())).toInt()));
    brush.setColor(IniValue::ReadColor(s, "Data/BrushColor", brush.color()));
    drawProperty.font = IniValue::ReadFont(s, "Data/Font", drawProperty.font);
    drawProperty.noBackground = s.value("Data/NoBackground", drawProperty.noBackground).toBool();
    // Read from another file (a group loaded or a file imported): from now on
    // the setting, so it is kept in the own file for the next start too.
    if (path != configPath)
        SaveGraphicsDataDrawProperty(configPath);
    return true;
}
