/*
 * Builds the difference message by feeding the text so far back in as %1 for each field's new
 * line.
 */
#include "files/file_texts.h"

namespace rx::files {

Text differencesMessage(const std::string& file, const std::vector<config::FieldDifference>& fields) {
  Text message = fillIn(RX_TR("rx", "模块与配置文件“%1”不同："), {fromUtf8(file)});
  for (const config::FieldDifference& field : fields)
    message = fillIn(RX_TR("rx", "%1\n%2: 文件 %3, 模块 %4"), {message, field.name, field.inA, field.inB});
  return message;
}

}  // namespace rx::files
