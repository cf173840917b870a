#include "PanelDeck.h"

#include "camera/ExposureUI.h"
#include "camera/GenICamExUI.h"
#include "camera/TemperatureMonitoringUI.h"
#include "camera/TemperatureUI.h"
#include "camera/TriggerOutUI.h"
#include "camera/TriggerUI.h"

QWidget* PanelDeck::GetExposureUI(QWidget* parent) { return new ExposureUI(parent); }
QWidget* PanelDeck::GetNodeBrowser(QWidget* parent) { return new GenICamExUI(parent); }
QWidget* PanelDeck::GetTriggerUI(QWidget* parent) { return new TriggerUI(parent); }
QWidget* PanelDeck::GetTriggerOutUI(QWidget* parent) { return new TriggerOutUI(parent); }
QWidget* PanelDeck::GetTemperatureUI(QWidget* parent) { return new TemperatureUI(parent); }
QWidget* PanelDeck::GetTemperatureMonitoringUI(QWidget* parent) { return new TemperatureMonitoringUI(parent); }
