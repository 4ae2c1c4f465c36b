/*
 * Turns the configured prize record into a list of prizes and combines that list with the win
 * counts into the rows of the gains list. itemsOf places each prize at its configuration index and
 * grades it through the KINDS table. gainsEntries then pairs prize j with number j of gains, so
 * both must use the same index. Both inputs are optional: without gains there are no rows, and
 * without prizes the fixed rows stay at 0.
 */
#include "lumo/ui/displays/qiyu/tanbao/TanBaoManager.h"

#include <cmath>

#include "runtime/Log.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoItemInfo.h"
#include "engine/textures/TextureAtlas.h"
#include "runtime/Ecma.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::qiyu::tanbao {

using runtime::Value;

namespace {

// A board has 20 squares; a table far past that is a broken one, not a bigger board.
constexpr int32_t MAX_PRIZES = 1000;

// Each row turns a configured type name into a code and a function for the grade, which gets both
// index and count because some kinds use the one and some the other.
struct KindRow {
    const char* type;
    int32_t code;
    int32_t (*level)(int32_t index, int32_t count);
};

const KindRow KINDS[] = {
    { "biguan", TanBaoManager::ITEM_BIGUAN, [](int32_t, int32_t) { return 2; } },
    { "yinbi", TanBaoManager::TYPE_YINBI, [](int32_t, int32_t n) { return n > 22500 ? 2 : 1; } },
    { "yuanbao", TanBaoManager::TYPE_YUANBAO, [](int32_t, int32_t n) { return n > 30 ? 3 : 2; } },
    { "xuyuan", TanBaoManager::ITEM_XUYUAN, [](int32_t, int32_t) { return 2; } },
    // Skill and material grades come from the configuration index, not the entry.
    { "skill", TanBaoManager::TYPE_SKILL, [](int32_t i, int32_t) { return i >= 9 && i <= 11 ? i - 8 : 0; } },
    { "jinlian", TanBaoManager::TYPE_CAILIAO, [](int32_t i, int32_t) { return i >= 12 && i <= 17 ? i - 11 : 0; } },
    { "die", TanBaoManager::TYPE_SHAIZI, [](int32_t, int32_t n) { return n < 2 ? n : 2; } },
    { "prize", TanBaoManager::TYPE_SANBEI, [](int32_t, int32_t) { return 5; } },
};

// The count starts at 0 and gainsEntries raises it later. Without an atlas the field holds an
// explicit null.
Value entry(int32_t type, int32_t itemid, int32_t level, const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t poolid)
{
    Value e = Value::newObject();
    e.set("type", Value(type));
    e.set("itemid", Value(itemid));
    e.set("level", Value(level));
    e.set("count", Value(0));
    e.set("poolid", Value(poolid));
    e.set("atlas", atlas ? Value(atlas) : Value::null());
    return e;
}

void grow(const Value& e, double by) { e.set("count", Value(e["count"].toNumber() + by)); }

}

// A silver prize of 22500 has grade 1 and one of 22501 grade 2; a skill at index 10 has grade 2.
// An unknown type name gives 0 for both grade and code.
TanBaoManager::Grade TanBaoManager::gradeOf(const std::string& type, int32_t index, int32_t count)
{
    for (const auto& kind : KINDS) {
        if (type == kind.type)
            return { kind.level(index, count), kind.code };
    }
    return { 0, 0 };
}

std::vector<runtime::Ref<TanBaoItemInfo>> TanBaoManager::getTanBaoItems() const
{
    return itemsOf(lumo::common::dat::DatTool::getDatObj("Huodong", Value("die")));
}

