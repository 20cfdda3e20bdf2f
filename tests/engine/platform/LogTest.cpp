/*
 * Checks that log lines go to one process-wide sink and that LogCapture diverts them for as long
 * as it lives. The tests put a recording sink outside the captures to see which lines pass through
 * and which are held back. They also cover captures that end out of order and a sink that itself
 * logs.
 */
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace engine {
namespace {

// Records into a vector and puts the previous sink back when the test ends.
struct RecordingSink {
    std::vector<LogLine> lines;
    Log::Sink previous;
    RecordingSink() {
        // The sink keeps a pointer to this object, so the object must stay at its address until
        // the destructor takes the sink out. The text arrives as a view and is copied to outlive
        // the call.
        previous = Log::SetSink([this](LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    ~RecordingSink() { Log::SetSink(std::move(previous)); }
};

TEST(LogCapture, TakesLinesWhileAliveAndRestoresPreviousSink) {
    RecordingSink outer;
    {
        LogCapture capture;
        Log::Info("loaded deck");
        Log::Error("missing card 42");
        Log::Write(LogLevel::Debug, "frame 3");
        ASSERT_EQ(capture.Lines().size(), 3u);
        EXPECT_EQ(capture.Lines()[1].level, LogLevel::Error);
        EXPECT_EQ(capture.Lines()[1].text, "missing card 42");
        // A capture takes the lines instead of passing them on.
        EXPECT_TRUE(outer.lines.empty());
    }
    Log::Warning("after");
    ASSERT_EQ(outer.lines.size(), 1u);
    EXPECT_EQ(outer.lines[0].text, "after");
}

TEST(LogCapture, CountsAndClears) {
    LogCapture capture;
    Log::Error("card 7 failed");
    Log::Warning("card 7 slow");
    Log::Error("deck empty");
    // Without a level the count spans all levels: one error and one warning mention card 7.
    EXPECT_EQ(capture.Count("card 7"), 2);
    EXPECT_EQ(capture.Count(LogLevel::Error, "card"), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "slow"));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "slow"));
    EXPECT_FALSE(capture.Contains("hero"));
    capture.Clear();
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(LogCapture, NestedCapturesEndingInAnyOrderLoseNoLines) {
    RecordingSink outer;
    {
        LogCapture first;
        {
            LogCapture second;
            Log::Info("to second");
            EXPECT_EQ(second.Count("to second"), 1);
        }
        Log::Info("to first");
        EXPECT_EQ(first.Count("to second"), 0);
        EXPECT_EQ(first.Count("to first"), 1);
    }

    // Plain locals would end in reverse order; optional lets the test end the first capture before
    // the second.
    std::optional<LogCapture> first(std::in_place);
    std::optional<LogCapture> second(std::in_place);
    // If this simply put back the sink it had found, the second capture would be cut off here.
    first.reset();  // ends while the later capture is still installed
    Log::Info("still to second");
    EXPECT_EQ(second->Count("still to second"), 1);
    second.reset();
    Log::Info("back outside");
    // Exactly one line shows that nothing logged during the captures leaked outside.
    ASSERT_EQ(outer.lines.size(), 1u);
    EXPECT_EQ(outer.lines[0].text, "back outside");
}

TEST(Log, SinkThatLogsDoesNotRecurse) {
    int calls = 0;
    Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view) {
        // Without a guard against re-entry the Debug call below would call this sink again without
        // end.
        ++calls;
        Log::Debug("sink re-entered (expected once on stderr)");
    });
    Log::Info("once");
    Log::SetSink(std::move(previous));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
