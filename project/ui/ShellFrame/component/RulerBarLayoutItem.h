#pragma once
// Tick rulers beside the spectral image. The ruler stands for an axis of
// `actual size` (for example the image width in pixels) of which the part
// in `actual rect` is visible across the item; ticks fall on "nice" steps of
// the axis and major ticks carry labels: axis positions, or, with a value
// range, the axis mapped linearly onto that range.
#include "ComponentItem.h"

#include <QLineF>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QVector>

class QFontMetrics;

class SHELLFRAME_EXPORT RulerBarLayoutItem : public ComponentItem
{
    Q_OBJECT
public:
    // One label as it is drawn: the text's baseline start and the text.
    struct Label
    {
        QPoint position;
        QString text;
    };

    RulerBarLayoutItem(const QString& title, QWidget* parent = nullptr);

    // The smallest number of the form c x n (c a power of ten with as many
    // digits as ceil(x) has, n whole) not below ceil(x); 0 for x <= 0.
    static int NiceCeil(double x);

    // Item size = r's size, widget geometry = r, ticks rebuilt, repaint.
    void ApplyGeometry(QRect r);

    // The labels that DrawTickLabels draws with these font metrics.
    virtual QVector<Label> LabelPlacements(const QFontMetrics& metrics) const = 0;

    int GetMajorStep() const { return majorStep; }
    int GetMinorStep() const { return minorStep; }
    int GetMinorsPerMajor() const { return minorsPerMajor; }
    double GetPixelsPerUnit() const { return pixelsPerUnit; }
    double GetMinorStepPixels() const { return minorStepPixels; }
    double GetValueMinimum() const { return valueMinimum; }
    double GetValueMaximum() const { return valueMaximum; }
    QString GetTitle() const { return title; }
    const QVector<QLineF>& GetTickLines() const { return tickLines; }
    const QVector<QLineF>& GetLabelTickLines() const { return labelTickLines; }
    const QVector<QString>& GetLabelTexts() const { return labelTexts; }

public slots:
    void changedActualSize(QSize size);
    void changedActualRect(QRectF rect, bool change);
    void changedActualRect(QRectF rect);
    void changedTitleName(QString name);
    // A negative bound removes the value range; a minimum within 5 of the
    // maximum is stored as maximum - 5.
    void changedShowValueRange(double min, double max);

protected:
    void DrawContent(QPainter* painter) override;
    virtual void UpdateAxisLength() = 0;
    virtual void UpdateAxisOffset() = 0;
    virtual void BuildTicks() = 0;
    virtual void ComputeTickSpacing();
    virtual void DrawTitle(QPainter* painter) = 0;
    virtual void DrawTickLabels(QPainter* painter);
    // The item length along the ruler.
    virtual int ItemLength() const = 0;

    // Rebuilds the tick lists: ticks every minor step from the first one at
    // or after `offsetPixels` (the visible offset in pixels) while their
    // position stays below `end`; labelled major ticks get the axis value.
    void BuildTickList(double offsetPixels, double end);
    // The tick line at position t with the given length.
    virtual QLineF TickLine(double t, int length) const = 0;
    // Whether the j-th tick (a major one, at position t) carries a label.
    virtual bool IsLabelled(int j, double t) const = 0;
    int LabelPixelSize() const;

    int penWidth = 1;
    QColor color = Qt::white;
    QString title;
    int majorDivisions = 5;
    int minorDivisions = 5;
    int minorsPerMajor = 0;
    int majorStep = 0;
    int minorStep = 0;
    int majorTickLength = 6;
    int minorTickLength = 3;
    double pixelsPerUnit = 0.0;
    double minorStepPixels = 0.0;
    QSize actualSize{400, 400};
    QRect actualRect{0, 0, 400, 400};
    QVector<QLineF> labelTickLines;
    QVector<QLineF> tickLines;
    QVector<QString> labelTexts;
    double valueMinimum = -1;
    double valueMaximum = -1;
    int axisLength = 400;
    int visibleOffset = 0;
    int visibleLength = 400;
};

class SHELLFRAME_EXPORT RulerBarHorizontal : public RulerBarLayoutItem
{
    Q_OBJECT
public:
    explicit RulerBarHorizontal(const QString& title, QWidget* parent = nullptr);
    QVector<Label> LabelPlacements(const QFontMetrics& metrics) const override;

protected:
    void UpdateAxisLength() override;
    void UpdateAxisOffset() override;
    void BuildTicks() override;
    QLineF TickLine(double t, int length) const override;
    bool IsLabelled(int j, double t) const override;
    void DrawTitle(QPainter* painter) override;
    int ItemLength() const override { return itemSize.width(); }
};

class SHELLFRAME_EXPORT RulerBarVertical : public RulerBarLayoutItem
{
    Q_OBJECT
public:
    explicit RulerBarVertical(const QString& title, QWidget* parent = nullptr);
    QVector<Label> LabelPlacements(const QFontMetrics& metrics) const override;

protected:
    void UpdateAxisLength() override;
    void UpdateAxisOffset() override;
    void BuildTicks() override;
    QLineF TickLine(double t, int length) const override;
    bool IsLabelled(int j, double t) const override;
    void DrawTitle(QPainter* painter) override;
    int ItemLength() const override { return itemSize.height(); }
};
