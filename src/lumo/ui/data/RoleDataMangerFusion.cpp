// Fusing members: the recipe layers, the request and the replies of its three kinds.
#include "lumo/ui/data/RoleDataManger.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/common/sound/SoundPlayer.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/client/handlers/RoleProcessor.h"
#include "lumo/net/client/handlers/TeamProcessor.h"
#include "lumo/net/data/cashshop/RecruitRes.h"
#include "lumo/net/data/huodong/XuyuanData.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/FuseRes.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/RoleTransRes.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/net/data/player/SoulData.h"
#include "lumo/net/data/player/SoulRecruitRes.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/data/RoleDataMangerShared.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/data/VQUiType.h"
#include "lumo/ui/data/rows/CrewRow.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/skill/SkillPage.h"
#include "lumo/ui/displays/team/RoleCard.h"
#include "lumo/ui/displays/team/RoleGetView.h"
#include "lumo/ui/displays/team/RonghePopWindow.h"
#include "runtime/Bind.h"
#include "toolkit/data/ListCollection.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data {

using namespace lumo::net::data::player;
using lumo::common::dat::DatTool;
using lumo::common::enum_::ItemType;
using net::client::VQClient;
using runtime::Ref;
using runtime::Value;
using rolemanager::ROLE_LOG;
using rolemanager::feedHiddenResultPage;
using rolemanager::recruitRes;

