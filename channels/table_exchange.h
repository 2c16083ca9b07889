#pragma once
// The channel table's traffic with the module: queryAllButton reading all of it,
// setAllButton writing back what the operator marked.

#include "channels/query_all.h"
#include "channels/set_all.h"

namespace rx::channels {

class ChannelTable;

class TableExchange {
 public:
  explicit TableExchange(ChannelTable& table);
  TableExchange(const TableExchange&) = delete;
  TableExchange& operator=(const TableExchange&) = delete;

  QueryAll queryAll;
  SetAll setAll;
};

}  // namespace rx::channels
