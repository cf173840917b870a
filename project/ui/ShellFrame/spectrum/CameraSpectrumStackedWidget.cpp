// The live camera's spectrum stack: its connections and the use-area rule.
#include "CameraSpectrumStackedWidget.h"

#include "DisplayModeUIManager.h"
#include "IntensityManager.h"
#include "LiveView.h"
#include "SettingsHub.h"
#include "Spectrum2DDrawFrameBase.h"
#include "SpectrumDrawViewBase.h"
#include "SpectrumUIManager.h"
#include "SpectrumView.h"
#include "UseAreaManager.h"
#include "WaveDesk.h"

CameraSpectrumStackedWidget::CameraSpectrumStackedWidget(QWidget* parent) : SpectrumStackedWidgetBase(parent)
{
    // The views come first, because ConnectLiveSide uses spectrumView and curveFrame without a
    // null check.
    SpectrumStackedWidgetBase::CreateViews();
    ConnectLiveSide();
}

CameraSpectrumStackedWidget::~CameraSpectrumStackedWidget() = default;

void CameraSpectrumStackedWidget::ConnectLiveSide()
{
    SpectrumDrawViewBase* draw = spectrumView->GetDrawView();
    LiveView* live = LiveView::GetInstance();
    IntensityManager* intensity = IntensityManager::GetInstance();
    WaveDesk* spectra = WaveDesk::GetInstance();
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();

    // Without a connection type Qt decides at each emission: a direct call on the receiver's
    // thread, a queued one from another.
    connect(live, &LiveView::signalPreviewImage, draw, &SpectrumDrawViewBase::slotPaintPreview);
    connect(live, &LiveView::signalSetUpdatesEnabled, draw, &SpectrumDrawViewBase::slotSetUpdatesEnabled);
    // The three record addresses are emitted on the acquisition thread.
    connect(intensity, &IntensityManager::SignalUpdateCurve, spectrumView, &SpectrumView::SlotUpdateCurve,
            Qt::QueuedConnection);
    connect(draw, &SpectrumDrawViewBase::SignalPressPosChange, spectrumView, &SpectrumView::SlotPressPosChange);
    // The new area passes through this class rather than straight to the spectrum manager, so that
    // SlotNewArea can clear the expansion flag on the way.
    connect(draw, &SpectrumDrawViewBase::SignalNewRect, this, &CameraSpectrumStackedWidget::SlotNewArea);
    spectrumView->ConnectPreviewRanges(settings->GetDisplayModeManager());
    // The same signal also feeds spectrumView above. Each receiver gets its own queued call with
    // the same record address, so one record has two readers.
    connect(intensity, &IntensityManager::SignalUpdateCurve, curveFrame, &Spectrum2DDrawFrameBase::SlotUpdateCurve,
            Qt::QueuedConnection);
    connect(spectra, &WaveDesk::SignalUpdateFVB, curveFrame, &Spectrum2DDrawFrameBase::SlotUpdateFVB,
            Qt::QueuedConnection);
    connect(spectra, &WaveDesk::SignalUpdateMultiTrack, curveFrame, &Spectrum2DDrawFrameBase::SlotUpdateMultiTrack,
            Qt::QueuedConnection);
    connect(intensity, &IntensityManager::SignalPseudoColorsUpdate, spectrumView,
            &SpectrumView::SlotPseudoColorsChanged);
    connect(settings, &SpectrumUIManager::SignalMultiTrackOnFlagChanged, curveFrame,
            &Spectrum2DDrawFrameBase::SlotMultitrackOnFlagChanged);
    connect(UseAreaManager::GetInstance(), &UseAreaManager::signalUpdateUseArea, this,
            &CameraSpectrumStackedWidget::SlotUpdateUseArea);
}

void CameraSpectrumStackedWidget::SlotNewArea(double xmin, double xmax, double ymin, double ymax)
{
    // The still image's stack sets this same flag when its file has a usable formula. It is
    // cleared before the area is handed on, so the live area is not handled with the flag left
    // over from a still image.
    DisplayModeUIManager::GetInstance()->SetImageExpansionAreaFlag(false);
    SpectrumUIManager::GetInstance()->SlotNewArea(xmin, xmax, ymin, ymax);
}

void CameraSpectrumStackedWidget::SlotUpdateUseArea()
{
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    // These three are switched off on every change of the use area, whatever the new area is.
    settings->SetFocusAssitanceFlag(false);
    settings->SetFVBOnFlag(0);
    settings->SetMultiTrackOnFlag(false);
    // Inside the physics area the current display mode is kept; only the analyses above are off.
    if (!UseAreaManager::GetInstance()->IsPhysicsArea())
        settings->SetDisplayModeGeneral();
    // Comes last, when the flags and the display mode have their final values for the panels to
    // read.
    SettingsHub::GetInstance()->UpdateCameraPanelDeck();
}
