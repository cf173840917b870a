/*
 * Stores and checks one optional password with a hint in a settings file. Save derives a digest
 * from the password and a fresh random salt and writes it as one text record; Verify repeats the
 * derivation with the salt and count found in that record and compares the results. An older MD5
 * record is recognised by its shape and replaced after a match. Everything is read from the file
 * on each call.
 */
#include "PasswordManager.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "CommonKit.h"
#include "SettingsFileCheck.h"

namespace {

constexpr char kScheme[] = "pbkdf2-sha256";
constexpr int kSaltBytes = 16;
constexpr int kDigestBytes = 32;

QString StoredRecord(const QString& path)
{
    const auto settings = CommonKitSettingsFile::Open(path);
    return settings ? settings->value(QStringLiteral("pwd")).toString() : QString();
}

QByteArray Pbkdf2(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray utf8 = password.toUtf8();
    QByteArray out(kDigestBytes, '\0');
    const int ok = PKCS5_PBKDF2_HMAC(utf8.constData(), utf8.size(),
                                     reinterpret_cast<const unsigned char*>(salt.constData()),
                                     salt.size(), iterations, EVP_sha256(), out.size(),
                                     reinterpret_cast<unsigned char*>(out.data()));
    // Failure gives an empty array, which ConstantTimeEqual refuses, so a failed derivation cannot
    // match.
    return ok == 1 ? out : QByteArray();
}

// CRYPTO_memcmp takes the same time wherever the first difference lies. The sizes are compared
// first because it reads a.size() bytes from both arrays.
bool ConstantTimeEqual(const QByteArray& a, const QByteArray& b)
{
    return a.size() == b.size() && !a.isEmpty() && CRYPTO_memcmp(a.constData(), b.constData(), a.size()) == 0;
}

// The two forms cannot be confused: a new record starts with "p" and contains "$", neither of
// which is a lowercase hex digit.
bool IsLegacyMd5(const QString& record)
{
    if (record.size() != 32)
        return false;
    for (QChar c : record) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

} // namespace

QString PasswordManager::FilePath() const
{
    return CommonKit::GetConfigurePath(QStringLiteral("pwd"));
}

bool PasswordManager::HasPassword() const
{
    return !StoredRecord(FilePath()).isEmpty();
}

QString PasswordManager::GetHint() const
{
    const auto settings = CommonKitSettingsFile::Open(FilePath());
    return settings ? settings->value(QStringLiteral("hint")).toString() : QString();
}

// With 100000 iterations and a 16-byte salt the record has 13 + 6 + 32 + 64 characters plus three
// separators, 118 in all.
QString PasswordManager::MakeRecord(const QString& password, const QByteArray& salt, int iterations)
{
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(kScheme))
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toHex()))
        .arg(QString::fromLatin1(Pbkdf2(password, salt, iterations).toHex()));
}

bool PasswordManager::Verify(const QString& typed) const
{
    const QString record = StoredRecord(FilePath());
    if (record.isEmpty())
        return true;
    if (IsLegacyMd5(record)) {
        // The former form: MD5 over the Latin-1 bytes. Accepted once, then
        // stored again as a salted slow digest.
        const QByteArray md5 =
            QCryptographicHash::hash(typed.toLatin1(), QCryptographicHash::Md5).toHex();
        if (!ConstantTimeEqual(md5, record.toLatin1()))
            return false;
        // Save may return without writing; the password is still accepted and the old record
        // serves again next time.
        Save(typed, GetHint());
        return true;
    }
    const QStringList parts = record.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != QLatin1String(kScheme))
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    // PBKDF2 needs at least one round, and the upper bound keeps a damaged record from blocking
    // the caller for very long.
    if (!ok || iterations < 1 || iterations > 10000000)
        return false;
    const QByteArray salt = QByteArray::fromHex(parts.at(2).toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts.at(3).toLatin1());
    // The count comes from the record, not from kIterations, so changing that constant leaves
    // stored passwords usable.
    return ConstantTimeEqual(Pbkdf2(typed, salt, iterations), expected);
}

void PasswordManager::Save(const QString& password, const QString& hint) const
{
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), salt.size()) != 1)
        return; // no randomness: keep the stored password as it is
    const auto opened = CommonKitSettingsFile::Open(FilePath());
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.setValue(QStringLiteral("pwd"), MakeRecord(password, salt, kIterations));
    settings.setValue(QStringLiteral("hint"), hint);
    settings.sync();
}

// Removing the file drops the hint along with the password. With no password stored, any input
// passes Verify.
bool PasswordManager::Reset(const QString& typed) const
{
    if (!Verify(typed))
        return false;
    QFile::remove(FilePath());
    return true;
}
