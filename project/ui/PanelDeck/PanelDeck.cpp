/*
 * Builds the control panes: each factory creates one concrete pane class, hands it the parent and
 * returns it as a plain QWidget. The pane headers are included here rather than in the class
 * header, so callers compile against QWidget alone. The factories share no state and can be called
 * in any order, once the QApplication exists. Two calls to the same factory give two independent
 * widgets, so a caller that wants a single pane must keep the pointer it got.
 */
#include "PanelDeck.h"

#include "analysis/LineProfileUI.h"
#include "analysis/ROIAnalysisUI.h"
#include "analysis/ReportUI.h"
#include "analysis/TemplateReportUI.h"
#include "camera/AcquireUI.h"
#include "camera/AuxiliarySettingUI.h"
#include "camera/BinningUI.h"
#include "camera/CameraAdjustUI.h"
#include "camera/CameraLevelsChart.h"
#include "camera/CameraLogUI.h"
#include "camera/CameraStainPicker.h"
#include "camera/ExposureUI.h"
#include "camera/GenICamExUI.h"
#include "camera/ParameterSaveUI.h"
#include "camera/PostProcessUI.h"
#include "camera/PreProcessUI.h"
#include "camera/ROIUI.h"
#include "camera/RollingScanUI.h"
#include "camera/TemperatureMonitoringUI.h"
#include "camera/TemperatureUI.h"
#include "camera/TriggerOutUI.h"
#include "camera/TriggerUI.h"
#include "camera/WhiteBalanceUI.h"
#include "image/AutoCountPropertyUI.h"
#include "image/AutoCountStatisticsUI.h"
#include "image/AutoCountTableUI.h"
#include "image/AutoCountUI.h"
#include "image/ClassCountTableUI.h"
#include "image/ClassCountUI.h"
#include "image/ImageAdjustUI.h"
#include "image/ImageBinarizationUI.h"
#include "image/ImageColorUI.h"
#include "image/ImageDeconvolutionUI.h"
#include "image/ImageFluorescenceUI.h"
#include "image/ImageLevelsChart.h"
#include "image/ImageSmoothUI.h"
#include "image/ImageStainPicker.h"
#include "measure/CalibrationTableUI.h"
#include "measure/CalibrationUI.h"
#include "measure/GraphicsDataUI.h"
#include "measure/LayerUI.h"
#include "measure/MeasureToolUI.h"
#include "measure/MetricsFlowUI.h"
#include "spectrum/DisplayModeUI.h"
#include "spectrum/FVBUI.h"
#include "spectrum/MultiTrackUI.h"
#include "spectrum/PhotonCountingUI.h"
#include "spectrum/SpectrumFocusUI.h"
#include "spectrum/SpectrumPropertyUI.h"
#include "spectrum/SpectrumSaveUI.h"
#include "spectrum/SpectrumStitchUI.h"

// Both the new expression and the conversion to QWidget* need the complete pane class, so a
// forward declaration would not do. A new pane therefore takes an include above, a definition here
// and a declaration in the class.
QWidget* PanelDeck::GetExposureUI(QWidget* parent) { return new ExposureUI(parent); }
// The one factory whose name does not match its class: look in GenICamExUI for the pane's code.
QWidget* PanelDeck::GetNodeBrowser(QWidget* parent) { return new GenICamExUI(parent); }
QWidget* PanelDeck::GetTriggerUI(QWidget* parent) { return new TriggerUI(parent); }
QWidget* PanelDeck::GetTriggerOutUI(QWidget* parent) { return new TriggerOutUI(parent); }
QWidget* PanelDeck::GetBinningUI(QWidget* parent) { return new BinningUI(parent); }
// With a parent given, Qt deletes the pane together with that parent, so a pointer kept by the
// caller dangles afterwards unless it is a QPointer.
QWidget* PanelDeck::GetROIUI(QWidget* parent) { return new ROIUI(parent); }
QWidget* PanelDeck::GetRollingScanUI(QWidget* parent) { return new RollingScanUI(parent); }
QWidget* PanelDeck::GetTemperatureUI(QWidget* parent) { return new TemperatureUI(parent); }
// A class of its own beside TemperatureUI; creating one does not create or look up the other here.
QWidget* PanelDeck::GetTemperatureMonitoringUI(QWidget* parent) { return new TemperatureMonitoringUI(parent); }
QWidget* PanelDeck::GetParameterSaveUI(QWidget* parent) { return new ParameterSaveUI(parent); }
QWidget* PanelDeck::GetCameraLogUI(QWidget* parent) { return new CameraLogUI(parent); }
QWidget* PanelDeck::GetAuxiliarySettingUI(QWidget* parent) { return new AuxiliarySettingUI(parent); }
// As with any QWidget, a pane created under a parent that is already visible stays hidden until it
// is shown.
QWidget* PanelDeck::GetAcquireUI(QWidget* parent) { return new AcquireUI(parent); }
QWidget* PanelDeck::GetPreProcessUI(QWidget* parent) { return new PreProcessUI(parent); }
QWidget* PanelDeck::GetPostProcessUI(QWidget* parent) { return new PostProcessUI(parent); }
QWidget* PanelDeck::GetCameraAdjustUI(QWidget* parent) { return new CameraAdjustUI(parent); }
QWidget* PanelDeck::GetWhiteBalanceUI(QWidget* parent) { return new WhiteBalanceUI(parent); }
// Not to be confused with ImageLevelsChart, built further down. Both come back as QWidget*, so the
// compiler would not notice if the two were swapped.
QWidget* PanelDeck::GetCameraLevelsChart(QWidget* parent) { return new CameraLevelsChart(parent); }
QWidget* PanelDeck::GetCameraStainPicker(QWidget* parent) { return new CameraStainPicker(parent); }