namespace {

// The kind of celebration that onSkillFuseRes asks _effectSet to play.
constexpr int32_t EFFECT_CANWU = 3;

// The material kinds of a recipe, in cell order: its recipe key and cell type.
struct MaterialKind {
    // key is the field read from the recipe; type is what the cell is marked with and what
    // getRongHeLayerData branches on.
    const char* key;
    const char* type;
};
// The last kind has no branch of its own in getRongHeLayerData and is handled by the final else,
// so a kind added here needs its own branch there.
constexpr MaterialKind MATERIAL_KINDS[] = { { "roles", "role" }, { "skills", "skill" }, { "equips", "equip" },
    { "items", "item" }, { "tuobens", lumo::common::enum_::ItemType::Taben } };
// Each layer starts with an empty array under each of these names, because materials are pushed
// into them without a check that the list exists.
constexpr const char* POP_LISTS[] = { "roles", "rolesInfo", "skills", "skillsInfo", "equips", "equipsInfo", "items",
    "itemsInfo", "tabens", "tabensInfo" };
// A layer shows at least this many cells; lock cells fill the rest.
constexpr size_t LAYER_CELLS = 8;

// The result has at least one part, since text without the separator comes back whole; callers can
// read parts[0] unchecked. "12/3" split at '/' gives "12" and "3".
std::vector<std::string> splitText(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

Value recipeRows(const Value& recipes)
{
    // The recipes may come as a page's collection or as a plain array. Anything else is passed
    // through, and the caller's isArray() test rejects it.
    if (auto collection = recipes.as<toolkit::data::ListCollection>())
        return collection->data();
    return recipes;
}

void refreshSkillPage()
{
    auto hub = support::hub();
    // Does nothing when there is no hub or the skill page is not on stage, so replies may arrive
    // while another page is open.
    if (auto page = hub ? hub->getUiFromStage<displays::skill::SkillPage>() : nullptr)
        page->refreshRongHeUI();
}

Value tableRecord(const char* table, int32_t id)
{
    // A null table name is accepted because callers may pass on an item type that could not be
    // determined. Anything that is not a record becomes undefined, so one isObject() test is
    // enough.
    Value record = table ? DatTool::getDatObj(table, Value(id)) : Value();
    return record.isObject() ? record : Value();
}

}

Ref<RoleData> RoleDataManger::placeholderRole(int32_t roleId) const
{
    auto role = runtime::make<RoleData>();
    role->role_id = roleId;
    role->level = 1;
    role->exp = 0;
    // Without a Role record the role is still returned with its id and level 1, so callers never
    // have to deal with null; its attributes are then left as the new record has them.
    Value rec = roleRecord(roleId);
    if (!rec.isObject()) {
        support::logSkipped(ROLE_LOG, "role " + std::to_string(roleId) + " has no Role record for its base attributes");
        return role;
    }
    role->total_attr->atk = rec["atk"].toInt32();
    role->total_attr->def = rec["def"].toInt32();
    role->total_attr->hp = rec["hp"].toInt32();
    role->total_attr->mp = rec["mp"].toInt32();
    return role;
}

runtime::ValueArray RoleDataManger::getRongHeLayerData(const Value& recipes, const Value& bagValue,
    const Ref<SkillDataManager>& skills, const Ref<EquipDataManager>& equips)
{
    // Both managers are remembered because clearFuseData later asks them to reload their bags.
    // Building the layers must therefore come before a fusion reply is handled.
    _skillHandler = skills;
    _equipHandler = equips;
    runtime::ValueArray layers;
    Value rows = recipeRows(recipes);
    if (!rows.isArray()) {
        support::logSkipped(ROLE_LOG, "fusion layers without a recipe list");
        return layers;
    }
    Value roleTable = DatTool::getDatObj("Role", Value("Role"));
    Value tuoBens = DatTool::getDatObj("TuoBen", Value("tuoBen"));
    // Read once for the whole call, so all recipes are measured against the same bag.
    Value skillBag = support::storedValue(ClientDataType::SKILL_BAG_DATA);
    const auto& center = support::center();
    for (const auto& recipe : rows.asArray()) {
        // A bad recipe is logged and skipped, so the result can hold fewer layers than there are
        // recipes, and a layer's position need not match its recipe's index.
        if (!recipe.isObject()) {
            support::logSkipped(ROLE_LOG, "a fusion recipe that is no record");
            continue;
        }
        Value popData = Value::newObject();
        for (const char* list : POP_LISTS)
            popData.set(list, Value::newArray());
        Value cells = Value::newArray();
        int32_t targetId = recipe["targetId"].toInt32();
        for (const auto& kind : MATERIAL_KINDS) {
            Value text = recipe[kind.key];
            if (!text.toBoolean())
                continue;
            // Materials are separated by commas, each an id with an optional count after a slash:
            // "12/3,15" asks for three of 12 and one of 15.
            for (const auto& entry : splitText(text.toString(), ',')) {
                auto parts = splitText(entry, '/');
                int32_t id = Value(parts[0]).toInt32();
                // An id of 0 marks an entry that could not be read; it is logged and gets no cell.
                if (id == 0) {
                    support::logSkipped(ROLE_LOG, "fusion material \"" + entry + "\" of target " + std::to_string(targetId));
                    continue;
                }
                // A count from the recipe stays text in the cell and the popup rows; needed holds
                // the numeric form for comparisons.
                Value count = parts.size() > 1 ? Value(parts[1]) : Value(1);
                double needed = count.toNumber();
                // As a string_view the kind is compared by its characters; comparing the raw
                // pointers with the literals would not be reliable.
                std::string_view type = kind.type;
                bool has = false;
                Value content;
                // Adds a name, level and count line to one of the popup's info lists, using the
                // count of the current material.
                auto info = [&](const char* list, const Value& name, const Value& level) {
                    Value row = support::makeRow({ { "name", name }, { "level", level }, { "count", count } });
                    popData[list].push(row);
                };
                if (type == "role") {
                    auto owned = getRoleInBag(Value(id), bagValue);
                    has = static_cast<bool>(owned);
                    auto role = owned ? owned : placeholderRole(id);
                    content = Value(role);
                    // The id is listed whether or not the role is owned, unlike skills, equipment
                    // and items, which are listed only when has is true.
                    popData["roles"].push(id);
                    if (roleTable.isObject() && roleTable[std::to_string(id)].isObject())
                        info("rolesInfo", roleTable[std::to_string(id)]["name"], role->level);
                } else if (type == "skill") {
                    Ref<SkillData> copy;
                    size_t owned = 0;
                    if (skills) {
                        auto copies = skills->getSkillDataCountWidthMinLossForPlayer(id, 1000, -1);
                        owned = copies.size();
                        copy = copies.empty() ? nullptr : copies.front();
                    }
                    // Enough copies are needed, not just one: with a count of 3 and two copies
                    // owned, has is false and the cell shows the placeholder.
                    has = copy && static_cast<double>(owned) >= needed;
                    if (has) {
                        content = Value(copy);
                        // Skills are listed by id and uid, whereas the equipment and item lists
                        // take the owned object itself.
                        popData["skills"].push(support::makeRow({ { "id", id }, { "uid", support::fieldOf(content, "uid") } }));
                        if (Value rec = tableRecord(ItemType::Skill, id); rec.isObject())
                            info("skillsInfo", rec["name"], copy->level);
                    } else {
                        // The placeholder carries only the id and level 1, enough to identify the
                        // skill in the cell.
                        auto placeholder = runtime::make<SkillData>();
                        placeholder->itemid = id;
                        placeholder->level = 1;
                        content = Value(placeholder);
                    }
                } else if (type == "equip") {
                    auto owned = equips ? equips->getEquipDataByItemIdWidthMinLossForPlayer(id, 1000, -1) : nullptr;
                    has = static_cast<bool>(owned);
                    if (has) {
                        content = Value(owned);
                        popData["equips"].push(content);
                        if (Value rec = tableRecord(ItemType::ZhuangBei, id); rec.isObject())
                            info("equipsInfo", rec["name"], owned->strength);
                    } else {
                        auto placeholder = runtime::make<EquipData>();
                        placeholder->itemid = id;
                        // For equipment, strength plays the part of the level, as it also does in
                        // the popup's info line.
                        placeholder->strength = 1;
                        content = Value(placeholder);
                    }
                } else if (type == "item") {
                    auto owned = center && center->bagData ? center->bagData->getItemInBag(id) : nullptr;
                    has = static_cast<bool>(owned);
                    if (has) {
                        content = Value(owned);
                        popData["items"].push(content);
                        // Items are spread over several tables, so the table is picked from the
                        // id's type. The name sits one step deeper than for the other kinds, under
                        // info, and the line has no level.
                        Value rec = tableRecord(ItemType::getItemTypeByItemid(id), id);
                        if (rec.isObject() && rec["info"].isObject())
                            popData["itemsInfo"].push(support::makeRow({ { "name", rec["info"]["name"] }, { "count", count } }));
                    } else {
                        auto placeholder = runtime::make<ItemData>();
                        placeholder->itemid = id;
                        content = Value(placeholder);
                    }
                } else {
                    auto listed = skills ? skills->getTabenBagListDataByID(skillBag, Value::null(), 0, id) : nullptr;
                    int32_t owned = listed ? listed->length() : 0;
                    // The extra test for more than zero keeps a needed count of 0 from passing
                    // when none is owned: 0 >= 0 alone would be true.
                    has = owned > 0 && owned >= needed;
                    Value definition = tuoBens.isObject() ? tuoBens[std::to_string(id)] : Value();
                    // The cell shows the table's definition whether or not any are owned, so no
                    // placeholder is built; has alone tells the two cases apart.
                    content = definition;
                    if (has) {
                        popData["tabens"].push(support::makeRow({ { "id", id }, { "uid", listed->getItemAt(0)["uid"] } }));
                    }
                    // The info line is added even when too few are owned, since it needs only the
                    // definition.
                    if (definition.isObject())
                        info("tabensInfo", definition["name"], definition["level"]);
                }
                cells.push(support::makeRow({ { "type", kind.type }, { "id", id }, { "count", count }, { "has", has },
                    { "content", content } }));
            }
        }
        // Five materials get three lock cells; a recipe with eight or more gets none, and nothing
        // is cut off.
        while (cells.length() < LAYER_CELLS)
            cells.push(support::makeRow({ { "type", "lock" } }));
        Value layer = support::makeRow({ { "cailiaoDataArr", cells }, { "popData", popData }, { "targetId", targetId } });
        const char* targetKind = ItemType::getItemTypeByItemid(targetId);
        // A string_view must not be built from a null pointer, so an undetermined type becomes
        // empty text and matches neither branch below.
        std::string_view target = targetKind ? targetKind : "";
        // Only role and skill targets get target data of their own. For other types the layer
        // carries just targetId, and a reader must allow for the missing fields.
        if (target == ItemType::Role) {
            auto owned = getRoleInBag(Value(targetId), bagValue);
            layer.set("targetRoleData", Value(owned ? owned : placeholderRole(targetId)));
        } else if (target == ItemType::Skill) {
            auto cheapest = skills ? skills->getSkillDataWidthMinLossForPlayer(targetId, 1000, -1) : nullptr;
            // Without an owned copy the layer still gets a skill: a new one with the target's id
            // at level 1.
            if (!cheapest) {
                cheapest = runtime::make<SkillData>();
                cheapest->itemid = targetId;
                cheapest->level = 1;
            }
            layer.set("targetSkillData", Value(cheapest));
        }
        layers.push_back(layer);
    }
    return layers;
}

void RoleDataManger::requestFuse(int32_t targetId, const std::string& chuanchengId, const Value& consumedSkills,
    const Value& consumedEquips, const Value& consumedTuoBens)
{
    support::send([&](VQClient& client) {
        client.modPlayer()->requestFuse(targetId, chuanchengId, consumedSkills, consumedEquips, consumedTuoBens);
    });
}

void RoleDataManger::onFuseRes(const Value& resValue)
{
    // The reply is sorted by the type of the fused target: roles and skills go to their own
    // handlers, tabens are finished here, and a target of another type changes nothing.
    auto res = resValue.as<FuseRes>();
    if (!res) {
        support::logSkipped(ROLE_LOG, "a fusion reply without its record");
        return;
    }
    const char* kind = ItemType::getItemTypeByItemid(res->targetId);
    std::string_view target = kind ? kind : "";
    if (target == ItemType::Role) {
        onRollFuseRes(resValue);
    } else if (target == ItemType::Skill) {
        onSkillFuseRes(resValue);
    } else if (target == ItemType::Taben) {
        // The materials are cleared before the page is refreshed, so the page is not redrawn ahead
        // of the clean-up.
        clearFuseData();
        refreshSkillPage();
        const auto& center = support::center();
        // The name for the notice is looked up in the stored skill bag, so the notice is left out
        // when the new taben is not in that bag at this moment.
        auto listed = center && center->skillData
            ? center->skillData->getTabenBagListDataByID(support::storedValue(ClientDataType::SKILL_BAG_DATA), Value::null(), 0, res->targetId)
            : nullptr;
        if (listed && listed->length() > 0) {
            if (auto hub = support::hub())
                hub->addSystemNotice("恭喜您获得" + support::textOf(listed->getItemAt(0)["name"]));
        }
    }
}

void RoleDataManger::onRollFuseRes(const Value& resValue)
{
    auto res = resValue.as<FuseRes>();
    if (!res)
        return;
    // The fusion window is closed before the recruit page is opened, so the two do not overlap.
    common::VQPopUpManager::removePopUpByClassName<displays::team::RonghePopWindow>();
    Value recruit = recruitRes(res->soulCount, res->soulCount, res->targetId, res->role);
    // Opens the result page hidden under the celebration. It has to run before
    // feedHiddenResultPage, which passes the same recruit data to that page.
    playRecruit(recruit, res->targetId, false);
    support::Stored<RoleBagData> bag(rolemanager::BAG_KEY);
    if (!bag) {
        // With no stored bag the new role is only logged, but the celebration and the clean-up
        // still go on. A target that is already in the bag is left as it is.
        support::logSkipped(ROLE_LOG, "a fused role with no stored role bag");
    } else if (!getRoleInBag(Value(res->targetId), bag.value())) {
        // The reply carries the new crew member; a placeholder only stands in when it does not.
        bool replied = res->role && res->role->role_id == res->targetId;
        updateRoleInfoInBag(replied ? res->role : placeholderRole(res->targetId));
    }
    feedHiddenResultPage(recruit);
    // Comes last, so the consumed roles leave the bag after the new one has been entered.
    clearFuseData();
}

void RoleDataManger::onSkillFuseRes(const Value& resValue)
{
    auto res = resValue.as<FuseRes>();
    if (!res)
        return;
    // Needed only for the name in the notice; a missing record does not stop the celebration or
    // the clean-up.
    Value rec = tableRecord(ItemType::Skill, res->targetId);
    common::VQPopUpManager::removePopUpByClassName<displays::team::RonghePopWindow>();
    // The skill page is refreshed from the stop handler, once the effect has ended, and not
    // straight away as for tabens. The fused skill is not added to a bag here.
    _effectSet.play(EFFECT_CANWU, res->targetId, runtime::bind(this, &RoleDataManger::skillFuseEffectStopHandler),
        runtime::bind(this, &RoleDataManger::effectloadok));
    if (auto hub = support::hub())
        hub->addSystemNotice("恭喜您获得，" + support::textOf(rec["name"]));
    clearFuseData();
}

void RoleDataManger::skillFuseEffectStopHandler(int32_t)
{
    refreshSkillPage();
}

void RoleDataManger::clearFuseData()
{
    if (rongheRoles.isArray()) {
        // Roles are taken out of the stored bag one by one, without a request. Equipment and
        // skills are handled the other way: nothing is removed here, and their managers ask for
        // the whole bag again.
        for (const auto& id : rongheRoles.asArray())
            deleteRoleInBag(id.toInt32());
    }
    // The managers are held weakly, so lock() gives null when one is gone or when no layers were
    // ever built, and its reload is then left out. A bag is asked for again only if the fusion
    // used something of that kind.
    auto equips = _equipHandler.lock();
    if (equips && rongheEquips.isArray() && rongheEquips.length() > 0)
        equips->requestOpenBag();
    auto skills = _skillHandler.lock();
    if (skills && rongheSkills.isArray() && rongheSkills.length() > 0)
        skills->requestOpenBag();
}

}
