#pragma once
// The calibration-table lock: an optional password with a hint, kept in the
// "pwd" settings file of the configuration folder. The password is stored as
// a salted PBKDF2-HMAC-SHA256 digest; a file written by the former MD5 form
// is accepted once and rewritten in the new form. Holds no state of its own.
#include <QString>

#include "gaugedesk_export.h"

class GAUGEDESK_EXPORT PasswordManager
{
public:
    QString FilePath() const;
    // A password is stored (a non-empty "pwd").
    bool HasPassword() const;
    QString GetHint() const;
    // True when typed is the stored password (or none is stored).
    bool Verify(const QString& typed) const;
    void Save(const QString& password, const QString& hint) const;
    // Removes the file once typed matches the stored password; true when no
    // password is stored afterwards.
    bool Reset(const QString& typed) const;

    static constexpr int kIterations = 100000;
    // "pbkdf2-sha256$<iterations>$<salt hex>$<digest hex>"
    static QString MakeRecord(const QString& password, const QByteArray& salt, int iterations);
};
