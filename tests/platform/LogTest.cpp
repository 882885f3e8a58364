#include <gtest/gtest.h>

#include <memory>

#include "platform/Log.h"

using namespace Vantry::Platform;

TEST(LogSink, SinksEndingOutOfOrderLeaveTheLogWithALiveOne) {
    LogSink outer(false);
    auto first = std::make_unique<LogSink>(false);
    auto second = std::make_unique<LogSink>(false);
    // One run made before the last one ended, as a test fixture that replaces its world does.
    first.reset();
    Log::Info("to the second");
    EXPECT_TRUE(second->Contains("to the second", LogLevel::Info));
    second.reset();
    Log::Warning("to the outer");
    EXPECT_TRUE(outer.Contains("to the outer", LogLevel::Warning));
    EXPECT_EQ(outer.Count("to the second"), 0);
}
