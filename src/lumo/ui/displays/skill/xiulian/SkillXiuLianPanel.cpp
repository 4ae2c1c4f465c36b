/*
 * Builds the training tab: a strip with the steps to follow, a help button and a list of pages,
 * one for each recipe that makes a skill or an engraving. initUI lays out the rows and then loads
 * the recipes through initData, which has the shared fusion panel create a SkillXiuLianCellRender
 * per page. list_scrollHandler records the page in view, and refresh uses that index to redraw
 * just this page with fresh data.
 */
#include "lumo/ui/displays/skill/xiulian/SkillXiuLianPanel.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQHelpWindow.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/SkillHeadRender.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/displays/skill/xiulian/SkillXiuLianCellRender.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::skill::xiulian {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using lumo::common::Constants;
using lumo::common::enum_::ItemType;
using runtime::Value;

// The order here gives the numbers in the help text. The array type fixes the count at six: a
// further item needs the size raised here and in the class, and a removed one would leave a null
// pointer for helpText to append.
const std::array<const char*, 6> SkillXiuLianPanel::HELP_ITEMS {
    "修炼技能时，如果消耗多个技能，只能够选择其中一个技能继承它的技能经验。",
    "系统将会默认选择当前背包里最低级的道具作为修炼材料。",
    "修炼材料齐全的情况下，对应按钮才会高亮显示，此时可以选择“修炼按钮”消耗掉集齐的材料，获得新的技能或者技能刻印。",
    "修炼后的技能均为全体buff，可以为上阵的所有船员增加一定百分比的属性。",
    "修炼后的技能刻印均为品质更高的技能刻印。",
    "技能奥义可以从宝藏巡航以及夺宝等系统中获得。",
};


struct XiuLianPanelParts : components::FusionStripParts {
    // Makes a left-aligned label that ignores touches. The size is a PC font size, converted by
    // FontSize, not a final one.
    static DisplayRef text(double width, double height, const char* content, int32_t pcSize, uint32_t colour)
    {
        auto field = components::layout::text(width, height, content, FontSize::getFontSizeFromPC(pcSize), colour);
        field->setHAlign("left");
        field->setTouchable(false);
        return field;
    }
};

// Below the rows the fusion tabs share (FusionPagesPanel::buildTab).
const SkillXiuLianPanel::Row SkillXiuLianPanel::kLayout[] = {
    { .name = "heading", .kind = Kind::Custom, .x = alignLeft("bottomSkin", 22),
        .y = [](const Ctx& c) { return XiuLianPanelParts::flowY<SkillXiuLianPanel>(c) + 12 * c.r; },
        .make = [](SkillXiuLianPanel&, const Ctx& c) {
            return XiuLianPanelParts::text(115 * c.u, 0.7 * c["bottomSkin"].height(), "修炼流程：", 5, 0xffff66);
        } },
    { .name = "flow", .kind = Kind::Custom, .x = [](const Ctx& c) { return XiuLianPanelParts::afterText(c, "heading", 5); },
        .y = XiuLianPanelParts::flowY<SkillXiuLianPanel>, .bind = to<&SkillXiuLianPanel::_descTf>,
        .make = [](SkillXiuLianPanel&, const Ctx& c) {
            // The width runs from the end of the heading to the end of the strip, so 180 and 700
            // would give 520. The row's x uses the same afterText call, and the two must change
            // together.
            double width = XiuLianPanelParts::stripEnd(c, 90) - XiuLianPanelParts::afterText(c, "heading", 5);
            return XiuLianPanelParts::text(width, c["bottomSkin"].height(),
                "选择需要修炼的技能->点击修炼按钮->选择被继承经验的技能->点击修炼并确认", 4, 0xffffff);
        } },
    { .name = "help", .kind = Kind::Button, .region = "helpSkin", .down = "helpDownSkin",
        .x = alignRightGapFirst("bg", -5),
        .y = alignBottomGapFirst("bg", -20),
        .tap = &SkillXiuLianPanel::showHelpWindow, .bind = to<&SkillXiuLianPanel::_helpBtn> },
    { .name = "pages", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return (c.W - c.owner<SkillXiuLianPanel>().borderWidth()) * 0.5; }, .y = 160,
        .bind = to<&SkillXiuLianPanel::_rongHeListLayer>, .make = [](SkillXiuLianPanel& p, const Ctx& c) {
            // The height left for the pages is taken from the place of the "flow" row, which
            // therefore stands earlier in the table; a flow at 800 with a unit of 1 leaves 660. It
            // is set before pageArea is called.
            p._tempH = c["flow"].y() - 140 * c.u;
            return p.pageArea();
        } },
};

