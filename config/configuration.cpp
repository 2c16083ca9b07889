#include "config/configuration.h"

namespace rx::config {

bool isDigitalInput(int channel) {
  return channels::ChannelRows.at(channel).kind == channels::ChannelKind::DigitalInput;
}

}  // namespace rx::config
