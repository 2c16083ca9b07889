#pragma once
// Moving down a row of modules: after a connect, what the table shows is not known to be
// in the module now on the line, and a set-all with nothing marked offers to write all
// of it rather than send nothing.

namespace rx::channels {

class ChannelTable;

// A module answered a connect: every field is forgotten but the marked ones, and the
// note says so while the table held anything known.
void forgetModule(ChannelTable& table);
// The table is known whole again (a query-all read it, or a set-all wrote all of it):
// the note goes.
void moduleKnown(ChannelTable& table);
// Nothing is marked: says so and asks whether to write everything shown. True, with
// every field marked, on Yes; false when there is nothing to write.
bool offerWholeTable(ChannelTable& table);

}  // namespace rx::channels