SkillXiuLianPanel::SkillXiuLianPanel(Value roleBagData, runtime::Ref<data::SkillDataManager> skillHandler,
    runtime::Ref<data::EquipDataManager> equipHandler, double borderWidth, double borderHeight)
    : FusionPagesPanel("ui3_skill_xiulian", std::move(roleBagData), std::move(skillHandler), std::move(equipHandler), borderWidth,
          borderHeight)
{
    // Without a data center the handler stays unset, and refresh then returns at once.
    if (auto& data = center())
        _handler = data->roleData;
}

void SkillXiuLianPanel::initUI()
{
    // The rows come first because they bind the page list that initData fills.
    buildTab(*this, kLayout);
    initData(0);
}

runtime::Ref<toolkit::data::ListCollection> SkillXiuLianPanel::getHeadListData()
{
    // Keeps the recipes whose product is a skill or an engraving; the kind is derived from the
    // product's id, not read from the record.
    return recipes(_poolId, [](const Value& record) {
        const char* kind = ItemType::getItemTypeByItemid(record["targetId"].toInt32());
        // A null kind is replaced by an empty text, since a string_view must not be built from a
        // null pointer. Such a recipe matches neither type and is left out.
        std::string_view type = kind ? kind : "";
        return type == ItemType::Skill || type == ItemType::Taben;
    });
}

void SkillXiuLianPanel::initData(int32_t index)
{
    showPages(getHeadListData(), toolkit::controls::ItemRendererType::of<components::listRender::SkillHeadRender>(), _handler.get(),
        [](runtime::Ref<engine::textures::TextureAtlas> atlas, double height, double offsetX) -> runtime::Ref<components::VQLayerPageListRender> {
            // This factory is how the shared panel gets the page class of this tab.
            return runtime::make<SkillXiuLianCellRender>(std::move(atlas), height, offsetX);
        },
        index);
}

// Redraws the page in view after the player's data has changed. The data of all recipes is
// computed again, but only the cell at _recordIndex receives it.
void SkillXiuLianPanel::refresh()
{
    if (!_handler || !_rongHeListLayer)
        return;
    const auto& cells = _rongHeListLayer->cells();
    // No recipe on view (none of skills or engravings): nothing to redraw.
    if (_recordIndex < 0 || size_t(_recordIndex) >= cells.size())
        return;
    auto layers = pageLayers(getHeadListData(), *_handler);
    // The recipes are read anew and may be fewer than the cells already made, so the index is
    // checked against this list too: index 4 with 4 layers ends here.
    if (size_t(_recordIndex) >= layers.size())
        return;
    cells[size_t(_recordIndex)]->setData("", layers[size_t(_recordIndex)]);
}

void SkillXiuLianPanel::list_scrollHandler(int32_t index)
{
    // Stored before the base handler runs, so that a refresh during that call already sees the new
    // page.
    _recordIndex = index;
    FusionPagesPanel::list_scrollHandler(index);
}

std::string SkillXiuLianPanel::helpText()
{
    std::string text = "\n";
    for (size_t i = 0; i < HELP_ITEMS.size(); ++i) {
        // The blank line goes before each item but the first, so the text has none at its end:
        // "\n1、\t…\n\n2、\t…".
        if (i > 0)
            text += "\n\n";
        text += std::to_string(i + 1) + "、\t" + HELP_ITEMS[i];
    }
    return text;
}

void SkillXiuLianPanel::showHelpWindow()
{
    Value data = Value::newObject();
    data.set("title", "修炼帮助");
    data.set("text", helpText());
    common::VQPopUpManager::addPopUp(runtime::make<components::VQHelpWindow>(data, true, 1), true);
}

void SkillXiuLianPanel::dispose()
{
    // Once the handler is gone, a late refresh stops at its first test.
    _handler = nullptr;
    FusionPagesPanel::dispose();
}

}
