/*
 * A cross-thread message queue that a waiter can poll on: messages sit in a deque under the mutex,
 * and a non-blocking pipe carries one byte while signalled_ is set. post writes that byte when the
 * queue is first signalled, and try_get drains it once the queue empties. post_quiet adds a
 * message without waking anyone.
 */
#include "platform/message_queue.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace qn::platform {

MessageQueue::MessageQueue() {
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
    throw std::runtime_error("message queue: pipe failed");
}

MessageQueue::~MessageQueue() {
  ::close(pipe_[0]);
  ::close(pipe_[1]);
}

void MessageQueue::post(unsigned id, int64_t wparam, std::unique_ptr<MessagePayload> payload) {
  std::lock_guard lock(mutex_);
  messages_.push_back(Message{id, wparam, std::move(payload)});
  if (!signalled_) {
    signalled_ = true;
    char c = 1;
    // The pipe holds at most one byte: it only says "not empty".
    while (::write(pipe_[1], &c, 1) < 0 && errno == EINTR) {
    }
  }
}

void MessageQueue::post_quiet(unsigned id, int64_t wparam,
                              std::unique_ptr<MessagePayload> payload) {
  std::lock_guard lock(mutex_);
  messages_.push_back(Message{id, wparam, std::move(payload)});
}

bool MessageQueue::try_get(Message& out) {
  std::lock_guard lock(mutex_);
  if (messages_.empty()) return false;
  out = std::move(messages_.front());
  messages_.pop_front();
  if (messages_.empty() && signalled_) {
    signalled_ = false;
    char buf[16];
    // The read end is non-blocking, so the loop stops once the pipe is empty instead of waiting.
    while (::read(pipe_[0], buf, sizeof buf) > 0) {
    }
  }
  return true;
}

bool MessageQueue::wait_get(Message& out, std::chrono::milliseconds timeout) {
  if (try_get(out)) return true;
  // The result of poll is not used: the second try_get decides, whether the pipe woke it or the
  // time ran out.
  pollfd p{pipe_[0], POLLIN, 0};
  ::poll(&p, 1, static_cast<int>(timeout.count()));
  // A quiet message posted meanwhile is taken at the time-out too.
  return try_get(out);
}

size_t MessageQueue::size() const {
  std::lock_guard lock(mutex_);
  return messages_.size();
}

}  // namespace qn::platform
