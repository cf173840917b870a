#pragma once
// A colour read back from a settings or annotation file. QSettings restores
// a "@Variant(...)" colour with the colour spec byte taken from the file as
// it is, so a damaged file can hand over a QColor whose spec is none of
// QColor's; copying or asking such a colour is undefined. The spec is looked
// at as a plain number first (QColor keeps it as its first member) and a
// colour with a foreign spec reads as an invalid colour.
#include <QColor>
#include <QVariant>

#include <cstring>
#include <type_traits>

namespace CommonKitColor {

inline QColor StoredColor(const QVariant& value)
{
    // Names and "#rrggbb" texts convert. Other stored types (a brush, say)
    // would hand over a colour of their own, unchecked, so they read as an
    // invalid colour like anything else that is no colour.
    if (value.userType() == QMetaType::QString || value.userType() == QMetaType::QByteArray)
        return value.value<QColor>();
    if (value.userType() != QMetaType::QColor)
        return QColor();
    static_assert(sizeof(std::underlying_type_t<QColor::Spec>) == sizeof(int), "QColor keeps its spec as an int");
    int spec = 0;
    std::memcpy(&spec, value.constData(), sizeof spec);
    if (spec < QColor::Invalid || spec > QColor::ExtendedRgb)
        return QColor();
    return *static_cast<const QColor*>(value.constData());
}

} // namespace CommonKitColor
