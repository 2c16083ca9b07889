#pragma once
// The application font: one that has Chinese glyphs, where the system has one.

namespace rx::qt {

// Keeps the toolkit's default when none of the preferred families is installed.
void useCjkFont();

}  // namespace rx::qt
