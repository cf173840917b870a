// How a reported capability or property change becomes the sentence of the
// operation log, and the names of the camera's ids.
#include "CameraLogManager.h"

#include "ProfileEnvironment.h"

#include <QCoreApplication>

namespace {
QString Phrase(const char* text)
{
    return QCoreApplication::translate("CameraLogManager", text);
}
QString Name(const char* text)
{
    return QObject::tr(text);
}

// Capabilities whose value reads " Disable" for "0", else " Enable".
const QList<int>& EnableGroup()
{
    static const QList<int> ids = {3,  4,  5,  6,  10, 20, 21, 27, 28, 29, 30,
                                   31, 32, 40, 47, 48, 50, 53, 59, 60, 62, 63};
    return ids;
}
// Capabilities logged by their name alone.
const QList<int>& NameOnlyCapabilities()
{
    static const QList<int> ids = {9, 25, 26, 70};
    return ids;
}
constexpr int kChannelGainProp = 12;
constexpr int kAutoLevelPercentProp = 42;
constexpr int kAutoLevelsCapa = 8;
constexpr int kFlatFieldCapa = 15;
} // namespace

void CameraLogManager::InitMap()
{
    const char* capabilities[] = {"Resolution",
                                  "PixelClock",
                                  "Bit Of depth",
                                  "Auto Exposure",
                                  "Horizontal",
                                  "Vertical",
                                  "Auto White Balance",
                                  "Fan Gear",
                                  "Auto Levels",
                                  "Global Gain",
                                  "Histogram ",
                                  "Current Channel",
                                  "Enhance",
                                  "Defect Calibration",
                                  "Denoise",
                                  "Flat Field Calibration",
                                  "Restart Long Exposure Time",
                                  "The Data Format",
                                  "Dynamic Range Of Correction",
                                  nullptr,
                                  "Gray",
                                  "Black Balance",
                                  "Image Mode Select",
                                  "Multiple Cameras",
                                  "Enable Power Frequency",
                                  "Rotate 90 Degree to right",
                                  "Rotate 90 Degree to right",
                                  "Negative",
                                  "HDR",
                                  "Image Process",
                                  "USB led",
                                  "Time Stamp",
                                  "Black Level Offset",
                                  "Auto Focus",
                                  "Auto Focus Status",
                                  "Sensor pga Gain",
                                  "Automatic Exposure Time Mode",
                                  "The Summation Binning",
                                  "The Average Binning",
                                  "Focus c-mount Mode",
                                  "PI enable",
                                  "Auto Exposure Status",
                                  "Auto White Balance Status",
                                  "Test Image Mode Select",
                                  "Sensor Reset",
                                  "pga High Hain",
                                  "pga Low Gain",
                                  "Pix1 Clock",
                                  "Pix2 Clock",
                                  "Auto Level Gear",
                                  "DSNU",
                                  "Exposure Time Overlap Mode",
                                  "Camera State",
                                  "Trigger Out",
                                  "Rolling Scan Mode",
                                  "Rolling Scan Line Time Delay",
                                  "Rolling Scan Slit Height",
                                  "Rolling Scan Direction",
                                  "Rolling Scan Direction Reset",
                                  "TEC",
                                  "Backlight Compensation",
                                  "Electronic Through Fog",
                                  "Gamma",
                                  "Filter",
                                  "Strong Light Inhibition",
                                  "Save Camera Parameter",
                                  "Load Camera Parameter",
                                  "Camera isp",
                                  "Buffer",
                                  "Visibility",
                                  "Shutter",
                                  "Signal Filter",
                                  "Automatic Exposure Type",
                                  "Automatic White Balance Type",
                                  "Low Power Mode"};
    capabilityNames.clear();
    for (int id = 0; id < int(sizeof(capabilities) / sizeof(capabilities[0])); ++id) {
        if (capabilities[id])
            capabilityNames.insert(id, Name(capabilities[id]));
    }

    const char* properties[] = {"Global Gain",
                                "Exposure Time",
                                "Target",
                                "Offset",
                                "Temperature Control",
                                "Sharpness",
                                "Defect Points Calibration Level",
                                "The HDR K Value",
                                "Gamma",
                                "Contrast",
                                "Left Levels",
                                "Right Levels",
                                "Channel Gain",
                                "Saturation",
                                "Color Temperature",
                                "Color Matrix Setting",
                                "Defect Points Calibration Level",
                                "Black Level High Gain",
                                "Black Level Low Gain",
                                "Light Frequency",
                                "Hue",
                                "Brightness",
                                "Permeability",
                                "The 3D Noise Level",
                                "Focus Position",
                                "Frame Rate",
                                "Start Time",
                                "Frame Number",
                                "Interval Time",
                                "GPS Apply",
                                "Ambient Temperature",
                                "Ambient Humidity",
                                "Auto Control Temperature",
                                "Average Gray Setting",
                                "Average Gray Threshold Setting",
                                "Enhance Threshold",
                                "Enhance Parameter",
                                "Max Exposure Time",
                                "Min Exposure Time",
                                "Max Gain",
                                "Min Gain",
                                "Through Fog Parameter",
                                "Auto Levels Ignore Percentage",
                                "Property End",
                                "Metering Level"};
    propertyNames.clear();
    for (int id = 0; id < int(sizeof(properties) / sizeof(properties[0])); ++id)
        propertyNames.insert(id, Name(properties[id]));
}

