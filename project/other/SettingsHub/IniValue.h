#pragma once
// Small helpers for reading typed values out of QSettings with a default.
// Internal to the settings library.
#include "SettingsHubLog.h"
#include "StoredColor.h"

#include <QColor>
#include <QFont>
#include <QSettings>
#include <QVariant>

#include <initializer_list>

namespace IniValue {

// A stored colour, or an invalid colour when the entry is not a colour.
// A missing key gives the default.
inline QColor ReadColor(QSettings& s, const QString& key, const QColor& def)
{
    if (!s.contains(key))
        return def;
    // Colour names and "#rrggbb" texts convert; anything else, and a stored
    // colour of a model QColor does not have, yields an invalid colour.
    return CommonKitColor::StoredColor(s.value(key));
}

// A stored font, or the default QFont when the entry is not a font.
// A missing key gives the given default.
inline QFont ReadFont(QSettings& s, const QString& key, const QFont& def)
{
    if (!s.contains(key))
        return def;
    const QVariant v = s.value(key);
    if (v.userType() == QMetaType::QFont)
        return v.value<QFont>();
    QFont f;
    if (v.userType() == QMetaType::QString && f.fromString(v.toString()))
        return f;
    return QFont();
}

// Whether the file holds any of the keys: a file without any of a
// manager's keys is no file of its settings, and the manager takes nothing
// from it.
inline bool ContainsAny(QSettings& s, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        if (s.contains(QLatin1String(key)))
            return true;
    return false;
}

// Most entries a stored list count may announce.
constexpr int kMaxListCount = 10000;

// A list count: the number of numbered groups that follow it, used as a
// loop bound. A damaged file may hold any number there, so a count below 0
// or above `max` is a bad value and gives 0 (nothing loaded), like a
// missing key.
inline int ReadCount(QSettings& s, const QString& key, int max = kMaxListCount)
{
    if (!s.contains(key))
        return 0;
    bool ok = false;
    const qlonglong n = s.value(key).toLongLong(&ok);
    if (!ok || n < 0 || n > max) {
        qCWarning(lcSettings, "%s: list count %s in %s ignored", qUtf8Printable(key),
                  qUtf8Printable(s.value(key).toString()), qUtf8Printable(s.fileName()));
        return 0;
    }
    return int(n);
}

} // namespace IniValue
