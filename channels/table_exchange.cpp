/*
 * Wires the table's two buttons and two window events to the exchange. A lost line collects the
 * names of fields still marked, and a new link forgets what was known of the module. The handlers
 * refer to the table and this object, so both must stay in place.
 */
#include "channels/table_exchange.h"

#include <vector>

#include "channels/channel_table.h"
#include "channels/module_change.h"

namespace rx::channels {

TableExchange::TableExchange(ChannelTable& table) : queryAll(table), setAll(table) {
  table.windows.main.lineLoss.stopping.connect([&table](std::vector<Text>& unsent) {
    const std::vector<Text> names = table.markedFieldNames();
    unsent.insert(unsent.end(), names.begin(), names.end());
  });
  table.queryAllButton.click.connect([this, &table] {
    if (table.windows.main.lineLoss.lineReady()) queryAll.start();
  });
  table.setAllButton.click.connect([this] { setAll.setAllClicked(); });
  table.windows.portWindow.linked.connect([&table] { forgetModule(table); });
}

}  // namespace rx::channels
