/*
 * Builds the maintenance panels over the same windows and owns them.
 */
#pragma once
// The single-shot commands a technician uses on the bench.

#include "app/windows.h"
#include "maintenance/analog_inputs.h"
#include "maintenance/factory_reset.h"
#include "maintenance/live_readings.h"
#include "maintenance/password.h"
#include "maintenance/relays.h"
#include "maintenance/version.h"

namespace rx::maintenance {

struct Maintenance {
  explicit Maintenance(app::Windows& windows)
      : factoryReset(windows), password(windows), version(windows), relays(windows),
        analogInputs(windows), liveReadings(windows, analogInputs) {}

  FactoryReset factoryReset;
  Password password;
  Version version;
  Relays relays;
  // Must stay declared before liveReadings, which keeps a reference to it: members are built in
  // this order and destroyed in reverse.
  AnalogInputs analogInputs;
  LiveReadings liveReadings;
};

}  // namespace rx::maintenance
