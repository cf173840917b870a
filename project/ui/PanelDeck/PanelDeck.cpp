#include "PanelDeck.h"

#include "camera/ExposureUI.h"
#include "camera/TemperatureMonitoringUI.h"
#include "camera/TemperatureUI.h"

QWidget* PanelDeck::GetExposureUI(QWidget* parent) { return new ExposureUI(parent); }
QWidget* PanelDeck::GetTemperatureUI(QWidget* parent) { return new TemperatureUI(parent); }
QWidget* PanelDeck::GetTemperatureMonitoringUI(QWidget* parent) { return new TemperatureMonitoringUI(parent); }
