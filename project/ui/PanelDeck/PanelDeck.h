#pragma once
// The entry points of the pane plug-ins: one factory per control pane. Each
// call builds a new pane as a Qt child of `parent` (a top-level pane owned by
// the caller when `parent` is null); nothing is cached. GUI thread only.

#include "paneldeck_export.h"

class QWidget;

class PANELDECK_EXPORT PanelDeck
{
public:
    PanelDeck() = default;

    static QWidget* GetExposureUI(QWidget* parent);
    // The GenICam pane (a GenICamExUI with the feature tree).
    static QWidget* GetNodeBrowser(QWidget* parent);
    static QWidget* GetTriggerUI(QWidget* parent);
    static QWidget* GetTriggerOutUI(QWidget* parent);
    static QWidget* GetBinningUI(QWidget* parent);
    static QWidget* GetROIUI(QWidget* parent);
    static QWidget* GetRollingScanUI(QWidget* parent);
    static QWidget* GetTemperatureUI(QWidget* parent);
    static QWidget* GetTemperatureMonitoringUI(QWidget* parent);
    static QWidget* GetParameterSaveUI(QWidget* parent);
    static QWidget* GetCameraLogUI(QWidget* parent);
    static QWidget* GetAuxiliarySettingUI(QWidget* parent);
    // The acquisition pane with its capture, video, time-lapse and
    // save-target parts.
    static QWidget* GetAcquireUI(QWidget* parent);
    static QWidget* GetPreProcessUI(QWidget* parent);
    static QWidget* GetPostProcessUI(QWidget* parent);
    static QWidget* GetCameraAdjustUI(QWidget* parent);
    static QWidget* GetWhiteBalanceUI(QWidget* parent);
    static QWidget* GetCameraLevelsChart(QWidget* parent);
    static QWidget* GetCameraStainPicker(QWidget* parent);

    // Analysis panes.
    static QWidget* GetLineProfileUI(QWidget* parent);
    static QWidget* GetROIAnalysisUI(QWidget* parent);
    static QWidget* GetReportUI(QWidget* parent);
    static QWidget* GetTemplateReportUI(QWidget* parent);

    // Measurement panes.
    static QWidget* GetMeasureToolUI(QWidget* parent);
    static QWidget* GetCalibrationUI(QWidget* parent);
    static QWidget* GetCalibrationTableUI(QWidget* parent);
    static QWidget* GetGraphicsDataUI(QWidget* parent);
    static QWidget* GetLayerUI(QWidget* parent);
    static QWidget* GetMetricsFlowUI(QWidget* parent);

    // Still-image panes: deconvolution, histogram, pseudo colour and colour
    // composite.
    static QWidget* GetImageDeconvolutionUI(QWidget* parent);
    static QWidget* GetImageFluorescenceUI(QWidget* parent);
    static QWidget* GetImageLevelsChart(QWidget* parent);
    static QWidget* GetImageStainPicker(QWidget* parent);
    // Counting result and class counting panes.
    static QWidget* GetAutoCountPropertyUI(QWidget* parent);
    static QWidget* GetAutoCountStatisticsUI(QWidget* parent);
    static QWidget* GetAutoCountTableUI(QWidget* parent);
    static QWidget* GetClassCountTableUI(QWidget* parent);
    static QWidget* GetClassCountUI(QWidget* parent);

    // Spectrometer panes.
    static QWidget* GetFVBUI(QWidget* parent);
    static QWidget* GetMultiTrackUI(QWidget* parent);
    static QWidget* GetDisplayModeUI(QWidget* parent);
    static QWidget* GetPhotonCountingUI(QWidget* parent);
    static QWidget* GetSpectrumFocusUI(QWidget* parent);
    static QWidget* GetSpectrumSaveUI(QWidget* parent);
    static QWidget* GetSpectrumPropertyUI(QWidget* parent);
    static QWidget* GetSpectrumStitchUI(QWidget* parent);

    // Counting panes.
    static QWidget* GetAutoCountUI(QWidget* parent);

    // Still-image panes.
    static QWidget* GetImageAdjustUI(QWidget* parent);
    static QWidget* GetImageBinarizationUI(QWidget* parent);
    static QWidget* GetImageColorUI(QWidget* parent);
    static QWidget* GetImageSmoothUI(QWidget* parent);
};
