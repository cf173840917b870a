#pragma once
// What the calibration table and the calibration pane share: the length
// units of a calibration, the record built from the typed fields, and the
// proposed exchange file on the desktop (which the measurement export panes
// propose too).

#include "CalibrationManager.h"

#include <QLocale>
#include <QString>
#include <QStringList>

class GaugeDesk;
class QLineEdit;

namespace calibration_form {

// "nm", "μm", "mm", "inch", "1/10inch", "1/100inch", "mil", in this order.
QStringList Units();

// A length or pixel count as typed: its value, or 0 when the text is empty,
// not a number, not finite or not above 0 (a calibration needs a positive
// length over a positive number of pixels). The text is read in `locale`,
// the one the field's validator accepted it in ("0,5" in German), without
// group separators; failing that as the program writes numbers ("0.5").
double ReadPositive(const QString& text, const QLocale& locale);

// A new calibration (owned by the caller until CalibrationManager takes it)
// from the fields, read in `locale`; its resolution is the scene size of
// `desk` ("<width>x<height>", truncated) or empty without one. Null when the
// length or the pixels read as 0.
CalibrationManager::HVCALIBRATION* CreateRecord(const QString& name, const QString& length, const QString& pixels,
                                                const QString& unit, GaugeDesk* desk, const QLocale& locale);

// The locale of a field's validator (the default locale without one).
QLocale FieldLocale(const QLineEdit* field);

// The locale the length and pixel fields are typed in: the default one,
// without group separators (so "1.500" is never a German 1500 that reads
// back as the program's 1.5).
QLocale TypingLocale();

// `fileName` in the user's desktop folder, or in the home folder when there
// is no desktop folder.
QString DesktopFile(const QString& fileName);

} // namespace calibration_form
