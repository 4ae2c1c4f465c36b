/*
 * Builds a prize block from a layout table, then fills in its name and count. `create` is the way
 * in: it stores the ids, builds the rows and sets the two texts, while `itemName` finds the name
 * and can be called without a block.
 */
#include "lumo/ui/displays/family/chuangguan/ChallengeItemBlock.h"

#include "engine/text/TextField.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/qiandao/ItemIcon.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toplevel/Lang.h"

namespace lumo::ui::displays::family::chuangguan {

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using ItemBlock = ChallengeItemBlock;

}

const components::layout::Row<ItemBlock> ItemBlock::kLayout[] = {
    { .name = "icon", .kind = Kind::Custom, .x = 0, .y = 0,
        .make = [](ItemBlock& b, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // Runs during `build`, so the ids must already be in the block; that is why they go
            // through the constructor.
            return runtime::make<qiandao::ItemIcon>(b._itemId, b._poolId);
        } },
    { .name = "name", .kind = Kind::Text, .size = FontSize::H2, .color = 0xFFFFFF, .hAlign = "left", .width = 400, .height = 45,
        .x = alignLeft("icon", 110), .y = alignTop("icon", 10),
        .bind = to<&ItemBlock::_nameTf> },
    { .name = "count", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0xFFFFFF, .hAlign = "left", .width = 400, .height = 45,
        .x = alignLeft("name"), .y = below("name"),
        .bind = to<&ItemBlock::_countTf> },
};

runtime::Ref<ChallengeItemBlock> ChallengeItemBlock::create(int32_t itemId, int32_t count, int32_t poolId)
{
    auto block = runtime::make<ChallengeItemBlock>(itemId, poolId);
    components::layout::build(*block, kLayout);
    // The table leaves both texts blank, so they are set after the build, each only if its field
    // was made.
    if (block->_nameTf)
        block->_nameTf->setText(itemName(itemId));
    if (block->_countTf)
        block->_countTf->setText(Lang::substitute("数量：{0}", { runtime::Value(count) }));
    return block;
}

std::string ChallengeItemBlock::itemName(int32_t itemId)
{
    // Tested before the range check, so silver gets its name whatever the value of its id.
    if (itemId == qiandao::ItemIcon::TYPE_YINBI)
        return "苏兰";
    if (itemId < 1)
        return "";
    const runtime::Value row = ::lumo::common::dat::DatTool::getItemObj(itemId);
    const runtime::Value& name = row.isObject() ? row["info"]["name"] : runtime::Value();
    // A row without a string name falls back to the id as well: item 123 then reads "123".
    return name.isString() ? name.asString() : std::to_string(itemId);
}

std::string ChallengeItemBlock::nameText() const { return _nameTf ? _nameTf->text() : ""; }
std::string ChallengeItemBlock::countText() const { return _countTf ? _countTf->text() : ""; }

}
