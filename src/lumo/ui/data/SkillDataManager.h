#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/ProtoObj.h"
#include "lumo/ui/data/support/BagRefetch.h"
#include "lumo/ui/data/support/CelebrationSlot.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "lumo/net/Forward.h"
#include "toolkit/Forward.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data {

// The player's skills, engravings and engraving fragments, all kept in the stored skill bag
// ("SkillBagData"): the skill lists and look-ups, the engraving and fragment lists, the updates
// the server reports (applied to the bag and to the crew member who holds the item), the skill
// requests, and comprehension with its celebration and result page.
class SkillDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::SkillDataManager";
    std::string className() const override { return NAME; }

    // The skill-type text of an attribute skill, by the attribute its table record names.
    struct SkillTypeText {
        std::string_view type;
        std::string_view text;
    };
    static constexpr std::array<SkillTypeText, 4> SKILL_TYPE_TEXTS { {
        { "ATK", "attack+" },
        { "DEF", "define+" },
        { "MP", "mp+" },
        { "HP", "hp+" },
    } };
    // The engraving grade letters the skill page's grade buttons choose (aptType 0 to 2).
    static constexpr std::array<std::string_view, 3> TAB_GRADES { "A", "B", "C" };
    // The comprehension celebration's effect key.
    static constexpr int32_t KEY_CANWU = 3;

    using SkillList = net::data::RecordList<net::data::player::SkillData>;
    using SkillRef = runtime::Ref<net::data::player::SkillData>;
    using Rows = runtime::Ref<toolkit::data::ListCollection>;

    // Comprehension: its celebration, chance and result.
    void effectloadok();
    void oneEffectStopHandler(int32_t index);
    void requestLevelUpProb(int32_t teamMember, int32_t memberPos, const std::string& uid, const runtime::Value& consumes);
    void onLevelUpProb(const runtime::Value& prob);
    void onCanjuanNumChange(int32_t num);
    int32_t getCanjuanNum() const { return _canjuan_num; }
    void requestOpenBag();
    void requestChangeSkill(int32_t teamMember, int32_t skillPos, const std::string& uid);
    void requestLevelUp(int32_t teamMember, int32_t memberPos, const std::string& uid, const runtime::Value& consumes);
    void onLevelUp(const runtime::Value& skill);
    void onSkillInfo(const runtime::Value& skill);
    void updateLevelUpSkill(const runtime::Value& skill);

    // Look-ups in the stored bag: skills whose quantity is above 0, level at most maxLevel, on
    // crew position teamMember (-1: on none).
    SkillRef getSkillData(int32_t itemId, int32_t maxLevel = 99, int32_t teamMember = -1) const;
    SkillRef getSkillDataWidthMinLossForPlayer(int32_t itemId, int32_t maxLevel = 1000, int32_t teamMember = -1) const;
    SkillList getSkillDataCountWidthMinLossForPlayer(int32_t itemId, int32_t maxLevel = 1000, int32_t teamMember = -1) const;

    // Skill lists of a bag (the atlas is not used).
    Rows getSkillBagListData(const runtime::Value& data, const runtime::Value& atlas, int32_t poolid);
    Rows getSkillSelectListData(const runtime::Value& data, const runtime::Value& atlas, int32_t poolid,
        bool useFilter = false, bool order = false);
    static bool isBuffSkill(int32_t skillId);
    Rows getSkillLevelUpListData(const std::string& uid, const runtime::Value& data, int32_t poolid, bool order = false);

    // Engraving and fragment lists of a bag; aptType -1 lists every grade.
    Rows getTaBenBagListData(const runtime::Value& data, const runtime::Value& atlas, int32_t poolid, int32_t aptType = -1);
    Rows getTaBenBagListDataBySkillID(const runtime::Value& data, const runtime::Value& atlas, int32_t poolid, int32_t skillId);
    Rows getUnequipedTaBenBagListDataBySkillID(
        const runtime::Value& data, const runtime::Value& atlas, int32_t poolid, int32_t skillId);
    Rows getTaBenSuiPianBagListData(const runtime::Value& data, const runtime::Value& atlas, int32_t poolid, int32_t aptType = -1);
    void updateTaBenData(const runtime::Value& item);
    void updateSuiPianData(const runtime::Value& item);
    bool isSkillGot(int32_t itemId, int32_t maxLevel = 99) const;
    bool isTaBenGot(int32_t itemId) const;
    Rows getTabenBagListDataByID(const runtime::Value& data, const runtime::Value& atlas, int32_t poolid, int32_t itemid);

    int32_t _canjuan_num = 0;
    int32_t skillPageSelectIndex = 0;
    int32_t selectSkillPos = -1;
    std::vector<std::string> tanbenToBeSoldIds;
    SkillRef selectSkill;
    runtime::Value selectThinkSkill = runtime::Value::null();
    SkillRef thinkResultSkill;
    support::CelebrationSlot _effectSet { this };
    std::string thinkFromPage = "0103";

private:
    support::BagRefetch _bag { support::Bag::Skill, ClientDataType::SKILL_BAG_DATA };
};

}
