// Writing a graphic into an annotation file and reading it back.
#include "CanvasShapes.h"

#include <QSettings>
#include <algorithm>

#include "CanvasShapesLog.h"
#include "DataGraphics.h"
#include "PersistedStyles.h"
#include "StoredColor.h"

namespace {
// Key of the text of a text graphic (also written for any tool that has a text),
// so that a reloaded text graphic keeps what it shows.
const QString kTextKey = QStringLiteral("text");
// The most control points one stored graphic may have.
constexpr int kMaxLoadedPoints = 1000000;
} // namespace

// Built from the layer index at the moment of the call, so saving and loading find the same keys
// only with the same index: layer 2 puts the type of graphic 0 at "layer2/graphics0/type".
QString CanvasShapes::GetLayerPrefix() const
{
    return QStringLiteral("layer%1/").arg(m_layerIndex);
}

void CanvasShapes::SaveGraphics(QSettings& settings, int index)
{
    const QString group = GetLayerPrefix() + QStringLiteral("graphics%1/").arg(index);
    settings.setValue(group + QStringLiteral("type"), m_graphicsType);
    settings.setValue(group + QStringLiteral("name"), m_name);
    // Loading relies on this count to know how many numbered point keys to read, starting from 0.
    settings.setValue(group + QStringLiteral("controlPointNumber"), m_ctrlPoints.size());
    for (int i = 0; i < m_ctrlPoints.size(); ++i)
        settings.setValue(group + QStringLiteral("controlPoint%1").arg(i), m_ctrlPoints.at(i));
    const QString text = GetText();
    // A text graphic writes the key even when its text is empty, so that loading still calls
    // SetText; for other tools an absent key leaves the text alone.
    if (m_graphicsType == TEXT || !text.isEmpty())
        settings.setValue(group + kTextKey, text);
    SaveDrawProperty(settings, index);
    m_label->SaveGraphics(settings, index, GetLayerPrefix());
}

void CanvasShapes::SaveDrawProperty(QSettings& settings, int index)
{
    const QString group = GetLayerPrefix() + QStringLiteral("graphicsDrawProperty%1/").arg(index);
    settings.setValue(group + QStringLiteral("width"), m_graphicsPen.width());
    // Stored as a number, so the values of Qt::PenStyle are part of the file format.
    settings.setValue(group + QStringLiteral("style"), static_cast<int>(m_graphicsPen.style()));
    settings.setValue(group + QStringLiteral("color"), m_graphicsPen.color());
}

void CanvasShapes::LoadGraphics(const QSettings& settings, int index)
{
    // The factor is not stored with the graphic and has to be worked out anew for the present
    // calibration and view.
    UpdateScaleFactor();
    CANVAS_LOG("%d layIndex", m_layerIndex);
    const QString group = GetLayerPrefix() + QStringLiteral("graphics%1/").arg(index);
    // A missing key yields an invalid QVariant, which reads as type 0 and, below, as an empty
    // name.
    m_graphicsType = settings.value(group + QStringLiteral("type"), QVariant()).toInt();
    m_name = settings.value(group + QStringLiteral("name"), QVariant()).toString();
    // A damaged count must not make the load endless.
    const int count = std::min(settings.value(group + QStringLiteral("controlPointNumber"), QVariant()).toInt(),
                               kMaxLoadedPoints);
    // The scene has to hear of the change before the points alter the graphic's extent, or its
    // index would keep the old bounds.
    prepareGeometryChange();
    // A zero or negative count adds nothing. Points go behind those already present, so loading
    // twice into one graphic would double them, and a missing point key reads as (0, 0).
    for (int i = 0; i < count; ++i)
        m_ctrlPoints.append(settings.value(group + QStringLiteral("controlPoint%1").arg(i), QVariant()).toPointF());
    if (settings.contains(group + kTextKey))
        SetText(settings.value(group + kTextKey).toString());
    m_ctrlPointsShown = false;
    LoadDrawProperty(settings, index);
    m_label->LoadGraphics(settings, index, GetLayerPrefix());
    update();
}

// A missing key reaches the conversion helpers as an invalid QVariant, so the fallback width,
// style and colour are theirs to choose. The control point pen is left as it is.
void CanvasShapes::LoadDrawProperty(const QSettings& settings, int index)
{
    const QString group = GetLayerPrefix() + QStringLiteral("graphicsDrawProperty%1/").arg(index);
    m_graphicsPen.setWidth(persisted_styles::Width(settings.value(group + QStringLiteral("width"), QVariant())));
    m_graphicsPen.setStyle(persisted_styles::PenStyle(settings.value(group + QStringLiteral("style"), QVariant())));
    m_graphicsPen.setColor(CommonKitColor::StoredColor(settings.value(group + QStringLiteral("color"), QVariant())));
}
