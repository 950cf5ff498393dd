#include "platform/message_queue.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <thread>

#include "platform/event.h"

namespace qn::platform {
namespace {

struct Counted : MessagePayload {
  explicit Counted(int* live) : live_(live) { ++*live_; }
  ~Counted() override { --*live_; }
  int* live_;
};

TEST(MessageQueue, InOrderAcrossThreadsAndUnhandledPayloadsAreFreed) {
  int live = 0;
  {
    MessageQueue q;
    std::thread sender([&] {
      for (unsigned i = 0; i < 100; ++i) q.post(0x400 + i, i);
    });
    Message m;
    for (unsigned i = 0; i < 100; ++i) {
      ASSERT_TRUE(q.wait_get(m, std::chrono::milliseconds(2000)));
      EXPECT_EQ(m.id, 0x400 + i);
      EXPECT_EQ(m.wparam, static_cast<int64_t>(i));
    }
    sender.join();
    EXPECT_FALSE(q.wait_get(m, std::chrono::milliseconds(20)));
    q.post(1, 0, std::make_unique<Counted>(&live));
    q.post(2, 0, std::make_unique<Counted>(&live));
    EXPECT_EQ(live, 2);
  }
  EXPECT_EQ(live, 0);
}

// A quiet message wakes no one; the next message posted wakes the taker,
// who takes both in their order. One left alone is taken at the time-out.
TEST(MessageQueue, QuietMessagesWaitForTheNextWakeOrTheTimeOut) {
  MessageQueue q;
  pollfd p{q.wait_fd(), POLLIN, 0};
  q.post_quiet(1);
  EXPECT_EQ(::poll(&p, 1, 0), 0);
  q.post(2);
  EXPECT_EQ(::poll(&p, 1, 0), 1);
  Message m;
  ASSERT_TRUE(q.try_get(m));
  EXPECT_EQ(m.id, 1u);
  ASSERT_TRUE(q.try_get(m));
  EXPECT_EQ(m.id, 2u);
  EXPECT_EQ(::poll(&p, 1, 0), 0);
  // Quiet again after the queue was emptied, then a wake: still signalled.
  q.post_quiet(3);
  q.post(4);
  EXPECT_EQ(::poll(&p, 1, 0), 1);
  ASSERT_TRUE(q.wait_get(m, std::chrono::milliseconds(0)));
  EXPECT_EQ(m.id, 3u);
  ASSERT_TRUE(q.wait_get(m, std::chrono::milliseconds(0)));
  EXPECT_EQ(m.id, 4u);
  q.post_quiet(5);
  ASSERT_TRUE(q.wait_get(m, std::chrono::milliseconds(20)));
  EXPECT_EQ(m.id, 5u);
  EXPECT_FALSE(q.wait_get(m, std::chrono::milliseconds(5)));
}

TEST(Event, ManualResetWakesWaiters) {
  Event e;
  EXPECT_FALSE(e.wait_for(std::chrono::milliseconds(10)));
  std::thread t([&] { e.set(); });
  e.wait();
  t.join();
  EXPECT_TRUE(e.wait_for(std::chrono::milliseconds(0)));  // stays set
  e.reset();
  EXPECT_FALSE(e.is_set());
}

}  // namespace
}  // namespace qn::platform
