#include "files/file_texts.h"

namespace rx::files {

Text differencesMessage(const std::string& file, const std::vector<config::FieldDifference>& fields) {
  Text message = u"模块与配置文件“" + fromUtf8(file) + u"”不同：";
  for (const config::FieldDifference& field : fields)
    message += u"\n" + field.name + u": 文件 " + field.inA + u", 模块 " + field.inB;
  return message;
}

}  // namespace rx::files
