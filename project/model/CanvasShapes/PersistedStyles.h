#pragma once
// Pen and brush styles and widths read from an annotation file: a value
// that is not one of Qt's styles (a damaged or hand-edited file) reads as the
// default of a missing key, and a width is never negative.
#include <QVariant>
#include <Qt>
#include <algorithm>

namespace persisted_styles {

inline Qt::PenStyle PenStyle(const QVariant& value)
{
    const int style = value.toInt();
    return style >= Qt::NoPen && style <= Qt::CustomDashLine ? static_cast<Qt::PenStyle>(style) : Qt::NoPen;
}

inline Qt::BrushStyle BrushStyle(const QVariant& value)
{
    const int style = value.toInt();
    // Gradient and texture styles need data that the file does not hold.
    return style >= Qt::NoBrush && style <= Qt::DiagCrossPattern ? static_cast<Qt::BrushStyle>(style)
                                                                  : Qt::NoBrush;
}

inline int Width(const QVariant& value)
{
    return std::max(0, value.toInt());
}

} // namespace persisted_styles
