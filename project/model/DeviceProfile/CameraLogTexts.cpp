// How a reported capability or property change becomes the sentence of the
// operation log, and the names of the camera's ids.
#include "CameraLogManager.h"

#include "ProfileEnvironment.h"

#include <QCoreApplication>

namespace {
// The names are marked for the translation catalogues where they are listed
// (QObject's context) and translated when the maps are built.
QString Name(const char* text)
{
    // The pointer is known only at run time, so this call translates nothing by itself: it finds a
    // text because the tables mark the same literal for the same context, "QObject". A text with
    // no translation loaded comes back unchanged.
    return QObject::tr(text);
}

// Capabilities whose value reads " Disable" for "0", else " Enable".
const QList<int>& EnableGroup()
{
    // ConvertMsg searches this list with contains, so the order of the ids carries no meaning. Ids
    // 3, 10 and 31 are also in excludedCapabilities: ConvertMsg still words them, and IsLog drops
    // them afterwards.
    static const QList<int> ids = {3,  4,  5,  6,  10, 20, 21, 27, 28, 29, 30,
                                   31, 32, 40, 47, 48, 50, 53, 59, 60, 62, 63};
    return ids;
}
// Capabilities logged by their name alone.
const QList<int>& NameOnlyCapabilities()
{
    // These ids skip the " To value" ending that ConvertMsg gives to capabilities without a rule
    // of their own: 70 reads "Set Shutter" whatever value was reported.
    static const QList<int> ids = {9, 25, 26, 70};
    return ids;
}
// Capabilities and properties are numbered separately, so an id means nothing without its message
// type: 8 is "Auto Levels" as a capability but "Gamma" as a property. ConvertMsg therefore
// compares the two Prop constants on its property paths and the two Capa constants on its
// capability path.
constexpr int kChannelGainProp = 12;
constexpr int kAutoLevelPercentProp = 42;
constexpr int kAutoLevelsCapa = 8;
constexpr int kFlatFieldCapa = 15;
} // namespace

