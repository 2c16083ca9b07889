#include "qt/application_icon.h"

#include <mutex>

// The icon lives in this library's resources, which a static library must ask for.
static void loadApplicationIcon() { Q_INIT_RESOURCE(app_icon); }

namespace rx::qt {

QIcon applicationIcon() {
  static std::once_flag resources;
  std::call_once(resources, loadApplicationIcon);
  return QIcon::fromTheme(QStringLiteral("rx58l0103"), QIcon(QStringLiteral(":/app/rx58l0103.svg")));
}

}  // namespace rx::qt
