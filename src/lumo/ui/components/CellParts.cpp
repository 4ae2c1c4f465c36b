/*
 * Small helpers for cards: record lookups handed on to IconKinds, a tilted name plate with a name
 * laid over it, and the re-baking of a card. placeName() reads the plate's position and width, so
 * the plate has to be in place first.
 */
#include "lumo/ui/components/CellParts.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/IconKinds.h"
#include "lumo/ui/components/layout/Elements.h"

namespace lumo::ui::components::cellparts {

using runtime::Ref;
using runtime::Value;

Value crewRecord(int32_t crewId) { return IconKinds::crewRecord(crewId); }

std::string field(const Value& record, const char* key) { return IconKinds::field(record, key); }

}

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"
#include "lumo/common/Constants.h"
#include "toolkit/core/ToolkitControl.h"

namespace lumo::ui::components::cellparts {

namespace {
constexpr double NAME_TILT = -0.08726646259971647;
}

Ref<engine::display::Image> addNamePlate(engine::display::DisplayObjectContainer& card)
{
    double u = lumo::common::Constants::uiScale();
    auto plate = layout::image(GameUI::atlas_icon, "name_title", false);
    // placeName() takes its plate by reference, so a caller must test for this null first.
    if (!plate)
        return nullptr;
    plate->setScale(u);
    plate->setX(5 * u);
    plate->setMy(0);
    plate->setRotation(NAME_TILT);
    card.addChild(plate);
    return plate;
}

void placeName(engine::display::DisplayObject& name, engine::display::DisplayObject& plate)
{
    // The name's width is read before setScale() below: a plate at 5, 205 wide, and a name 100
    // wide give x = 5 + 52.5 = 57.5.
    name.setX(plate.x() + (plate.width() - name.width()) * 0.5);
    name.setMy(plate.my() + 10);
    name.setScale(lumo::common::Constants::uiScale());
    name.setRotation(NAME_TILT);
}

void reflatten(engine::display::DisplayObjectContainer& card)
{
    // The card is baked first, so that its parent then bakes the fresh state.
    if (auto* sprite = dynamic_cast<engine::display::Sprite*>(&card))
        sprite->flatten();
    if (auto* parent = dynamic_cast<toolkit::core::ToolkitControl*>(card.parent()))
        parent->flatten();
}

}
