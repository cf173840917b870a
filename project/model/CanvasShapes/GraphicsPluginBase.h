#pragma once
// The interface of a measuring-tool plug-in: a Qt plug-in in the program's
// "plugins/measure/graphics" folder whose root object implements it. A plug-in
// creates the graphics of its tool; the measurement manager does the rest.
#include <QMap>
#include <QString>
#include <QtPlugin>

#include "GraphicsDataType.h"

class CanvasShapes;
class QGraphicsItem;

struct GRAPHICS_PLUGIN_INFO
{
    int type = 0;   // the tool's CanvasShapes::GRAPHICS_TYPE
    int row = 1;    // 1-based row of the tool's button on the measuring-tool pane
    int column = 0; // 0-based column of that button
};

#define GRAPHICS_PLUGIN_BASE_IID "org.halvane-interface.GraphicsPluginBase/1.0"

class GraphicsPluginBase
{
public:
    virtual ~GraphicsPluginBase() = default;
    // A short English name of the tool, for logs.
    virtual QString GetPluginName() const = 0;
    virtual GRAPHICS_PLUGIN_INFO GetToolInfo() = 0;
    // A new graphic of the tool; the caller owns it from then on.
    virtual CanvasShapes* CreateGraphics(QGraphicsItem* parent = nullptr) = 0;
    // The quantities the tool offers (keys) and shows (values); owned by the
    // plug-in, lives as long as the plug-in.
    virtual QMap<GRAPHICS_DATA_TYPE, bool>* GetDataTypeMap() = 0;
    // Shows or hides one quantity on the tool's graphics (their labels and
    // value rows); a quantity the tool does not offer is ignored. The caller
    // repaints the views.
    virtual void SetDataTypeVisible(int dataType, bool visible) = 0;

    int pluginVersion = 1; // not read by the host
    int pluginNumber = 0;  // names the plug-in's group in GraphicsPluginBase.ini
};

Q_DECLARE_INTERFACE(GraphicsPluginBase, GRAPHICS_PLUGIN_BASE_IID)
