#pragma once
// A list of handlers raised in the order they were connected.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace rx {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void connect(Handler handler) { handlers_.push_back(std::move(handler)); }

  // Copies each handler before the call: a handler may connect another one.
  void operator()(Args... args) const {
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
      Handler handler = handlers_[i];
      handler(args...);
    }
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace rx
