// Arbitrary typed and pasted text into every field, then every write: whatever the
// operator enters, the rules keep each field in its form and nothing malformed is sent.
#include <cstdlib>

#include "tests/fuzz/fuzz_tool.h"
#include "tests/fuzz/request_check.h"

namespace {

bool isDigits(const rx::Text& t) {
  for (char16_t c : t)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// What each field may hold after its change rule ran.
void checkFieldForms(rx::fuzz::FuzzTool& f) {
  rx::channels::ChannelTable& table = f.tool.channels;
  for (int n = 7; n <= 14; ++n) {
    const rx::Text& t = table.Text(n).text();
    if (t.size() > 3 || (t.size() > 1 && t[1] != u'.')) std::abort();
  }
  for (int n = 15; n <= 26; ++n)
    if (table.Text(n).text().size() > 8) std::abort();
  for (int n : {27, 28}) {
    const rx::Text& t = table.Text(n).text();
    if (!isDigits(t)) std::abort();
  }
  if (table.Text(30).text().size() > 3) std::abort();
  for (rx::TextBox* number : f.tool.numbers.fields())
    if (number->text().size() > 11) std::abort();
  const rx::Text& password = f.tool.maintenance.password.passwordField.text();
  if (password.size() > 2 && password != u"******") std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  rx::fuzz::FuzzTool f(input);
  f.connect();
  for (int step = 0; step < 64 && input.remaining_bytes() > 0; ++step) {
    f.operate();
    checkFieldForms(f);
  }
  f.settle();
  for (const auto& sent : f.fake.port.sent)
    if (!rx::fuzz::wellFormedRequest(sent.bytes)) std::abort();
  return 0;
}
