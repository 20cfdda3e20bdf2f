/*
 * Checks a cloud storage that answers object requests from files, with a bucket as a folder under
 * the configured root and a key as a path inside it. GetObjectText never answers inside the call;
 * the callback runs on a later frame, after the latency if there is one, so the tests run frames
 * before they look at answers. Failures, real or injected, take the same delayed route with a
 * reason and a logged warning. The name checks at the end cover the rules that keep a request
 * inside its bucket's folder.
 */
#include "engine/platform/services/LocalCloudStorage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "tests/engine/platform/services/ServiceTestFixture.h"

namespace engine {
namespace {

// One callback as it arrived. The frame starts at -1, which no real answer has, since the first
// frame run is number 1.
struct Answer {
    bool ok = false;
    std::string text;
    std::string error;
    int frame = -1;
};

class LocalCloudStorageTest : public ServiceTestFixture {
protected:
    void SetUp() override {
        ServiceTestFixture::SetUp();
        WriteFile("cloud/korvan-data/cards.csv", "id,name\n1,Jab\n");
        WriteFile("cloud/korvan-data/tables/perps.csv", "id\n7\n");
        // A real file beside the bucket, so a key that climbed out would find text and its test
        // would fail, instead of passing because nothing was there.
        WriteFile("cloud/secret.txt", "outside the bucket");
    }
    LocalCloudStorage::Config Config() const { return {DataFolder() + "/cloud", 0}; }
    // Notes the frame at the moment of the answer, not of the request, which is what lets a test
    // tell how long an answer waited.
    CloudStorage::Callback Recorder() {
        return [this](bool ok, std::string text, std::string error) {
            answers.push_back({ok, std::move(text), std::move(error), Time::frameCount()});
        };
    }
    std::vector<Answer> answers;
};

TEST_F(LocalCloudStorageTest, AnswersOnALaterFrameNeverInsideTheCall) {
    LocalCloudStorage cloud(engine, Config());
    cloud.GetObjectText("korvan-data", "cards.csv", Recorder());
    EXPECT_TRUE(answers.empty());
    engine.RunFrame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(answers[0].text, "id,name\n1,Jab\n");
    EXPECT_EQ(answers[0].error, "");
    EXPECT_EQ(answers[0].frame, 1);

    // Asked during frame 2 and again from inside that answer: each waits for the frame after.
    const int hook = engine.AddHook(FramePhase::AfterUpdate, [&] {
        // The hook runs in every frame, so without this check it would ask again in frames 3 and
        // 4.
        if (Time::frameCount() != 2) return;
        cloud.GetObjectText("korvan-data", "tables/perps.csv",
                            [&](bool ok, std::string text, std::string error) {
                                answers.push_back({ok, text, error, Time::frameCount()});
                                cloud.GetObjectText("korvan-data", "cards.csv", Recorder());
                            });
    });
    // This is frame 2, in which the hook asks; the count stays at 1 because the answer waits for
    // frame 3. The request made inside that answer is then answered in frame 4.
    engine.RunFrame();
    EXPECT_EQ(answers.size(), 1u);
    engine.RunFrames(2);
    // The hook refers to locals of this test, while the engine belongs to the fixture and outlives
    // them.
    engine.RemoveHook(hook);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[1].text, "id\n7\n");
    EXPECT_EQ(answers[1].frame, 3);
    EXPECT_EQ(answers[2].frame, 4);
}

TEST_F(LocalCloudStorageTest, LatencyDelaysTheAnswerAndTheFileIsReadWhenItIsDue) {
    LocalCloudStorage cloud(engine, Config());
    cloud.SetLatency(1.0);
    // The object does not exist yet. It is written only after the request, so a read at the time
    // of the call would answer with a failure.
    cloud.GetObjectText("korvan-data", "late.csv", Recorder());
    WriteFile("cloud/korvan-data/late.csv", "arrived meanwhile");
    engine.RunFor(0.9);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(engine.RunUntil([&] { return !answers.empty(); }, 0.2));
    // The small tolerance allows for rounding when many float frame times are added up to 1.0.
    EXPECT_GE(Time::unscaledTime(), 1.0f - 1e-4f);
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(answers[0].text, "arrived meanwhile");
}

TEST_F(LocalCloudStorageTest, FailuresAreAnsweredLaterWithTheirReasonAndLogged) {
    struct Case {
        const char* name;
        // Left empty in the rows that fail on their own, so it has to be tested before it is
        // called.
        std::function<void(LocalCloudStorage&)> inject;
        const char* bucket;
        const char* key;
        // Only a part of the message. The same part must appear both in the error given to the
        // callback and in the logged warning.
        const char* error;
    };
    const Case cases[] = {
        {"missing object", {}, "korvan-data", "missing.csv", "no object \"missing.csv\""},
        {"missing bucket", {}, "other", "cards.csv", "no object \"cards.csv\" in bucket \"other\""},
        {"a folder is no object", {}, "korvan-data", "tables", "no object \"tables\""},
        {"injected for the next request", [](LocalCloudStorage& c) { c.FailNext(1, "offline"); },
         "korvan-data", "cards.csv", "offline"},
        {"injected for the key", [](LocalCloudStorage& c) { c.FailKey("cards.csv", "forbidden"); },
         "korvan-data", "cards.csv", "forbidden"},
        {"key climbing out of the bucket", {}, "korvan-data", "../secret.txt", "invalid object key"},
        {"key climbing out via a folder", {}, "korvan-data", "tables/../../secret.txt", "invalid object key"},
        {"bucket climbing out of the root", {}, "..", "etc/passwd", "invalid bucket name"},
        {"bucket with a separator", {}, "korvan-data/..", "secret.txt", "invalid bucket name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        // A new storage for each row, so an injected failure left over from one row cannot decide
        // the next.
        LocalCloudStorage cloud(engine, Config());
        if (c.inject) c.inject(cloud);
        LogCapture log;
        cloud.GetObjectText(c.bucket, c.key, Recorder());
        EXPECT_TRUE(answers.empty());
        engine.RunFrame();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_FALSE(answers[0].ok);
        EXPECT_EQ(answers[0].text, "");
        EXPECT_NE(answers[0].error.find(c.error), std::string::npos) << answers[0].error;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.error));
    }
}

