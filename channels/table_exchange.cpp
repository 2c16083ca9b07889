#include "channels/table_exchange.h"

#include <utility>
#include <vector>

#include "channels/channel_table.h"
#include "channels/replies.h"
#include "channels/unknown_fields.h"
#include "link/frame.h"

namespace rx::channels {

TableExchange::TableExchange(ChannelTable& table) : queryAll(table), setAll(table, echoes) {
  using Decoder = void (*)(ChannelTable&, const link::Frame&);
  const std::pair<link::Command, Decoder> replies[] = {{link::Alarm, showAlarmReply},
                                                       {link::AlarmMsg, showMessageReply},
                                                       {link::MsgSend, showRoutingReply},
                                                       {link::MsgV, showLevelsReply},
                                                       {link::WndCft, showCoefficientReply}};
  for (const auto& reply : replies)
    table.windows.link.receiver.setHandler(reply.first,
                                     [this, &table, decode = reply.second](const link::Frame& f) {
                                       queryAll.answerArrived();
                                       if (!echoes.echoes(f)) {
                                         decode(table, f);
                                         learnAnswer(table, f);
                                       }
                                       queryAll.answerHandled();
                                     });
  table.windows.main.lineLoss.stopping.connect([this, &table](std::vector<Text>& unsent) {
    queryAll.stop();
    setAll.stop();
    const std::vector<Text> names = table.markedFieldNames();
    unsent.insert(unsent.end(), names.begin(), names.end());
  });
  table.queryAllButton.click.connect([this, &table] {
    if (!table.windows.main.lineLoss.lineReady()) return;
    echoes.forget();
    queryAll.start();
  });
  table.setAllButton.click.connect([this] { setAll.setAllClicked(); });
}

}  // namespace rx::channels
