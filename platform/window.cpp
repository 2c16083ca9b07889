/*
 * Raises viewChanged only after the state is updated, so handlers read the new values.
 */
#include "platform/window.h"

#include <utility>

namespace rx {

void Window::setCaption(Text caption) {
  caption_ = std::move(caption);
  viewChanged();
}

void Window::show(const Window* owner) {
  load();
  owner_ = owner;
  visible_ = true;
  viewChanged();
}

void Window::hide() {
  if (!visible_) return;
  visible_ = false;
  viewChanged();
}

void Window::load() {
  if (loaded_) return;
  // Set before the event is raised, so a handler that calls load or show does not run the step
  // again.
  loaded_ = true;
  loading();
}

bool Window::requestClose() {
  bool cancel = false;
  closeRequest(cancel);
  return !cancel;
}

}  // namespace rx
