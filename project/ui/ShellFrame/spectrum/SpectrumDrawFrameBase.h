#pragma once
// The frame of the spectral image: a scroll area without scroll bars that
// holds the image's view and pans to the part the zoom shows. The wheel
// never scrolls it. GUI thread only.
#include "shellframe_export.h"

#include <QPointF>
#include <QScrollArea>

class SpectrumDrawViewBase;

class SHELLFRAME_EXPORT SpectrumDrawFrameBase : public QScrollArea
{
    Q_OBJECT
public:
    // `parent` (the spectral image view) also bounds the image area.
    explicit SpectrumDrawFrameBase(QWidget* parent = nullptr);

    SpectrumDrawViewBase* GetDrawView() const { return view; }

public slots:
    void SlotSetSliderPosition(QPointF point);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    SpectrumDrawViewBase* view;
};
