#include "PanelDeck.h"

#include "camera/ExposureUI.h"
#include "camera/AuxiliarySettingUI.h"
#include "camera/CameraLogUI.h"
#include "camera/ParameterSaveUI.h"

QWidget* PanelDeck::GetExposureUI(QWidget* parent) { return new ExposureUI(parent); }
QWidget* PanelDeck::GetParameterSaveUI(QWidget* parent) { return new ParameterSaveUI(parent); }
QWidget* PanelDeck::GetCameraLogUI(QWidget* parent) { return new CameraLogUI(parent); }
QWidget* PanelDeck::GetAuxiliarySettingUI(QWidget* parent) { return new AuxiliarySettingUI(parent); }
