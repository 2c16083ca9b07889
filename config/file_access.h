#pragma once
// Files opened by their path on the system at hand: a POSIX path is bytes and a pipe may
// take a file's place, a Windows path is UTF-16.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace rx::config {

// A file's bytes, or why they could not be had.
struct FileRead {
  std::string text;
  int error = 0;            // the C library's error number
  bool notRegular = false;  // something else took the file's place since it was looked at
  bool tooLarge = false;    // it grew past the limit meanwhile

  static FileRead failed(int error) {
    FileRead read;
    read.error = error;
    return read;
  }
  static FileRead replacedByOther() {
    FileRead read;
    read.notRegular = true;
    return read;
  }
  static FileRead grown() {
    FileRead read;
    read.tooLarge = true;
    return read;
  }
};

// Reads a file already found regular, without waiting should it be a pipe by now.
FileRead readRegularFile(const std::filesystem::path& file, std::uintmax_t limit);

// Opens a file to write it whole ("wb"); null with errno set when it cannot be.
std::FILE* openForWriting(const std::filesystem::path& file);
// Opens a file, made when missing, to add to its end ("ab"); null with errno set when it
// cannot be.
std::FILE* openForAppending(const std::filesystem::path& file);

}  // namespace rx::config
