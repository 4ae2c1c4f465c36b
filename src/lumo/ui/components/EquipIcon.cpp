/*
 * Turns an equipment id into the background, frame and picture that VQCell shows, choosing the
 * first two by the record's aptitude. An id without a record leaves the cell without data and
 * without a fragment mark.
 */
#include "lumo/ui/components/EquipIcon.h"

#include "engine/display/Image.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/IconKinds.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"

namespace lumo::ui::components {

using runtime::Value;
using namespace layout::vocabulary;

const layout::Row<EquipIcon> EquipIcon::kFragment[] = {
    { .name = "mask", .shared = &GameUI::atlas_icon, .region = "mask_suipian", .x = 1, .y = 1, .bind = to<&EquipIcon::_mask> },
};

EquipIcon::EquipIcon(int32_t equipId, int32_t poolId, bool fragment)
{
    Value record = lumo::common::dat::DatTool::getDatObj("ZhuangBei", Value(equipId));
    if (record.isNullish())
        return;
    std::string apt = IconKinds::field(record, "aptitude");
    Value data = Value::newObject();
    if (auto bg = layout::image(GameUI::atlas_icon, "head_" + apt, true))
        data.set("bg", Value(bg));
    // The frame also follows the id's parity: id 12 of aptitude 5 gives "equip_5_1", id 13
    // "equip_5_2". A missing image leaves its key out.
    if (auto front = layout::image(GameUI::atlas_equip, "equip_" + apt + "_" + std::to_string(equipId % 2 + 1), true))
        data.set("front", Value(front));
    data.set("icon", Value(lumo::common::image::ResTextureImageBase::create<lumo::common::image::RIItemSmallIcon>(equipId, poolId)));
    setData(data);
    if (fragment) {
        // Built after setData() so the mark comes on top of the cell's parts, and flattened last
        // so it is in the flat picture.
        layout::build(*this, kFragment);
        flattenCell();
    }
}

// A fixed size, not measured from the pictures: 52.5 at scale 0.5.
double EquipIcon::width() { return 105 * scaleX(); }

double EquipIcon::height() { return 105 * scaleX(); }

}
