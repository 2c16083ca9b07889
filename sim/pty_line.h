#pragma once
// The module's end of the serial line: a pseudo-terminal whose slave the tool
// opens like a serial port.

#include <string>

namespace rx::sim {

class PtyLine {
 public:
  PtyLine();  // throws std::system_error
  ~PtyLine();
  PtyLine(const PtyLine&) = delete;
  PtyLine& operator=(const PtyLine&) = delete;

  int masterFd() const { return master_; }
  const std::string& slavePath() const { return slavePath_; }

 private:
  int master_ = -1;
  // Held open so the line does not hang up whenever the tool closes its side.
  int slave_ = -1;
  std::string slavePath_;
};

}  // namespace rx::sim
