// Pages, page selection by display mode and resizing of the spectrum stacks.
#include "SpectrumStackedWidgetBase.h"

#include "Spectrum2DDrawFrameBase.h"
#include "Spectrum3DDrawFrameBase.h"
#include "SpectrumDrawViewBase.h"
#include "SpectrumUIManager.h"
#include "SpectrumView.h"
#include "UseAreaManager.h"

#include <QResizeEvent>

SpectrumStackedWidgetBase::SpectrumStackedWidgetBase(QWidget* parent) : QStackedWidget(parent) {}

SpectrumStackedWidgetBase::~SpectrumStackedWidgetBase() = default;

void SpectrumStackedWidgetBase::CreateViews()
{
    // A second call must not add the pages or make the connections again.
    if (spectrumView)
        return;
    spectrumView = new SpectrumView(this);
    curveFrame = new Spectrum2DDrawFrameBase(this);
    thirdPage = new QWidget(this);
    // The order of these calls gives the pages their indices, which must match the Page enum.
    addWidget(spectrumView);
    addWidget(curveFrame);
    addWidget(thirdPage);

    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    connect(settings, &SpectrumUIManager::SignalSpectralPropertyChanged, spectrumView,
            &SpectrumView::SlotSpectralPropertyChanged);
    connect(settings, &SpectrumUIManager::SignalSpectralPropertyChanged, curveFrame,
            &Spectrum2DDrawFrameBase::SlotSpectralPropertyChanged);
    UseAreaManager* area = UseAreaManager::GetInstance();
    connect(area, &UseAreaManager::signalSpectrumUIUpdate, spectrumView, &SpectrumView::SlotSpectrumUIChange);
    connect(area, &UseAreaManager::signalUpdateUseArea, spectrumView, &SpectrumView::SlotSpectrumUIChange);
}

void SpectrumStackedWidgetBase::slotDisplayModeChange()
{
    // A mode change that arrives before CreateViews has no page to select.
    if (!spectrumView)
        return;
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    if (settings->IsDisplayModePhysics()) {
        setCurrentIndex(PhysicsPage);
    } else if (settings->IsDisplayMode2D() || settings->IsDisplayMode2DPeak()) {
        setCurrentIndex(CurvePage);
    } else if (settings->IsDisplayMode3D()) {
        // The frame has to be in the stack first, or index 2 would still select the placeholder.
        EnsureThreeDPage();
        setCurrentIndex(ThreeDPage);
    }
}

void SpectrumStackedWidgetBase::EnsureThreeDPage()
{
    // The class name is checked at run time, so later switches to 3D keep the frame made by the
    // first one.
    if (thirdPage && thirdPage->inherits("Spectrum3DDrawFrameBase"))
        return;
    // The placeholder leaves the stack but stays its child.
    if (thirdPage)
        removeWidget(thirdPage);
    auto* frame = new Spectrum3DDrawFrameBase(this);
    // The new frame has seen none of the earlier resize events, so it takes the present size here.
    frame->resize(size());
    thirdPage = frame;
    // Without the placeholder two pages are left, so inserting at index 2 appends the frame and
    // keeps the enum valid.
    insertWidget(ThreeDPage, frame);
}

void SpectrumStackedWidgetBase::resizeEvent(QResizeEvent* event)
{
    QStackedWidget::resizeEvent(event);
    if (!spectrumView)
        return;
    const QSize area = rect().size();
    // The stacked layout sizes just the current page. The hidden ones are resized by hand so that
    // they already fit when they are selected.
    spectrumView->resize(area);
    // The fit comes after the resize because it has to work from the new size.
    if (SpectrumDrawViewBase* draw = spectrumView->GetDrawView())
        draw->Refit();
    curveFrame->resize(area);
    thirdPage->resize(area);
}
