// Writing the look and place of a value label into an annotation file.
#include "DataGraphics.h"

#include <QSettings>

#include "PersistedStyles.h"
#include "StoredColor.h"

// Each label has its own group: prefix "a/" and index 3 give keys such as
// "a/dataDrawProperty3/PenWidth". LoadGraphics builds the same names, so a key must be renamed in
// both.
void DataGraphics::SaveGraphics(QSettings& settings, int index, const QString& prefix) const
{
    const QString group = prefix + QStringLiteral("dataDrawProperty%1/").arg(index);
    // Only the corner is stored; loading moves the rectangle and keeps the size it has.
    settings.setValue(group + QStringLiteral("topLeft"), m_displayRect.topLeft());
    settings.setValue(group + QStringLiteral("PenWidth"), m_pen.width());
    settings.setValue(group + QStringLiteral("PenStyle"), static_cast<int>(m_pen.style()));
    settings.setValue(group + QStringLiteral("PenColor"), m_pen.color());
    settings.setValue(group + QStringLiteral("BrushStyle"), static_cast<int>(m_brush.style()));
    settings.setValue(group + QStringLiteral("BrushColor"), m_brush.color());
    settings.setValue(group + QStringLiteral("Font"), m_font);
    settings.setValue(group + QStringLiteral("NoBackground"), m_noBackground);
}

void DataGraphics::LoadGraphics(const QSettings& settings, int index, const QString& prefix)
{
    const QString group = prefix + QStringLiteral("dataDrawProperty%1/").arg(index);
    // A missing key yields an invalid variant, which reads as width 0, corner (0, 0), no pen, no
    // brush and false.
    auto value = [&](const char* key) { return settings.value(group + QLatin1String(key), QVariant()); };
    // Has to precede the move of m_displayRect, or the scene would keep looking for the item at
    // its old bounds.
    prepareGeometryChange();
    m_pen.setWidth(persisted_styles::Width(value("PenWidth")));
    m_displayRect.moveTopLeft(value("topLeft").toPointF());
    m_pen.setStyle(persisted_styles::PenStyle(value("PenStyle")));
    m_pen.setColor(CommonKitColor::StoredColor(value("PenColor")));
    m_brush.setStyle(persisted_styles::BrushStyle(value("BrushStyle")));
    m_brush.setColor(CommonKitColor::StoredColor(value("BrushColor")));
    m_font = value("Font").value<QFont>();
    m_noBackground = value("NoBackground").toBool();
    update();
}
