#include "PanelDeck.h"

#include "camera/ExposureUI.h"
#include "camera/BinningUI.h"
#include "camera/ROIUI.h"
#include "camera/RollingScanUI.h"

QWidget* PanelDeck::GetExposureUI(QWidget* parent) { return new ExposureUI(parent); }
QWidget* PanelDeck::GetBinningUI(QWidget* parent) { return new BinningUI(parent); }
QWidget* PanelDeck::GetROIUI(QWidget* parent) { return new ROIUI(parent); }
QWidget* PanelDeck::GetRollingScanUI(QWidget* parent) { return new RollingScanUI(parent); }
