/*
 * Answers what kind of item an id is and converts ids of one kind into ids of a related kind. The
 * conversions are plain arithmetic on the prefix, while the questions about rubbings and item uses
 * go to the data tables through the .cpp. The class is a set of static functions without state, so
 * calls need no order.
 */
#pragma once

#include <cstdint>
#include <string>

namespace lumo::common::enum_ {

// Item kinds follow from the item id: its millions part names the kind, which is also the
// table of the item's record. The two currencies have the ids -2 and -1.
class ItemType {
public:
    ItemType() = delete;

    static constexpr const char* TeShu = "TeShu";
    static constexpr const char* FuZhu = "FuZhu";
    static constexpr const char* LiBao = "LiBao";
    static constexpr const char* ZhuangBei = "ZhuangBei";
    static constexpr const char* Skill = "Skill";
    static constexpr const char* Role = "Role";
    static constexpr const char* Spirit = "Spirit";
    static constexpr const char* Stone = "Stone";
    static constexpr const char* Taben = "TuoBen";
    // YuanBao answers for id -1 and YinBi for -2.
    static constexpr const char* YuanBao = "YuanBao";
    static constexpr const char* YinBi = "YinBi";
    static constexpr const char* Soul = "Soul";
    static constexpr const char* ZhuangBeiSuiPian = "ZhuangBeiSuiPian";
    static constexpr const char* CanJuan = "CanJuan";
    static constexpr const char* TaBenSuiPian = "TaBenSuiPian";

    // The kind's text, or null for an id of no kind.
    static const char* getItemTypeByItemid(int32_t id);
    // Forwards the kind's text, null included, so the result needs a check before it is used as a
    // string.
    static const char* getDatTypeByItemid(int32_t id) { return getItemTypeByItemid(id); }
    static bool isItemASkill(int32_t id);
    static bool isItemAEquip(int32_t id);
    // Dynamic gift packs: 23030000 to 23039999.
    static bool isDongTaiLiBao(int32_t id);

    // Moves prefix 11 to 10: Soul 11000012 becomes Role 10000012. The prefix passed in is not
    // checked.
    static int32_t getSouldByFragment(int32_t id) { return id - 1000000; }
    // Moves prefix 13 to 22: 13000012 becomes equipment 22000012.
    static int32_t getEquipIdByFragment(int32_t id) { return id + 9000000; }
    // Gives 0 for an id whose kind is not CanJuan.
    static int32_t getSkillIdFromCanjuanId(int32_t id);

    static int32_t getTaBenSkillIdById(int32_t id);
    static std::string getTaBenTypeById(int32_t id);
    static std::string getTaBenAptById(int32_t id);
    // The shift moves prefix 14 to 28, so the fragment 14000005 is answered from the entry of
    // 28000005.
    static int32_t getTaBenSuiPianSkillIdById(int32_t id) { return getTaBenSkillIdById(id + 14000000); }
    static std::string getTaBenSuiPianTypeById(int32_t id) { return getTaBenTypeById(id + 14000000); }
    static std::string getTaBenSuiPianAptById(int32_t id) { return getTaBenAptById(id + 14000000); }

    // From here on the prefix does not decide: each test fetches the item's record and compares
    // its spec type with one text.
    static bool isItemALinMu(int32_t id) { return isThisType(id, "lingmu"); }
    static bool isItemASiJIN(int32_t id) { return isThisType(id, "sijing"); }
    static bool isItemAJingTieShi(int32_t id) { return isThisType(id, "jingtie"); }
    static bool isItemAXiuLian(int32_t id) { return isThisType(id, "xiulian"); }
    static bool isItemARenameTeam(int32_t id) { return isThisType(id, "gaiming"); }
    static bool isItemATiaoZhanFu(int32_t id) { return isThisType(id, "tiaozhanfu"); }
    static bool isItemAXiaoHao(int32_t id) { return isThisType(id, "xiaohao"); }
    static bool isItemABaoXiang(int32_t id) { return isThisType(id, "baoxiang"); }
    static bool isItemAYaoShi(int32_t id) { return isThisType(id, "yaoshi"); }
    static bool isItemAChuanChengJuan(int32_t id) { return isThisType(id, "chuancheng"); }
    // A refining material: "lingmu", "sijing" or "jingtie".
    static bool isItemAJingLian(int32_t id);

private:
    // Needs an exact match, and is false for an item without a spec or with a type that is no
    // string.
    static bool isThisType(int32_t id, const char* type);
};

}
