#include "lumo/ui/components/TaBenIcon.h"

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/CellParts.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/IconKinds.h"

namespace lumo::ui::components {

using lumo::common::Constants;

TaBenIcon::TaBenIcon(int32_t skillId, int32_t poolId, double scaleValue, const std::string& grade, const std::string& type,
    bool isFragment, const std::string& iconPosition)
    : SkillIcon2(Deferred {}, skillId, scaleValue, grade), _type(type), _isFragment(isFragment), _iconPosition(iconPosition)
{
    buildNow(poolId);
}

double TaBenIcon::gradeFrameOffsetY() const { return 2 * Constants::uiScale(); }

void TaBenIcon::addPieces()
{
    double u = Constants::uiScale();
    double square = 110 * u;
    // Replaced, never added twice, when the data is set again.
    layout::drop(_keyingMask);
    if ((_keyingMask = layout::image(GameUI::atlas_icon, "keying_mask"))) {
        _keyingMask->setScale(u * _scaleValue);
        _keyingMask->setX((square - _keyingMask->width()) * 0.5);
        _keyingMask->setY((square - _keyingMask->height()) * 0.5);
        addChild(_keyingMask);
    }
    layout::drop(_typeIcon);
    if ((_typeIcon = layout::image(GameUI::atlas_icon, IconKinds::attributeMark(_type)))) {
        _typeIcon->setScale(u);
        _typeIcon->setY(0);
        _typeIcon->setX(_iconPosition == "right" ? square - _typeIcon->width() : 0);
        addChild(_typeIcon);
    }
    if (_isFragment) {
        layout::drop(_fragmentIcon);
        if ((_fragmentIcon = layout::image(GameUI::atlas_icon, "mask_suipian"))) {
            _fragmentIcon->setScale(u);
            _fragmentIcon->setX((square - _fragmentIcon->width()) * 0.5);
            _fragmentIcon->setY((square - _fragmentIcon->height()) * 0.5);
            addChild(_fragmentIcon);
        }
    }
}

}
