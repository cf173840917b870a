#include "PanelDeck.h"

#include "camera/ExposureUI.h"

QWidget* PanelDeck::GetExposureUI(QWidget* parent) { return new ExposureUI(parent); }
