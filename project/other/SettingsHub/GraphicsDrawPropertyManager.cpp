/*
 * Holds the look of measured shapes as one record and stores a part of it. Startup sets the
 * defaults and then reads the own file over them, so a key missing there leaves its default in
 * place. Setting or resetting the record saves it at once, and a look loaded from another path is
 * saved to the own file as well.
 */
#include "GraphicsDrawPropertyManager.h"

#include "IniValue.h"
#include "SettingsFileCheck.h"

#include <CommonKit.h>

#include <QSettings>

GraphicsDrawPropertyManager* GraphicsDrawPropertyManager::GetInstance()
{
    static GraphicsDrawPropertyManager* instance = new GraphicsDrawPropertyManager();
    return instance;
}

GraphicsDrawPropertyManager::GraphicsDrawPropertyManager() { Init(); }

void GraphicsDrawPropertyManager::Init()
{
    configPath = CommonKit::GetConfigurePath("GraphicsDrawPropertyManager");
    InitGraphicsDrawProperty();
    LoadGraphicsDrawProperty(configPath);
}

GRAPHICS_DRAW_PROPERTY GraphicsDrawPropertyManager::DefaultGraphicsDrawProperty()
{
    GRAPHICS_DRAW_PROPERTY p;
    const QColor amber(255, 190, 0);
    p.graphicsPen = QPen(QBrush(amber), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // A copy, not a link: a later load changes the outline pen and leaves the control-point pen as
    // it is.
    p.ctrlPointPen = p.graphicsPen;
    // Qt::NoBrush paints nothing, so a shape is drawn as an outline by default, while its control
    // points get a solid fill.
    p.graphicsBrush = QBrush(amber, Qt::NoBrush);
    p.ctrlPointBrush = QBrush(amber, Qt::SolidPattern);
    p.linkLineColor = QColor(255, 106, 0);
    return p;
}

void GraphicsDrawPropertyManager::InitGraphicsDrawProperty() { drawProperty = DefaultGraphicsDrawProperty(); }

void GraphicsDrawPropertyManager::SetGraphicsDrawProperty(GRAPHICS_DRAW_PROPERTY property)
{
    drawProperty = property;
    SaveGraphicsDrawProperty(configPath);
}

void GraphicsDrawPropertyManager::SetDefaultGraphicsDrawProperty()
{
    InitGraphicsDrawProperty();
    SaveGraphicsDrawProperty(configPath);
}

void GraphicsDrawPropertyManager::SaveGraphicsDrawProperty(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.setValue("Graphics/width", drawProperty.graphicsPen.width());
    s.setValue("Graphics/style", int(drawProperty.graphicsPen.style()));
    s.setValue("Graphics/color", drawProperty.graphicsPen.color());
    // This key has no group prefix, so QSettings puts it under [General] in the ini file; the load
    // has to use the same bare key.
    s.setValue("linkLineColor", drawProperty.linkLineColor);
}

bool GraphicsDrawPropertyManager::LoadGraphicsDrawProperty(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return false;
    QSettings& s = *opened;
    // A path without a file also ends here, as it offers no keys; this method does not create the
    // file.
    if (!IniValue::ContainsAny(s, {"Graphics/width", "Graphics/style", "Graphics/color", "linkLineColor"}))
        return false;
    QPen& pen = drawProperty.graphicsPen;
    pen.setWidth(s.value("Graphics/width", pen.width()).toInt());
    pen.setStyle(Qt::PenStyle(s.value("Graphics/style", int(pen.style())).toInt()));
    pen.setColor(IniValue::ReadColor(s, "Graphics/color", pen.color()));
    drawProperty.linkLineColor = IniValue::ReadColor(s, "linkLineColor", drawProperty.linkLineColor);
    // Read from another file (a group loaded or a file imported): from now on
    // the setting, so it is kept in the own file for the next start too.
    if (path != configPath)
        SaveGraphicsDrawProperty(configPath);
    return true;
}
