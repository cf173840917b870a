// The calibration password lock: accept, refuse, change, reset, and the
// move from the former MD5 file to the salted slow digest.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include "DeskTestSupport.h"
#include "EnterPasswordDialog.h"
#include "PasswordManager.h"

namespace {

// Both SetUp and TearDown remove the file, so a password left by an aborted run or by the test
// before cannot change what the next test sees.
struct Password : ::testing::Test
{
    void SetUp() override { QFile::remove(manager()->FilePath()); }
    void TearDown() override { QFile::remove(manager()->FilePath()); }
    static PasswordManager* manager() { return GaugeDesk::GetPasswordManager(); }
    // Reads the record through a separate QSettings instead of the manager, so that a test can
    // judge the stored form itself. A missing key gives an empty string.
    static QString Stored()
    {
        QSettings settings(manager()->FilePath(), QSettings::IniFormat);
        return settings.value(QStringLiteral("pwd")).toString();
    }
};

// Types each text in turn into the open prompt and presses OK (an empty
// text presses Cancel); records the warning shown after each try.
struct PromptTyper
{
    // Must be created before the call that opens the prompt, because that call does not return
    // until the prompt is closed.
    explicit PromptTyper(QStringList texts) : texts(std::move(texts)) { Schedule(); }
    void Schedule()
    {
        // The shot waits for an event loop, here the one the modal prompt runs. The lambda keeps a
        // bare this, so the typer has to outlive a pending shot.
        QTimer::singleShot(0, [this] {
            auto* dialog = qobject_cast<EnterPasswordDialog*>(QApplication::activeModalWidget());
            // Nothing is scheduled again from here. A prompt still open when the texts run out
            // therefore stays open and the test waits on it.
            if (!dialog || texts.isEmpty())
                return;
            hint = dialog->findChild<QLabel*>(QStringLiteral("labelHint"))->text();
            const QString text = texts.takeFirst();
            if (text.isEmpty()) {
                dialog->findChild<QPushButton*>(QStringLiteral("pushButtonCancel"))->click();
                return;
            }
            dialog->findChild<QLineEdit*>(QStringLiteral("lineEditPassword"))->setText(text);
            dialog->findChild<QPushButton*>(QStringLiteral("pushButtonOK"))->click();
            // Read after an accepted try too, since the dialog object outlives the click. Two
            // tries thus give two entries, whatever their outcome.
            warnings.append(dialog->findChild<QLabel*>(QStringLiteral("labelWarning"))->text());
            // A dialog that is still visible has refused the text, so the next one is queued.
            if (dialog->isVisible())
                Schedule();
        });
    }
    QStringList texts;
    QStringList warnings;
    QString hint;
};

} // namespace

TEST_F(Password, WithoutAPasswordTheCheckPassesWithoutAPrompt)
{
    EXPECT_FALSE(manager()->HasPassword());
    // No typer stands ready here: a prompt that did open would block the test instead of passing
    // unnoticed.
    EXPECT_TRUE(GaugeDesk::PasswordCheck(nullptr));
}