// Builds a fresh map on each call, translated into the language loaded at that moment; the maps
// that the manager already holds are not touched.
QMap<int, QString> CameraLogManager::CapabilityNames()
{
    // The position in this array is the capability id, so an entry inserted or removed in the
    // middle renames every id after it; "Auto Focus", for example, must stay at position 33. The
    // null entry holds the place of id 19. The literals are also the translation keys, including
    // the trailing space of "Histogram ", so an edited text no longer matches its catalogue entry.
    const char* capabilities[] = {QT_TRANSLATE_NOOP("QObject", "Resolution"),
                                  QT_TRANSLATE_NOOP("QObject", "PixelClock"),
                                  QT_TRANSLATE_NOOP("QObject", "Bit Of depth"),
                                  QT_TRANSLATE_NOOP("QObject", "Auto Exposure"),
                                  QT_TRANSLATE_NOOP("QObject", "Horizontal"),
                                  QT_TRANSLATE_NOOP("QObject", "Vertical"),
                                  QT_TRANSLATE_NOOP("QObject", "Auto White Balance"),
                                  QT_TRANSLATE_NOOP("QObject", "Fan Gear"),
                                  QT_TRANSLATE_NOOP("QObject", "Auto Levels"),
                                  QT_TRANSLATE_NOOP("QObject", "Global Gain"),
                                  QT_TRANSLATE_NOOP("QObject", "Histogram "),
                                  QT_TRANSLATE_NOOP("QObject", "Current Channel"),
                                  QT_TRANSLATE_NOOP("QObject", "Enhance"),
                                  QT_TRANSLATE_NOOP("QObject", "Defect Calibration"),
                                  QT_TRANSLATE_NOOP("QObject", "Denoise"),
                                  QT_TRANSLATE_NOOP("QObject", "Flat Field Calibration"),
                                  QT_TRANSLATE_NOOP("QObject", "Restart Long Exposure Time"),
                                  QT_TRANSLATE_NOOP("QObject", "The Data Format"),
                                  QT_TRANSLATE_NOOP("QObject", "Dynamic Range Of Correction"),
                                  nullptr,
                                  QT_TRANSLATE_NOOP("QObject", "Gray"),
                                  QT_TRANSLATE_NOOP("QObject", "Black Balance"),
                                  QT_TRANSLATE_NOOP("QObject", "Image Mode Select"),
                                  QT_TRANSLATE_NOOP("QObject", "Multiple Cameras"),
                                  QT_TRANSLATE_NOOP("QObject", "Enable Power Frequency"),
                                  QT_TRANSLATE_NOOP("QObject", "Rotate 90 Degree to right"),
                                  QT_TRANSLATE_NOOP("QObject", "Rotate 90 Degree to right"),
                                  QT_TRANSLATE_NOOP("QObject", "Negative"),
                                  QT_TRANSLATE_NOOP("QObject", "HDR"),
                                  QT_TRANSLATE_NOOP("QObject", "Image Process"),
                                  QT_TRANSLATE_NOOP("QObject", "USB led"),
                                  QT_TRANSLATE_NOOP("QObject", "Time Stamp"),
                                  QT_TRANSLATE_NOOP("QObject", "Black Level Offset"),
                                  QT_TRANSLATE_NOOP("QObject", "Auto Focus"),
                                  QT_TRANSLATE_NOOP("QObject", "Auto Focus Status"),
                                  QT_TRANSLATE_NOOP("QObject", "Sensor pga Gain"),
                                  QT_TRANSLATE_NOOP("QObject", "Automatic Exposure Time Mode"),
                                  QT_TRANSLATE_NOOP("QObject", "The Summation Binning"),
                                  QT_TRANSLATE_NOOP("QObject", "The Average Binning"),
                                  QT_TRANSLATE_NOOP("QObject", "Focus c-mount Mode"),
                                  QT_TRANSLATE_NOOP("QObject", "PI enable"),
                                  QT_TRANSLATE_NOOP("QObject", "Auto Exposure Status"),
                                  QT_TRANSLATE_NOOP("QObject", "Auto White Balance Status"),
                                  QT_TRANSLATE_NOOP("QObject", "Test Image Mode Select"),
                                  QT_TRANSLATE_NOOP("QObject", "Sensor Reset"),
                                  QT_TRANSLATE_NOOP("QObject", "pga High Hain"),
                                  QT_TRANSLATE_NOOP("QObject", "pga Low Gain"),
                                  QT_TRANSLATE_NOOP("QObject", "Pix1 Clock"),
                                  QT_TRANSLATE_NOOP("QObject", "Pix2 Clock"),
                                  QT_TRANSLATE_NOOP("QObject", "Auto Level Gear"),
                                  QT_TRANSLATE_NOOP("QObject", "DSNU"),
                                  QT_TRANSLATE_NOOP("QObject", "Exposure Time Overlap Mode"),
                                  QT_TRANSLATE_NOOP("QObject", "Camera State"),
                                  QT_TRANSLATE_NOOP("QObject", "Trigger Out"),
                                  QT_TRANSLATE_NOOP("QObject", "Rolling Scan Mode"),
                                  QT_TRANSLATE_NOOP("QObject", "Rolling Scan Line Time Delay"),
                                  QT_TRANSLATE_NOOP("QObject", "Rolling Scan Slit Height"),
                                  QT_TRANSLATE_NOOP("QObject", "Rolling Scan Direction"),
                                  QT_TRANSLATE_NOOP("QObject", "Rolling Scan Direction Reset"),
                                  QT_TRANSLATE_NOOP("QObject", "TEC"),
                                  QT_TRANSLATE_NOOP("QObject", "Backlight Compensation"),
                                  QT_TRANSLATE_NOOP("QObject", "Electronic Through Fog"),
                                  QT_TRANSLATE_NOOP("QObject", "Gamma"),
                                  QT_TRANSLATE_NOOP("QObject", "Filter"),
                                  QT_TRANSLATE_NOOP("QObject", "Strong Light Inhibition"),
                                  QT_TRANSLATE_NOOP("QObject", "Save Camera Parameter"),
                                  QT_TRANSLATE_NOOP("QObject", "Load Camera Parameter"),
                                  QT_TRANSLATE_NOOP("QObject", "Camera isp"),
                                  QT_TRANSLATE_NOOP("QObject", "Buffer"),
                                  QT_TRANSLATE_NOOP("QObject", "Visibility"),
                                  QT_TRANSLATE_NOOP("QObject", "Shutter"),
                                  QT_TRANSLATE_NOOP("QObject", "Signal Filter"),
                                  QT_TRANSLATE_NOOP("QObject", "Automatic Exposure Type"),
                                  QT_TRANSLATE_NOOP("QObject", "Automatic White Balance Type"),
                                  QT_TRANSLATE_NOOP("QObject", "Low Power Mode")};
    QMap<int, QString> names;
    // The bound comes from the array itself, so a name appended at the end is picked up without a
    // count to maintain.
    for (int id = 0; id < int(sizeof(capabilities) / sizeof(capabilities[0])); ++id) {
        // Id 19 gets no map entry at all. FindCodeDesc then answers with an empty string for it,
        // which ConvertMsg treats as an unknown id.
        if (capabilities[id])
            names.insert(id, Name(capabilities[id]));
    }
    return names;
}

