/*
 * Builds the windows and the subsystems on them as one object over a Platform, handing later parts
 * the earlier ones they work with; start() then starts the windows.
 */
#pragma once
// The whole tool's logic: the shell's windows and every subsystem on them.

#include "app/windows.h"
#include "channels/channel_table.h"
#include "channels/table_exchange.h"
#include "files/configuration_files.h"
#include "maintenance/maintenance.h"
#include "numbers/numbers.h"
#include "platform/platform.h"
#include "tool/module_record.h"

namespace rx {

// Members are built in declaration order and their initialisers name earlier members, so
// reordering them would use unbuilt ones.
struct Tool {
  explicit Tool(Platform& platform) : windows(platform) {}

  app::Windows windows;
  channels::ChannelTable channels{windows};
  channels::TableExchange channelExchange{channels};
  maintenance::Maintenance maintenance{windows};
  numbers::Numbers numbers{windows};
  files::ConfigurationFiles files{channels, channelExchange, numbers};
  ModuleRecord record{windows, channels, channelExchange, maintenance.version};

  void start() { windows.start(); }
};

}  // namespace rx
