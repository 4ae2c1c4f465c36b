/*
 * Draws one shop tab from three pictures that share a name stem, and passes a tap to the frame
 * around the list. setData clears the tab, remembers its type and builds the pictures from the
 * item's atlas; onTouch later sends that type on.
 */
#include "lumo/ui/components/listRender/StorePageBgListRender.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "toolkit/controls/List.h"

namespace lumo::ui::components::listRender {

using lumo::common::Constants;

double StorePageBgListRender::width() { return 105 * Constants::uiScale(); }

using namespace layout::vocabulary;

namespace {

// The stem of all three regions: "gift" leads to "gift", "gift_cover" and "gift_text". The cover
// is built only if the picture exists, and the caption only if the cover does, because each is
// placed against the one before.
std::string iconName(const Ctx& c) { return c.owner<StorePageBgListRender>().data()["iconName"].toString(); }

}

// The picture; its cover in its lower right corner and the caption at the cover's foot.
const layout::Row<StorePageBgListRender> StorePageBgListRender::kLayout[] = {
    { .name = "picture", .regionOf = iconName, .x = 5, .y = 5, .touchable = true,
        .bind = to<&StorePageBgListRender::_displayObject> },
    { .name = "cover", .regionOf = [](const Ctx& c) { return iconName(c) + "_cover"; },
        .x = alignRight("picture"),
        .y = alignBottom("picture"),
        .when = [](const Ctx& c) { return c.has("picture"); }, .touchable = true, .bind = to<&StorePageBgListRender::_cover> },
    { .name = "caption", .regionOf = [](const Ctx& c) { return iconName(c) + "_text"; },
        .x = centreX("cover"),
        .y = alignBottom("cover", -2),
        .when = [](const Ctx& c) { return c.has("cover"); }, .touchable = true, .bind = to<&StorePageBgListRender::_text> },
};

void StorePageBgListRender::setData(const runtime::Value& value)
{
    removeChildren(0, -1, true);
    _data = value;
    // Data that is no object gives an empty type and an empty tab.
    _type = value.isObject() ? value["type"].toString() : "";
    // A tab without its atlas shows nothing.
    if (auto atlas = value.isObject() ? value["atlas"].as<engine::textures::TextureAtlas>() : nullptr)
        layout::build(*this, kLayout, { .atlas = atlas });
}

void StorePageBgListRender::onTouch(engine::events::TouchEvent&)
{
    auto* list = owner();
    if (!list)
        return;
    // The frame must be the list's direct parent; under any other parent the tap does nothing.
    if (auto* frame = dynamic_cast<StoreTabFrame*>(list->parent()))
        frame->changeType(_type);
}

}
