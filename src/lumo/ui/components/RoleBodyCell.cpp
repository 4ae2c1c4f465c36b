#include "lumo/ui/components/RoleBodyCell.h"

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/common/image/RIFaceBody.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/CellParts.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Elements.h"
#include "runtime/Listener.h"

namespace lumo::ui::components {

using lumo::common::Constants;
using lumo::common::image::ResTextureImageBase;

RoleBodyCell::RoleBodyCell(int32_t roleId, bool isSoul)
    : _roleId(roleId), _roleDat(cellparts::crewRecord(roleId)),
      _poolid(bag().pool(runtime::listener(this, &RoleBodyCell::imgLoaded))), _isSoul(isSoul)
{
}

double RoleBodyCell::width() { return 441 * Constants::uiScale(); }

double RoleBodyCell::height() { return 460 * Constants::uiScale(); }

void RoleBodyCell::initUI()
{
    VQToolkitControl::initUI();
    if (_roleDat.isNullish())
        return;
    double u = Constants::uiScale();
    // A record without a face has no picture to load (asking would fetch a file that is not there).
    if (!_roleDat["face"].isNullish()) {
        _body = ResTextureImageBase::create<lumo::common::image::RIFaceBody>(_roleDat["face"].toInt32(), _poolid);
        _body->setScale(u);
        addChild(_body);
    }
    _aptIcon = layout::image(GameUI::atlas_icon, "icon_apt_" + cellparts::field(_roleDat, "apt"));
    if (_aptIcon) {
        _aptIcon->setScale(u);
        addChild(_aptIcon);
    }
    if (_isSoul) {
        _soulIcon = layout::image(GameUI::atlas_icon, "icon_soul");
        if (_soulIcon) {
            _soulIcon->setScale(u);
            addChild(_soulIcon);
        }
    }
    flatten();
}

void RoleBodyCell::imgLoaded() { cellparts::reflatten(*this); }

void RoleBodyCell::dispose()
{
    _roleDat = runtime::Value::null();
    _roleId = 0;
    _poolid = 0;
    VQToolkitControl::dispose();
}

}
