#pragma once
// The numbered notifications that the libraries post through the hub. The
// numbers are shared by every library: never renumber an entry. Ids that are
// not listed here are not used.

namespace NotifyId {
// The drawing property of a data label was edited (null).
constexpr int DataLabelPropertyEdited = 0;
// A drawing property was changed in the drawing property pane (null).
constexpr int DrawPropertyChanged = 1;
// Switch the fluorescence composite off (null; posted outside the system).
constexpr int FluorescenceCompositeOff = 2;
// A measurement item was pressed in select or delete mode (CanvasShapes*).
constexpr int GraphicsPressed = 4;
// Select the measuring tool whose tool tip equals the text (QString*).
constexpr int SelectMeasureTool = 5;
// The item selection changed (null).
constexpr int GraphicsSelectionChanged = 6;
// The metrics flow has measured all its rows (null).
constexpr int MetricsFlowFinished = 8;
// A length was measured for the calibration form (double*; posted outside).
constexpr int CalibrationLengthMeasured = 9;
// The current calibration changed (null).
constexpr int CurrentCalibrationChanged = 10;
// Start drawing a calibration line with the given button (QAbstractButton*).
constexpr int StartCalibrationLine = 11;
// A calibration was added (null).
constexpr int CalibrationAdded = 12;
// Repaint all measurement views (null).
constexpr int RepaintMeasureViews = 13;
// Right mouse press on a measurement view (null).
constexpr int MeasureViewRightPress = 14;
// The manual class counts or classes changed (null).
constexpr int ClassCountChanged = 15;
// A measuring tool was chosen (null).
constexpr int MeasureToolChosen = 16;
// All tool drawing properties were reloaded or reset (null).
constexpr int DrawPropertiesReloaded = 17;
// Enable the main window (null; posted outside).
constexpr int EnableMainWindow = 19;
// Automatic object cutting finished (null).
constexpr int AutoCutFinished = 20;
// Disable the main window (null; posted outside).
constexpr int DisableMainWindow = 21;
// An image model repainted its image (null).
constexpr int ImageRepainted = 22;
// A measurement graphic was finished (null).
constexpr int GraphicsFinished = 24;
// A mouse press on the counting view while no objects are listed (QPointF*).
constexpr int CountViewPointClicked = 26;
// The scale bar was dragged (QPointF*, its new top-left corner).
constexpr int ScaleBarMoved = 29;
// Full screen (null).
constexpr int FullScreen = 64;
// Full screen on a black background (null).
constexpr int FullScreenBlack = 65;
// Pane visibility or preview-window settings changed (null).
constexpr int PaneConfigChanged = 71;
// A region-of-interest rectangle was moved, resized or selected (int*, index from 0).
constexpr int RoiRectangleChanged = 73;
// The processing of the current image changed (null).
constexpr int ImageProcessingChanged = 75;
// Saving finished (null).
constexpr int SavingFinished = 78;
// Saving is stopping: keep the user interface disabled until the save thread ends (null).
constexpr int SavingStopping = 79;
// The report analysis type changed (null; posted outside).
constexpr int AnalysisTypeChanged = 80;
// The full-vertical-binning area or its line objects changed (null).
constexpr int FvbAreaChanged = 90;
} // namespace NotifyId
