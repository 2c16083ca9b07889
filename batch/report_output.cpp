/*
 * Renders port reports as text and JSON and returns the result, leaving the printing to the
 * caller. Both forms name fields through fieldKeys() or the same file keys and sort writes through
 * arrivalOf(), so they agree on what was confirmed, unknown or not sent. The sorted lists point
 * into the report, so it must outlive them.
 */
#include "batch/report_output.h"

#include <algorithm>
#include <cstdio>

#include "config/file_format.h"

namespace rx::batch {
namespace {

constexpr int BarWidth = 20;

std::string seconds(std::chrono::milliseconds duration) {
  char text[32];
  // 1540 ms gives "1.5 s".
  std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(duration.count()) / 1000.0);
  return text;
}

// Text that fills or exceeds its column still gets one space, so it cannot run into the next
// column: "COM3" in a width of 6 gets two spaces, a text of 8 characters gets one.
std::string padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

// One cell has room for one text, so an error takes precedence over the file a reading was saved
// in.
std::string detail(const PortReport& report) {
  if (!report.error.empty()) return report.error;
  return report.reading;
}

// A write's fields by their file keys, a channel's number boxes named once.
std::vector<std::string> fieldKeys(const PlannedWrite& write) {
  std::vector<std::string> keys;
  for (const config::FieldId& id : write.fields) {
    // Several field ids can give the same key. The first occurrence sets the place in the list and
    // later ones are dropped.
    std::string key = config::fieldKey(id);
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
  }
  return keys;
}

// The three kinds a report tells apart, each by its writes' names.
enum class Arrival { Confirmed, Unknown, NotSent };

// Sent and Cut share a group because neither is confirmed; writesLine() and writesJson() look at
// the state again to tell them apart. The switch has no default, and a value outside the
// enumerators ends up as NotSent.
Arrival arrivalOf(WriteState state) {
  switch (state) {
    case WriteState::Confirmed:
      return Arrival::Confirmed;
    case WriteState::Sent:
    case WriteState::Cut:
      return Arrival::Unknown;
    case WriteState::NotSent:
      break;
  }
  return Arrival::NotSent;
}

// Keeps the order of the report's writes. The pointers hold while the report lives and its list of
// writes is not changed.
std::vector<const PlannedWrite*> writesOf(const PortReport& report, Arrival arrival) {
  std::vector<const PlannedWrite*> writes;
  for (const PlannedWrite& write : report.writes)
    if (arrivalOf(write.state) == arrival) writes.push_back(&write);
  return writes;
}

// "  sent, arrival not known: AlarmMsg DI1 (channels.DI1.message), MsgV (...; cut short)"
std::string writesLine(const char* heading, const std::vector<const PlannedWrite*>& writes) {
  // An empty group gives no heading either, so outcomeLines() can append all three groups without
  // testing them.
  if (writes.empty()) return {};
  std::string line = std::string("  ") + heading + ":";
  for (std::size_t i = 0; i < writes.size(); ++i) {
    line += (i == 0 ? " " : ", ") + writes[i]->group + " (";
    const std::vector<std::string> keys = fieldKeys(*writes[i]);
    for (std::size_t k = 0; k < keys.size(); ++k) line += (k == 0 ? "" : ", ") + keys[k];
    line += writes[i]->state == WriteState::Cut ? "; cut short)" : ")";
  }
  return line + "\n";
}

// With tellSent each item also carries "sent", false for a write that was cut short. The caller
// asks for it just for the unknown group, as the other two groups leave no such doubt.
nlohmann::json writesJson(const std::vector<const PlannedWrite*>& writes, bool tellSent) {
  nlohmann::json list = nlohmann::json::array();
  for (const PlannedWrite* write : writes) {
    // Each inner pair starts with a string, which makes the JSON library build an object here and
    // not an array.
    nlohmann::json item{{"group", write->group}, {"fields", fieldKeys(*write)}};
    if (tellSent) item["sent"] = write->state != WriteState::Cut;
    list.push_back(std::move(item));
  }
  return list;
}

}  // namespace

