// Saving the layers and graphics of a scene to an annotation file (INI) and
// loading them back.
#include <QFileInfo>
#include <QGraphicsScene>
#include <QSet>
#include <QSettings>

#include "GaugeDesk.h"
#include "GaugeDeskLog.h"
#include "GraphicsDrawManager.h"
#include "GraphicsPluginBase.h"
#include "SettingsFileCheck.h"

namespace {

// Bounds that a sound file never reaches; beyond them the file is damaged.
constexpr int kMaxLayers = 100000;
constexpr int kMaxGraphicsPerLayer = 1000000;
constexpr int kMaxPointsPerGraphic = 1000000;

struct StoredGraphic
{
    int number = 0; // k of "graphics<k>"
    int type = 0;
};

struct StoredLayer
{
    QString name;
    int index = 0; // the index the graphics' keys are stored under
    QList<StoredGraphic> graphics;
};

QString LayerKey(int layer, const QString& key)
{
    return QStringLiteral("layer%1/").arg(layer) + key;
}

// An int stored under key; false when the key is missing or holds no number.
bool ReadInt(const QSettings& settings, const QString& key, int& value)
{
    if (!settings.contains(key))
        return false;
    bool ok = false;
    value = settings.value(key).toInt(&ok);
    return ok;
}

// Checks the layout of the whole file before anything is built, so that a
// damaged file changes nothing: layer count, each layer's index and number
// of graphics, each graphic's type and stored points.
bool ReadLayout(const QSettings& settings, QList<StoredLayer>& layers, QString& error)
{
    if (settings.status() != QSettings::NoError) {
        error = GaugeDesk::tr("The annotation file cannot be read.");
        return false;
    }
    int count = 0;
    if (!ReadInt(settings, QStringLiteral("layer/count"), count) || count < 0 || count > kMaxLayers) {
        error = GaugeDesk::tr("The file is not a valid annotation file (layer count).");
        return false;
    }
    // Each layer keeps its graphics under an index of its own; layers that
    // share one would build the same graphics again and again.
    QSet<int> indices;
    for (int i = 1; i < count; ++i) {
        StoredLayer layer;
        int number = 0;
        layer.name = settings.value(LayerKey(i, QStringLiteral("name"))).toString();
        if (!ReadInt(settings, LayerKey(i, QStringLiteral("index")), layer.index) || layer.index < 0
            || indices.contains(layer.index)
            || !ReadInt(settings, LayerKey(i, QStringLiteral("number")), number) || number < 0
            || number > kMaxGraphicsPerLayer) {
            error = GaugeDesk::tr("The annotation file is damaged (layer %1).").arg(i);
            return false;
        }
        for (int k = 0; k < number; ++k) {
            const QString group = QStringLiteral("graphics%1/").arg(k);
            StoredGraphic graphic;
            graphic.number = k;
            int points = 0;
            bool sound = ReadInt(settings, LayerKey(layer.index, group + QStringLiteral("type")), graphic.type);
            const QString countKey = LayerKey(layer.index, group + QStringLiteral("controlPointNumber"));
            if (sound && settings.contains(countKey))
                sound = ReadInt(settings, countKey, points) && points >= 0 && points <= kMaxPointsPerGraphic;
            for (int p = 0; sound && p < points; ++p) {
                const QVariant point = settings.value(LayerKey(layer.index, group + QStringLiteral("controlPoint%1").arg(p)));
                sound = point.userType() == QMetaType::QPointF;
            }
            if (!sound) {
                error = GaugeDesk::tr("The annotation file is damaged (layer %1, graphic %2).").arg(i).arg(k);
                return false;
            }
            layer.graphics.append(graphic);
        }
        indices.insert(layer.index);
        layers.append(layer);
    }
    return true;
}

} // namespace

