#include "engine/platform/services/LocalNotifications.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "tests/engine/platform/services/ServiceTestFixture.h"

namespace engine {
namespace {

class LocalNotificationsTest : public ServiceTestFixture {
protected:
    void SetUp() override {
        ServiceTestFixture::SetUp();
        clock->SetUtcSeconds(1000);
    }
    LocalNotifications::Config Config() const {
        return {DataFolder(), "korvan_gifts", "Gifts", "Daily gifts"};
    }
};

std::string StatusText(const Notifications& n, int id) {
    return EnumName(n.Status(id));
}

TEST_F(LocalNotificationsTest, DeliveredOnTheFirstFrameTheClockHasReachedItsTime) {
    LocalNotifications notifications(engine, Config());
    const int gift = notifications.Schedule("Daily gift", "Your gift is ready", 1010);
    const int later = notifications.Schedule("Four hour gift", "Come back", 1020);
    EXPECT_GT(gift, 0);
    EXPECT_NE(gift, later);
    EXPECT_EQ(StatusText(notifications, gift), "Scheduled");

    LogCapture log;
    clock->Advance(9.5);
    engine.RunFrame();
    EXPECT_EQ(StatusText(notifications, gift), "Scheduled");
    clock->Advance(0.5);
    EXPECT_EQ(StatusText(notifications, gift), "Scheduled");  // the device looks once per frame
    engine.RunFrame();
    EXPECT_EQ(StatusText(notifications, gift), "Delivered");
    EXPECT_EQ(StatusText(notifications, later), "Scheduled");
    ASSERT_EQ(notifications.Delivered().size(), 1u);
    EXPECT_EQ(notifications.Delivered()[0].id, gift);
    EXPECT_EQ(notifications.Delivered()[0].title, "Daily gift");
    EXPECT_EQ(notifications.Delivered()[0].channelId, "korvan_gifts");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Daily gift - Your gift is ready"));

    engine.RunFrames(3);  // delivered once only
    EXPECT_EQ(notifications.Delivered().size(), 1u);
}

TEST_F(LocalNotificationsTest, CancelledOnesAreNeverDelivered) {
    LocalNotifications notifications(engine, Config());
    const int a = notifications.Schedule("A", "", 1001);
    const int b = notifications.Schedule("B", "", 1001);
    const int c = notifications.Schedule("C", "", 999);  // already due: delivered on the next frame
    notifications.Cancel(a);
    notifications.Cancel(12345);  // unknown ids are ignored
    EXPECT_EQ(StatusText(notifications, a), "Cancelled");
    EXPECT_EQ(StatusText(notifications, 12345), "Unknown");
    engine.RunFrame();
    EXPECT_EQ(StatusText(notifications, c), "Delivered");

    notifications.CancelAll();
    clock->Advance(10);
    engine.RunFrames(2);
    for (int id : {a, b, c}) EXPECT_EQ(StatusText(notifications, id), "Cancelled") << id;
    ASSERT_EQ(notifications.Delivered().size(), 1u);
    EXPECT_EQ(notifications.Delivered()[0].id, c);
}

TEST_F(LocalNotificationsTest, TheyOutliveARestartAndIdsAreNotReused) {
    int fired, waiting, cancelled;
    {
        LocalNotifications first(engine, Config());
        fired = first.Schedule("Gift not opened", "Open it", 1500);
        waiting = first.Schedule("Daily gift", "Tomorrow", 90000);
        cancelled = first.Schedule("Old", "", 1200);
        first.Cancel(cancelled);
    }
    EXPECT_TRUE(Exists("notifications.json"));
    EXPECT_FALSE(Exists("notifications.json.new"));

    clock->SetUtcSeconds(1600);  // the first one fell due while the game was closed
    LocalNotifications second(engine, Config());
    EXPECT_EQ(StatusText(second, fired), "Delivered");
    EXPECT_EQ(StatusText(second, waiting), "Scheduled");
    EXPECT_EQ(StatusText(second, cancelled), "Cancelled");
    ASSERT_EQ(second.Delivered().size(), 1u);
    EXPECT_EQ(second.Delivered()[0].title, "Gift not opened");
    const int next = second.Schedule("New", "", 2000);
    for (int old : {fired, waiting, cancelled}) EXPECT_NE(next, old);

    LocalNotifications third(engine, Config());
    EXPECT_EQ(StatusText(third, fired), "Delivered");
    EXPECT_TRUE(third.Delivered().empty());  // not delivered a second time
    EXPECT_EQ(StatusText(third, next), "Scheduled");
}

TEST_F(LocalNotificationsTest, ADamagedFileIsSetAsideAndANewOneStarted) {
    WriteFile("notifications.json", "{\"nextId\": 3, \"notifications\": [");
    LogCapture log;
    LocalNotifications notifications(engine, Config());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "notifications.json is damaged"));
    EXPECT_EQ(ReadFile("notifications.json.damaged"), "{\"nextId\": 3, \"notifications\": [");
    EXPECT_EQ(StatusText(notifications, 1), "Unknown");
    const int id = notifications.Schedule("Fresh", "", 5000);
    LocalNotifications reopened(engine, Config());
    EXPECT_EQ(StatusText(reopened, id), "Scheduled");
}

TEST_F(LocalNotificationsTest, OnlyTheMostRecentFinishedOnesAreKept) {
    LocalNotifications notifications(engine, Config());
    const int first = notifications.Schedule("first", "", 0);
    const int pending = notifications.Schedule("pending", "", 1 << 30);
    for (size_t i = 0; i < LocalNotifications::kFinishedKept; ++i)
        notifications.Cancel(notifications.Schedule("x", "", 0));
    engine.RunFrame();  // delivers "first": one finished too many
    EXPECT_EQ(StatusText(notifications, first), "Unknown");
    EXPECT_EQ(StatusText(notifications, pending), "Scheduled");
}

}  // namespace
}  // namespace engine
