#pragma once
// A list of handlers raised in the order they were connected. connect returns a
// Connection that disconnects its handler; a ScopedConnection does so when it goes.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace rx {

namespace detail {
struct SlotState {
  bool connected = true;
};
}  // namespace detail

// Refers to one connected handler; copies refer to the same one. Outliving the event
// is harmless: disconnect then does nothing.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<detail::SlotState> slot) : slot_(std::move(slot)) {}

  void disconnect() {
    if (const auto slot = slot_.lock()) slot->connected = false;
    slot_.reset();
  }
  bool connected() const {
    const auto slot = slot_.lock();
    return slot && slot->connected;
  }

 private:
  std::weak_ptr<detail::SlotState> slot_;
};

// Disconnects when it goes out of scope or is given another connection.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection connection) : connection_(std::move(connection)) {}
  ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
  ScopedConnection& operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
      connection_.disconnect();
      connection_ = std::exchange(other.connection_, {});
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { connection_.disconnect(); }

  void disconnect() { connection_.disconnect(); }
  bool connected() const { return connection_.connected(); }

 private:
  Connection connection_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Connection connect(Handler handler) {
    if (raising_ == 0) forgetDisconnected();
    auto slot = std::make_shared<Slot>();
    slot->handler = std::move(handler);
    slots_.push_back(slot);
    return Connection(slot);
  }

  // A handler may connect another one, which is raised in the same round, or disconnect
  // any, which is then skipped; each slot is held while its handler runs.
  void operator()(Args... args) const {
    ++raising_;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      const std::shared_ptr<Slot> slot = slots_[i];
      if (slot->connected) slot->handler(args...);
    }
    --raising_;
  }

 private:
  struct Slot : detail::SlotState {
    Handler handler;
  };

  void forgetDisconnected() {
    std::erase_if(slots_, [](const std::shared_ptr<Slot>& slot) { return !slot->connected; });
  }

  std::vector<std::shared_ptr<Slot>> slots_;
  mutable int raising_ = 0;
};

}  // namespace rx
