#pragma once
// The tool's own diagnostics, quiet unless turned on, e.g.
// QT_LOGGING_RULES="rx.port.debug=true;rx.link.debug=true".

#include <QLoggingCategory>

namespace rx::qt {

Q_DECLARE_LOGGING_CATEGORY(portLog)  // rx.port: opened, closed, failed
Q_DECLARE_LOGGING_CATEGORY(linkLog)  // rx.link: every frame as a trace line

}  // namespace rx::qt