TEST_F(LocalCloudStorageTest, InjectedFailuresEndWhenUsedUpOrCleared) {
    LocalCloudStorage cloud(engine, Config());
    cloud.FailNext(2, "offline");
    cloud.FailKey("tables/perps.csv", "forbidden");
    // The first two requests use up FailNext(2), so the third reads the file and succeeds.
    for (int i = 0; i < 3; ++i) cloud.GetObjectText("korvan-data", "cards.csv", Recorder());
    cloud.GetObjectText("korvan-data", "tables/perps.csv", Recorder());
    // No frame has run yet, but the request above still answers "forbidden": an injected failure
    // is settled when the request is made, not when it is answered. Only the request below profits
    // from the clearing.
    cloud.ClearFailures();
    cloud.GetObjectText("korvan-data", "tables/perps.csv", Recorder());
    engine.RunFrame();
    ASSERT_EQ(answers.size(), 5u);
    const char* errors[] = {"offline", "offline", "", "forbidden", ""};
    for (size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i].error, errors[i]) << i;
        EXPECT_EQ(answers[i].ok, answers[i].error.empty()) << i;
    }
    // Failed requests count as well: three for the cards and two for the perps.
    EXPECT_EQ(cloud.RequestCount(), 5);
}

TEST(LocalCloudStorageNames, OnlyNamesInsideTheBucketFolderPass) {
    struct Case {
        const char* key;
        bool safe;
    };
    // Whole path segments decide. Two dots inside a longer name pass, while a segment that is
    // empty, "." or ".." is refused, as is a backslash anywhere, even where it would only separate
    // folders.
    const Case keys[] = {
        {"cards.csv", true},
        {"tables/cards.csv", true},
        {"a..b.csv", true},
        {"..csv", true},
        {"", false},
        {"..", false},
        {"../cards.csv", false},
        {"tables/..", false},
        {"/etc/passwd", false},
        {"a//b", false},
        {"tables/", false},
        {"./cards.csv", false},
        {"a\\..\\b", false},
        {"tables\\cards.csv", false},
    };
    for (const Case& c : keys) EXPECT_EQ(LocalCloudStorage::IsSafeKey(c.key), c.safe) << c.key;
    // The explicit length of 7 keeps the zero byte and what follows it; built from the literal
    // alone, the string would end after "a" and be accepted.
    EXPECT_FALSE(LocalCloudStorage::IsSafeKey(std::string("a\0/../b", 7)));

    // The key field holds a bucket name here. A bucket is a single folder, so separators that a
    // key may have are refused.
    const Case buckets[] = {
        {"korvan-data", true}, {"data.v2", true}, {"", false},     {".", false},
        {"..", false},         {"a/b", false},    {"a\\b", false}, {"/", false},
    };
    for (const Case& c : buckets) EXPECT_EQ(LocalCloudStorage::IsSafeBucket(c.key), c.safe) << c.key;
    EXPECT_FALSE(LocalCloudStorage::IsSafeBucket(std::string("a\0b", 3)));
}

}  // namespace
}  // namespace engine
