#pragma once
// The layers of one scene's measurement graphics. Layer 0 is the background
// layer. A layer owns its graphics; every graphic carries its layer's index.
#include <QList>
#include <QString>

#include "gaugedesk_export.h"

class CanvasShapes;

struct LAYER_INFO
{
    QList<CanvasShapes*> graphics; // owned, in creation order
    bool visible = true;
    bool current = false;
    int index = 0;
    QString name;
};

// What panes receive about a layer: a copy of its last four fields.
struct LAYER_PROPERTY
{
    bool visible = true;
    bool current = false;
    int index = 0;
    QString name;
};

class GAUGEDESK_EXPORT LayerManager
{
public:
    LayerManager() = default;
    ~LayerManager(); // destroys every layer and its graphics
    LayerManager(const LayerManager&) = delete;
    LayerManager& operator=(const LayerManager&) = delete;

    // Appends a visible layer, makes it current (the previous loses the flag).
    LAYER_INFO* CreateLayer(const QString& name);
    // Takes a layer (with its graphics) at the end of the list; it keeps its
    // visible and current flags, its index and its graphics' layer index
    // become its position.
    void AppendLayer(LAYER_INFO* layer);
    int Count() const { return m_layers.size(); }
    // Null for an index outside the list.
    LAYER_INFO* Layer(int index) const;
    LAYER_INFO* Current() const { return m_current; }
    // Moves the current flag; an index outside the list changes nothing.
    LAYER_INFO* SetCurrent(int index);
    // Destroys the layer's graphics (last first) and the layer, renumbers the
    // layers behind it together with their graphics.
    void DeleteLayer(int index);
    // The layer holding the graphic, or null.
    LAYER_INFO* LayerOf(const CanvasShapes* item) const;
    // Every graphic of every layer, in layer and creation order.
    QList<CanvasShapes*> AllGraphics() const;

private:
    QList<LAYER_INFO*> m_layers; // owned
    LAYER_INFO* m_current = nullptr;
};
