// Inversion circles. Circle k of an object lies centred on the point of its k-th connector: the
// connector's X and Y percentages of the picture's width and height from its top-left corner.
// Circle controls take the lowest element indexes no Tp_ONC row names; the room in Tp_ONC is
// checked before every drawing, so a full table refuses the drawing with its message instead of
// leaving a circle without its row.
#include "render/inversion_circles.h"

#include <vector>

#include "core/compaction.h"
#include "core/errors.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "editor/frm_ge.h"
#include "platform/rounding.h"

namespace kel {
namespace {

constexpr std::int32_t kCircleCapacity = 16384;

// The picture slot showing `object` on the shown screen; 0 when it is not shown.
std::int32_t pictureOf(std::int32_t object) {
  for (std::int32_t slot = 1; slot <= Tp_Image.cur; ++slot) {
    if (Tp_Image[slot].VEntry == -1 && Ti_ScrObj[Tp_Image[slot].ScrObj].ID_T_Obj == object) {
      return slot;
    }
  }
  return 0;
}

// The `count` lowest element indexes that no circle in use holds, ascending.
std::vector<std::int32_t> freeCircleIndexes(std::size_t count) {
  std::vector<bool> used(kCircleCapacity + 1, false);
  for (std::int32_t row = 1; row <= Tp_ONC.cur; ++row) {
    const OncRecord& circle = Tp_ONC[row];
    if (circle.VEntry == -1 && circle.ONCIDX >= 1 && circle.ONCIDX <= kCircleCapacity) {
      used[static_cast<std::size_t>(circle.ONCIDX)] = true;
    }
  }
  std::vector<std::int32_t> free;
  for (std::int32_t index = 1; index <= kCircleCapacity && free.size() < count; ++index) {
    if (!used[static_cast<std::size_t>(index)]) free.push_back(index);
  }
  return free;
}

}  // namespace

void Object_ObjNotSign_Create(std::int32_t object) {
  guarded("Object_ObjNotSign_Create", [&] {
    const std::string& marks = T_Object[object].ObjNotSign;
    const auto n = static_cast<std::int32_t>(marks.size());
    if (n < 1) return;
    if (Tp_ONC.FreeCnt > 0) Defragmentation_Tp_ONC();
    if (!fn_TiTpT_DaLiImaProstoraZaDodavanjeNovihSlogova(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, n)) return;
    std::size_t negated = 0;
    for (const char mark : marks) negated += mark == '1' ? 1 : 0;
    if (negated == 0) return;
    const std::vector<std::int32_t> indexes = freeCircleIndexes(negated);

    FrmGE& ge = *frmGE;
    const platform::Shape& templ = ge.shpObjNotConn[0];
    const std::int32_t e = roundHalfEven(templ.width());
    const std::int32_t d = roundHalfEven(templ.height());
    const std::int32_t slot = pictureOf(object);
    if (slot == 0) return;
    const platform::Image& picture = ge.imgObject[slot];
    const std::int32_t left = roundHalfEven(picture.left());
    const std::int32_t top = roundHalfEven(picture.top());
    const std::int32_t width = roundHalfEven(picture.width());
    const std::int32_t height = roundHalfEven(picture.height());
    const std::int32_t first = T_TypeObj[T_Object[object].ID_T_TObj].ID_T_Connexion_od;

    std::size_t next = 0;
    for (std::int32_t k = 1; k <= n && next < indexes.size(); ++k) {
      if (marks[static_cast<std::size_t>(k - 1)] != '1') continue;
      const ConnexionRecord& connector = T_Connexion[first + k - 1];
      const std::int32_t x = roundHalfEven(connector.X * 0.01 * width);
      const std::int32_t y = roundHalfEven(connector.Y * 0.01 * height);
      const std::int32_t index = indexes[next++];
      platform::Shape& circle = ge.shpObjNotConn.load(index);
      circle.move(left + x - e / 2.0, top + y - d / 2.0, templ.width(), templ.height());
      circle.setVisible(true);
      if (!Tp_ONC_Insert(object, index, roundHalfEven(circle.left()),
                         roundHalfEven(circle.top()))) {
        ge.shpObjNotConn.unload(index);
      }
    }
  });
}

void Object_ObjNotSign_DelZOrder(const std::string& word, std::int32_t object,
                                 std::int16_t position) {
  guarded("Object_ObjNotSign_DelZOrder", [&] {
    if (word != "DEL" && word != "ZOrder") return;
    FrmGE& ge = *frmGE;
    auto left = static_cast<std::int32_t>(T_Object[object].ObjNotSign.size());
    const bool bounded = left > 0;
    for (std::int32_t row = 1; row <= Tp_ONC.cur; ++row) {
      const OncRecord& circle = Tp_ONC[row];
      if (circle.VEntry != -1 || circle.Obj != object) continue;
      if (word == "DEL") {
        if (ge.shpObjNotConn.loaded(circle.ONCIDX)) ge.shpObjNotConn.unload(circle.ONCIDX);
        Tp_ONC_Delete(row);
      } else if (ge.shpObjNotConn.loaded(circle.ONCIDX)) {
        ge.shpObjNotConn[circle.ONCIDX].zOrder(position);
      }
      if (bounded && --left == 0) break;
    }
  });
}

}  // namespace kel
