// The mouse in "DeleteObject": a press on a picture deletes its object.
#include <cstdint>

#include "design/object_delete.h"
#include "editor/mode_steps.h"
#include "simulation/undefined_port_names.h"

namespace kel {

void deleteObjectPress(std::int16_t index, double, double) {
  std::int16_t selection = -1;
  BazaPodataka_Object_Delete(index, 0, -1, selection);
  if (globObjectDeleteAllowed != 0) Taster_TransferSigNotSign_ALL();
}

}  // namespace kel
