// The "[file:line function] " prefix of the program's debug lines and the
// category rules that switch them.
#include "LogLine.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The first category lets debug lines through by default, the second starts at info level; the
// rules test needs that difference.
Q_LOGGING_CATEGORY(lcProbe, "vistrand.logprobe")
Q_LOGGING_CATEGORY(lcProbeFrames, "vistrand.logprobe.frames", QtInfoMsg)

QStringList& Seen()
{
    // A message handler is a plain function pointer and carries no state, so the captured lines
    // live in this shared list.
    static QStringList lines;
    return lines;
}

void Capture(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    Seen() << QString::fromLatin1(context.category) + " " + message;
}

struct CapturedLog
{
    CapturedLog()
    {
        Seen().clear();
        previous = qInstallMessageHandler(Capture);
    }
    // Runs even when an ASSERT leaves the test early, so neither the handler nor the filter rules
    // reach the next test.
    ~CapturedLog()
    {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    }
    QtMessageHandler previous;
};

struct Probe
{
    // A member function, so that the logged place has a class name in front of the function name.
    void Say(int value) { VISTRAND_CDEBUG(lcProbe, "value %d", value); }
};

} // namespace

TEST(LogLine, SourceAndFunctionNames)
{
    struct Case
    {
        const char* in;
        const char* source;
        const char* function;
    };
    // Each text goes through both functions: a path has to come back whole from FunctionName, and
    // a signature without slashes whole from SourceName.
    const Case cases[] = {
        {"/a/b/File.cpp", "File.cpp", "/a/b/File.cpp"},
        {"C:\\src\\Win.cpp", "Win.cpp", "C:\\src\\Win.cpp"},
        {"void Probe::Say(int)", "void Probe::Say(int)", "Probe::Say"},
        {"static QByteArray ns::Thing::Name(const char*) const", "static QByteArray ns::Thing::Name(const char*) const",
         "ns::Thing::Name"},
        {"plain", "plain", "plain"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(LogLine::SourceName(c.in), c.source) << c.in;
        EXPECT_EQ(LogLine::FunctionName(c.in), QByteArray(c.function)) << c.in;
    }
    EXPECT_STREQ(LogLine::SourceName(nullptr), "");
    EXPECT_EQ(LogLine::FunctionName(nullptr), QByteArray());
}

TEST(LogLine, LinesCarryThePlaceAndFollowTheCategoryRules)
{
    CapturedLog log;
    Probe().Say(7);
    // ASSERT rather than EXPECT, because the next lines index the list.
    ASSERT_EQ(Seen().size(), 1);
    EXPECT_TRUE(Seen()[0].startsWith("vistrand.logprobe [LogLineTest.cpp:")) << Seen()[0].toStdString();
    EXPECT_TRUE(Seen()[0].endsWith("Probe::Say] value 7")) << Seen()[0].toStdString();

    // A per-frame category is quiet until a rule switches it on.
    VISTRAND_CDEBUG(lcProbeFrames, "frame %d", 1);
    EXPECT_EQ(Seen().size(), 1);
    // The rules swap the two categories: value 8 is now silent and frame 2 gets through, so the
    // count goes from 1 to 2. Without a wildcard the first rule leaves the frames category alone.
    QLoggingCategory::setFilterRules("vistrand.logprobe.debug=false\nvistrand.logprobe.frames.debug=true");
    Probe().Say(8);
    VISTRAND_CDEBUG(lcProbeFrames, "frame %d", 2);
    ASSERT_EQ(Seen().size(), 2);
    EXPECT_TRUE(Seen()[1].startsWith("vistrand.logprobe.frames [")) << Seen()[1].toStdString();
    EXPECT_TRUE(Seen()[1].endsWith("] frame 2"));
}
