/*
 * Assembles a monster's head from its "Mob" record: background, graded frame and face icon go into
 * one data object that setData() receives.
 */
#include "lumo/ui/components/MobHeadCell.h"

#include "engine/display/Image.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RIFaceIcon.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Elements.h"

namespace lumo::ui::components {

using runtime::Value;

MobHeadCell::MobHeadCell(uint32_t monsterId, int32_t poolId, int32_t bossLevel)
{
    Value record = lumo::common::dat::DatTool::getDatObj("Mob", Value(monsterId));
    // Without a record setData() is not reached, so the cell gets no pieces.
    if (record.isNullish())
        return;
    Value data = Value::newObject();
    if (auto bg = layout::image(GameUI::atlas_head, "head_bg"))
        data.set("bg", Value(bg));
    // Boss level 1 gives "role_head_3_1", level 3 "role_head_1_1"; a null image leaves its key
    // unset.
    if (auto front = layout::image(GameUI::atlas_head, "role_head_" + std::to_string(4 - bossLevel) + "_1"))
        data.set("front", Value(front));
    data.set("icon", Value(lumo::common::image::ResTextureImageBase::create<lumo::common::image::RIFaceIcon>(record["face"].toInt32(), poolId)));
    setData(data);
}

}
