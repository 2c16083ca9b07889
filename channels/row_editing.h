#pragma once

namespace rx::channels {

class ChannelTable;

// The non-text controls of the rows: a mouse press on an enable or number box and a
// list choice in a level or relay box mark that control changed (the program's writes
// and the space bar do not); the list boxes take no typed keys. Nothing ties the
// controls of a row together.
void attachRowEditing(ChannelTable& table);

}  // namespace rx::channels
