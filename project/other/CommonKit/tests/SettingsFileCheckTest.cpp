/*
 * Tests a check on INI files that decides whether QSettings may read them, refusing values that
 * would be decoded as stored lists and some other types. Files written by QSettings itself must
 * pass, while a table of handmade contents fixes which spellings are refused. Another test lets
 * QSettings decode a refused file to show that both understand the text alike. The last test
 * covers Admit, which moves a damaged file at the program's own configuration path aside but turns
 * down one elsewhere without touching it.
 */
#include "SettingsFileCheck.h"

#include "CommonKit.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>

using CommonKitSettingsFile::IsSafeToRead;
using CommonKitSettingsFile::IsSafeToReadContents;

// Everything this program writes through QSettings reads back: colours,
// fonts, dates, byte arrays, numbers and text lists.
TEST(SettingsFileCheck, FilesWrittenByQSettingsPass)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("written.ini"));
    {
        // The inner scope destroys the QSettings object, which writes the file, before the check
        // opens it.
        QSettings s(path, QSettings::IniFormat);
        s.setValue(QStringLiteral("look/color"), QColor(10, 20, 30, 40));
        s.setValue(QStringLiteral("look/font"), QFont(QStringLiteral("Arial"), 12));
        s.setValue(QStringLiteral("look/when"), QDateTime(QDate(2026, 12, 14), QTime(3, 4, 5)));
        // Stored in the form @ByteArray(...), so the marker inside the data does not begin the
        // value and must not count.
        s.setValue(QStringLiteral("look/bytes"), QByteArray("\x00\x01@Variant(", 11));
        // QSettings puts a second @ before a text that starts with one, and reads it back as text.
        // The check must accept that form in single values and in list elements.
        s.setValue(QStringLiteral("look/list"), QStringList{QStringLiteral("@Variant(a)"), QStringLiteral("b, c")});
        s.setValue(QStringLiteral("look/text"), QStringLiteral("@Variant(\\0\\0\\0\\v)"));
        s.setValue(QStringLiteral("look/number"), 1.5f);
        s.setValue(QStringLiteral("look/rect"), QRect(1, 2, 3, 4));
    }
    QString reason;
    EXPECT_TRUE(IsSafeToRead(path, &reason)) << reason.toStdString();
    // A missing file passes, as there is nothing in it to decode.
    EXPECT_TRUE(IsSafeToRead(dir.filePath(QStringLiteral("missing.ini"))));
}

// A stored list is written by QSettings when a map or a one-entry list of
// values is stored; its reading reserves what the count says, so a file
// holding one is refused, wherever and however the value is spelt.
TEST(SettingsFileCheck, StoredListsAreRefusedInEverySpelling)
{
    struct Row
    {
        const char* name;
        QByteArray contents;
        bool safe;
    };
    // Four bytes, highest first, give the type, here 11 (\v) for a string list. The next four give
    // the count, here 0x7fffffff, far more entries than the file holds.
    const QByteArray stringList = "@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)";
    // The refused rows vary how the marker and bytes are written: @ as an escape, quotes, a later
    // list element, or a line joined by a backslash. A byte may also stand as a plain letter, as K
    // (75) does in the size policy row. The accepted rows hold harmless types or text that is not
    // decoded as a variant, such as a doubled @, a comment, a group header, or two bytes where the
    // type needs four.
    const std::vector<Row> rows = {
        {"string list", "[a]\nk=" + stringList + "\n", false},
        {"value list", "[a]\nk=@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff)\n", false},
        {"map", "k=@Variant(\\0\\0\\0\\b\\0\\0\\0\\x1)\n", false},
        {"user type", "k=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x4name)\n", false},
        {"size policy", "k=@Variant(\\0\\0\\0K\\0\\0\\0\\0)\n", false},
        {"at written as hex", "k=\\x40Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n", false},
        {"at written as octal", "k=\\100Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n", false},
        {"quoted with a comma", "k=\"@Variant(\\0\\0\\0\\v\\x7f,\\xff\\xff)\"\n", false},
        {"second list element", "k=plain, " + stringList + "\n", false},
        {"trailing blanks", "k=" + stringList + "   \n", false},
        {"joined line", "k=@Variant(\\0\\0\\0\\\n\\v\\x7f\\xff\\xff\\xff)\n", false},
        {"behind a byte-order mark", "\xef\xbb\xbfk=" + stringList + "\n", false},
        {"date and time", "k=@DateTime(\\0\\0\\0\\x10\\0%\\x8b\\xe2\\0\\0\\0\\0\\0)\n", true},
        {"date and time naming a list", "k=@DateTime(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n", false},
        {"qt 4 float", "k=@Variant(\\0\\0\\0\\x87\\0\\0\\0\\0)\n", true},
        {"colour", "k=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\xff\\xff\\xbe\\xbe\\0\\0\\0\\0)\n", true},
        {"escaped at", "k=@" + stringList + "\n", true},
        {"comment line", "; k=" + stringList + "\n", true},
        {"comment after a value", "k=1 ;" + stringList + "\n", true},
        {"no closing bracket", "k=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff\n", true},
        {"too short for a type", "k=@Variant(\\0\\0)\n", true},
        {"group header", "[" + stringList + "]\n", true},
    };
    for (const Row& row : rows) {
        QString reason;
        EXPECT_EQ(IsSafeToReadContents(row.contents, &reason), row.safe) << row.name;
        // The reason must be filled exactly when the contents are refused.
        EXPECT_EQ(reason.isEmpty(), row.safe) << row.name;
    }
}

