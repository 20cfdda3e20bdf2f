// The HTTP transport of the cloud storage against a real server on 127.0.0.1: answers come on the main
// thread at the end of a frame, and every way a transfer can go wrong is a failure with its reason.
#include "engine/platform/services/HttpCloudStorage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/services/LocalCloudStorage.h"
#include "tests/engine/platform/services/ServiceTestFixture.h"
#include "tests/support/RunUntilAnswered.h"
#include "tests/support/TestHttpServer.h"

namespace engine {
namespace {

using testsupport::TestHttpServer;

// Keeps the three callback arguments so that a test can check them after the frame that delivered
// them.
struct Answer {
    bool ok = false;
    std::string text;
    std::string error;
};

class HttpCloudStorageTest : public ServiceTestFixture {
protected:
    TestHttpServer server;

    // The defaults, 10 seconds and 1 MiB, are generous enough that only a test that lowers them
    // runs into a limit.
    HttpCloudStorage::Config Config(double timeout = 10, size_t maxBytes = 1 << 20) const {
        return {server.BaseAddress(), timeout, maxBytes};
    }
    // Asks once and runs frames until the answer has come.
    std::optional<Answer> Get(HttpCloudStorage& cloud, const std::string& key,
                              const std::string& bucket = "b") {
        // Stays empty until the callback fills it, which separates "no answer yet" from an answer
        // that reports failure.
        std::optional<Answer> answer;
        cloud.GetObjectText(bucket, key, [&](bool ok, std::string text, std::string error) {
            answer = Answer{ok, std::move(text), std::move(error)};
        });
        // Checked straight after the request, before any frame has run, so an answer given inside
        // GetObjectText would be caught here.
        EXPECT_FALSE(answer) << "never inside the call";
        // Gives up with nullopt when no answer comes, so callers assert that there is an answer
        // before looking into it.
        if (!testsupport::RunUntilAnswered(engine, [&] { return answer.has_value(); })) return std::nullopt;
        return answer;
    }
};

TEST_F(HttpCloudStorageTest, AnObjectComesWholeOnTheMainThreadFromItsBucketsAddress) {
    server.Put("/b/DataFileVersions.csv",
               "\xEF\xBB\xBF"
               "FileName,Version\r\nPerpDecks.csv,2\r\n");
    // Stored under the encoded path: the key "a b/c.csv" must be requested with its space as %20
    // but its slash left alone, since the slash separates path parts.
    server.Put("/b/a%20b/c.csv", "spaced");
    HttpCloudStorage cloud(engine, Config());
    const auto answer = Get(cloud, "DataFileVersions.csv");
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->ok) << answer->error;
    EXPECT_EQ(answer->text, "FileName,Version\r\nPerpDecks.csv,2\r\n") << "without the byte-order mark";
    const auto spaced = Get(cloud, "a b/c.csv");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->text, "spaced");
    // One Get makes exactly one request, with no probe before it and no repeat after it.
    EXPECT_EQ(server.CountOf("/b/DataFileVersions.csv"), 1);
}

TEST_F(HttpCloudStorageTest, EachBrokenTransferIsAFailureWithItsReason) {
    struct Case {
        const char* name;
        TestHttpServer::Behaviour behaviour;
        std::string body;
        double timeout;
        size_t maxBytes;
        const char* reason;
    };
    // At 5000 bytes the body exceeds the 4096 limit of big.csv but is far below the 1 MiB of
    // cut.csv, so each of those two rows can fail only for its own reason.
    const std::string big(5000, 'x');
    const Case cases[] = {
        {"missing.csv", TestHttpServer::Behaviour::Serve, "", 10, 1 << 20, "status 404"},
        {"cut.csv", TestHttpServer::Behaviour::CloseMidBody, big, 10, 1 << 20, "broke off"},
        {"silent.csv", TestHttpServer::Behaviour::NeverAnswer, "", 0.3, 1 << 20, "did not come within"},
        {"big.csv", TestHttpServer::Behaviour::Serve, big, 10, 4096, "larger than 4096 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The missing object is never put on the server, so the request for it is answered with
        // status 404.
        if (std::string(c.name) != "missing.csv")
            server.Put(std::string("/b/") + c.name, c.body, c.behaviour);
        HttpCloudStorage cloud(engine, Config(c.timeout, c.maxBytes));
        LogCapture log;
        const auto answer = Get(cloud, c.name);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->ok);
        // Text that arrived before the break must not be handed on, or a caller could take half a
        // table for a whole one.
        EXPECT_EQ(answer->text, "");
        EXPECT_NE(answer->error.find(c.reason), std::string::npos) << answer->error;
        // Expects one warning per failed transfer, found by the object's name.
        EXPECT_EQ(log.Count(LogLevel::Warning, c.name), 1) << "the failure is logged with the object";
    }
}

