/*
 * Collects up to three images under the keys "bg", "front" and "icon" and hands them to the base
 * cell through setData. The constructor picks them from the crew record, while backBgImage takes
 * them from the caller. The soul mark is not part of that data and is laid out separately.
 */
#include "lumo/ui/components/RoleHeadCell.h"

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/common/image/RIFaceIcon.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/IconKinds.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"

namespace lumo::ui::components {

using lumo::common::Constants;
using lumo::common::image::ResTextureImageBase;
using lumo::common::image::RIFaceIcon;
using runtime::Value;
using namespace layout::vocabulary;

const layout::Row<RoleHeadCell> RoleHeadCell::kSoul[] = {
    { .name = "soul", .shared = &GameUI::atlas_icon, .region = "icon_soul", .scale = 0.7, .x = rw(1),
        .y = endAt(100), .touchable = true, .bind = to<&RoleHeadCell::_soulIcon> },
};

// roleId() reports the given id even when the constructor returns early; dat() is then null.
RoleHeadCell::RoleHeadCell(int32_t roleId, int32_t poolId, bool isSoul) : _roleId(roleId)
{
    if (roleId == -1 || poolId == -1)
        return;
    Value record = IconKinds::crewRecord(roleId);
    if (record.isNull())
        return;
    _roleDat = record;
    std::string apt = IconKinds::field(record, "apt");
    Value data = Value::newObject();
    // A picture that cannot be made leaves its key out. For apt 3 and gender 1 the regions are
    // "head_3" and "role_head_3_1".
    if (auto bg = layout::image(GameUI::atlas_icon, "head_" + apt, true))
        data.set("bg", Value(bg));
    if (auto front = layout::image(GameUI::atlas_head, "role_head_" + apt + "_" + IconKinds::field(record, "gender"), true))
        data.set("front", Value(front));
    auto face = ResTextureImageBase::create<RIFaceIcon>(record["face"].toInt32(), poolId);
    face->setTouchable(true);
    data.set("icon", Value(face));
    setData(data);
    if (isSoul) {
        layout::build(*this, kSoul);
        // The mark was added outside setData, so the cell is flattened here to take it in.
        flattenCell();
    }
}

// Changes only the pictures: roleId() and dat() still give what the constructor stored. A null
// image is entered as an explicit null.
void RoleHeadCell::backBgImage(const runtime::Ref<engine::display::Image>& bg, const runtime::Ref<engine::display::Image>& front,
    const runtime::Ref<RIFaceIcon>& icon)
{
    Value data = Value::newObject();
    data.set("bg", bg ? Value(bg) : Value::null());
    data.set("front", front ? Value(front) : Value::null());
    data.set("icon", icon ? Value(icon) : Value::null());
    setData(data);
}

// Not measured from the pictures: a scale of 0.8 gives 84, even for an empty cell.
double RoleHeadCell::width() { return 105 * scaleX(); }

double RoleHeadCell::height() { return 105 * scaleX(); }

}
