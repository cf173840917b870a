#pragma once
// The spectral image view (display mode Physics): the camera frame or the
// opened still image at a fitted or zoomed scale, framed by
//   - above: the colour bar of the display palette and its "Gray" ruler
//     carrying the display level range;
//   - left: the intensity curve of the image column through the selected
//     point and the vertical ruler;
//   - below: the horizontal ruler and the intensity curve of the image row
//     through the selected point.
// Which of them show follows the use area's preview-window flags; all are
// hidden outside the physics area. The rulers are labelled in converted
// units (the settings hub's formula) over the visible part of the image.
//
// Live side: a selected point becomes the intensity manager's anchor, and
// the row and column curves arrive as hand-over records from the
// acquisition thread (queued). Still side (image mode): the curves are asked
// of the current image manager, which answers with plain arrays.
// GUI thread only.
#include "shellframe_export.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QVector>
#include <QWidget>

class CrossItem;
class DrawAreaItem;
class GradientColorLayoutItem;
class IntensityCurveHorizontal;
class IntensityCurveVertical;
class QHBoxLayout;
class QVBoxLayout;
class RulerBarHorizontal;
class RulerBarVertical;
class SpectrumDrawFrameBase;
class SpectrumDrawViewBase;

class SHELLFRAME_EXPORT SpectrumView : public QWidget
{
    Q_OBJECT
public:
    explicit SpectrumView(QWidget* parent = nullptr);
    ~SpectrumView() override;

    // The still-image side (set by the still-image stack).
    void SetImageMode(bool on) { imageMode = on; }
    bool IsImageMode() const { return imageMode; }

    // Connects the live (preview) or still-image value ranges of the display
    // mode settings (SpectrumUIManager::GetDisplayModeManager()) to the
    // horizontal and vertical rulers.
    void ConnectPreviewRanges(QObject* displayModeManager);
    void ConnectImageRanges(QObject* displayModeManager);

    SpectrumDrawFrameBase* GetImageFrame() const { return imageFrame; }
    SpectrumDrawViewBase* GetDrawView() const;
    IntensityCurveHorizontal* GetHorizontalCurve() const { return horizontalCurve; }
    IntensityCurveVertical* GetVerticalCurve() const { return verticalCurve; }
    RulerBarHorizontal* GetHorizontalRuler() const { return horizontalRuler; }
    RulerBarVertical* GetVerticalRuler() const { return verticalRuler; }
    RulerBarHorizontal* GetColorRuler() const { return colorRuler; }
    GradientColorLayoutItem* GetColorBar() const { return colorBar; }
    CrossItem* GetCross() const { return cross; }
    DrawAreaItem* GetDrawArea() const { return drawArea; }
    // The left margin of the ruler and curve rows (where the image starts).
    int GetBottomRowsMargin() const;

public slots:
    void SlotUpdateCurve(void* record);
    void SlotUpdateHorizontalCurve(int* data, int size, int offset, int count);
    void SlotUpdateVerticalCurve(int* data, int size, int offset, int count);
    void SlotUpdateLevel(int leftLevel, int rightLevel);
    void SlotPressPosChange(QPointF point, QRectF newRectf);
    void SlotPressPosChangeStatic(QPointF point, QRectF newRectf, bool getSpectrumFlag);
    void SlotDrawArea(QPointF point, bool addFlag, bool start);
    void SlotImageViewChange(QSize size);
    void SlotDisplayModeUpdate();
    void SlotSpectrumUIChange();
    void SlotSpectralPropertyChanged();
    void SlotPseudoColorsChanged(QVector<QColor> colors);
    void slotResetImageInfo();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QHBoxLayout* CreateImageRow(QSize frame);
    QHBoxLayout* CreateRulerRow(QSize frame, int reservedWidth);
    QHBoxLayout* CreateCurveRow(int reservedWidth);
    // Rulers, curves, colour ruler and colour bar by the visibility flags.
    void ShowPartsByFlags();
    void HideAll();
    void SetBottomRowsMargin(int reservedWidth);
    // The rulers stand for the axes of the image now shown.
    void FollowImageSize();

    SpectrumDrawFrameBase* imageFrame = nullptr;
    IntensityCurveVertical* verticalCurve = nullptr;
    IntensityCurveHorizontal* horizontalCurve = nullptr;
    RulerBarVertical* verticalRuler = nullptr;
    RulerBarHorizontal* horizontalRuler = nullptr;
    RulerBarHorizontal* colorRuler = nullptr;
    GradientColorLayoutItem* colorBar = nullptr;
    CrossItem* cross = nullptr;
    DrawAreaItem* drawArea = nullptr;
    QVBoxLayout* mainLayout = nullptr;
    QHBoxLayout* rulerRow = nullptr;
    QHBoxLayout* curveRow = nullptr;
    bool imageMode = false;
};