bool GaugeDesk::SaveAllGraphics(const QString& path)
{
    if (MeasureConfigManager::GetInstance()->IsCombineGraphics())
        return false;
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened) {
        GAUGE_WARNING("annotation file %s not written: the file there cannot be read", qPrintable(path));
        return false;
    }
    QSettings& settings = *opened;
    const int count = m_layers->Count();
    settings.setValue(QStringLiteral("layer/count"), count);
    for (int i = 1; i < count; ++i) {
        const LAYER_INFO* layer = m_layers->Layer(i);
        settings.setValue(LayerKey(i, QStringLiteral("name")), layer->name);
        settings.setValue(LayerKey(i, QStringLiteral("index")), layer->index);
        settings.setValue(LayerKey(i, QStringLiteral("number")), layer->graphics.size());
        int written = 0;
        for (CanvasShapes* item : layer->graphics) {
            if (!item->isVisible())
                continue;
            // Keys left by an earlier save of another graphic k go first.
            for (const char* group : {"graphics%1", "graphicsDrawProperty%1", "dataDrawProperty%1"})
                settings.remove(LayerKey(item->GetLayerIndex(), QString::fromLatin1(group).arg(written)));
            item->SaveGraphics(settings, written);
            ++written;
        }
        settings.setValue(LayerKey(i, QStringLiteral("number")), written);
    }
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        GAUGE_WARNING("annotation file %s not written", qPrintable(path));
        return false;
    }
    return true;
}

bool GaugeDesk::LoadAllGraphics(const QString& path, QStringList* messages)
{
    auto report = [&](const QString& message) {
        GAUGE_LOG("%s: %s", qPrintable(path), qPrintable(message));
        if (messages)
            messages->append(message);
    };
    const QFileInfo info(path);
    QList<StoredLayer> layout;
    QString error;
    if (!info.isFile() || !info.isReadable()) {
        report(tr("The annotation file cannot be read."));
        EmitListChanged();
        return false;
    }
    QString refused;
    if (!CommonKitSettingsFile::IsSafeToRead(path, &refused)) {
        report(tr("The annotation file is damaged: %1.").arg(refused));
        EmitListChanged();
        return false;
    }
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened) {
        report(tr("The annotation file cannot be read."));
        EmitListChanged();
        return false;
    }
    const QSettings& settings = *opened;
    if (!ReadLayout(settings, layout, error)) {
        report(error);
        EmitListChanged();
        return false;
    }

    const GRAPHICS_DRAW_PROPERTY graphicsLook = GraphicsDrawPropertyManager::GetInstance()->GetGraphicsDrawProperty();
    const GRAPHICS_DATA_DRAW_PROPERTY labelLook =
        GraphicsDataDrawPropertyManager::GetInstance()->GetGraphicsDataDrawProperty();
    for (const StoredLayer& stored : layout) {
        auto* layer = new LAYER_INFO;
        layer->name = stored.name;
        layer->index = stored.index;
        layer->visible = true;
        layer->current = false;
        for (const StoredGraphic& g : stored.graphics) {
            GraphicsPluginBase* plugin = FindGraphicsPlugin(g.type);
            CanvasShapes* item = plugin ? plugin->CreateGraphics(nullptr) : nullptr;
            if (!item) {
                report(tr("Graphic %1 of layer \"%2\" skipped: no measuring tool of type %3 is loaded.")
                           .arg(g.number)
                           .arg(stored.name)
                           .arg(g.type));
                continue;
            }
            // Wired like a drawn graphic: the drawing record makes hit testing
            // and dragging work; what the file does not hold (control-point
            // pen, brushes, link line) comes from the present style.
            item->SetCurrentGraphicsOperate(m_drawManager->GetOperate());
            item->SetDrawProperty(graphicsLook, labelLook);
            item->SetLayerIndex(stored.index);
            if (m_scene)
                m_scene->addItem(item);
            item->LoadGraphics(settings, g.number);
            layer->graphics.append(item);
        }
        m_layers->AppendLayer(layer);
    }
    EmitListChanged();
    UpdateGraphicsViews();
    return true;
}
