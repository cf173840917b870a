#include "CrashHandler.h"

#include "ShellLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <csignal>
#include <cstring>

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kSignalCount = sizeof(kSignals) / sizeof(kSignals[0]);
constexpr size_t kAltStackSize = 64 * 1024;
constexpr int kMaxFrames = 64;

// Everything the handler reads is prepared at install time.
char g_folder[4096];
size_t g_folderLength = 0;
// The local time zone's offsets, taken at install time for the years
// ahead: the handler looks the offset of the crash moment up here (the C
// library's local time functions are not async-signal-safe).
struct OffsetChange
{
    long long atUtc;  // first second of the new offset
    long long offset; // seconds east of UTC from then on
};
constexpr int kMaxOffsetChanges = 256;
OffsetChange g_offsetChanges[kMaxOffsetChanges];
int g_offsetChangeCount = 0;
long long g_firstOffset = 0;
struct sigaction g_previous[kSignalCount];
// 0 no crash yet, 1 a dump is being written, 2 written.
volatile sig_atomic_t g_handling = 0;
constexpr int kWaitForDumpMs = 5000;
alignas(16) char g_altStack[kAltStackSize];

// ---- async-signal-safe text output ---------------------------------------------

void WriteAll(int fd, const char* text, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0)
            return;
        text += written;
        length -= static_cast<size_t>(written);
    }
}

void WriteText(int fd, const char* text)
{
    WriteAll(fd, text, std::strlen(text));
}

// Lower-case hexadecimal without prefix.
void WriteHex(int fd, unsigned long long value)
{
    char digits[17];
    int at = 16;
    digits[at] = '\0';
    do {
        digits[--at] = "0123456789abcdef"[value & 0xf];
        value >>= 4;
    } while (value && at > 0);
    WriteText(fd, digits + at);
}

void WriteDecimal(int fd, long long value)
{
    char digits[24];
    int at = 23;
    digits[at] = '\0';
    const bool negative = value < 0;
    unsigned long long rest = negative ? 0ull - static_cast<unsigned long long>(value) : value;
    do {
        digits[--at] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest && at > 1);
    if (negative)
        digits[--at] = '-';
    WriteText(fd, digits + at);
}

void WriteLines(int fd, int signalNumber, const siginfo_t* info)
{
    WriteText(fd, "errSignal: ");
    WriteDecimal(fd, signalNumber);
    WriteText(fd, "\nerrCode: ");
    WriteHex(fd, static_cast<unsigned int>(info ? info->si_code : 0));
    WriteText(fd, "\nerrAddr: ");
    WriteHex(fd, reinterpret_cast<unsigned long long>(info ? info->si_addr : nullptr));
    WriteText(fd, "\nerrPid: ");
    WriteDecimal(fd, info ? info->si_pid : 0);
    WriteText(fd, "\n");
}

void CopyMaps(int fd)
{
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(maps, buffer, sizeof buffer);
        if (got <= 0)
            break;
        WriteAll(fd, buffer, static_cast<size_t>(got));
    }
    ::close(maps);
}

void WriteDump(int signalNumber, const siginfo_t* info)
{
    WriteLines(STDERR_FILENO, signalNumber, info);
    if (g_folderLength == 0)
        return;
    char path[sizeof g_folder + 32];
    std::memcpy(path, g_folder, g_folderLength);
    path[g_folderLength] = '/';
    const long long now = CrashHandler::LocalSeconds(static_cast<long long>(::time(nullptr)));
    const int nameLength = CrashHandler::FormatDumpName(now, path + g_folderLength + 1);
    path[g_folderLength + 1 + nameLength] = '\0';
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        WriteText(STDERR_FILENO, "hDumpFile == null\n");
        return;
    }
    WriteLines(fd, signalNumber, info);
    WriteText(fd, "\nbacktrace:\n");
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    ::backtrace_symbols_fd(frames, count, fd);
    WriteText(fd, "\nmaps:\n");
    CopyMaps(fd);
    ::close(fd);
}

long long OffsetAt(long long utc)
{
    const time_t moment = static_cast<time_t>(utc);
    struct tm local {};
    return ::localtime_r(&moment, &local) ? static_cast<long long>(local.tm_gmtoff) : 0;
}

// The offset now and every change of it in the next 30 years (daylight
// saving, a zone's new rules), found day by day and pinned to the second.
void PrepareOffsets(long long now)
{
    ::tzset();
    constexpr long long kDay = 24 * 3600;
    constexpr long long kHorizon = 30 * 366 * kDay;
    g_firstOffset = OffsetAt(now);
    int count = 0;
    long long before = now, offset = g_firstOffset;
    for (long long day = now + kDay; day <= now + kHorizon && count < kMaxOffsetChanges; day += kDay) {
        const long long next = OffsetAt(day);
        if (next != offset) {
            long long low = before, high = day; // offset at low, next at high
            while (high - low > 1) {
                const long long middle = low + (high - low) / 2;
                (OffsetAt(middle) == offset ? low : high) = middle;
            }
            g_offsetChanges[count++] = {high, next};
            offset = next;
        }
        before = day;
    }
    g_offsetChangeCount = count;
}

