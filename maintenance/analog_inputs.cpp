#include "maintenance/analog_inputs.h"

#include "link/volts.h"
#include "link/frame.h"
#include "link/requests.h"

namespace rx::maintenance {

AnalogInputs::AnalogInputs(app::Windows& windows) : main(windows.main) {
  readButton.click.connect([this] { readClicked(); });
  main.link.receiver.setHandler(link::ADRead, [this](const link::Frame& frame) { onAnalogAnswer(frame); });
}

// The placeholders go up first, so an old reading never passes for the new one.
void AnalogInputs::readClicked() {
  if (!main.lineLoss.lineReady()) return;
  for (Label* reading : readings()) reading->setCaption(NoReading);
  main.lockForSingleRequest();
  link::sendAnalogRead(main.link.transmitter);
}

void AnalogInputs::onAnalogAnswer(const link::Frame& frame) {
  const std::array<Label*, 4> labels = readings();
  for (std::size_t i = 0; i < labels.size(); ++i)
    labels[i]->setCaption(link::voltsFromByte(frame[link::PayloadIndex + i]));
}

}  // namespace rx::maintenance
