#include "qt/log_categories.h"

namespace rx::qt {

// Only warnings by default: the categories say nothing unless the rules turn them on.
Q_LOGGING_CATEGORY(portLog, "rx.port", QtWarningMsg)
Q_LOGGING_CATEGORY(linkLog, "rx.link", QtWarningMsg)

}  // namespace rx::qt
