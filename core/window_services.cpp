// The program's one set of window services (core/window_services.h).
#include "core/window_services.h"

namespace kel {

WindowServices& windowServices() {
  static WindowServices services;
  return services;
}

}  // namespace kel
