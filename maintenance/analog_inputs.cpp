#include "maintenance/analog_inputs.h"

#include "module/single_requests.h"

namespace rx::maintenance {

AnalogInputs::AnalogInputs(app::Windows& windows) : main(windows.main), session_(windows.session) {
  readButton.click.connect([this] { readClicked(); });
}

// The placeholders go up first, so an old reading never passes for the new one.
void AnalogInputs::readClicked() {
  if (!main.lineLoss.lineReady()) return;
  for (Label* reading : readings()) reading->setCaption(NoReading);
  main.lockForSingleRequest();
  module::readAnalogInputs(session_, [this](const module::Answer<std::array<Text, 4>>& answer) {
    if (!answer.value) return;
    const std::array<Label*, 4> labels = readings();
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->setCaption((*answer.value)[i]);
  });
}

}  // namespace rx::maintenance
