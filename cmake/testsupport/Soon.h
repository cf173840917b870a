// Waits for a condition while the event loop runs, failing the GoogleTest
// case when it does not come true in time (Qt's QTRY_ macros report to
// QTestLib only, which a GoogleTest program never hears of).
#pragma once

#include <QTest>

#include <gtest/gtest.h>

#define EXPECT_SOON(condition, timeoutMs)                                                    \
    EXPECT_TRUE(QTest::qWaitFor([&]() { return bool(condition); }, timeoutMs))             \
        << "not within " << (timeoutMs) << " ms: " #condition
#define ASSERT_SOON(condition, timeoutMs)                                                    \
    ASSERT_TRUE(QTest::qWaitFor([&]() { return bool(condition); }, timeoutMs))             \
        << "not within " << (timeoutMs) << " ms: " #condition