std::vector<runtime::Ref<TanBaoItemInfo>> TanBaoManager::itemsOf(const Value& record)
{
    std::vector<runtime::Ref<TanBaoItemInfo>> items;
    if (!record.isObject() || !record["prize"].isObject())
        return items;
    for (const auto& [key, prize] : record["prize"].asObject().entries()) {
        double n = runtime::ecma::toNumber(key);
        // Written as a negated range so that NaN fails it too: the keys "abc", "-1", "1.5" and
        // "1000" are all skipped, with a trace line.
        if (!(n >= 0 && n < MAX_PRIZES && std::floor(n) == n) || !prize.isObject()) {
            runtime::trace("TanBaoManager: prize key skipped: " + key);
            continue;
        }
        auto info = runtime::make<TanBaoItemInfo>();
        info->index = int32_t(n);
        info->count = prize["quantity"].toInt32();
        Grade grade = gradeOf(prize["type"].isString() ? prize["type"].toString() : "", info->index, info->count);
        info->level = grade.level;
        info->itemid = info->type = grade.type;
        // The keys may come in any order, so the list grows to the highest index met, and the gaps
        // stay null.
        if (items.size() <= size_t(info->index))
            items.resize(size_t(info->index) + 1);
        items[size_t(info->index)] = info;
    }
    return items;
}

// The prize's own index must agree with its position as well, so a record in the wrong place
// counts as none.
runtime::Ref<TanBaoItemInfo> TanBaoManager::itemAt(int32_t index) const
{
    if (!tanbaoItems || index < 0 || size_t(index) >= tanbaoItems->size())
        return nullptr;
    const auto& info = (*tanbaoItems)[size_t(index)];
    return info && info->index == index ? info : nullptr;
}

runtime::ValueArray TanBaoManager::gainsEntries(const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t poolid) const
{
    runtime::ValueArray list;
    if (!gains)
        return list;
    // The order of these rows matters: the counting below finds gold at 0, silver at 1, skills and
    // materials from 2 on and the two fixed items at the end.
    list.push_back(entry(TYPE_YUANBAO, TYPE_YUANBAO, 1, atlas, poolid));
    list.push_back(entry(TYPE_YINBI, TYPE_YINBI, 1, atlas, poolid));
    // The reference keeps the temporary list made by this expression alive until the method
    // returns.
    const auto& items = tanbaoItems ? *tanbaoItems : std::vector<runtime::Ref<TanBaoItemInfo>> {};
    for (const auto& info : items) {
        if (info && (info->type == TYPE_SKILL || info->type == TYPE_CAILIAO))
            list.push_back(entry(info->type, info->itemid, info->level, atlas, poolid));
    }
    list.push_back(entry(ITEM_XUYUAN, ITEM_XUYUAN, 2, atlas, poolid));
    list.push_back(entry(ITEM_BIGUAN, ITEM_BIGUAN, 2, atlas, poolid));
    // One number per configured prize; a shorter list counts the rest as never won.
    for (size_t j = 0; j < items.size(); ++j) {
        const auto& info = items[j];
        if (!info)
            continue;
        double g = j < gains->size() ? (*gains)[j].toNumber() : 0;
        // A value that is no finite number counts as no win, so it cannot spoil a total.
        if (!std::isfinite(g))
            g = 0;
        switch (info->type) {
        case TYPE_YUANBAO:
            // Money is added up as an amount: three wins of a prize of 50 add 150. The other rows
            // count the wins themselves.
            grow(list[0], g * info->count);
            break;
        case TYPE_YINBI:
            grow(list[1], g * info->count);
            break;
        case TYPE_SKILL:
        case TYPE_CAILIAO:
            // Runs over the skill and material rows only, leaving out the first two and the last
            // two. Within a type the grade tells the rows apart.
            for (size_t k = 2; k + 2 < list.size(); ++k) {
                if (list[k]["type"].toInt32() == info->type && list[k]["level"].toInt32() == info->level)
                    grow(list[k], g);
            }
            break;
        case ITEM_XUYUAN:
            grow(list[list.size() - 2], g);
            break;
        case ITEM_BIGUAN:
            grow(list.back(), g);
            break;
        // Dice and the triple reward have no row, so their wins are not listed.
        default:
            break;
        }
    }
    return list;
}

runtime::Ref<toolkit::data::ListCollection> TanBaoManager::getGainsData(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
    int32_t poolid) const
{
    // Before a reply has set gains the caller gets an empty collection rather than null.
    auto collection = runtime::make<toolkit::data::ListCollection>();
    if (gains)
        collection->setData(Value::newArray(gainsEntries(atlas, poolid)));
    return collection;
}

}
