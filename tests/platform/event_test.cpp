// Connecting and disconnecting handlers, also from inside a notification.
#include "platform/event.h"

#include <gtest/gtest.h>

#include <vector>

namespace rx::test {
namespace {

struct EventTest : ::testing::Test {
  Event<int> event;
  std::vector<int> heard;
};

TEST_F(EventTest, HandlersHearInConnectionOrderUntilDisconnected) {
  Connection first = event.connect([this](int v) { heard.push_back(v); });
  // The returned Connection is dropped here, yet the handler stays connected: 20 is still heard.
  // Ending a connection takes disconnect or a ScopedConnection.
  event.connect([this](int v) { heard.push_back(10 * v); });
  event(1);
  first.disconnect();
  EXPECT_FALSE(first.connected());
  event(2);
  EXPECT_EQ(heard, (std::vector<int>{1, 10, 20}));
}

TEST_F(EventTest, AScopedConnectionEndsWithItsScope) {
  {
    ScopedConnection scoped = event.connect([this](int v) { heard.push_back(v); });
    EXPECT_TRUE(scoped.connected());
    event(1);
  }
  event(2);
  EXPECT_EQ(heard, (std::vector<int>{1}));
}

TEST_F(EventTest, AHandlerMayDisconnectItselfOrALaterOneDuringANotification) {
  // Declared before the handlers because the first one captures both by reference and uses them
  // when the event fires, after they have been assigned.
  Connection self, later;
  self = event.connect([&](int v) {
    heard.push_back(v);
    self.disconnect();
    later.disconnect();
  });
  later = event.connect([&](int v) { heard.push_back(100 * v); });
  event.connect([&](int v) { heard.push_back(10 * v); });
  event(1);
  event(2);
  // The first call gives 1 and 10: the later handler is cut off before its turn, so 100 is
  // missing, and the one behind it is not skipped. The second call gives only 20.
  EXPECT_EQ(heard, (std::vector<int>{1, 10, 20}));
}

TEST_F(EventTest, AHandlerConnectedDuringANotificationHearsItToo) {
  event.connect([&](int v) {
    if (v == 1) event.connect([&](int w) { heard.push_back(10 * w); });
  });
  event(1);
  EXPECT_EQ(heard, (std::vector<int>{10}));
}

TEST_F(EventTest, DisconnectingAfterTheEventIsGoneIsHarmless) {
  Connection connection;
  {
    Event<> gone;
    // The handle outlives its event here, so it must be able to report false and accept disconnect
    // with the event already destroyed.
    connection = gone.connect([] {});
  }
  EXPECT_FALSE(connection.connected());
  connection.disconnect();
}

}  // namespace
}  // namespace rx::test