int IndexOf(int signalNumber)
{
    for (int i = 0; i < kSignalCount; ++i)
        if (kSignals[i] == signalNumber)
            return i;
    return -1;
}

void OnCrash(int signalNumber, siginfo_t* info, void* context)
{
    const int index = IndexOf(signalNumber);
    // One dump per process. A crash of another thread while the dump is
    // being written waits for it (bounded), so the process does not end
    // halfway through the file. A fault inside the handler itself ends the
    // process at once: the signal is blocked while it runs.
    if (__sync_bool_compare_and_swap(&g_handling, 0, 1)) {
        WriteDump(signalNumber, info);
        g_handling = 2;
    } else {
        const struct timespec pause = {0, 10 * 1000 * 1000};
        for (int waited = 0; g_handling == 1 && waited < kWaitForDumpMs; waited += 10)
            ::nanosleep(&pause, nullptr);
    }
    if (index < 0) {
        ::signal(signalNumber, SIG_DFL);
        ::raise(signalNumber);
        return;
    }
    const struct sigaction& previous = g_previous[index];
    if ((previous.sa_flags & SA_SIGINFO) && previous.sa_sigaction) {
        ::sigaction(signalNumber, &previous, nullptr);
        previous.sa_sigaction(signalNumber, info, context);
        return;
    }
    if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN &&
        previous.sa_handler != nullptr) {
        ::sigaction(signalNumber, &previous, nullptr);
        previous.sa_handler(signalNumber);
        return;
    }
    // The default action: ends the process by this signal once the handler
    // returns (the signal is blocked inside the handler). A fault raised by
    // an instruction raises itself again on return as well.
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}

bool Writable(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    QTemporaryFile probe(folder + QStringLiteral("/.write-probe-XXXXXX"));
    return probe.open();
}

QString ResolveFolder(const QString& preferred)
{
    if (!preferred.isEmpty() && Writable(preferred))
        return QDir::cleanPath(QDir(preferred).absolutePath());
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!data.isEmpty() && Writable(data + QStringLiteral("/dmp")))
        return QDir::cleanPath(data + QStringLiteral("/dmp"));
    return QString();
}

} // namespace

int CrashHandler::FormatDumpName(long long seconds, char* out)
{
    // Civil date from days since 1970-01-01 (proleptic Gregorian).
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    const int fields[] = {static_cast<int>(year), month, day, static_cast<int>(rest / 3600),
                          static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60)};
    int at = 0;
    for (int i = 0; i < 6; ++i) {
        const int width = i == 0 ? 4 : 2;
        int value = fields[i];
        for (int d = width - 1; d >= 0; --d) {
            out[at + d] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
        at += width;
        out[at++] = i < 5 ? '_' : '.';
    }
    std::memcpy(out + at, "dmp", 4);
    return at + 3;
}

QString CrashHandler::Install()
{
    return Install(QCoreApplication::applicationDirPath() + QStringLiteral("/../dmp"));
}

QString CrashHandler::Install(const QString& preferredFolder)
{
    static bool installed = false;
    QString folder = ResolveFolder(preferredFolder);
    const QByteArray encoded = QFile::encodeName(folder);
    if (static_cast<size_t>(encoded.size()) < sizeof g_folder) {
        std::memcpy(g_folder, encoded.constData(), static_cast<size_t>(encoded.size()) + 1);
        g_folderLength = static_cast<size_t>(encoded.size());
    } else {
        g_folderLength = 0;
        folder.clear();
    }
    if (folder.isEmpty())
        qCWarning(lcShell, "No folder for crash dumps can be written; a crash is reported on standard error only");
    PrepareOffsets(static_cast<long long>(::time(nullptr)));
    if (installed)
        return folder;
    installed = true;

    // backtrace() loads its unwinder on the first call, which allocates:
    // done here, not in the handler.
    void* warm[2];
    ::backtrace(warm, 2);

    stack_t stack {};
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof g_altStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_sigaction = &OnCrash;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &action, &g_previous[i]);
    qCDebug(lcShell, "Crash dumps go to %s", qPrintable(folder));
    return folder;
}

long long CrashHandler::LocalSeconds(long long utcSeconds)
{
    long long offset = g_firstOffset;
    for (int i = 0; i < g_offsetChangeCount && g_offsetChanges[i].atUtc <= utcSeconds; ++i)
        offset = g_offsetChanges[i].offset;
    return utcSeconds + offset;
}
