/*
 * Builds a badge from a table of rows, each giving a part's picture, its place and the condition
 * for drawing it. The constructor stores the title's record first and then runs the table, because
 * the row functions read the record back through the context's owner. A title not held gets the
 * empty slot; a held one gets its framed picture, level plate and number. A row placed or sized by
 * another part comes after that part.
 */
#include "lumo/ui/displays/chenghao/ChengHaoCell.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/chenghao/ChengHaoInfo.h"
#include "lumo/ui/displays/chenghao/ChengHaoRules.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::chenghao {

namespace layout = components::layout;

using namespace components::layout::vocabulary;

namespace {

// Gives null both for a badge without a record and for a title the crew does not hold, so the rows
// need one test for the empty slot. A lapsed title, with owen true and available false, still
// counts as held.
const ChengHaoInfo* held(const Ctx& c)
{
    const auto& data = c.owner<ChengHaoCell>().data();
    return data && data->owen ? data.get() : nullptr;
}
bool owned(const Ctx& c) { return held(c) != nullptr; }
// The frame, emblem and plate pictures of the title's rank.
std::string ranked(const Ctx& c, const char* prefix)
{
    // Dereferences held() unchecked, so a row may use this only when its condition includes
    // owned(). Rank 3 turns level_bg_ into level_bg_3.
    const auto& d = *held(c);
    return prefix + std::to_string(ChengHaoRules::frameRank(d.id, d.type, d.level));
}

}

// Drawn frame, picture, shade, emblem, level plate, level.
const layout::Row<ChengHaoCell> ChengHaoCell::kLayout[] = {
    { .name = "frame", .regionOf = [](const Ctx& c) { return ranked(c, "level_bg_"); }, .when = owned,
        .bind = to<&ChengHaoCell::level_bg_down> },
    { .name = "slot", .region = "cell", .when = [](const Ctx& c) { return !owned(c); }, .bind = to<&ChengHaoCell::cell> },
    { .name = "picture", .regionOf = [](const Ctx& c) { return ChengHaoRules::iconOf(held(c)->id, held(c)->iconName); }, .x = 6,
        .y = 6, .when = owned, .touchable = true, .bind = to<&ChengHaoCell::cell> },
    { .name = "shade", .region = "mask", .x = 6, .y = 6, .when = [](const Ctx& c) { return owned(c) && !held(c)->available; },
        .touchable = true, .bind = to<&ChengHaoCell::_mask> },
    { .name = "emblem", .regionOf = [](const Ctx& c) { return ranked(c, "level_icon_"); },
        .when = [](const Ctx& c) { return owned(c) && ChengHaoRules::isRankKind(held(c)->type); },
        .bind = to<&ChengHaoCell::level_bg_up> },
    { .name = "plate", .regionOf = [](const Ctx& c) { return ranked(c, "level_jb_"); },
        .x = alignLeft("frame", 1), .y = alignBottom("frame", -5),
        .when = owned, .bind = to<&ChengHaoCell::_levelIcon> },
    { .name = "level", .kind = Kind::Custom, .x = alignLeft("plate"), .y = alignTop("plate"),
        .when = [](const Ctx& c) { return owned(c) && c.has("plate"); }, .bind = to<&ChengHaoCell::_lvTxt>,
        .make = [](ChengHaoCell& cell, const Ctx& c) -> DisplayRef {
            // The field takes the plate's size, which puts the number at the middle of its bottom
            // edge.
            auto field = layout::text(c["plate"].width(), c["plate"].height(), std::to_string(cell.data()->level),
                fonts::FontSize::LITTLE_SMALL(), 0xFFFFFE);
            field->setHAlign("center");
            field->setVAlign("bottom");
            return field;
        } },
};

ChengHaoCell::ChengHaoCell(runtime::Ref<ChengHaoInfo> data, const runtime::Ref<engine::textures::TextureAtlas>& atlas)
    : _data(std::move(data))
{
    // Without an atlas no part is built and the handles stay empty.
    if (atlas)
        layout::build(*this, kLayout, { .atlas = atlas });
}

}
