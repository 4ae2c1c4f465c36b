/*
 * Adds up to three layers to a graded skill icon from one layout table. The type, the fragment
 * flag and the side are stored before the data is built, because the table's conditions and
 * positions read them while the pieces are made. Setting the data again runs through the same
 * addPieces, which starts from empty handles.
 */
#include "lumo/ui/components/TaBenIcon.h"

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/IconKinds.h"

namespace lumo::ui::components {

using lumo::common::Constants;

TaBenIcon::TaBenIcon(int32_t skillId, int32_t poolId, double scaleValue, const std::string& grade, const std::string& type,
    bool isFragment, const std::string& iconPosition)
    : SkillIcon2(Deferred {}, skillId, scaleValue, grade), _type(type), _isFragment(isFragment), _iconPosition(iconPosition)
{
    // Virtual calls made from here reach this class's overrides. From a base constructor they
    // would end in the base versions, with no pieces and the default frame offset.
    buildNow(poolId);
}

double TaBenIcon::gradeFrameOffsetY() const { return 2 * Constants::uiScale(); }

namespace {

using layout::Ctx;
using layout::Kind;
using layout::to;

// Centred on the 110-unit square of the icon.
double inSquareX(const Ctx& c) { return (110 * c.u - c.it().width()) * 0.5; }
// At a UI scale of 2 the square is 220 units, so a piece 100 high starts at 60. A piece larger
// than the square gets a negative offset and overhangs evenly.
double inSquareY(const Ctx& c) { return (110 * c.u - c.it().height()) * 0.5; }

}

const layout::Row<TaBenIcon> TaBenIcon::kPieces[] = {
    { .name = "keying", .region = "keying_mask", .scale = markScale<TaBenIcon>,
        .x = inSquareX, .y = inSquareY, .bind = to<&TaBenIcon::_keyingMask> },
    // The attribute mark at the top right, or the top left.
    { .name = "type", .kind = Kind::Custom, .scale = 1,
        .x = [](const Ctx& c) { return c.owner<TaBenIcon>()._iconPosition == "right" ? 110 * c.u - c.it().width() : 0; }, .y = 0,
        .when = [](const Ctx& c) { return !c.owner<TaBenIcon>()._type.empty(); }, .bind = to<&TaBenIcon::_typeIcon>,
        .make = [](TaBenIcon& icon, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // The region depends on the type code, so the image is made here instead of being
            // named in the row.
            return layout::image(GameUI::atlas_icon, IconKinds::attributeMark(icon._type));
        } },
    { .name = "fragment", .region = "mask_suipian", .x = inSquareX, .y = inSquareY,
        .when = [](const Ctx& c) { return c.owner<TaBenIcon>()._isFragment; }, .bind = to<&TaBenIcon::_fragmentIcon> },
};

// Replaced, never added twice, when the data is set again.
void TaBenIcon::addPieces()
{
    layout::drop(_keyingMask);
    layout::drop(_typeIcon);
    layout::drop(_fragmentIcon);
    layout::build(*this, kPieces, { .atlas = GameUI::atlas_icon });
}

}
