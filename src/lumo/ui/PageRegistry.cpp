/*
 * Holds the table from page code to page classes that GameUI switches by, as one fixed list in
 * registration order. A row pairs a code with a page class, a window type, a flag, a level, a text
 * and a closing number. A code is listed once when its page stands alone, or twice in adjacent
 * rows when a TitleInfo header goes with it; the flag is true on exactly those header rows. The
 * list is built on the first call and every later call returns the same one, so readers share a
 * single copy and cannot change it.
 */
#include "lumo/ui/PageRegistry.h"

#include "lumo/idea/fb/FBPage.h"
#include "lumo/idea/fb/FBSubPage.h"
#include "lumo/ui/displays/bag/BagPanel.h"
#include "lumo/ui/displays/baoshi/GemstonePage.h"
#include "lumo/ui/displays/chat/ChatPage.h"
#include "lumo/ui/displays/chongzhu/ChongZhuPage.h"
#include "lumo/ui/displays/create/SelectPlayerPage.h"
#include "lumo/ui/displays/equip/EquipPage.h"
#include "lumo/ui/displays/equip/EquipSelectPage.h"
#include "lumo/ui/displays/equip/EquipSellPage.h"
#include "lumo/ui/displays/equip/EquipStrengthResultPage.h"
#include "lumo/ui/displays/equip/EquipStrengthenWindow.h"
#include "lumo/ui/displays/equip/jinglian/EquipJingLianWindow.h"
#include "lumo/ui/displays/family/FamilyCaiQuanPage.h"
#include "lumo/ui/displays/family/FamilyJianShePage.h"
#include "lumo/ui/displays/family/FamilyJoinPage.h"
#include "lumo/ui/displays/family/FamilyMemberPage.h"
#include "lumo/ui/displays/family/FamilyPage.h"
#include "lumo/ui/displays/family/FamilyRankPage.h"
#include "lumo/ui/displays/family/FamilyShenQingPage.h"
#include "lumo/ui/displays/family/chuangguan/FamilyBuZhenPage.h"
#include "lumo/ui/displays/family/chuangguan/FamilyChuangGuanPage.h"
#include "lumo/ui/displays/family/chuangguan/FamilyZhanLiPinPage.h"
#include "lumo/ui/displays/family/familyFight/FFFightPage.h"
#include "lumo/ui/displays/fight/FightPage.h"
#include "lumo/ui/displays/fight/FightResultPage.h"
#include "lumo/ui/displays/fight/StoryFightPage.h"
#include "lumo/ui/displays/fire/FirePage.h"
#include "lumo/ui/displays/friend/EnYuanPage.h"
#include "lumo/ui/displays/index/FirstPage.h"
#include "lumo/ui/displays/login/LoginGamePage.h"
#include "lumo/ui/displays/login/LoginPage2.h"
#include "lumo/ui/displays/login/ModifyPasswardPage.h"
#include "lumo/ui/displays/login/RegisterPage.h"
#include "lumo/ui/displays/mail/MailPage.h"
#include "lumo/ui/displays/pk/PkPage.h"
#include "lumo/ui/displays/qiyu/CanjuanOwnerListView.h"
#include "lumo/ui/displays/qiyu/QiYuPage.h"
#include "lumo/ui/displays/qiyu/XuYuanSelectRolePage.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuFightPage.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoPage.h"
#include "lumo/ui/displays/rendao/RenDaoPage.h"
#include "lumo/ui/displays/rendao/RenDaoSelectPage.h"
#include "lumo/ui/displays/rendao/RenDaoShengJiPage.h"
#include "lumo/ui/displays/reward/RewardPage.h"
#include "lumo/ui/displays/secretshop/LianYueDaoPage.h"
#include "lumo/ui/displays/setting/SettingPage.h"
#include "lumo/ui/displays/skill/SkillPage.h"
#include "lumo/ui/displays/skill/SkillSelectPage.h"
#include "lumo/ui/displays/skill/SkillThinkPage.h"
#include "lumo/ui/displays/skill/SkillThinkResultPage.h"
#include "lumo/ui/displays/skill/SkillThinkSelectPage.h"
#include "lumo/ui/displays/store/StorePage.h"
#include "lumo/ui/displays/team/BuZhenPage.h"
#include "lumo/ui/displays/team/DiscipleBreakPage.h"
#include "lumo/ui/displays/team/DiscipleFostePager.h"
#include "lumo/ui/displays/team/DisciplePage.h"
#include "lumo/ui/displays/team/DiscipleTransPage.h"
#include "lumo/ui/displays/team/FosterResultView.h"
#include "lumo/ui/displays/team/RoleGetView.h"
#include "lumo/ui/displays/team/RoleSelectPage.h"
#include "lumo/ui/displays/team/TeamPage.h"
#include "lumo/ui/displays/team/TransformSelectPage.h"
#include "lumo/ui/displays/title/TitleInfoForFamily.h"
#include "lumo/ui/displays/title/TitleInfoPk.h"
#include "lumo/ui/displays/title/TitleInfoUI.h"
#include "lumo/ui/displays/title/TitleInfoUI2.h"
#include "lumo/ui/displays/title/TitleInfoUI3.h"
#include "lumo/ui/displays/war/WarPage.h"
#include "lumo/ui/displays/warbook/WarBookPage.h"
#include "lumo/ui/displays/xinfa/XinFaUpWindow.h"
#include "lumo/ui/displays/xinfa/XinFaWindow.h"

