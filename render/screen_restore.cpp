#include "render/screen_restore.h"

namespace kel {

void Restauracija_seme(std::int16_t) {}
void Restauracija_seme_ObjZorder(std::int16_t) {}
std::int16_t fn_CifraUnutarBroja(std::int32_t, std::int16_t) { return 0; }
void Restauracije_seme_clear_all(std::int16_t) {}

}  // namespace kel
