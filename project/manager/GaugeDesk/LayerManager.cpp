/*
 * Keeps an ordered list of layers in which a layer's index equals its position, and its graphics
 * carry the same number. Appending and deleting both restore that rule. The current flag in a
 * layer and m_current are changed together.
 */
#include "LayerManager.h"

#include "CanvasShapes.h"

LayerManager::~LayerManager()
{
    for (int i = m_layers.size() - 1; i >= 0; --i) {
        LAYER_INFO* layer = m_layers.at(i);
        for (int k = layer->graphics.size() - 1; k >= 0; --k)
            delete layer->graphics.at(k);
        delete layer;
    }
}

LAYER_INFO* LayerManager::CreateLayer(const QString& name)
{
    auto* layer = new LAYER_INFO;
    layer->name = name;
    layer->visible = true;
    layer->current = true;
    layer->index = m_layers.size();
    if (m_current)
        m_current->current = false;
    m_layers.append(layer);
    m_current = layer;
    return layer;
}

// Ownership passes to this list. A layer that arrives flagged as current takes the flag from the
// previous one.
void LayerManager::AppendLayer(LAYER_INFO* layer)
{
    layer->index = m_layers.size();
    for (CanvasShapes* item : layer->graphics)
        item->SetLayerIndex(layer->index);
    m_layers.append(layer);
    if (layer->current) {
        if (m_current)
            m_current->current = false;
        m_current = layer;
    }
}

LAYER_INFO* LayerManager::Layer(int index) const
{
    return index >= 0 && index < m_layers.size() ? m_layers.at(index) : nullptr;
}

LAYER_INFO* LayerManager::SetCurrent(int index)
{
    LAYER_INFO* layer = Layer(index);
    if (!layer)
        return m_current;
    // The old flag is cleared before the new one is set, so choosing the current layer again
    // leaves it flagged.
    if (m_current)
        m_current->current = false;
    layer->current = true;
    m_current = layer;
    return layer;
}

void LayerManager::DeleteLayer(int index)
{
    LAYER_INFO* layer = Layer(index);
    if (!layer)
        return;
    for (int k = layer->graphics.size() - 1; k >= 0; --k)
        delete layer->graphics.at(k);
    layer->graphics.clear();
    m_layers.removeAt(index);
    // No neighbour is promoted: Current() stays null until a layer is chosen or created.
    if (m_current == layer)
        m_current = nullptr;
    delete layer;
    // Deleting layer 1 of 0 to 3 turns the former 2 and 3 into 1 and 2.
    for (int i = index; i < m_layers.size(); ++i) {
        m_layers.at(i)->index = i;
        for (CanvasShapes* item : m_layers.at(i)->graphics)
            item->SetLayerIndex(i);
    }
}

// Only addresses are compared; the item itself is not dereferenced.
LAYER_INFO* LayerManager::LayerOf(const CanvasShapes* item) const
{
    for (LAYER_INFO* layer : m_layers) {
        for (const CanvasShapes* g : layer->graphics) {
            if (g == item)
                return layer;
        }
    }
    return nullptr;
}

QList<CanvasShapes*> LayerManager::AllGraphics() const
{
    QList<CanvasShapes*> all;
    for (const LAYER_INFO* layer : m_layers)
        all += layer->graphics;
    return all;
}