QMap<int, QString> CameraLogManager::PropertyNames()
{
    // As with the capabilities, the position is the property id, here 0 to 44 without a gap, which
    // is why the loop below has no null test. Equal texts are harmless because the map is keyed by
    // id: 6 and 16 share one name.
    const char* properties[] = {QT_TRANSLATE_NOOP("QObject", "Global Gain"),
                                QT_TRANSLATE_NOOP("QObject", "Exposure Time"),
                                QT_TRANSLATE_NOOP("QObject", "Target"),
                                QT_TRANSLATE_NOOP("QObject", "Offset"),
                                QT_TRANSLATE_NOOP("QObject", "Temperature Control"),
                                QT_TRANSLATE_NOOP("QObject", "Sharpness"),
                                QT_TRANSLATE_NOOP("QObject", "Defect Points Calibration Level"),
                                QT_TRANSLATE_NOOP("QObject", "The HDR K Value"),
                                QT_TRANSLATE_NOOP("QObject", "Gamma"),
                                QT_TRANSLATE_NOOP("QObject", "Contrast"),
                                QT_TRANSLATE_NOOP("QObject", "Left Levels"),
                                QT_TRANSLATE_NOOP("QObject", "Right Levels"),
                                QT_TRANSLATE_NOOP("QObject", "Channel Gain"),
                                QT_TRANSLATE_NOOP("QObject", "Saturation"),
                                QT_TRANSLATE_NOOP("QObject", "Color Temperature"),
                                QT_TRANSLATE_NOOP("QObject", "Color Matrix Setting"),
                                QT_TRANSLATE_NOOP("QObject", "Defect Points Calibration Level"),
                                QT_TRANSLATE_NOOP("QObject", "Black Level High Gain"),
                                QT_TRANSLATE_NOOP("QObject", "Black Level Low Gain"),
                                QT_TRANSLATE_NOOP("QObject", "Light Frequency"),
                                QT_TRANSLATE_NOOP("QObject", "Hue"),
                                QT_TRANSLATE_NOOP("QObject", "Brightness"),
                                QT_TRANSLATE_NOOP("QObject", "Permeability"),
                                QT_TRANSLATE_NOOP("QObject", "The 3D Noise Level"),
                                QT_TRANSLATE_NOOP("QObject", "Focus Position"),
                                QT_TRANSLATE_NOOP("QObject", "Frame Rate"),
                                QT_TRANSLATE_NOOP("QObject", "Start Time"),
                                QT_TRANSLATE_NOOP("QObject", "Frame Number"),
                                QT_TRANSLATE_NOOP("QObject", "Interval Time"),
                                QT_TRANSLATE_NOOP("QObject", "GPS Apply"),
                                QT_TRANSLATE_NOOP("QObject", "Ambient Temperature"),
                                QT_TRANSLATE_NOOP("QObject", "Ambient Humidity"),
                                QT_TRANSLATE_NOOP("QObject", "Auto Control Temperature"),
                                QT_TRANSLATE_NOOP("QObject", "Average Gray Setting"),
                                QT_TRANSLATE_NOOP("QObject", "Average Gray Threshold Setting"),
                                QT_TRANSLATE_NOOP("QObject", "Enhance Threshold"),
                                QT_TRANSLATE_NOOP("QObject", "Enhance Parameter"),
                                QT_TRANSLATE_NOOP("QObject", "Max Exposure Time"),
                                QT_TRANSLATE_NOOP("QObject", "Min Exposure Time"),
                                QT_TRANSLATE_NOOP("QObject", "Max Gain"),
                                QT_TRANSLATE_NOOP("QObject", "Min Gain"),
                                QT_TRANSLATE_NOOP("QObject", "Through Fog Parameter"),
                                QT_TRANSLATE_NOOP("QObject", "Auto Levels Ignore Percentage"),
                                QT_TRANSLATE_NOOP("QObject", "Property End"),
                                QT_TRANSLATE_NOOP("QObject", "Metering Level")};
    QMap<int, QString> names;
    for (int id = 0; id < int(sizeof(properties) / sizeof(properties[0])); ++id)
        names.insert(id, Name(properties[id]));
    return names;
}

