// The program's own icon, drawn here at any size: a white AND gate on a blue tile with a clock
// wave inside the gate. resources/kelvatra.svg is the same drawing for the desktop file.
#pragma once

#include <QIcon>

namespace kel::platform {

QIcon applicationIcon();

}  // namespace kel::platform
