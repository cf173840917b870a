// Keeps every configuration file of the tests out of the user's folders.
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {
class IsolatedPaths : public ::testing::Environment
{
public:
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new IsolatedPaths);
} // namespace
