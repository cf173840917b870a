// The name tables of the measurement vocabulary: the measuring tools
// (graphics types 0 to 24) and the measured quantities (data types 1 to 17)
// with their units and the user's name prefixes.
#include "MeasureConfigManager.h"

#include "CalibrationManager.h"

#include <CommonKit.h>

namespace {

const char* const kGraphicsTypeNames[] = {
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Calibration"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Dot"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Line"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Parallel"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Perpendicular"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Polyline"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Rectangle"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Polygon"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "RadiusCircle"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "3PointCircle"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "DiameterCircle"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "ConcentricCircles"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Arc"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "3PointAngle"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "4PointAngle"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "4PointDoubleCircle"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "6PointDoubleCircle"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Ellipse"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Arrow"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Text"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "HShapedLine"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "3PointLine"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "MultiPointLine"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Pen"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Roundness"),
};

// Data types 1 to 17, index = key - 1.
const char* const kDataTypeNames[] = {
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Name"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Length"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Width"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Height"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Perimeter"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Area"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Radius"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Diameter"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Angle"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Slope"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Distance"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "LongAxis"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "ShortAxis"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Eccentricity"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "XCoordinate"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "YCoordinate"),
    QT_TRANSLATE_NOOP("MeasureConfigManager", "Roundness"),
};

constexpr int kGraphicsTypeCount = int(sizeof(kGraphicsTypeNames) / sizeof(kGraphicsTypeNames[0]));
constexpr int kDataTypeCount = int(sizeof(kDataTypeNames) / sizeof(kDataTypeNames[0]));

enum DataTypeKey { DataName = 1, DataArea = 6, DataAngle = 9, DataSlope = 10, DataEccentricity = 14 };

} // namespace

void MeasureConfigManager::InitGraphicsTypeNameMap(QMap<int, QString>& map) const
{
    map.clear();
    for (int k = 0; k < kGraphicsTypeCount; ++k)
        map.insert(k, tr(kGraphicsTypeNames[k]));
}

void MeasureConfigManager::InitDataTypeNameMap(QMap<int, QString>& map, bool withoutName) const
{
    map.clear();
    for (int k = withoutName ? 2 : 1; k <= kDataTypeCount; ++k)
        map.insert(k, tr(kDataTypeNames[k - 1]));
}

void MeasureConfigManager::InitDataTypeNameEnMap(QMap<int, QString>& map) const
{
    map.clear();
    for (int k = 1; k <= kDataTypeCount; ++k)
        map.insert(k, QString::fromLatin1(kDataTypeNames[k - 1]));
}

void MeasureConfigManager::InitNamePrefix()
{
    InitGraphicsTypeNameMap(graphicsTypeNameMap);
    InitGraphicsTypeNameMap(graphicsNamePrefixMap);
    InitDataTypeNameMap(dataTypeNameMap, false);
    InitDataTypeNameEnMap(dataTypeNameEnMap);
    InitDataTypeNameMap(dataTypeNamePrefixMap, true);
}

QStringList MeasureConfigManager::GetMapStringList(const QMap<int, QString>& map)
{
    return map.values(); // QMap lists its values in ascending key order
}

QString MeasureConfigManager::GetDataTypeUnit(int type) const
{
    const QString unit = CalibrationManager::GetInstance()->GetScaleUnit();
    switch (type) {
    case DataArea: return unit + CommonKit::GetSpecialSymbol(178);
    case DataAngle: return CommonKit::GetSpecialSymbol(176);
    case DataSlope:
    case DataEccentricity: return QString();
    default: return unit;
    }
}

QStringList MeasureConfigManager::GetDataTypeNameList() const
{
    QStringList list{tr("Type")};
    list += GetMapStringList(dataTypeNameMap);
    return list;
}

QStringList MeasureConfigManager::GetDataTypeNameAndUnitList() const
{
    QStringList list{tr("Type")};
    for (auto it = dataTypeNameMap.cbegin(); it != dataTypeNameMap.cend(); ++it) {
        const int key = it.key();
        if (key == DataName || key == DataSlope || key == DataEccentricity)
            list << it.value();
        else
            list << it.value() + "_" + GetDataTypeUnit(key);
    }
    return list;
}

int MeasureConfigManager::GetDataTypeNameIndex(const QString& name) const
{
    for (auto it = dataTypeNameMap.cbegin(); it != dataTypeNameMap.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return 0;
}

int MeasureConfigManager::GetDataTypeNameEnIndex(const QString& name) const
{
    for (auto it = dataTypeNameEnMap.cbegin(); it != dataTypeNameEnMap.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return 0;
}

bool MeasureConfigManager::IsDateTypeNameEnExisted(const QString& name) const
{
    return GetDataTypeNameEnIndex(name) != 0;
}

QList<QStringList> MeasureConfigManager::GetGraphicsNamePrefixModifyTable() const
{
    return {GetMapStringList(graphicsTypeNameMap), GetMapStringList(graphicsNamePrefixMap)};
}

QList<QStringList> MeasureConfigManager::GetDataTypeNamePrefixModifyTable() const
{
    QMap<int, QString> names;
    InitDataTypeNameMap(names, true);
    return {GetMapStringList(names), GetMapStringList(dataTypeNamePrefixMap)};
}

void MeasureConfigManager::SetGraphicsNamePrefix(int type, const QString& prefix)
{
    graphicsNamePrefixMap[type] = prefix;
    SaveConfig();
}

void MeasureConfigManager::SetGraphicsNamePrefixByTypeName(const QString& typeName, const QString& prefix)
{
    for (auto it = graphicsTypeNameMap.cbegin(); it != graphicsTypeNameMap.cend(); ++it) {
        if (it.value() == typeName) {
            SetGraphicsNamePrefix(it.key(), prefix);
            return;
        }
    }
}

void MeasureConfigManager::SetDataTypeNamePrefix(int row, const QString& prefix)
{
    dataTypeNamePrefixMap[row + 2] = prefix;
    SaveConfig();
}
