#pragma once
// A tiny painting framework for the widgets around the spectral image: an
// item paints its borders, then its content, into a size of its own (the
// item size, which its owner sets and which may differ from the widget's).
#include "shellframe_export.h"

#include <QColor>
#include <QSize>
#include <QWidget>

class QPainter;

class SHELLFRAME_EXPORT ComponentItem : public QWidget
{
    Q_OBJECT
public:
    explicit ComponentItem(QWidget* parent = nullptr);

    // Stores the size and lets the item re-lay its content out for it.
    void SetItemSize(int width, int height);
    QSize GetItemSize() const { return itemSize; }

protected:
    virtual void SizeChanged(QSize size);
    virtual void DrawContent(QPainter* painter);
    virtual void DrawBorders(QPainter* painter);
    void paintEvent(QPaintEvent* event) override;

    QSize itemSize{400, 400};
};

// An item with a one-line frame drawn around its item size.
class SHELLFRAME_EXPORT ComponentWithBordersItem : public ComponentItem
{
    Q_OBJECT
public:
    explicit ComponentWithBordersItem(QWidget* parent = nullptr);

    int GetBorderWidth() const { return borderWidth; }
    QColor GetBorderColor() const { return borderColor; }

protected:
    void DrawBorders(QPainter* painter) override;

    int borderWidth = 1;
    QColor borderColor = Qt::white;
};
