// Arbitrary byte streams with arbitrary pauses into the receive path and every reply
// handler, between operator actions that put the table and the sequences in any state.
#include "link/frame.h"
#include "tests/fuzz/fuzz_tool.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  rx::fuzz::FuzzTool f(input);
  f.connect();
  for (int step = 0; step < 64 && input.remaining_bytes() > 0; ++step) {
    switch (input.ConsumeIntegralInRange<int>(0, 3)) {
      case 0: {  // raw bytes, all waiting at once
        f.fake.port.feed(input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<int>(1, 160)));
        break;
      }
      case 1: {  // a well-formed answer to any command, with any payload
        const auto command = input.ConsumeIntegral<std::uint8_t>();
        f.fake.port.feed(rx::test::replyFrame(
            command, input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<int>(0, 30))));
        break;
      }
      case 2:  // a pause, sometimes shorter than the frame gap
        f.fake.clock.advance(input.ConsumeIntegralInRange<int>(0, 1800));
        break;
      default:
        f.operate();
    }
  }
  f.settle();
  return 0;
}
