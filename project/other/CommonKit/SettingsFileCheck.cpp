#include "SettingsFileCheck.h"

#include "CommonKitLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QMetaType>
#include <QMutex>
#include <QSettings>
#include <QStringList>

#include <array>

namespace CommonKitSettingsFile {
namespace {

bool IsSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

bool IsSpecial(char ch)
{
    return ch == '\n' || ch == '\r' || ch == '"' || ch == ';' || ch == '=' || ch == '\\';
}

// One logical line as QSettings cuts it: leading blanks and comment lines
// skipped, quotes keep '=' ';' and line breaks inside the value, a
// backslash joins the next line.
bool ReadLine(const QByteArray& data, int& dataPos, int& lineStart, int& lineLen, int& equalsPos)
{
    const int dataLen = data.size();
    bool inQuotes = false;
    equalsPos = -1;
    lineStart = dataPos;
    while (lineStart < dataLen && IsSpace(data.at(lineStart)))
        ++lineStart;
    int i = lineStart;
    while (i < dataLen) {
        char ch = data.at(i);
        while (!IsSpecial(ch)) {
            if (++i == dataLen)
                goto done;
            ch = data.at(i);
        }
        ++i;
        if (ch == '=') {
            if (!inQuotes && equalsPos == -1)
                equalsPos = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        } else if (ch == '\\') {
            if (i < dataLen) {
                const char next = data.at(i++);
                if (i < dataLen) {
                    const char after = data.at(i);
                    if ((next == '\n' && after == '\r') || (next == '\r' && after == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            if (i == lineStart + 1) {
                while (i < dataLen && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                while (i < dataLen && IsSpace(data.at(i)))
                    ++i;
                lineStart = i;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        }
    }
done:
    dataPos = i;
    lineLen = i - lineStart;
    return lineLen > 0;
}

int HexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// The value text of one line as QSettings unescapes it: one text, or the
// elements of a comma list. Bytes map to characters one to one (QSettings
// reads INI files as Latin-1), escapes give the UTF-16 unit they name.
// Trailing blanks are left on; the caller looks past them.
QStringList UnescapeValue(const QByteArray& str, int from, int to)
{
    static const std::array<std::array<char, 2>, 11> escapes = {{{'a', '\a'},
                                                                 {'b', '\b'},
                                                                 {'f', '\f'},
                                                                 {'n', '\n'},
                                                                 {'r', '\r'},
                                                                 {'t', '\t'},
                                                                 {'v', '\v'},
                                                                 {'"', '"'},
                                                                 {'?', '?'},
                                                                 {'\'', '\''},
                                                                 {'\\', '\\'}}};
    QStringList elements;
    QString current;
    bool inQuotes = false;
    int i = from;
    const auto skipSpaces = [&] {
        while (i < to && (str.at(i) == ' ' || str.at(i) == '\t'))
            ++i;
    };
    skipSpaces();
    while (i < to) {
        const char ch = str.at(i);
        if (ch == '\\') {
            ++i;
            if (i >= to)
                break;
            const char code = str.at(i++);
            bool simple = false;
            for (const auto& escape : escapes) {
                if (code == escape[0]) {
                    current += QLatin1Char(escape[1]);
                    simple = true;
                    break;
                }
            }
            if (simple)
                continue;
            if (code == 'x' && i < to && HexValue(str.at(i)) >= 0) {
                unsigned value = 0;
                while (i < to && HexValue(str.at(i)) >= 0)
                    value = (value << 4) + unsigned(HexValue(str.at(i++)));
                current += QChar(ushort(value & 0xffff));
                continue;
            }
            if (code >= '0' && code <= '7') {
                unsigned value = unsigned(code - '0');
                while (i < to && str.at(i) >= '0' && str.at(i) <= '7')
                    value = (value << 3) + unsigned(str.at(i++) - '0');
                current += QChar(ushort(value & 0xffff));
                continue;
            }
            if ((code == '\n' || code == '\r') && i < to) {
                const char next = str.at(i);
                if ((next == '\n' || next == '\r') && next != code)
                    ++i;
            }
            continue;
        }
        if (ch == '"') {
            ++i;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipSpaces();
            continue;
        }
        if (ch == ',' && !inQuotes) {
            elements.append(current);
            current.clear();
            ++i;
            skipSpaces();
            continue;
        }
        int j = i + 1;
        while (j < to && str.at(j) != '\\' && str.at(j) != '"' && str.at(j) != ',')
            ++j;
        current += QString::fromLatin1(str.constData() + i, j - i);
        i = j;
    }
    elements.append(current);
    return elements;
}

// Stored types whose reading takes no more than the bytes present.
bool IsBoundedType(int type)
{
    switch (type) {
    case QMetaType::UnknownType: // an invalid value reads one text
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
    case QMetaType::QUrl:
    case QMetaType::QRect:
    case QMetaType::QRectF:
    case QMetaType::QSize:
    case QMetaType::QSizeF:
    case QMetaType::QLine:
    case QMetaType::QLineF:
    case QMetaType::QPoint:
    case QMetaType::QPointF:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::SChar:
    case QMetaType::QFont:
    case QMetaType::QColor:
        return true;
    default:
        return false;
    }
}

// The type a stored value names, after the renumbering QVariant applies to
// values written by Qt 4 streams ("@Variant(" values are read as such).
int StoredType(quint32 id, bool qt4Stream)
{
    if (!qt4Stream)
        return int(id);
    if (id == 127)
        return QMetaType::User;
    if (id >= 128 && id != quint32(QMetaType::User))
        return int(id - 97);
    if (id == 75)
        return QMetaType::QSizePolicy;
    if (id > 75 && id <= 86)
        return int(id - 1);
    return id > quint32(INT_MAX) ? -1 : int(id);
}

// Empty when QSettings may turn the text into a value; otherwise what the
// text holds.
QString RefusedValue(const QString& value)
{
    // Blanks at either end are taken off first: where QSettings keeps them
    // the value reads as plain text, so looking at more values than
    // QSettings decodes only errs on the safe side.
    int first = 0;
    int last = value.size();
    while (first < last && (value.at(first) == QLatin1Char(' ') || value.at(first) == QLatin1Char('\t')))
        ++first;
    while (last > first && (value.at(last - 1) == QLatin1Char(' ') || value.at(last - 1) == QLatin1Char('\t')))
        --last;
    const QString text = value.mid(first, last - first);
    if (!text.startsWith(QLatin1Char('@')) || !text.endsWith(QLatin1Char(')')))
        return QString();
    int offset = 0;
    bool qt4Stream = true;
    if (text.startsWith(QLatin1String("@Variant("))) {
        offset = 9;
    } else if (text.startsWith(QLatin1String("@DateTime("))) {
        offset = 10;
        qt4Stream = false;
    } else {
        return QString();
    }
    const QByteArray bytes = text.midRef(offset).toLatin1();
    if (bytes.size() < 4)
        return QString(); // the stream ends before the type: an invalid value
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    const quint32 id = (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
    const int type = StoredType(id, qt4Stream);
    if (IsBoundedType(type))
        return QString();
    return QStringLiteral("a stored value of type %1").arg(id);
}

} // namespace

bool IsSafeToReadContents(const QByteArray& contents, QString* reason)
{
    int dataPos = contents.startsWith("\xef\xbb\xbf") ? 3 : 0;
    int lineStart = 0;
    int lineLen = 0;
    int equalsPos = -1;
    QByteArray group = "General";
    while (ReadLine(contents, dataPos, lineStart, lineLen, equalsPos)) {
        if (contents.at(lineStart) == '[') {
            const int close = contents.indexOf(']', lineStart);
            group = contents.mid(lineStart + 1,
                                 close < 0 || close >= lineStart + lineLen ? lineLen - 1 : close - lineStart - 1);
            continue;
        }
        if (equalsPos < 0)
            continue;
        const QStringList elements = UnescapeValue(contents, equalsPos + 1, lineStart + lineLen);
        for (const QString& element : elements) {
            const QString refused = RefusedValue(element);
            if (refused.isEmpty())
                continue;
            if (reason) {
                const QByteArray key = contents.mid(lineStart, equalsPos - lineStart).trimmed();
                *reason = QStringLiteral("key \"%1\" of group [%2] holds %3")
                              .arg(QString::fromLatin1(key.left(80)), QString::fromLatin1(group.left(80)), refused);
            }
            return false;
        }
    }
    return true;
}

bool IsSafeToRead(const QString& path, QString* reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return IsSafeToReadContents(file.readAll(), reason);
}

bool Admit(const QString& path)
{
    QString reason;
    if (IsSafeToRead(path, &reason))
        return true;
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).canonicalPath();
    const QString owner = QFileInfo(path).canonicalPath();
    if (folder.isEmpty() || (owner != folder && !owner.startsWith(folder + QLatin1Char('/')))) {
        qCWarning(lcCommonKit).noquote() << "settings file" << path << "not read:" << reason;
        return false;
    }
    const QString aside = path + QStringLiteral(".damaged");
    QFile::remove(aside);
    if (!QFile::rename(path, aside)) {
        qCWarning(lcCommonKit).noquote() << "settings file" << path << "not read and not moved aside:" << reason;
        return false;
    }
    qCWarning(lcCommonKit).noquote() << "settings file" << path << "moved aside to" << aside << "and not read:"
                                     << reason;
    return true;
}

namespace {

// Qt keeps the files that QSettings objects have open in one cache for the
// process, under a lock of its own that the thread checker cannot see (Qt is
// not built with it): a file opened on the camera thread while the GUI
// thread closed one was reported as a race inside Qt. Opening and closing
// under this lock as well gives that order a lock the checker sees.
QMutex& OpenCloseLock()
{
    static QMutex lock;
    return lock;
}

} // namespace

void Closer::operator()(QSettings* settings) const
{
    QMutexLocker lock(&OpenCloseLock());
    delete settings;
}

Handle Open(const QString& path)
{
    if (path.isEmpty() || !Admit(path))
        return nullptr;
    QMutexLocker lock(&OpenCloseLock());
    return Handle(new QSettings(path, QSettings::IniFormat));
}

} // namespace CommonKitSettingsFile