TEST_F(Password, StoredAsASaltedSlowDigestThatOnlyTheRightPasswordMatches)
{
    GaugeDesk::SavePassword(QStringLiteral("s3cret"), QStringLiteral("the usual"));
    const QString record = Stored();
    EXPECT_TRUE(record.startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_FALSE(record.contains(QStringLiteral("s3cret")));
    EXPECT_TRUE(manager()->Verify(QStringLiteral("s3cret")));
    // The space at the end counts as part of the password, so nothing may trim the input.
    EXPECT_FALSE(manager()->Verify(QStringLiteral("s3cret ")));
    EXPECT_FALSE(manager()->Verify(QString()));
    EXPECT_EQ(manager()->GetHint(), QStringLiteral("the usual"));
    GaugeDesk::SavePassword(QStringLiteral("s3cret"), QString());
    EXPECT_NE(Stored(), record); // a new salt every time
    GaugeDesk::SavePassword(QStringLiteral("changed"), QString());
    EXPECT_FALSE(manager()->Verify(QStringLiteral("s3cret")));
    EXPECT_TRUE(manager()->Verify(QStringLiteral("changed")));
}

TEST_F(Password, FormerMd5FileIsAcceptedOnceAndStoredAgainInTheNewForm)
{
    {
        // The inner scope ends the life of this QSettings, whose destructor writes the values out
        // before the manager reads them.
        QSettings settings(manager()->FilePath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("pwd"),
                          QString::fromLatin1(QCryptographicHash::hash("old", QCryptographicHash::Md5).toHex()));
        settings.setValue(QStringLiteral("hint"), QStringLiteral("h"));
    }
    EXPECT_FALSE(manager()->Verify(QStringLiteral("wrong")));
    // An MD5 digest is 16 bytes, so 32 hex digits. The length shows that a refused try left the
    // old record in place.
    EXPECT_EQ(Stored().size(), 32);
    EXPECT_TRUE(manager()->Verify(QStringLiteral("old")));
    EXPECT_TRUE(Stored().startsWith(QStringLiteral("pbkdf2-sha256$")));
    // This second check runs against the converted record, which proves that the conversion kept
    // the password usable.
    EXPECT_TRUE(manager()->Verify(QStringLiteral("old")));
    EXPECT_EQ(manager()->GetHint(), QStringLiteral("h"));
}

TEST_F(Password, UpperCaseOrDamagedRecordsNeverMatch)
{
    QSettings settings(manager()->FilePath(), QSettings::IniFormat);
    // The digest belongs to the right password, but toHex() gives lower case, so only the case of
    // the letters makes it differ.
    settings.setValue(QStringLiteral("pwd"),
                      QString::fromLatin1(QCryptographicHash::hash("old", QCryptographicHash::Md5).toHex().toUpper()));
    // This QSettings lives to the end of the test, so its values must be written out by hand
    // before each check.
    settings.sync();
    EXPECT_FALSE(manager()->Verify(QStringLiteral("old")));
    // The right prefix alone must not be enough for a match.
    settings.setValue(QStringLiteral("pwd"), QStringLiteral("pbkdf2-sha256$x$00$00"));
    settings.sync();
    EXPECT_FALSE(manager()->Verify(QStringLiteral("old")));
}

TEST_F(Password, PromptRefusesAWrongPasswordAndAcceptsTheRightOne)
{
    GaugeDesk::SavePassword(QStringLiteral("open"), QStringLiteral("door"));
    PromptTyper typer({QStringLiteral("closed"), QStringLiteral("open")});
    EXPECT_TRUE(GaugeDesk::PasswordCheck(nullptr));
    EXPECT_EQ(typer.hint, QStringLiteral("door"));
    ASSERT_EQ(typer.warnings.size(), 2);
    EXPECT_EQ(typer.warnings.first(), EnterPasswordDialog::tr("Incorrect password ."));

    // A null QString counts as empty, so the typer presses Cancel and the check must fail.
    PromptTyper cancel({QString()});
    EXPECT_FALSE(GaugeDesk::PasswordCheck(nullptr));
}

TEST_F(Password, ResetNeedsThePresentPassword)
{
    GaugeDesk::SavePassword(QStringLiteral("open"), QString());
    EXPECT_FALSE(manager()->Reset(QStringLiteral("guess")));
    EXPECT_TRUE(manager()->HasPassword());
    PromptTyper cancel({QString()});
    EXPECT_FALSE(GaugeDesk::PasswordReset(nullptr));
    EXPECT_TRUE(manager()->HasPassword());
    PromptTyper typer({QStringLiteral("open")});
    EXPECT_TRUE(GaugeDesk::PasswordReset(nullptr));
    EXPECT_FALSE(manager()->HasPassword());
    // No texts are left by now, so this passes only if the reset really did away with the prompt.
    EXPECT_TRUE(GaugeDesk::PasswordCheck(nullptr));
}