namespace lumo::ui {

using components::PageClass;
using data::VQWindowType;

// The 115 registrations, in the order the shell makes them; a code's first entry carries its
// level gate.
const std::vector<std::pair<std::string, GameUI::UiTypeData>>& pageRegistry()
{
    // A vector of pairs is used because codes repeat and their order counts; a map with unique
    // keys would keep just one row of a pair. Header and page come in either order, so both rows
    // of a gated code carry the same level and text: "05" has 5 and "竞技" on both, and the gate
    // reads the same whichever comes first. Codes are compared as text, so "01", "0101" and
    // "01010101" are three separate entries and the leading zeros count. The FULL_SCREEN codes,
    // such as "07" and "0201", have one row and no header. DiscipleBreakPage is listed under two
    // codes, with a header under "01010106" and without one under "01010107".
    static const std::vector<std::pair<std::string, GameUI::UiTypeData>> registry = {
        { "01", { PageClass::of<lumo::ui::displays::index::FirstPage>(), VQWindowType::NORMAL, false, 0, "", 0 } },
        { "01", { PageClass::of<lumo::ui::displays::title::TitleInfoUI>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "02", { PageClass::of<lumo::ui::displays::team::TeamPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "03", { PageClass::of<lumo::ui::displays::war::WarPage>(), VQWindowType::NORMAL, false, 0, "", 0 } },
        { "03", { PageClass::of<lumo::ui::displays::title::TitleInfoUI>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "05", { PageClass::of<lumo::ui::displays::title::TitleInfoPk>(), VQWindowType::NORMAL, true, 5, "竞技", -1 } },
        { "05", { PageClass::of<lumo::ui::displays::pk::PkPage>(), VQWindowType::NORMAL, false, 5, "竞技", -1 } },
        { "06", { PageClass::of<lumo::ui::displays::title::TitleInfoUI3>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "06", { PageClass::of<lumo::ui::displays::store::StorePage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0201", { PageClass::of<lumo::ui::displays::team::BuZhenPage>(), VQWindowType::FULL_SCREEN, false, 0, "", -1 } },
        { "0101", { PageClass::of<lumo::ui::displays::team::DisciplePage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0101", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "0102", { PageClass::of<lumo::ui::displays::equip::EquipPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0102", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "0103", { PageClass::of<lumo::ui::displays::skill::SkillPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0103", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "0104", { PageClass::of<lumo::ui::displays::xinfa::XinFaWindow>(), VQWindowType::NORMAL, false, 5, "霸气", -1 } },
        { "0104", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 5, "霸气", -1 } },
        { "0203", { PageClass::of<lumo::ui::displays::team::RoleSelectPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0203", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "0205", { PageClass::of<lumo::ui::displays::skill::SkillSelectPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0205", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "0207", { PageClass::of<lumo::ui::displays::equip::EquipSelectPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0207", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "0105", { PageClass::of<lumo::ui::displays::bag::BagPanel>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0105", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "0107", { PageClass::of<lumo::ui::displays::mail::MailPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0107", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "0108", { PageClass::of<lumo::ui::displays::setting::SettingPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0108", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "0106", { PageClass::of<lumo::ui::displays::warbook::WarBookPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0106", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "02010301", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "02010301", { PageClass::of<lumo::ui::displays::skill::SkillThinkPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "02010302", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "02010302", { PageClass::of<lumo::ui::displays::skill::SkillThinkSelectPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "02010303", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "02010303", { PageClass::of<lumo::ui::displays::skill::SkillThinkResultPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "02010201", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "02010201", { PageClass::of<lumo::ui::displays::equip::EquipStrengthenWindow>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "02010202", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "02010202", { PageClass::of<lumo::ui::displays::equip::EquipStrengthResultPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "01010101", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "01010101", { PageClass::of<lumo::ui::displays::team::DiscipleFostePager>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "01010102", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "01010102", { PageClass::of<lumo::ui::displays::team::FosterResultView>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "01010103", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "01010103", { PageClass::of<lumo::ui::displays::team::DiscipleTransPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "01010104", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "01010104", { PageClass::of<lumo::ui::displays::team::TransformSelectPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0109", { PageClass::of<lumo::ui::displays::friend_::EnYuanPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0109", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "06010105", { PageClass::of<lumo::ui::displays::team::RoleGetView>(), VQWindowType::FULL_SCREEN, false, 0, "", -1 } },
        { "01010106", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "01010106", { PageClass::of<lumo::ui::displays::team::DiscipleBreakPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "01010107", { PageClass::of<lumo::ui::displays::team::DiscipleBreakPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "01010401", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "01010401", { PageClass::of<lumo::ui::displays::xinfa::XinFaUpWindow>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "07", { PageClass::of<lumo::ui::displays::fight::FightPage>(), VQWindowType::FULL_SCREEN, false, 0, "", -1 } },
        { "0701", { PageClass::of<lumo::ui::displays::fight::FightResultPage>(), VQWindowType::FULL_SCREEN, false, 0, "", -1 } },
        { "04", { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "09", { PageClass::of<lumo::ui::displays::fire::FirePage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0401", { PageClass::of<lumo::ui::displays::title::TitleInfoPk>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "0401", { PageClass::of<lumo::ui::displays::qiyu::CanjuanOwnerListView>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "00", { PageClass::of<lumo::ui::displays::login::LoginPage2>(), VQWindowType::FULL_SCREEN, false, 0, "", -1 } },
        { "0003", { PageClass::of<lumo::ui::displays::login::LoginGamePage>(), VQWindowType::FULL_SCREEN, false, 0, "", -1 } },
        { "0001", { PageClass::of<lumo::ui::displays::login::ModifyPasswardPage>(), VQWindowType::FULL_SCREEN, false, 0, "", -1 } },
        { "0002", { PageClass::of<lumo::ui::displays::login::RegisterPage>(), VQWindowType::FULL_SCREEN, false, 0, "", -1 } },
        { "08", { PageClass::of<lumo::ui::displays::create::SelectPlayerPage>(), VQWindowType::FULL_SCREEN, false, 0, "", -1 } },
        { "02010203", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "02010203", { PageClass::of<lumo::ui::displays::equip::EquipSellPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0402", { PageClass::of<lumo::ui::displays::qiyu::XuYuanSelectRolePage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0402", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "0702", { PageClass::of<lumo::ui::displays::fight::StoryFightPage>(), VQWindowType::FULL_SCREEN, false, 0, "", -1 } },
        { "0110", { PageClass::of<lumo::ui::displays::chat::ChatPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0110", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "02010204", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "02010204", { PageClass::of<lumo::ui::displays::equip::jinglian::EquipJingLianWindow>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0501", { PageClass::of<lumo::ui::displays::qiyu::tanbao::TanBaoPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0502", { PageClass::of<lumo::ui::displays::qiyu::luoxu::LuoXuFightPage>(), VQWindowType::FULL_SCREEN, false, 0, "", -1 } },
        { "0503", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 19, "天阙贝", -1 } },
        { "0503", { PageClass::of<lumo::ui::displays::rendao::RenDaoPage>(), VQWindowType::NORMAL, false, 19, "天阙贝", -1 } },
        { "0504", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "0504", { PageClass::of<lumo::ui::displays::rendao::RenDaoShengJiPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0505", { PageClass::of<lumo::ui::displays::rendao::RenDaoSelectPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0505", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "0506", { PageClass::of<lumo::ui::displays::family::FamilyPage>(), VQWindowType::NORMAL, false, 15, "联盟", 0 } },
        { "0506", { PageClass::of<lumo::ui::displays::title::TitleInfoForFamily>(), VQWindowType::NORMAL, true, 15, "联盟", -1 } },
        { "0507", { PageClass::of<lumo::ui::displays::title::TitleInfoForFamily>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "0507", { PageClass::of<lumo::ui::displays::family::FamilyJoinPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0508", { PageClass::of<lumo::ui::displays::title::TitleInfoForFamily>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "0508", { PageClass::of<lumo::ui::displays::family::FamilyShenQingPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0509", { PageClass::of<lumo::ui::displays::family::FamilyRankPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0509", { PageClass::of<lumo::ui::displays::title::TitleInfoForFamily>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "0510", { PageClass::of<lumo::ui::displays::title::TitleInfoForFamily>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "0510", { PageClass::of<lumo::ui::displays::family::FamilyMemberPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0511", { PageClass::of<lumo::ui::displays::family::FamilyJianShePage>(), VQWindowType::NORMAL, false, 0, "", 0 } },
        { "0511", { PageClass::of<lumo::ui::displays::title::TitleInfoForFamily>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "0512", { PageClass::of<lumo::ui::displays::family::FamilyCaiQuanPage>(), VQWindowType::NORMAL, false, 0, "", 0 } },
        { "0512", { PageClass::of<lumo::ui::displays::title::TitleInfoForFamily>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "0517", { PageClass::of<lumo::ui::displays::baoshi::GemstonePage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0600", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "0600", { PageClass::of<lumo::ui::displays::chongzhu::ChongZhuPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0901", { PageClass::of<lumo::ui::displays::reward::RewardPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "9901", { PageClass::of<lumo::ui::displays::title::TitleInfoUI3>(), VQWindowType::NORMAL, true, 10, "宝藏巡航", -1 } },
        { "9901", { PageClass::of<lumo::idea::fb::FBPage>(), VQWindowType::NORMAL, false, 10, "宝藏巡航", -1 } },
        { "9902", { PageClass::of<lumo::ui::displays::title::TitleInfoUI>(), VQWindowType::NORMAL, true, 0, "", -1 } },
        { "9902", { PageClass::of<lumo::idea::fb::FBSubPage>(), VQWindowType::NORMAL, false, 0, "副本", -1 } },
        { "0902", { PageClass::of<lumo::ui::displays::title::TitleInfoUI3>(), VQWindowType::NORMAL, true, 20, "涟月岛", -1 } },
        { "0902", { PageClass::of<lumo::ui::displays::secretshop::LianYueDaoPage>(), VQWindowType::NORMAL, false, 20, "涟月岛", -1 } },
        { "0513", { PageClass::of<lumo::ui::displays::family::chuangguan::FamilyChuangGuanPage>(), VQWindowType::NORMAL, false, 0, "", 0 } },
        { "0514", { PageClass::of<lumo::ui::displays::family::chuangguan::FamilyBuZhenPage>(), VQWindowType::NORMAL, false, 0, "", -1 } },
        { "0515", { PageClass::of<lumo::ui::displays::family::familyFight::FFFightPage>(), VQWindowType::FULL_SCREEN, false, 0, "", -1 } },
        { "0516", { PageClass::of<lumo::ui::displays::family::chuangguan::FamilyZhanLiPinPage>(), VQWindowType::NORMAL, false, 0, "", 0 } },
        { "0516", { PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), VQWindowType::NORMAL, true, 0, "", -1 } },
    };
    // The reference stays valid until the program's static objects are destroyed, because the list
    // is a function-local static and not a temporary. Its first construction is thread-safe by the
    // language rules, and building it on demand avoids depending on the initialization order of
    // other source files.
    return registry;
}

}
