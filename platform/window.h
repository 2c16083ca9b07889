#pragma once
// A window as the logic sees it: caption, shown or hidden above an optional owner,
// a load step that runs once, and a close request the logic may refuse.

#include "platform/event.h"
#include "platform/text.h"

namespace rx {

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window() = default;

  const Text& caption() const { return caption_; }
  void setCaption(Text caption);
  bool visible() const { return visible_; }
  const Window* owner() const { return owner_; }

  // Shows the window modeless, above owner when one is given; loads it first.
  void show(const Window* owner = nullptr);
  void hide();
  // Runs the load step the first time only.
  void load();
  bool loaded() const { return loaded_; }

  // The window's close button: true when the close went ahead.
  bool requestClose();

  Event<> loading;             // the load step
  Event<bool&> closeRequest;   // set the flag to refuse the close
  Event<> viewChanged;

 private:
  Text caption_;
  bool visible_ = false;
  bool loaded_ = false;
  const Window* owner_ = nullptr;
};

}  // namespace rx