std::string progressLine(const std::string& port, const std::string& step, int percent) {
  // Clamping first keeps the counts of both string fills below from going negative. The division
  // rounds down: 45 gives 45 * 20 / 100 = 9 marks, 99 gives 19, and a full bar needs 100.
  const int filled = std::clamp(percent, 0, 100) * BarWidth / 100;
  // The clamped share takes at most four characters, "100%", and the terminator.
  char share[8];
  std::snprintf(share, sizeof share, "%3d%%", std::clamp(percent, 0, 100));
  return padded(port, 14) + padded(step, 20) + share + " [" + std::string(filled, '#') +
         std::string(BarWidth - filled, ' ') + "]";
}

std::string outcomeLines(const PortReport& report) {
  std::string lines = report.port + ": " + outcomeName(report.outcome);
  if (!report.reading.empty()) lines += ": " + report.reading;
  lines += "\n";
  for (const config::FieldDifference& d : report.differences)
    lines += "  " + utf8(d.name) + ": file " + utf8(d.inA) + ", module " + utf8(d.inB) + "\n";
  if (!report.error.empty()) lines += "  " + report.error + "\n";
  for (const std::string& note : report.notes) lines += "  " + note + "\n";
  // A run that ended short of its goal names how far each write got.
  if (report.outcome != Outcome::Succeeded) {
    lines += writesLine("written and confirmed by the read-back", writesOf(report, Arrival::Confirmed));
    lines += writesLine("sent, arrival not known", writesOf(report, Arrival::Unknown));
    lines += writesLine("not sent", writesOf(report, Arrival::NotSent));
  }
  // Follows the lists of writes and applies to a stopped run alone; summaryTable() adds the same
  // remark under the same condition.
  if (report.outcome == Outcome::Stopped && report.partWritten()) lines += "  left part-written\n";
  return lines;
}

std::string summaryTable(const std::vector<PortReport>& reports) {
  // Six is "PORT" and two spaces. A longer name widens the column for every row: one of 12
  // characters makes it 14, so the gap stays at two.
  std::size_t portWidth = 6;
  for (const PortReport& report : reports) portWidth = std::max(portWidth, report.port.size() + 2);
  std::string table = padded("PORT", portWidth) + padded("RESULT", 9) + padded("TIME", 9) + "DETAIL\n";
  for (const PortReport& report : reports) {
    std::string note = detail(report);
    if (report.outcome == Outcome::Stopped && report.partWritten()) note += " (left part-written)";
    table += padded(report.port, portWidth) + padded(outcomeName(report.outcome), 9) +
             padded(seconds(report.duration), 9) + note + "\n";
  }
  return table;
}

// The report gives the ids of the differing fields, while the values are looked up in the two
// configurations passed in, which must therefore be the ones that were compared.
nlohmann::json reportJson(const PortReport& report, const config::Configuration& file,
                          const config::Configuration& module) {
  using nlohmann::json;
  json differences = json::array();
  std::vector<std::string> keys;
  for (const config::FieldDifference& d : report.differences) {
    // A channel's number boxes are one list in the file: named once.
    std::string key = config::fieldKey(d.id);
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
    // A key shared by several ids is looked up with the first of them; the later ones were skipped
    // above.
    differences.push_back(
        {{"field", key}, {"file", config::fieldValue(file, d.id)}, {"module", config::fieldValue(module, d.id)}});
    keys.push_back(std::move(key));
  }
  // A default-built json is null, so an empty text reads as absent and not as an empty string.
  const auto orNull = [](const std::string& text) { return text.empty() ? json() : json(text); };
  // The duration is a number in seconds, 1500 ms as 1.5, unlike the table's text with its unit.
  return json{{"port", report.port},
              {"result", outcomeName(report.outcome)},
              {"duration", static_cast<double>(report.duration.count()) / 1000.0},
              {"differences", differences},
              {"error", orNull(report.error)},
              {"reading", orNull(report.reading)},
              {"writesSent", report.writesSent()},
              {"writesPlanned", report.writesPlanned()},
              {"partWritten", report.partWritten()},
              {"writesConfirmed", writesJson(writesOf(report, Arrival::Confirmed), false)},
              {"writesArrivalUnknown", writesJson(writesOf(report, Arrival::Unknown), true)},
              {"writesNotSent", writesJson(writesOf(report, Arrival::NotSent), false)}};
}

}  // namespace rx::batch
