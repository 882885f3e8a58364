/*
 * Checks where log lines go: to the newest living LogSink, back to an older one when that ends,
 * and to the error stream when there is none. The other theme is debug lines, which are dropped
 * unless a sink, a later SetDebug or the run's options ask for them. Sinks take effect by being
 * alive, so scopes and resets matter in these tests.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "testkit/HeadlessWorld.h"

using namespace Vantry::Platform;

// The first sink ends while the second is in use. When the second ends too, the log must fall back
// to the outer one and not to the first, which is already gone.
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
    // A line goes to one sink and is not passed on to those beneath it.
    EXPECT_EQ(outer.Count("to the second"), 0);
}

TEST(LogSink, DebugLinesAreKeptAndEchoedOnlyWhenAskedFor) {
    struct Case {
        const char* name;
        bool debug;
        bool turnedOnLater;
    };
    const Case cases[] = {
        {"by default", false, false},
        {"asked for by the sink", true, false},
        {"switched on while running", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Either way of asking is enough, and keeping and echoing must agree.
        const bool kept = c.debug || c.turnedOnLater;
        LogSink sink(true, c.debug);
        if (c.turnedOnLater) {
            sink.SetDebug(true);
        }
        ::testing::internal::CaptureStderr();
        Log::Debug("a burst ended");
        Log::Info("a plain line");
        const std::string echoed = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(sink.Contains("a burst ended", LogLevel::Debug), kept);
        EXPECT_EQ(sink.Count("a burst ended"), kept ? 1 : 0);
        EXPECT_EQ(echoed.find("[debug] a burst ended") != std::string::npos, kept) << echoed;
        // The plain line is the control: it proves that the echo works, so a missing debug line
        // was really held back.
        EXPECT_TRUE(sink.Contains("a plain line", LogLevel::Info));
        EXPECT_NE(echoed.find("[info] a plain line"), std::string::npos) << echoed;
    }
}

// Needs no living sink. Those of the other tests are locals and have ended with them.
TEST(Log, WithoutASinkDebugLinesAreNotPrinted) {
    ::testing::internal::CaptureStderr();
    Log::Debug("nobody asked");
    Log::Warning("everybody hears");
    const std::string echoed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(echoed.find("nobody asked"), std::string::npos) << echoed;
    EXPECT_NE(echoed.find("[warning] everybody hears"), std::string::npos) << echoed;
}

TEST(Log, TheRunKeepsDebugLinesOnlyWhenItsOptionsAskForThem) {
    for (bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "asked for" : "not asked for");
        // The process id keeps test processes that run side by side out of each other's folder.
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("scour-log-debug-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        {
            // The inner scope ends the world before its folder is removed.
            Scour::Testing::HeadlessWorld world({1280, 800}, {}, folder, false,
                                                [&](RuntimeOptions& o) { o.debugLog = asked; });
            Log::Debug("a burst ended");
            EXPECT_EQ(world.Rt().GetLog().Count("a burst ended"), asked ? 1 : 0);
        }
        std::filesystem::remove_all(folder);
    }
}
