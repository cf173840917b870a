#pragma once
// The spectrum pages of a centre host (the live camera's or the still
// image's): page 0 the spectral image view (display mode Physics), page 1 the
// 2D curve frame (2D and 2DPeak), page 2 the 3D multi-track view (3D). The
// third page starts as an empty placeholder; the 3D frame replaces it on the
// first switch to 3D and is then kept. The stack keeps no settings: the
// display mode and the rest live in the settings hub. GUI thread only.
#include "shellframe_export.h"

#include <QStackedWidget>

class Spectrum2DDrawFrameBase;
class SpectrumView;

class SHELLFRAME_EXPORT SpectrumStackedWidgetBase : public QStackedWidget
{
    Q_OBJECT
public:
    enum Page
    {
        PhysicsPage = 0,
        CurvePage = 1,
        ThreeDPage = 2
    };

    // Makes no pages: the derived constructors call CreateViews once.
    explicit SpectrumStackedWidgetBase(QWidget* parent = nullptr);
    ~SpectrumStackedWidgetBase() override;

    // Creates the three pages, adds them in page order and connects the
    // settings signals that both sides share.
    virtual void CreateViews();

    SpectrumView* GetSpectrumView() const { return spectrumView; }
    Spectrum2DDrawFrameBase* GetCurveFrame() const { return curveFrame; }
    // The placeholder until the first switch to 3D, then the 3D frame.
    QWidget* GetThirdPage() const { return thirdPage; }

public slots:
    // Shows the page of the settings hub's display mode; General leaves the
    // page as it is (the host then shows its ordinary image view).
    void slotDisplayModeChange();

protected:
    void resizeEvent(QResizeEvent* event) override;

    SpectrumView* spectrumView = nullptr;
    Spectrum2DDrawFrameBase* curveFrame = nullptr;
    QWidget* thirdPage = nullptr;

private:
    void EnsureThreeDPage();
};
