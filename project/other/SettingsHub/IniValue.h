#pragma once
// Small helpers for reading typed values out of QSettings with a default.
// Internal to the settings library.
#include <QColor>
#include <QFont>
#include <QSettings>
#include <QVariant>

namespace IniValue {

// A stored colour, or an invalid colour when the entry is not a colour.
// A missing key gives the default.
inline QColor ReadColor(QSettings& s, const QString& key, const QColor& def)
{
    if (!s.contains(key))
        return def;
    // QVariant converts colour names and "#rrggbb" texts; anything else
    // yields an invalid colour.
    return s.value(key).value<QColor>();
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

} // namespace IniValue
