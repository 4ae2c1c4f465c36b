/*
 * Looks up a crew record on construction and lays out its picture, grade icon and optional soul
 * mark from one table in initUI. The picture loads through a pool that reports to imgLoaded, which
 * flattens the cell again.
 */
#include "lumo/ui/components/RoleBodyCell.h"

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/common/image/RIFaceBody.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/IconKinds.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Listener.h"

namespace lumo::ui::components {

using lumo::common::Constants;
using lumo::common::image::ResTextureImageBase;
using namespace layout::vocabulary;

const layout::Row<RoleBodyCell> RoleBodyCell::kLayout[] = {
    // A record without a face has no picture to load (asking would fetch a file that is not there).
    { .name = "body", .kind = Kind::Custom, .scale = 1,
        .when = [](const Ctx& c) { return !c.owner<RoleBodyCell>()._roleDat["face"].isNullish(); },
        .make = [](RoleBodyCell& cell, const Ctx&) -> DisplayRef {
            return ResTextureImageBase::create<lumo::common::image::RIFaceBody>(cell._roleDat["face"].toInt32(), cell._poolid);
        } },
    { .name = "apt", .shared = &GameUI::atlas_icon,
        .regionOf = [](const Ctx& c) { return "icon_apt_" + IconKinds::field(c.owner<RoleBodyCell>()._roleDat, "apt"); },
        .bind = to<&RoleBodyCell::_aptIcon> },
    { .name = "soul", .shared = &GameUI::atlas_icon, .region = "icon_soul",
        .when = [](const Ctx& c) { return c.owner<RoleBodyCell>()._isSoul; }, .bind = to<&RoleBodyCell::_soulIcon> },
};

// The pool is requested even when no record is found; initUI then builds nothing that would use
// it.
RoleBodyCell::RoleBodyCell(int32_t roleId, bool isSoul)
    : _roleId(roleId), _roleDat(IconKinds::crewRecord(roleId)),
      _poolid(bag().pool(runtime::listener(this, &RoleBodyCell::imgLoaded))), _isSoul(isSoul)
{
}

// Fixed, so hosts can place the cell before its picture has loaded: at a UI scale of 0.5 the width
// is 220.5.
double RoleBodyCell::width() { return 441 * Constants::uiScale(); }

double RoleBodyCell::height() { return 460 * Constants::uiScale(); }

void RoleBodyCell::initUI()
{
    VQToolkitControl::initUI();
    // The rows read the record's fields, so a cell without one stays empty, though it still
    // reports its full size.
    if (_roleDat.isNullish())
        return;
    layout::build(*this, kLayout);
    flatten();
}

// The picture can arrive after initUI has flattened the cell, so the flattened result has to be
// made anew, here together with the parent's.
void RoleBodyCell::imgLoaded() { flattenWithParent(); }

void RoleBodyCell::dispose()
{
    _roleDat = runtime::Value::null();
    _roleId = 0;
    _poolid = 0;
    VQToolkitControl::dispose();
}

}
