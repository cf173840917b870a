#include "PanelDeck.h"

#include "camera/ExposureUI.h"
#include "camera/GenICamExUI.h"
#include "camera/TriggerOutUI.h"
#include "camera/TriggerUI.h"

QWidget* PanelDeck::GetExposureUI(QWidget* parent) { return new ExposureUI(parent); }
QWidget* PanelDeck::GetNodeBrowser(QWidget* parent) { return new GenICamExUI(parent); }
QWidget* PanelDeck::GetTriggerUI(QWidget* parent) { return new TriggerUI(parent); }
QWidget* PanelDeck::GetTriggerOutUI(QWidget* parent) { return new TriggerOutUI(parent); }
