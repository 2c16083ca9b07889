#pragma once
// Modal message boxes: the call blocks until a button is pressed and returns it.

#include <optional>

#include "platform/text.h"

namespace rx {

// Flags: buttons plus an icon.
inline constexpr int MbOk = 0;
inline constexpr int MbOkCancel = 1;
inline constexpr int MbYesNo = 4;
inline constexpr int MbQuestion = 32;
inline constexpr int MbExclamation = 48;

// Results.
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;
inline constexpr int IdYes = 6;
inline constexpr int IdNo = 7;

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // title is what the box shows, already resolved (see msgBox).
  virtual int show(const Text& prompt, int flags, const Text& title) = 0;
};

// No title shows the application's title; an empty title stays empty.
int msgBox(MessageBox& boxes, const Text& prompt, int flags = MbOk,
           const std::optional<Text>& title = std::nullopt);

}  // namespace rx
