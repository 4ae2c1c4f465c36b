/*
 * Turns a recipe's target id into one icon: the item type found for the id leads either to a skill
 * icon or to an engraving icon filled from a data record. A tap passes the tile's index to a page
 * hook.
 */
#include "lumo/ui/components/listRender/SkillHeadRender.h"

#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/components/SkillIcon.h"
#include "lumo/ui/components/TaBenIcon.h"

namespace lumo::ui::components::listRender {

using lumo::common::enum_::ItemType;
using runtime::Value;

namespace {

std::string textOf(const Value& value)
{
    return value.isNullish() ? std::string() : value.toString();
}

}

void SkillHeadRender::setData(const Value& data)
{
    // The old icon goes before any check, so data that is not an object, or that yields no
    // product, leaves the tile empty and cell() null.
    removeChildren(0, -1, true);
    _piece = nullptr;
    _data = data;
    if (!data.isObject())
        return;
    int32_t targetId = data["targetId"].toInt32();
    int32_t poolid = data["poolid"].toInt32();
    const char* kind = ItemType::getItemTypeByItemid(targetId);
    runtime::Ref<VQCell> icon;
    if (kind && std::string_view(kind) == ItemType::Skill) {
        icon = runtime::make<SkillIcon>(targetId, poolid, 1);
    } else if (kind) {
        // The type found for the id also names the table to search, and the record is keyed by the
        // id written as text.
        Value engravings = lumo::common::dat::DatTool::getDatObj(kind, Value("tuoBen"));
        Value record = engravings.isObject() ? engravings[std::to_string(targetId)] : Value();
        // A product without its record shows nothing.
        if (!record.isObject())
            return;
        icon = runtime::make<TaBenIcon>(record["skillId"].toInt32(), poolid, 1, textOf(record["aptitude"]),
            textOf(record["type"]), false, "right");
    }
    // Reached without an icon when the id has no known item type.
    if (!icon)
        return;
    _piece = runtime::Ref<engine::display::Sprite>(icon);
    addChild(icon);
}

void SkillHeadRender::onTouch(engine::events::TouchEvent&)
{
    PageHooks::callSelectTrainingRecipe(_index);
}

VQCell* SkillHeadRender::cell() const { return static_cast<VQCell*>(_piece.get()); }

void SkillHeadRender::dispose()
{
    // Clearing _piece after the children are gone keeps cell() from handing out a disposed icon.
    VQListRender::dispose();
    removeChildren(0, -1, true);
    _piece = nullptr;
}

}
