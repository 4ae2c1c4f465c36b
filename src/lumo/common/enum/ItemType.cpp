/*
 * Sorts item ids by number alone where it can and turns to the data tables for finer questions.
 * millions() cuts an id down to its prefix, which picks the kind from KINDS; tuoBenEntry() and
 * spec() fetch the records from which the other methods read a field. Nothing is kept between
 * calls.
 */
#include "lumo/common/enum/ItemType.h"

#include <cstring>

#include "lumo/common/dat/DatTool.h"
#include "runtime/Ecma.h"
#include "runtime/Value.h"

namespace lumo::common::enum_ {

using runtime::Value;

namespace {

// Cuts toward zero: 22999999 gives 22, and the currencies -2 and -1 give 0.
int32_t millions(int32_t id) { return runtime::ecma::toInt32(static_cast<double>(id) / 1000000.0); }

// Kind by millions prefix, 10 to 28; null where a prefix has no kind.
constexpr const char* KINDS[] = {
    ItemType::Role, ItemType::Soul, ItemType::CanJuan, ItemType::ZhuangBeiSuiPian, ItemType::TaBenSuiPian,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    ItemType::Skill, ItemType::ZhuangBei, ItemType::LiBao, ItemType::FuZhu, ItemType::TeShu, ItemType::Spirit,
    ItemType::Stone, ItemType::Taben,
};

Value tuoBenEntry(int32_t id)
{
    // One record holds the entries, keyed by the id written in decimal.
    Value all = dat::DatTool::getDatObj("TuoBen", Value("tuoBen"));
    return all[runtime::ecma::numberToString(id)];
}

Value spec(int32_t id)
{
    Value record = dat::DatTool::getItemObj(id);
    // An item without a spec yields an empty Value, which the isString() tests of the callers turn
    // into false.
    if (!record.isObject() || !record.has("spec"))
        return Value();
    return record["spec"]["type"];
}

}

const char* ItemType::getItemTypeByItemid(int32_t id)
{
    // The currencies come first, as the range check below would reject their prefix 0.
    if (id == -2)
        return YinBi;
    if (id == -1)
        return YuanBao;
    int32_t p = millions(id);
    if (p < 10 || p > 28)
        return nullptr;
    return KINDS[p - 10];
}

bool ItemType::isItemASkill(int32_t id) { return millions(id) == 21; }

bool ItemType::isItemAEquip(int32_t id) { return millions(id) == 22; }

// An id below 23030000 wraps to a huge unsigned number, so one comparison checks both ends.
bool ItemType::isDongTaiLiBao(int32_t id) { return static_cast<uint32_t>(id) - 23030000u < 10000u; }

int32_t ItemType::getSkillIdFromCanjuanId(int32_t id)
{
    const char* type = getItemTypeByItemid(id);
    // Compares addresses, which works because KINDS holds this very constant.
    if (type != CanJuan)
        return 0;
    // Keeps the last five digits: 12000345 becomes 21000345.
    return id % 100000 + 21000000;
}

int32_t ItemType::getTaBenSkillIdById(int32_t id) { return tuoBenEntry(id)["skillId"].toInt32(); }

std::string ItemType::getTaBenTypeById(int32_t id) { return tuoBenEntry(id)["type"].toString(); }

std::string ItemType::getTaBenAptById(int32_t id) { return tuoBenEntry(id)["aptitude"].toString(); }

bool ItemType::isThisType(int32_t id, const char* type)
{
    Value t = spec(id);
    return t.isString() && t.asString() == type;
}

bool ItemType::isItemAJingLian(int32_t id)
{
    Value t = spec(id);
    if (!t.isString())
        return false;
    const std::string& s = t.asString();
    return s == "lingmu" || s == "sijing" || s == "jingtie";
}

}
