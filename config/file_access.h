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

// A file opened to be written, or why not. Only a regular file is written: a device, a
// pipe or a socket in its place is refused before a byte goes, and a pipe without a
// reader is not waited for.
struct FileOpened {
  std::FILE* file = nullptr;  // the caller's to close
  int error = 0;              // the C library's error number when it could not be opened
  bool notRegular = false;    // something other than a regular file is there

  static FileOpened failed(int error) { return {nullptr, error, false}; }
  static FileOpened other() { return {nullptr, 0, true}; }
};

// Opens a file, made when missing, to write it whole: what it held is gone.
FileOpened openForWriting(const std::filesystem::path& file);
// Opens a file, made when missing, to add to its end.
FileOpened openForAppending(const std::filesystem::path& file);

}  // namespace rx::config
