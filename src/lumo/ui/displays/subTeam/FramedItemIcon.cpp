/*
 * Builds a small sprite from three layout rows: a frame, then an edge and the item's picture
 * centred over it. create() constructs the object and only then runs the rows on it, so a
 * FramedItemIcon made by its constructor alone holds its two ids but has none of these pieces.
 */
#include "lumo/ui/displays/subTeam/FramedItemIcon.h"

#include "engine/display/Image.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"

namespace lumo::ui::displays::subTeam {

using namespace components::layout::vocabulary;

struct FramedItemIcon::Layout {
    // The edge and the picture take their offsets from the frame's size, so both rows are left out
    // when there is no frame.
    static bool framed(const Ctx& c) { return c.has("frame"); }
    static constexpr components::layout::Row<FramedItemIcon> kLayout[] = {
        { .name = "frame", .shared = &GameUI::atlas_icon, .region = "head_5" },
        // The picture and its edge, 105 units square, centred in the frame.
        { .name = "edge", .shared = &GameUI::atlas_icon, .region = "icon_item", .x = wholeHalf(widthOf("frame", -105)),
            .y = wholeHalf(heightOf("frame", -105)), .when = framed },
        { .name = "item", .kind = Kind::Custom, .scale = 1, .x = wholeHalf(widthOf("frame", -105)),
            .y = wholeHalf(heightOf("frame", -105)), .when = framed,
            .make = [](FramedItemIcon& icon, const Ctx&) -> DisplayRef {
                return runtime::make<lumo::common::image::RIItemSmallIcon>(icon._itemId, icon._poolId);
            } },
    };
};

runtime::Ref<FramedItemIcon> FramedItemIcon::create(int32_t itemId, int32_t poolId)
{
    auto icon = runtime::make<FramedItemIcon>(itemId, poolId);
    components::layout::build(*icon, Layout::kLayout);
    return icon;
}

}