void CameraLogManager::InitMap()
{
    // Runs from the constructor, before a message can arrive. ConvertMsg later reads both maps
    // without a lock and possibly from several threads, so they must not be refilled while the log
    // is in use.
    capabilityNames = CapabilityNames();
    propertyNames = PropertyNames();
}

void CameraLogManager::InitFilter()
{
    // The two excluded lists are applied by IsLog, not by ConvertMsg: a direct call of ConvertMsg
    // still yields a text for property 4, but AppenMsg does not store it. Like the name maps, the
    // lists are read on the logging threads and must stay unchanged after construction.
    excludedProperties = {4, 10, 11, 19};
    excludedCapabilities = {0, 3, 7, 10, 11, 31, 43, 24, 49};
    // Properties whose new value is left out of the sentence: 1 gives "Set Exposure Time" without
    // a number. The value is still converted into the entry's value field. Id 12 is listed too,
    // but ConvertMsg words it by channel.
    nameOnlyProperties = {0, 1, 2, 3, 5, 6, 8, 9, 12, 13, 14, 16, 20, 21, 22, 23, 44, 24};
}

QString CameraLogManager::FindCodeDesc(int id, bool isProperty) const
{
    // An unknown id gives an empty string and adds nothing to the map. ConvertMsg depends on that
    // empty answer to recognise ids it cannot name.
    return isProperty ? propertyNames.value(id) : capabilityNames.value(id);
}

QString CameraLogManager::GetSpecialResult(int id, int channel, const QString&)
{
    // An empty result means that there is no special sentence. It applies to ids other than 12 and
    // to channels outside 1 to 3; for the latter ConvertMsg passes the empty description on and
    // IsLog rejects the entry.
    if (id != kChannelGainProp)
        return QString();
    switch (channel) {
    case 1:
        return tr("Change The Red Channel For White Balance");
    case 2:
        return tr("Change The Green Channel For White Balance");
    case 3:
        return tr("Change The Blue Channel For White Balance");
    default:
        return QString();
    }
}

