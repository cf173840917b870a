#pragma once
// What the measurement graphics use of the settings hub, the notification
// hub and the foundation utilities, in one place.
#include "CalibrationManager.h"
#include "ClassCountManager.h"
#include "CommonKit.h"
#include "CursorDrawPropertyManager.h"
#include "DrawPropertyRecords.h"
#include "GraphicsDataDrawPropertyManager.h"
#include "GraphicsDrawPropertyManager.h"
#include "GridDrawPropertyManager.h"
#include "LanguageManager.h"
#include "MeasureConfigManager.h"
#include "MetricsFlowData.h"
#include "RulerDrawPropertyManager.h"
#include "ScaleDrawProperty.h"
#include "SettingsHub.h"
#include "SignalHub.h"
