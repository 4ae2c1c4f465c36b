#include "lumo/ui/components/RoleHeadCell.h"

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/common/image/RIFaceIcon.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/CellParts.h"
#include "lumo/ui/components/layout/Elements.h"

namespace lumo::ui::components {

using lumo::common::Constants;
using lumo::common::image::ResTextureImageBase;
using lumo::common::image::RIFaceIcon;
using runtime::Value;

RoleHeadCell::RoleHeadCell(int32_t roleId, int32_t poolId, bool isSoul) : _roleId(roleId)
{
    if (roleId == -1 || poolId == -1)
        return;
    Value record = cellparts::crewRecord(roleId);
    if (record.isNull())
        return;
    _roleDat = record;
    std::string apt = cellparts::field(record, "apt");
    Value data = Value::newObject();
    if (auto bg = layout::image(GameUI::atlas_icon, "head_" + apt, true))
        data.set("bg", Value(bg));
    if (auto front = layout::image(GameUI::atlas_head, "role_head_" + apt + "_" + cellparts::field(record, "gender"), true))
        data.set("front", Value(front));
    auto face = ResTextureImageBase::create<RIFaceIcon>(record["face"].toInt32(), poolId);
    face->setTouchable(true);
    data.set("icon", Value(face));
    setData(data);
    if (isSoul) {
        _soulIcon = layout::image(GameUI::atlas_icon, "icon_soul", true);
        if (_soulIcon) {
            double u = Constants::uiScale();
            _soulIcon->setScale(0.7 * u);
            _soulIcon->setMx(1);
            _soulIcon->setY(100 * u - _soulIcon->height());
            addChild(_soulIcon);
            flattenCell();
        }
    }
}

void RoleHeadCell::backBgImage(const runtime::Ref<engine::display::Image>& bg, const runtime::Ref<engine::display::Image>& front,
    const runtime::Ref<RIFaceIcon>& icon)
{
    Value data = Value::newObject();
    data.set("bg", bg ? Value(bg) : Value::null());
    data.set("front", front ? Value(front) : Value::null());
    data.set("icon", icon ? Value(icon) : Value::null());
    setData(data);
}

double RoleHeadCell::width() { return 105 * scaleX(); }

double RoleHeadCell::height() { return 105 * scaleX(); }

void RoleHeadCell::dispose()
{
    if (_soulIcon) {
        _soulIcon->removeFromParent(true);
        _soulIcon = nullptr;
    }
    VQCell::dispose();
}

}
