// The program's window icon, built in.
#pragma once

#include <QtGlobal>

class QIcon;

namespace look {

// The one built-in picture that shows a 32-pixel icon sharp on a screen of SCALE.
QIcon AppIcon(qreal scale);

} // namespace look
