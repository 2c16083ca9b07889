#pragma once
// The core's UTF-16 text and Qt's, unit for unit.

#include <QString>

#include "platform/text.h"

namespace rx::qt {

inline QString toQString(const Text& text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

inline Text toText(const QString& text) {
  return Text(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

}  // namespace rx::qt
