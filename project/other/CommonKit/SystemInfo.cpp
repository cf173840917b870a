/*
 * Turns the text of Linux system files, passed in as bytes, into memory figures, names and a
 * machine description. One lookup serves the "Key: value" files, another the KEY=value lines of
 * os-release, and the public parsers choose the keys and the fallbacks. Absent data is reported
 * through the result: -1 for a number, an empty text, or a status left invalid. No call changes
 * shared state, so the functions may be used in any order.
 */
#include "SystemInfo.h"

#include <QList>
#include <QRegularExpression>

#include <cmath>

namespace commonkit {

namespace {

// The value of "Key:   value" in a text of such lines, trimmed; null when absent.
QByteArray ColonField(const QByteArray& text, const QByteArray& key)
{
    for (const QByteArray& line : text.split('\n')) {
        const int colon = line.indexOf(':');
        // The whole trimmed key must match and the first such line wins. Only the first colon
        // splits the line, so the value may hold more of them.
        if (colon > 0 && line.left(colon).trimmed() == key)
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
}

// Reads the first word only: "16384 kB" gives 16384 and the unit is not looked at. A missing field
// splits into one empty part, which fails to convert and gives -1.
qint64 KilobyteValue(const QByteArray& field)
{
    const QList<QByteArray> parts = field.simplified().split(' ');
    bool ok = false;
    const qint64 value = parts.isEmpty() ? 0 : parts.first().toLongLong(&ok);
    return ok ? value : -1;
}

} // namespace

MemoryStatus ParseMemInfo(const QByteArray& meminfo)
{
    MemoryStatus status;
    const qint64 total = KilobyteValue(ColonField(meminfo, "MemTotal"));
    qint64 available = KilobyteValue(ColonField(meminfo, "MemAvailable"));
    if (available < 0) // kernels before 3.14
        available = KilobyteValue(ColonField(meminfo, "MemFree"));
    // A total of 0 is refused too, so a valid status can be divided by its total.
    if (total <= 0 || available < 0)
        return status;
    status.totalBytes = total * 1024;
    status.availableBytes = available * 1024;
    status.valid = true;
    return status;
}

qint64 ParseStatusKilobytes(const QByteArray& status, const char* key)
{
    const QByteArray field = ColonField(status, key);
    return field.isNull() ? -1 : KilobyteValue(field);
}

QString MemorySizeText(qint64 totalBytes)
{
    if (totalBytes <= 0)
        return QString();
    // The system reports a little less than is installed; round up to the
    // next multiple of 4 GB (an exact 16 GB stays 16).
    const double megabytes = totalBytes / 1024.0 / 1024.0;
    // 15900 MB / 4096 is 3.88, rounded up to 4 and times 4 gives 16; 17000 MB gives 20.
    const qint64 gigabytes = static_cast<qint64>(std::ceil(megabytes / 4096.0)) * 4;
    return QString::number(gigabytes) + "GB";
}

bool IsMemoryEnough(qint64 totalBytes, qint64 availableBytes, float fraction)
{
    if (totalBytes <= 0)
        return false;
    const float share = static_cast<float>(availableBytes) / static_cast<float>(totalBytes);
    // The limit itself is enough: 4 GB free of 16 GB passes a fraction of 0.25.
    return share >= fraction;
}

namespace {

QString OsReleaseValue(const QByteArray& text, const QByteArray& key)
{
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        // The '=' belongs to the match, otherwise VERSION would also find a VERSION_ID line.
        if (!line.startsWith(key + '='))
            continue;
        QByteArray value = line.mid(key.size() + 1);
        // Only a matching pair of quotes is taken off; the length check keeps a lone quote from
        // counting as both ends.
        if (value.size() >= 2 && (value.startsWith('"') || value.startsWith('\'')) &&
            value.endsWith(value.at(0)))
            value = value.mid(1, value.size() - 2);
        value.replace("\\\"", "\"").replace("\\\\", "\\");
        return QString::fromUtf8(value);
    }
    return QString();
}

} // namespace

QString ParseOsReleaseName(const QByteArray& osRelease)
{
    const QString pretty = OsReleaseValue(osRelease, "PRETTY_NAME");
    if (!pretty.isEmpty())
        return pretty;
    // Trimming removes the joining blank when either part is missing, and leaves an empty text
    // when both are.
    return (OsReleaseValue(osRelease, "NAME") + ' ' + OsReleaseValue(osRelease, "VERSION")).trimmed();
}

QString ParseCpuModelName(const QByteArray& cpuinfo)
{
    return QString::fromUtf8(ColonField(cpuinfo, "model name"));
}

QString VersionFromLibraryName(const QString& fileName)
{
    static const QRegularExpression version(QStringLiteral("\\.so\\.(\\d+(?:\\.\\d+)*)$"));
    const QRegularExpressionMatch match = version.match(fileName);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString ChassisText(int chassisType)
{
    switch (chassisType) {
    case 2:
        return QStringLiteral("(Unknown)");
    case 3:
        return QStringLiteral("(Desktop)");
    case 4:
        return QStringLiteral("(Low Profile Desktop)");
    case 6:
        return QStringLiteral("(Mini Tower)");
    case 7:
        return QStringLiteral("(Tower)");
    case 8:
        return QStringLiteral("(Portable)");
    case 9:
        return QStringLiteral("(Laptop)");
    case 10:
        return QStringLiteral("(Notebook)");
    case 14:
        return QStringLiteral("(Sub Notebook)");
    default:
        return QStringLiteral("(Other)");
    }
}

QString DescribeMachine(const MachineIdentity& identity)
{
    QStringList taken;
    bool placeholderMet = false;
    for (const QString& text : {identity.systemVendor, identity.productName, identity.productVersion}) {
        // Texts before the placeholder stay, those after it are skipped. A real vendor with a
        // placeholder product thus gives that vendor followed by the baseboard texts.
        if (text.isEmpty() || placeholderMet)
            continue;
        if (text == QLatin1String("System manufacturer"))
            placeholderMet = true;
        else
            taken << text;
    }
    if (placeholderMet) {
        for (const QString& text : {identity.boardVendor, identity.boardName, identity.boardVersion})
            if (!text.isEmpty())
                taken << text;
    }
    if (identity.chassisType >= 0)
        taken << ChassisText(identity.chassisType);

    // The description is bounded as the firmware report is: 200 characters of
    // room, one more than each text used up.
    QString description;
    int room = 200;
    for (const QString& text : taken) {
        // With 200 left, a text of up to 197 characters fits. One that does not fit is still
        // charged below, which leaves a room of 1 at most, so every later text is dropped as well
        // and the description never skips a text in the middle.
        if (text.size() + 2 < room)
            description += text + ' ';
        room -= text.size() + 1;
    }
    return description;
}

} // namespace commonkit
