/*
 * Routes the library's diagnostic text into one Qt logging category, whose rules decide per level
 * what is shown. stdoutFormat and stdoutText both end in stdoutLine, while debugOutput can bypass
 * the category and write to standard error. Text is decoded only once its level is known to be on.
 */
#include "log_channels.h"

#include <QLoggingCategory>
#include <QString>
#include <QTextCodec>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Each library that compiles this file names itself and its log category
// (see algorithm_common.cmake).
#ifndef VISTRAND_ALGO_LIBRARY_NAME
#error "VISTRAND_ALGO_LIBRARY_NAME must name the library that compiles the shared log channels"
#endif
#ifndef VISTRAND_ALGO_LOG_CATEGORY
#error "VISTRAND_ALGO_LOG_CATEGORY must name the log category of the library"
#endif

namespace algo {

namespace {

bool debugToStandardError()
{
    // Read once: setting the variable after the first debug call has no effect.
    static const bool enabled = std::getenv("VISTRAND_ALGO_DEBUG") != nullptr;
    return enabled;
}

// Off below warnings until the logging rules switch it on. Destroyed with
// the library: the logging registry keeps its name, which an unloaded
// library takes along.
const QLoggingCategory& category()
{
    static const QLoggingCategory log(VISTRAND_ALGO_LOG_CATEGORY, QtWarningMsg);
    return log;
}

// One invalid sequence makes the whole text count as GBK. The bytes CF D4 fail as UTF-8, for
// example, because CF must be followed by a byte from 80 to BF.
QString decoded(const std::string& text)
{
    QTextCodec::ConverterState state;
    static QTextCodec* const utf8 = QTextCodec::codecForName("UTF-8");
    const QString unicode = utf8->toUnicode(text.data(), int(text.size()), &state);
    if (state.invalidChars == 0)
        return unicode;
    static QTextCodec* const gbk = QTextCodec::codecForName("GBK");
    return gbk ? gbk->toUnicode(text.data(), int(text.size())) : QString::fromLatin1(text.data(), int(text.size()));
}

}  // namespace

void debugOutput(const std::string& text)
{
    if (debugToStandardError())
        std::fprintf(stderr, "[" VISTRAND_ALGO_LIBRARY_NAME "] %s\n", text.c_str());
    else if (category().isDebugEnabled())
        QMessageLogger(nullptr, 0, nullptr, category().categoryName()).debug().noquote() << decoded(text);
}

void stdoutLine(const std::string& text)
{
    if (category().isInfoEnabled())
        QMessageLogger(nullptr, 0, nullptr, category().categoryName()).info().noquote() << decoded(text);
}

void stdoutText(const std::string& text)
{
    if (!text.empty() && text.back() == '\n')
        stdoutLine(text.substr(0, text.size() - 1));
    else
        stdoutLine(text);
}

void stderrText(const std::string& text)
{
    if (!category().isWarningEnabled())
        return;
    // Drops one line end at most: "a\n\n" keeps its first.
    const size_t length = !text.empty() && text.back() == '\n' ? text.size() - 1 : text.size();
    QMessageLogger(nullptr, 0, nullptr, category().categoryName()).warning().noquote() << decoded(text.substr(0, length));
}

void stdoutFormat(const char* format, ...)
{
    if (!category().isInfoEnabled())
        return;
    va_list args;
    va_start(args, format);
    va_list again;
    // The measuring pass uses up args, so the second pass needs its own copy.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (length > 0) {
        // One byte more for the terminator: "%d" with 42 measures 2 and needs 3.
        std::vector<char> buffer(size_t(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, again);
        text.assign(buffer.data(), size_t(length));
    }
    va_end(again);
    stdoutText(text);
}

}  // namespace algo