void CameraLogManager::InitFilter()
{
    excludedProperties = {4, 10, 11, 19};
    excludedCapabilities = {0, 3, 7, 10, 11, 31, 43, 24, 49};
    nameOnlyProperties = {0, 1, 2, 3, 5, 6, 8, 9, 12, 13, 14, 16, 20, 21, 22, 23, 44, 24};
}

QString CameraLogManager::FindCodeDesc(int id, bool isProperty) const
{
    return isProperty ? propertyNames.value(id) : capabilityNames.value(id);
}

QString CameraLogManager::GetSpecialResult(int id, int channel, const QString&)
{
    if (id != kChannelGainProp)
        return QString();
    switch (channel) {
    case 1:
        return Phrase("Change The Red Channel For White Balance");
    case 2:
        return Phrase("Change The Green Channel For White Balance");
    case 3:
        return Phrase("Change The Blue Channel For White Balance");
    default:
        return QString();
    }
}

void CameraLogManager::ConvertMsg(const QStringList& message, LogModel& entry) const
{
    const int logType = message.value(0).toInt();
    const QDateTime now = ProfileEnvironment::Now();
    if (logType == 2) {
        entry.description = message.value(1);
        entry.dateTime = now;
        entry.logType = 2;
        return;
    }
    if (logType != 0 && logType != 1)
        return;

    const bool isProperty = logType == 1;
    const int id = message.value(1).toInt(nullptr, 16);
    const QString value = message.value(2);
    QString description;

    if (isProperty && nameOnlyProperties.contains(id)) {
        if (id == kChannelGainProp)
            description = GetSpecialResult(id, message.value(3).toInt(), value);
        else
            description = Phrase("Set ") + FindCodeDesc(id, true);
    } else {
        const QString name = FindCodeDesc(id, isProperty);
        if (name.isEmpty())
            return;
        description = Phrase("Set ") + name;
        if (isProperty) {
            QString part = value;
            if (id == kAutoLevelPercentProp)
                part = QString::number(value.toInt() / 100.0, 'f', 2) + "%";
            description += Phrase(" To ") + part;
        } else if (id == kAutoLevelsCapa) {
            if (value == "0")
                description = Phrase("Set Auto Levels Disable");
            else if (value == "1")
                description = Phrase("Set Auto Left Levels Enable");
            else if (value == "2")
                description = Phrase("Set Auto Right Levels Enable");
            else if (value == "3")
                description = Phrase("Set Auto Levels Enable");
        } else if (id == kFlatFieldCapa) {
            if (value == "0")
                description += Phrase(" Not Correction");
            else if (value == "1")
                description += Phrase(" Grab Frame,");
            else if (value == "2")
                description += Phrase(" Calculate And Correction");
            else if (value == "3")
                description += Phrase(" Correction");
        } else if (EnableGroup().contains(id)) {
            description += value == "0" ? Phrase(" Disable") : Phrase(" Enable");
        } else if (!NameOnlyCapabilities().contains(id)) {
            description += Phrase(" To ") + value;
        }
    }

    entry.code = id;
    entry.description = description;
    entry.value = value.toInt();
    entry.dateTime = now;
    entry.logType = logType;
}
