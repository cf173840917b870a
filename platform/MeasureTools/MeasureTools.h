#pragma once
// The stand-in set of measuring tools: one tool per CanvasShapes::GRAPHICS_TYPE,
// each offered by its own plug-in in "plugins/measure/graphics".
#include <QMap>
#include <QString>

#include "CanvasShapes.h"
#include "GraphicsPluginBase.h"

namespace measure_tools {

// A new graphic of the tool type (null for an unknown type); the caller owns
// it. shown is the plug-in's data-type map, which must outlive the graphic.
CanvasShapes* CreateTool(int type, QMap<GRAPHICS_DATA_TYPE, bool>* shown);
// The quantities a tool offers, all shown.
QMap<GRAPHICS_DATA_TYPE, bool> DefaultDataTypeMap(int type);
// Shows or hides a quantity that the map offers (others are ignored); the
// tool's graphics read the map whenever they build their label and rows.
void SetDataTypeVisible(QMap<GRAPHICS_DATA_TYPE, bool>& map, int dataType, bool visible);
// Button place on the measuring-tool pane.
GRAPHICS_PLUGIN_INFO ToolInfo(int type);
QString ToolName(int type);

CanvasShapes* CreateLineTool(int type, QMap<GRAPHICS_DATA_TYPE, bool>* shown);
CanvasShapes* CreateAreaTool(int type, QMap<GRAPHICS_DATA_TYPE, bool>* shown);
CanvasShapes* CreateRoundTool(int type, QMap<GRAPHICS_DATA_TYPE, bool>* shown);

} // namespace measure_tools