// What the check refuses, QSettings really decodes as the stored list (here
// a harmless one of two texts), so the two read values alike.
TEST(SettingsFileCheck, RefusedSpellingsAreWhatQSettingsDecodes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.ini"));
    QByteArray stored;
    {
        QDataStream out(&stored, QIODevice::WriteOnly);
        // Type numbers in a stream depend on its version, and @Variant values in INI files use the
        // one of Qt 4.0.
        out.setVersion(QDataStream::Qt_4_0);
        out << QVariant(QStringList{QStringLiteral("x"), QStringLiteral("y")});
    }
    // Each byte becomes a hex escape, so 11 is written as \xb. The digits end at the backslash of
    // the next escape or at the closing bracket, so one digit is enough. The cast to uchar keeps
    // bytes from 0x80 up from turning negative.
    QByteArray escaped;
    for (const char byte : stored)
        escaped += "\\x" + QByteArray::number(uchar(byte), 16);
    // The second prefix spells @ as \x40; the V after it is no hex digit and so ends the escape.
    for (const QByteArray& prefix : {QByteArray("@Variant("), QByteArray("\\x40Variant(")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[g]\nk=" + prefix + escaped + ")\n");
        // Closing writes out the buffered bytes, which QSettings would otherwise miss.
        file.close();
        const QSettings s(path, QSettings::IniFormat);
        EXPECT_EQ(s.value(QStringLiteral("g/k")).toStringList(), (QStringList{QStringLiteral("x"), QStringLiteral("y")}))
            << prefix.constData();
        QString reason;
        EXPECT_FALSE(IsSafeToRead(path, &reason)) << prefix.constData();
        EXPECT_TRUE(reason.contains(QStringLiteral("[g]"))) << reason.toStdString();
    }
}

// A damaged file of the program's own is moved aside, so the next save starts
// afresh and nothing of it is lost; a file the user picked is left alone.
TEST(SettingsFileCheck, OwnFilesMoveAsideOthersStay)
{
    const QByteArray hostile = "[a]\nk=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n";
    const auto write = [&hostile](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(hostile);
    };
    // GetConfigurePath yields a path that Admit treats as the program's own, unlike the temporary
    // folder used further down.
    const QString own = CommonKit::GetConfigurePath(QStringLiteral("damaged-check"));
    write(own);
    // The answer is true although the contents are refused: after the move nothing is left at this
    // path, and a missing file is admitted, as the last line of this test shows.
    EXPECT_TRUE(CommonKitSettingsFile::Admit(own));
    EXPECT_FALSE(QFile::exists(own));
    QFile aside(own + QStringLiteral(".damaged"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), hostile);
    // The file lies outside the temporary folder, so nothing else here would remove it.
    aside.remove();

    QTemporaryDir dir;
    const QString picked = dir.filePath(QStringLiteral("picked.ini"));
    write(picked);
    EXPECT_FALSE(CommonKitSettingsFile::Admit(picked));
    EXPECT_TRUE(QFile::exists(picked));
    EXPECT_FALSE(QFile::exists(picked + QStringLiteral(".damaged")));
    EXPECT_TRUE(CommonKitSettingsFile::Admit(dir.filePath(QStringLiteral("missing.ini"))));
}