TEST_F(HttpCloudStorageTest, AnAddressWithNoServerOrNoHttpAndKeysLeavingTheBucketFail) {
    // A port on this machine that nobody listens on.
    int port = 0;
    {
        // Starting a server picks a port that works on this machine, and leaving the scope gives
        // it up again, so no fixed number has to be assumed free.
        TestHttpServer closed;
        port = closed.Port();
    }
    // One case for each way an address can be useless: nobody listens, the scheme is not HTTP, or
    // the host name is malformed. The reason may be worded differently for each, so it only has to
    // be non-empty.
    for (const std::string& base : {"http://127.0.0.1:" + std::to_string(port), std::string("file:///etc"),
                                    std::string("http://bad host name")}) {
        SCOPED_TRACE(base);
        HttpCloudStorage cloud(engine, {base, 5, 1 << 20});
        const auto answer = Get(cloud, "DataFileVersions.csv");
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->ok);
        EXPECT_FALSE(answer->error.empty());
    }
    HttpCloudStorage cloud(engine, Config());
    // A parent step, a leading slash and a "." part: each could make the address point to
    // something other than the named object in its bucket. They fail through the normal callback,
    // so callers need no second way of handling errors.
    for (const char* key : {"../b/x.csv", "/etc/passwd", "a/./b"}) {
        const auto answer = Get(cloud, key);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->ok) << key;
    }
    // The closed port and the bad addresses used other bases, so any request seen here could come
    // only from one of the refused keys.
    EXPECT_TRUE(server.Requests().empty()) << "refused keys never reach the server";
}

TEST_F(HttpCloudStorageTest, GoingAwayWithATransferUnderWayEndsItWithoutAnAnswer) {
    server.Put("/b/silent.csv", "", TestHttpServer::Behaviour::NeverAnswer);
    // Lives outside the inner scope, so the callback would still have a valid target if it were
    // wrongly called after the storage is gone.
    bool answered = false;
    {
        HttpCloudStorage cloud(engine, Config(30));
        cloud.GetObjectText("b", "silent.csv", [&](bool, std::string, std::string) { answered = true; });
        // Waits until the server has seen the request, so that the destructor meets a transfer
        // that is really under way and not one still waiting to start.
        ASSERT_TRUE(
            testsupport::RunUntilAnswered(engine, [&] { return server.CountOf("/b/silent.csv") == 1; }));
    }  // the worker is stopped at once, not after the 30 s bound
    // A few more frames give a wrongly queued answer the chance to arrive before the check.
    engine.RunFrames(3);
    EXPECT_FALSE(answered);
}

TEST_F(HttpCloudStorageTest, TheSettingsChooseTheTransportAndTheLocalFolderIsTheDefault) {
    // No transport has been chosen yet, so this shows the default. The temporary storage lives
    // until the end of the statement, long enough for the type check.
    EXPECT_NE(dynamic_cast<LocalCloudStorage*>(CloudStorage::FromSettings(engine).get()), nullptr);
    // The address is written with a final slash on purpose; the config has to strip it, or joining
    // it with the bucket would give two slashes in a row.
    WriteFile("settings.json", R"({"cloudTransport": "http", "cloudBaseAddress": ")" + server.BaseAddress() +
                                   R"(/", "cloudTimeoutSeconds": 2, "cloudMaxObjectBytes": 100})");
    ASSERT_TRUE(Settings::Open(DataFolder() + "/settings.json"));
    const HttpCloudStorage::Config config = HttpCloudStorage::Config::FromSettings();
    EXPECT_EQ(config.baseAddress, server.BaseAddress()) << "no final '/'";
    EXPECT_EQ(config.timeoutSeconds, 2);
    EXPECT_EQ(config.maxObjectBytes, 100u);
    auto chosen = CloudStorage::FromSettings(engine);
    auto* http = dynamic_cast<HttpCloudStorage*>(chosen.get());
    // Fatal, because the next check goes through this pointer.
    ASSERT_NE(http, nullptr);
    // Address, bucket and key are joined with single slashes, in that order.
    EXPECT_EQ(http->AddressOf("korvan-data", "PerpDecks.csv"),
              server.BaseAddress() + "/korvan-data/PerpDecks.csv");
}

}  // namespace
}  // namespace engine