// Still-image panes.
QWidget* PanelDeck::GetImageDeconvolutionUI(QWidget* parent) { return new ImageDeconvolutionUI(parent); }
QWidget* PanelDeck::GetImageFluorescenceUI(QWidget* parent) { return new ImageFluorescenceUI(parent); }
QWidget* PanelDeck::GetImageLevelsChart(QWidget* parent) { return new ImageLevelsChart(parent); }
// The still-image counterpart of CameraStainPicker, with the same risk of a silent mix-up.
QWidget* PanelDeck::GetImageStainPicker(QWidget* parent) { return new ImageStainPicker(parent); }

// Analysis panes.
QWidget* PanelDeck::GetLineProfileUI(QWidget* parent) { return new LineProfileUI(parent); }
QWidget* PanelDeck::GetROIAnalysisUI(QWidget* parent) { return new ROIAnalysisUI(parent); }
QWidget* PanelDeck::GetReportUI(QWidget* parent) { return new ReportUI(parent); }
// Separate from ReportUI, so a caller that offers both kinds of report calls both factories.
QWidget* PanelDeck::GetTemplateReportUI(QWidget* parent) { return new TemplateReportUI(parent); }

// Measurement panes.
QWidget* PanelDeck::GetMeasureToolUI(QWidget* parent) { return new MeasureToolUI(parent); }
QWidget* PanelDeck::GetCalibrationUI(QWidget* parent) { return new CalibrationUI(parent); }
// Only the parent is passed, so nothing here links the table to a CalibrationUI built earlier.
QWidget* PanelDeck::GetCalibrationTableUI(QWidget* parent) { return new CalibrationTableUI(parent); }
QWidget* PanelDeck::GetGraphicsDataUI(QWidget* parent) { return new GraphicsDataUI(parent); }
QWidget* PanelDeck::GetLayerUI(QWidget* parent) { return new LayerUI(parent); }
QWidget* PanelDeck::GetMetricsFlowUI(QWidget* parent) { return new MetricsFlowUI(parent); }

// Counting result and class counting panes.
QWidget* PanelDeck::GetAutoCountPropertyUI(QWidget* parent) { return new AutoCountPropertyUI(parent); }
QWidget* PanelDeck::GetAutoCountStatisticsUI(QWidget* parent) { return new AutoCountStatisticsUI(parent); }
// The property, statistics and table panes are three separate widgets. Nothing here ties them to
// each other or to the AutoCountUI built below.
QWidget* PanelDeck::GetAutoCountTableUI(QWidget* parent) { return new AutoCountTableUI(parent); }
QWidget* PanelDeck::GetClassCountTableUI(QWidget* parent) { return new ClassCountTableUI(parent); }
QWidget* PanelDeck::GetClassCountUI(QWidget* parent) { return new ClassCountUI(parent); }

// Spectrometer panes.
QWidget* PanelDeck::GetFVBUI(QWidget* parent) { return new FVBUI(parent); }
QWidget* PanelDeck::GetMultiTrackUI(QWidget* parent) { return new MultiTrackUI(parent); }
QWidget* PanelDeck::GetDisplayModeUI(QWidget* parent) { return new DisplayModeUI(parent); }
QWidget* PanelDeck::GetPhotonCountingUI(QWidget* parent) { return new PhotonCountingUI(parent); }
// Callers that need more than QWidget offers have to cast the result back to the pane class, as
// with the other factories.
QWidget* PanelDeck::GetSpectrumFocusUI(QWidget* parent) { return new SpectrumFocusUI(parent); }
QWidget* PanelDeck::GetSpectrumSaveUI(QWidget* parent) { return new SpectrumSaveUI(parent); }
QWidget* PanelDeck::GetSpectrumPropertyUI(QWidget* parent) { return new SpectrumPropertyUI(parent); }
QWidget* PanelDeck::GetSpectrumStitchUI(QWidget* parent) { return new SpectrumStitchUI(parent); }

// Counting panes.
QWidget* PanelDeck::GetAutoCountUI(QWidget* parent) { return new AutoCountUI(parent); }

// Still-image panes.
QWidget* PanelDeck::GetImageAdjustUI(QWidget* parent) { return new ImageAdjustUI(parent); }
QWidget* PanelDeck::GetImageBinarizationUI(QWidget* parent) { return new ImageBinarizationUI(parent); }
QWidget* PanelDeck::GetImageColorUI(QWidget* parent) { return new ImageColorUI(parent); }
// Plain new reports failure by throwing std::bad_alloc rather than by returning null, here as in
// the other factories.
QWidget* PanelDeck::GetImageSmoothUI(QWidget* parent) { return new ImageSmoothUI(parent); }
