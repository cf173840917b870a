#pragma once
// A colour read back from a settings or annotation file. QSettings restores
// a "@Variant(...)" colour with the colour-model byte taken from the file as
// it is, so a damaged file can hand over a QColor whose model is none of
// QColor's; copying or asking such a colour is undefined. The model is looked
// at as a plain number first (QColor keeps it as its first member) and a
// colour of a foreign model reads as an invalid colour.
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
    static_assert(sizeof(std::underlying_type_t<QColor::Spec>) == sizeof(int), "QColor keeps its colour model as an int");
    int model = 0;
    std::memcpy(&model, value.constData(), sizeof model);
    if (model < QColor::Invalid || model > QColor::ExtendedRgb)
        return QColor();
    return *static_cast<const QColor*>(value.constData());
}

} // namespace CommonKitColor
