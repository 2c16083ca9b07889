#pragma once
// The tool's icon, for its windows.

#include <QIcon>

namespace rx::qt {

// The desktop theme's icon when the package installed one, else the one built in.
QIcon applicationIcon();

}  // namespace rx::qt
