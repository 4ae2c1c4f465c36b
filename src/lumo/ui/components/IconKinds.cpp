/*
 * Translates item type names, attribute codes and grade letters by searching three fixed tables
 * from the top, and fetches crew records from the data centre. A lookup without a match returns a
 * fallback value instead of failing, so callers can use the result directly. kindOfItem first asks
 * ItemType for the id's type name and then takes the same path as kindOfType.
 */
#include "lumo/ui/components/IconKinds.h"

#include <array>

#include "lumo/common/VQUtil.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/data/RoleDataManger.h"

namespace lumo::ui::components {

using lumo::common::enum_::ItemType;
using runtime::Value;

namespace {

// The FuZhu and TeShu rows give the same OTHER as the fallback, so they make no difference to
// kindOfType, but callers of kinds() do see them.
constexpr std::array KINDS {
    IconKinds::Kind { ItemType::FuZhu, IconKinds::OTHER },
    IconKinds::Kind { ItemType::TeShu, IconKinds::OTHER },
    IconKinds::Kind { ItemType::ZhuangBei, IconKinds::EQUIPMENT },
    IconKinds::Kind { ItemType::Skill, IconKinds::SKILL },
    IconKinds::Kind { ItemType::Role, IconKinds::ROLE },
    IconKinds::Kind { ItemType::LiBao, IconKinds::GIFT_PACK },
    IconKinds::Kind { ItemType::Soul, IconKinds::SOUL },
    IconKinds::Kind { ItemType::ZhuangBeiSuiPian, IconKinds::EQUIPMENT_FRAGMENT },
    IconKinds::Kind { ItemType::Spirit, IconKinds::SPIRIT },
    IconKinds::Kind { ItemType::Stone, IconKinds::STONE },
    IconKinds::Kind { ItemType::Taben, IconKinds::ENGRAVING },
    IconKinds::Kind { ItemType::TaBenSuiPian, IconKinds::ENGRAVING_FRAGMENT },
};

// Codes are compared whole, so "BSK" does not catch "BSKHURT". ItemIcon2 looks these textures up
// in GameUI::atlas_icon.
constexpr std::array MARKS {
    IconKinds::AttributeMark { "STRENGTH", "keying_enhance_icon" },
    IconKinds::AttributeMark { "TRIGGER", "keying_trigger_icon" },
    IconKinds::AttributeMark { "BSK", "keying_crit_icon" },
    IconKinds::AttributeMark { "VOLLEY", "keying_aoe_icon" },
    IconKinds::AttributeMark { "ATK", "keying_attack_icon" },
    IconKinds::AttributeMark { "DEF", "keying_defence_icon" },
    IconKinds::AttributeMark { "HP", "keying_hp_icon" },
    IconKinds::AttributeMark { "BSKHURT", "keying_violent_icon" },
    IconKinds::AttributeMark { "MP", "keying_mp_icon" },
};

// ItemIcon2 appends the number to "head_" for the background, so "B" gives 2 and then "head_2".
constexpr std::array GRADES {
    IconKinds::Grade { "A", 1 },
    IconKinds::Grade { "B", 2 },
    IconKinds::Grade { "C", 3 },
    IconKinds::Grade { "D", 4 },
};

}

std::span<const IconKinds::Kind> IconKinds::kinds()
{
    return KINDS;
}

std::span<const IconKinds::AttributeMark> IconKinds::attributeMarks()
{
    return MARKS;
}

std::span<const IconKinds::Grade> IconKinds::grades()
{
    return GRADES;
}

int32_t IconKinds::kindOfType(std::string_view typeName)
{
    for (const Kind& entry : KINDS) {
        if (entry.typeName == typeName)
            return entry.kind;
    }
    return OTHER;
}

int32_t IconKinds::kindOfItem(int32_t itemId)
{
    const char* type = ItemType::getItemTypeByItemid(itemId);
    // A string_view must not be built from a null pointer, so an id without a type is answered
    // before kindOfType is called.
    return type ? kindOfType(type) : OTHER;
}

std::string IconKinds::attributeMark(std::string_view code)
{
    for (const AttributeMark& entry : MARKS) {
        if (entry.code == code)
            return std::string(entry.texture);
    }
    return std::string(code);
}

int32_t IconKinds::gradeOfLetter(std::string_view letter)
{
    for (const Grade& entry : GRADES) {
        if (entry.letter == letter)
            return entry.grade;
    }
    return 0;
}

Value IconKinds::crewRecord(int32_t crewId)
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    // A hub, data centre or role manager that is not there yet gives the same null as an unknown
    // crew id.
    if (!hub || !hub->data() || !hub->data()->roleData)
        return Value::null();
    // The id is passed as text inside an array, so crew 12 is looked up as "12".
    Value found = lumo::common::VQUtil::getFromObject(hub->data()->roleData->roleDats, Value::newArray({ Value(std::to_string(crewId)) }));
    // Anything that is not an object becomes null, which lets callers rely on a single isNull
    // test.
    return found.isObject() ? found : Value::null();
}

std::string IconKinds::field(const Value& record, const char* key)
{
    const Value& value = record[key];
    return value.isNullish() ? std::string() : value.toString();
}

}
