/*
 * Builds the module's states from the factory defaults by giving each channel the message that a
 * function makes from its index. The eight-character texts carry the channel's code, so two
 * channels with swapped messages do not compare equal.
 */
#include "bench/module_states.h"

#include "sim/factory_defaults.h"

namespace rx::bench {
namespace {

// Index 0 gives 1, 9 gives A and 11 gives C; an index must stay below 12.
constexpr char16_t ChannelCodes[] = u"123456789ABC";

// Eight characters: four, the channel's code, three.
std::u16string eightCharacters(const char16_t* before, std::size_t channel, const char16_t* after) {
  return before + std::u16string(1, ChannelCodes[channel]) + after;
}

sim::ModuleState withMessages(std::u16string (*message)(std::size_t channel)) {
  sim::ModuleState state = sim::factoryDefaults();
  for (std::size_t i = 0; i < state.channels.size(); ++i) state.channels[i].message = message(i);
  return state;
}

}  // namespace

sim::ModuleState withEmptyMessages() {
  return withMessages([](std::size_t) { return std::u16string(); });
}

sim::ModuleState withEightCharacterMessages() {
  return withMessages([](std::size_t channel) { return eightCharacters(u"报警通道", channel, u"已触发"); });
}

// Differs from the text of withEightCharacterMessages, so a message left unwritten shows.
std::u16string messageToWrite(std::size_t channel) { return eightCharacters(u"设置通道", channel, u"的信息"); }

}  // namespace rx::bench
