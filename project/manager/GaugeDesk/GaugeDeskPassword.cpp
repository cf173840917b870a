// The calibration password lock of GaugeDesk.
#include <QFile>

#include "EnterPasswordDialog.h"
#include "GaugeDesk.h"
#include "PasswordManager.h"

namespace {
// One instance for the whole process, so all desks share the same lock.
PasswordManager passwordManager;
} // namespace

PasswordManager* GaugeDesk::GetPasswordManager()
{
    return &passwordManager;
}

bool GaugeDesk::PasswordCheck(QWidget* parent)
{
    // With no password stored the check passes at once, without a dialog.
    if (!passwordManager.HasPassword())
        return true;
    EnterPasswordDialog dialog(tr("Enter Password"), parent);
    dialog.SetPasswordManager(&passwordManager);
    dialog.SetHint(passwordManager.GetHint());
    // exec blocks until the dialog closes; a rejected dialog returns 0 and fails the check.
    return dialog.exec() != 0;
}

void GaugeDesk::SavePassword(const QString& password, const QString& hint)
{
    passwordManager.Save(password, hint);
}

bool GaugeDesk::PasswordReset(QWidget* parent)
{
    // Cancelling the dialog leaves the stored password in place.
    if (!PasswordCheck(parent))
        return false;
    if (passwordManager.HasPassword())
        QFile::remove(passwordManager.FilePath());
    return true;
}
