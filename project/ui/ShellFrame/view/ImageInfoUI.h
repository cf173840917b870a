#pragma once
// The translucent read-out laid over the bottom left corner of an image view:
// file name, rotation, zoom, pointer position, 32-bit depth scale, the grey
// value or RGB of the pixel under the pointer, and the image size. Its zoom
// field also takes a typed percentage. The panel lets the mouse through to
// the view except while the pointer is over the zoom field. GUI thread only.
#include "shellframe_export.h"

#include <QFrame>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <memory>

namespace Ui {
class ImageInfoUI;
}

class SHELLFRAME_EXPORT ImageInfoUI : public QFrame
{
    Q_OBJECT
public:
    // `showName`: the name row is shown (still images) or hidden (live view).
    ImageInfoUI(QWidget* parent, bool showName);
    ~ImageInfoUI() override;

    // The zoom field's text as a ratio: cut before the first "%", read as a
    // number (0 when it is none), divided by 100, at most 32.
    static double ZoomRatioOfText(const QString& text);
    // The file name as the name row shows it: a base name longer than 20
    // characters becomes the first 16 characters, "...", the last 4 of the
    // base name, "." and the suffix.
    static QString ShortFileName(const QString& text);
    // Whether `point` (in the coordinates of the panel's parent) lies over
    // the zoom field.
    bool IsOverZoomField(QPoint point) const;
    // Shows `pos` as the pointer position, "(x, y)" in whole pixels.
    void UpdatePosition(QPointF pos);
    // No pointer over the image: the position and the pixel value are empty.
    void ClearPointer();
    // Shows a pixel text: "(r, g, b)" in the RGB row, anything else in the
    // value row; the other row is hidden.
    void UpdatePixelValue(const QString& text);

signals:
    void signalSetZoomRatio(double value);

public slots:
    void slotResetImageInfo();
    void slotUpdateDepthScale(double scale);
    void slotUpdateFileName(QString text);
    void slotUpdateScaleFactor(double value);
    void slotUpdateRotateDegree(int value);
    void slotUpdateImageSize(QString text);
    void on_lineEditZoom_returnPressed();
    void on_lineEditZoom_editingFinished();
    void on_lineEditZoom_cursorPositionChanged(int, int);
    void slotUpdatePixelInfo(QPointF pos, QString rgbInfo);
    void slotEnableScaleFactor(QPoint point);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ApplyZoomText();
    void SetZoomIdle();

    std::unique_ptr<Ui::ImageInfoUI> ui;
};
