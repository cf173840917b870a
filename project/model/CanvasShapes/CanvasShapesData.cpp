// Measured values of a graphic: converted value texts, label lines, data rows
// and the metrics-flow record.
#include "CanvasShapes.h"
#include "DataGraphics.h"

namespace {
constexpr double kSlopeInfinity = 100000000.0;

bool IsNumberedType(GRAPHICS_DATA_TYPE type)
{
    switch (type) {
    case DATA_TYPE_LENGTH:
    case DATA_TYPE_PERIMETER:
    case DATA_TYPE_AREA:
    case DATA_TYPE_RADIUS:
    case DATA_TYPE_DIAMETER:
    case DATA_TYPE_DISTANCE:
        return true;
    default:
        return false;
    }
}
} // namespace

// Lengths are multiplied once by k, the scale factor times the calibration's pixel unit, and areas
// twice, since both dimensions scale: with k = 0.5 a length of 10 becomes 5 and an area of 10
// becomes 2.5. Angle, eccentricity and slope do not depend on scale and keep their value.
QString CanvasShapes::getDataActualValueString(GRAPHICS_DATA_TYPE type, double value)
{
    const double k = double(m_scaleFactor) * CalibrationManager::GetInstance()->GetScaleUnitPixel();
    double x = value * k;
    switch (type) {
    case DATA_TYPE_AREA:
        x = value * k * k;
        break;
    case DATA_TYPE_ANGLE:
    case DATA_TYPE_ECCENTRICITY:
        x = value;
        break;
    case DATA_TYPE_SLOPE:
        // A near-vertical line gives a huge slope, which the fixed notation below would print as a
        // long run of digits, so beyond the limit only a signed infinity sign is returned.
        if (value > kSlopeInfinity)
            return QStringLiteral("+") + QChar(0x221E);
        if (value < -kSlopeInfinity)
            return QStringLiteral("-") + QChar(0x221E);
        x = value;
        break;
    default:
        break;
    }
    return QString::number(x, 'f', MeasureConfigManager::GetInstance()->GetDataPrecision());
}

QString CanvasShapes::GetDataInfoString(GRAPHICS_DATA_TYPE type, double value, int number)
{
    MeasureConfigManager* config = MeasureConfigManager::GetInstance();
    QString line;
    if (config->IsDataTypeNameVisible()) {
        line = config->GetDataTypeNamePrefix(type);
        // Number 0 means the value carries no number; otherwise it is put straight after the
        // prefix, and only for the quantities that IsNumberedType accepts.
        if (IsNumberedType(type) && number != 0)
            line += QString::number(number);
        line += QStringLiteral(" : ");
    }
    line += getDataActualValueString(type, value) + config->GetDataTypeUnit(type);
    return line;
}

void CanvasShapes::AddDataInfoString(QStringList& lines, QMap<GRAPHICS_DATA_TYPE, bool>& shown,
                                     GRAPHICS_DATA_TYPE type, double value, int number)
{
    if (shown.value(type, false))
        lines.append(GetDataInfoString(type, value, number));
}

// The visibility map is ignored here, unlike in AddDataInfoString: a row takes every value it is
// given, whether or not the label shows it.
void CanvasShapes::AddDataInfoStringList(QList<QStringList>& rows, QMap<GRAPHICS_DATA_TYPE, bool>&,
                                         const QString& name,
                                         QList<QPair<GRAPHICS_DATA_TYPE, double>>& values,
                                         int number)
{
    // Every row gets the full number of cells, blank ones holding a space, because the enumerator
    // of a quantity serves directly as its column index.
    QStringList row;
    for (int i = 0; i < GRAPHICS_DATA_COLUMNS; ++i)
        row.append(QStringLiteral(" "));
    // Column 1 holds the name, so object 2 of "Line" appears as "Line_2".
    row[1] = number != 0 ? name + QStringLiteral("_") + QString::number(number) : name;
    for (const auto& pair : values) {
        // A quantity without a column of the row is left out.
        if (pair.first >= DATA_TYPE_LENGTH && pair.first < GRAPHICS_DATA_COLUMNS)
            row[pair.first] = getDataActualValueString(pair.first, pair.second);
    }
    rows.append(row);
}

// The base has no quantities of its own, so its single row holds just the name.
QList<QStringList> CanvasShapes::GetGraphicsDataList()
{
    QList<QStringList> rows;
    QMap<GRAPHICS_DATA_TYPE, bool> none;
    QList<QPair<GRAPHICS_DATA_TYPE, double>> values;
    AddDataInfoStringList(rows, none, m_name, values, 0);
    return rows;
}

void CanvasShapes::SetGraphicsDataList()
{
    m_label->SetDataList(QStringList{m_name});
}

// The virtual GetGraphicsDataList supplies fresh rows, so an overriding tool's values reach the
// record. Each call overwrites the same member, and a caller that needs the earlier values must
// copy them.
METRICS_FLOW_DATA* CanvasShapes::GetMetricsFlowData()
{
    const QList<QStringList> rows = GetGraphicsDataList();
    m_metricsFlow.item = this;
    m_metricsFlow.type = MeasureConfigManager::GetInstance()->GetGraphicsNamePrefix(m_graphicsType);
    m_metricsFlow.typeNo = m_graphicsType;
    // The chosen data type is a column of the first row. An index outside the row clears the text,
    // so that no value of an earlier call remains.
    const int column = m_metricsFlow.dataType;
    if (!rows.isEmpty() && column >= 0 && column < rows.first().size())
        m_metricsFlow.standard = rows.first().at(column);
    else
        m_metricsFlow.standard.clear();
    return &m_metricsFlow;
}

void CanvasShapes::SetGraphicsDataType(const QString& dataTypeName)
{
    m_metricsFlow.dataType = MeasureConfigManager::GetInstance()->GetDataTypeNameIndex(dataTypeName);
}
