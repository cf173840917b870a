#pragma once
// The pure scaling rules behind CommonKit's screen functions, with the screen
// extent E (x + width of the primary screen's available area) and the DPI
// percentage P (logical DPI / 96 x 100, truncated) passed in. The reference
// width of every rule is 1920 pixels.

#include "commonkit_export.h"

#include <QString>

namespace commonkit {

constexpr int kReferenceWidth = 1920;

COMMONKIT_EXPORT int ActualSize(int size, int extent);
COMMONKIT_EXPORT double ZoomRatio(int extent);
COMMONKIT_EXPORT int DpiTransfer(int size, double logicalDpi);
COMMONKIT_EXPORT int DpiPercent(double logicalDpi);
// Point size of the font that text widths are measured in.
COMMONKIT_EXPORT int MeasuringFontPointSize(int extent, int dpiPercent);
// The rules LoadAllStyleSheet appends after the style files.
COMMONKIT_EXPORT QString ScaledStyleRules(int extent);
// The one rule LoadAllStyleSheetOnly appends.
COMMONKIT_EXPORT QString ScaledFontRule(int extent);

// The live values of the primary screen (0 and 100 without a screen).
int PrimaryScreenExtent();
double PrimaryScreenLogicalDpi();

} // namespace commonkit