// Fills the entry in one of three ways: free text is copied, a known id gets a sentence, and
// anything else leaves the entry as it was passed in. AppenMsg passes a default entry, whose empty
// description keeps it out of the log. No lock is taken here, since the method reads only its
// arguments and the tables filled at construction.
void CameraLogManager::ConvertMsg(const QStringList& message, LogModel& entry) const
{
    // QStringList::value returns an empty string past the end, so a short message does not fail. A
    // missing or unreadable type converts to 0 and is handled as a capability.
    const int logType = message.value(0).toInt();
    const QDateTime now = ProfileEnvironment::Now();
    // Free text keeps the code and value of the entry passed in, 0 by default. IsLog merges only
    // entries of type 1, so repeated free texts are all stored.
    if (logType == 2) {
        entry.description = message.value(1);
        entry.dateTime = now;
        entry.logType = 2;
        return;
    }
    if (logType != 0 && logType != 1)
        return;

    const bool isProperty = logType == 1;
    // The intake slots write the id in base 16, so it must be read back in the same base: property
    // 42 arrives as "2a". Text that is not hexadecimal gives 0.
    const int id = message.value(1).toInt(nullptr, 16);
    const QString value = message.value(2);
    QString description;

    // This test comes before the name lookup and the value wording below, so a listed property
    // never reaches the " To " ending.
    if (isProperty && nameOnlyProperties.contains(id)) {
        // The message's fourth field, the channel, matters for this id alone. Channel 1 yields the
        // sentence for the red channel, and a missing channel reads as 0 and leaves the
        // description empty.
        if (id == kChannelGainProp)
            description = GetSpecialResult(id, message.value(3).toInt(), value);
        else
            description = tr("Set ") + FindCodeDesc(id, true);
    } else {
        const QString name = FindCodeDesc(id, isProperty);
        // Returning before any field is written leaves the caller's entry untouched, so an id
        // without a name, such as capability 19, produces no log entry.
        if (name.isEmpty())
            return;
        // This is the base sentence. The branches below append to it, except those for Auto
        // Levels, which replace it; a value that matches none of a branch's cases leaves it as it
        // stands.
        description = tr("Set ") + name;
        if (isProperty) {
            QString part = value;
            // The value counts hundredths of a percent: "250" becomes 2.50, and the sentence ends
            // in " To 2.50%".
            if (id == kAutoLevelPercentProp)
                part = QString::number(value.toInt() / 100.0, 'f', 2) + "%";
            description += tr(" To ") + part;
        } else if (id == kAutoLevelsCapa) {
            // Whole sentences are used here because values 1 and 2 name one side of the levels,
            // which the plain capability name cannot express. A value outside 0 to 3 keeps "Set
            // Auto Levels".
            if (value == "0")
                description = tr("Set Auto Levels Disable");
            else if (value == "1")
                description = tr("Set Auto Left Levels Enable");
            else if (value == "2")
                description = tr("Set Auto Right Levels Enable");
            else if (value == "3")
                description = tr("Set Auto Levels Enable");
        } else if (id == kFlatFieldCapa) {
            // The value selects a step of the calibration, so it is spelled out instead of
            // printed: "2" gives "Set Flat Field Calibration Calculate And Correction".
            if (value == "0")
                description += tr(" Not Correction");
            else if (value == "1")
                description += tr(" Grab Frame,");
            else if (value == "2")
                description += tr(" Calculate And Correction");
            else if (value == "3")
                description += tr(" Correction");
        } else if (EnableGroup().contains(id)) {
            // The comparison is on text, so everything except exactly "0" reads as enabled, an
            // empty value included. Capability 6 with "0" gives "Set Auto White Balance Disable".
            description += value == "0" ? tr(" Disable") : tr(" Enable");
        } else if (!NameOnlyCapabilities().contains(id)) {
            // The default wording for the remaining capabilities: 22 with value "1" gives "Set
            // Image Mode Select To 1".
            description += tr(" To ") + value;
        }
    }

    // Code, time and type are what IsLog compares to merge quick repeats of a property, so they
    // must be set even when the sentence shows no value.
    entry.code = id;
    entry.description = description;
    // A property value with a fraction, such as "12.5", is not an integer text and is stored as 0;
    // the sentence is built from the text and is not affected.
    entry.value = value.toInt();
    entry.dateTime = now;
    entry.logType = logType;
}
