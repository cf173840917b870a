#include "PanelDeck.h"

#include "camera/ExposureUI.h"
#include "spectrum/DisplayModeUI.h"
#include "spectrum/FVBUI.h"
#include "spectrum/MultiTrackUI.h"

QWidget* PanelDeck::GetExposureUI(QWidget* parent) { return new ExposureUI(parent); }

// Spectrometer panes.
QWidget* PanelDeck::GetFVBUI(QWidget* parent) { return new FVBUI(parent); }
QWidget* PanelDeck::GetMultiTrackUI(QWidget* parent) { return new MultiTrackUI(parent); }
QWidget* PanelDeck::GetDisplayModeUI(QWidget* parent) { return new DisplayModeUI(parent); }
