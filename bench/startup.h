#pragma once
// The tool's start-up as a user meets it: from the spawn of its program to its first
// window painted, measured from outside on a child process. The program is the tool's
// own main() linked with a probe that reports the first paint (startup_probe.cpp).

#include <chrono>
#include <filesystem>

namespace rx::bench {

// Throws std::runtime_error when the program cannot be started or shows nothing in time.
double startupMs(const std::filesystem::path& probe, std::chrono::milliseconds timeout);

}  // namespace rx::bench
