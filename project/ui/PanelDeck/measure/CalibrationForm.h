#pragma once
// What the calibration table and the calibration pane share: the length
// units of a calibration, the record built from the typed fields, and the
// proposed exchange file on the desktop (which the measurement export panes
// propose too).

#include "CalibrationManager.h"

#include <QString>
#include <QStringList>

class GaugeDesk;

namespace calibration_form {

// "nm", "μm", "mm", "inch", "1/10inch", "1/100inch", "mil", in this order.
QStringList Units();

// A length or pixel count as typed: its value, or 0 when the text is empty,
// not a number, not finite or not above 0 (a calibration needs a positive
// length over a positive number of pixels).
double ReadPositive(const QString& text);

// A new calibration (owned by the caller until CalibrationManager takes it)
// from the fields; its resolution is the scene size of `desk` ("<width>x<height>",
// truncated) or empty without one. Null when the length or the pixels read
// as 0.
CalibrationManager::HVCALIBRATION* CreateRecord(const QString& name, const QString& length, const QString& pixels,
                                                const QString& unit, GaugeDesk* desk);

// `fileName` in the user's desktop folder, or in the home folder when there
// is no desktop folder.
QString DesktopFile(const QString& fileName);

} // namespace calibration_form
