/*
 * Turns a tool type number into what a measuring tool needs: its graphic, the quantities it
 * offers, its button place and its name. The quantities are held in a map where a key means the
 * tool offers the quantity and its flag says whether it is shown. DefaultDataTypeMap chooses the
 * keys, and SetDataTypeVisible later changes only their flags.
 */
#include "MeasureTools.h"

namespace measure_tools {

// The chain relies on a family factory returning null for a type it does not handle. The first
// graphic found wins, so the round factory's null is the answer for an unknown type.
CanvasShapes* CreateTool(int type, QMap<GRAPHICS_DATA_TYPE, bool>* shown)
{
    if (CanvasShapes* item = CreateLineTool(type, shown))
        return item;
    if (CanvasShapes* item = CreateAreaTool(type, shown))
        return item;
    return CreateRoundTool(type, shown);
}

// An unknown type gives an empty map. QMap sorts by key, so the order of the lists below is lost.
QMap<GRAPHICS_DATA_TYPE, bool> DefaultDataTypeMap(int type)
{
    QList<GRAPHICS_DATA_TYPE> offered;
    const QList<GRAPHICS_DATA_TYPE> circle{DATA_TYPE_RADIUS, DATA_TYPE_DIAMETER, DATA_TYPE_PERIMETER,
                                           DATA_TYPE_AREA};
    switch (type) {
    case CanvasShapes::CALIBRATION:
    case CanvasShapes::ARROW:
    case CanvasShapes::H_SHAPED_LINE:
    case CanvasShapes::POLYLINE:
    case CanvasShapes::MULTI_POINT_LINE:
    case CanvasShapes::PEN: offered = {DATA_TYPE_LENGTH}; break;
    case CanvasShapes::LINE: offered = {DATA_TYPE_LENGTH, DATA_TYPE_ANGLE, DATA_TYPE_SLOPE}; break;
    case CanvasShapes::PARALLEL:
    case CanvasShapes::PERPENDICULAR: offered = {DATA_TYPE_LENGTH, DATA_TYPE_DISTANCE}; break;
    case CanvasShapes::THREE_POINT_LINE: offered = {DATA_TYPE_DISTANCE}; break;
    case CanvasShapes::RECTANGLE:
        offered = {DATA_TYPE_WIDTH, DATA_TYPE_HEIGHT, DATA_TYPE_PERIMETER, DATA_TYPE_AREA};
        break;
    case CanvasShapes::POLYGON: offered = {DATA_TYPE_PERIMETER, DATA_TYPE_AREA}; break;
    case CanvasShapes::RADIUS_CIRCLE:
    case CanvasShapes::THREE_POINT_CIRCLE:
    case CanvasShapes::DIAMETER_CIRCLE: offered = circle; break;
    case CanvasShapes::CONCENTRIC_CIRCLES: offered = circle + QList<GRAPHICS_DATA_TYPE>{DATA_TYPE_DISTANCE}; break;
    case CanvasShapes::FOUR_POINT_DOUBLE_CIRCLE:
    case CanvasShapes::SIX_POINT_DOUBLE_CIRCLE:
        // Matches what DoubleCircleTool measures; unlike the concentric circles, it gives no
        // perimeter or area.
        offered = {DATA_TYPE_RADIUS, DATA_TYPE_DIAMETER, DATA_TYPE_DISTANCE};
        break;
    case CanvasShapes::ARC: offered = {DATA_TYPE_LENGTH, DATA_TYPE_RADIUS, DATA_TYPE_ANGLE}; break;
    case CanvasShapes::THREE_POINT_ANGLE:
    case CanvasShapes::FOUR_POINT_ANGLE: offered = {DATA_TYPE_ANGLE}; break;
    case CanvasShapes::ELLIPSE:
        offered = {DATA_TYPE_PERIMETER, DATA_TYPE_AREA, DATA_TYPE_LONG_AXIS, DATA_TYPE_SHORT_AXIS,
                   DATA_TYPE_ECCENTRICITY};
        break;
    case CanvasShapes::DOT: offered = {DATA_TYPE_X_COORDINATE, DATA_TYPE_Y_COORDINATE}; break;
    case CanvasShapes::ROUNDNESS: offered = {DATA_TYPE_RADIUS, DATA_TYPE_DIAMETER, DATA_TYPE_ROUNDNESS}; break;
    default: break;
    }
    QMap<GRAPHICS_DATA_TYPE, bool> map;
    for (GRAPHICS_DATA_TYPE t : offered)
        map.insert(t, true);
    return map;
}

void SetDataTypeVisible(QMap<GRAPHICS_DATA_TYPE, bool>& map, int dataType, bool visible)
{
    // Uses find, because operator[] would insert a missing key and so make the tool offer a new
    // quantity.
    const auto it = map.find(GRAPHICS_DATA_TYPE(dataType));
    if (it != map.end())
        it.value() = visible;
}

GRAPHICS_PLUGIN_INFO ToolInfo(int type)
{
    GRAPHICS_PLUGIN_INFO info;
    info.type = type;
    // Six buttons a row; the calibration tool has no button.
    info.row = type <= 0 ? 1 : (type - 1) / 6 + 1;
    // Rows count from 1 and columns from 0: type 8 gives row 7 / 6 + 1 = 2 and column 7 % 6 = 1.
    info.column = type <= 0 ? 0 : (type - 1) % 6;
    return info;
}

QString ToolName(int type)
{
    // Indexed by type, so the names must keep the order of the enum and number
    // GRAPHICS_TYPE_COUNT, or the range check below no longer protects the lookup.
    static const char* const names[] = {
        "Calibration", "Dot", "Line", "Parallel", "Perpendicular", "Polyline", "Rectangle",
        "Polygon", "RadiusCircle", "3PointCircle", "DiameterCircle", "ConcentricCircles", "Arc",
        "3PointAngle", "4PointAngle", "4PointDoubleCircle", "6PointDoubleCircle", "Ellipse",
        "Arrow", "Text", "HShapedLine", "3PointLine", "MultiPointLine", "Pen", "Roundness"};
    return type >= 0 && type < CanvasShapes::GRAPHICS_TYPE_COUNT ? QString::fromLatin1(names[type])
                                                                   : QString();
}

} // namespace measure_tools
