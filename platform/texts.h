#pragma once
// The interface's own texts. Chinese is the source language: a text the operator sees is
// written as RX_TR("rx", "…") where it is made, and the Qt binding looks its English form
// up by the Chinese text when it shows it (see docs/translations.md). The marker is what
// lupdate collects; at run time it is the UTF-16 literal itself.

#include <initializer_list>
#include <vector>

#include "platform/text.h"

// Every text shares the one context "rx", so the binding can look any shown text up.
#define RX_TR(context, text) u"" text

namespace rx {

// A text built from pieces: the pattern holds %1, %2... where the arguments go, so it
// translates whole. Each pattern filled is remembered, so the binding can find which
// pattern a shown text came from and which arguments it holds.
Text fillIn(const Text& pattern, std::initializer_list<Text> arguments);

// The patterns filled so far, oldest first.
const std::vector<Text>& filledPatterns();

}  // namespace rx
