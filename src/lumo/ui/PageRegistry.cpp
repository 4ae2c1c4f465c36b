#include "lumo/ui/PageRegistry.h"

#include "lumo/idea/fb/FBPage.h"
#include "lumo/idea/fb/FBSubPage.h"
#include "lumo/ui/displays/bag/BagPanel.h"
#include "lumo/ui/displays/baoshi/GemstonePage.h"
#include "lumo/ui/displays/chat/ChatPage.h"
#include "lumo/ui/displays/chongzhu/ChongZhuPage.h"
#include "lumo/ui/displays/equip/EquipPage.h"
#include "lumo/ui/displays/equip/EquipSelectPage.h"
#include "lumo/ui/displays/equip/EquipSellPage.h"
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
#include "lumo/ui/displays/fight/FightPage.h"
#include "lumo/ui/displays/fire/FirePage.h"
#include "lumo/ui/displays/friend/EnYuanPage.h"
#include "lumo/ui/displays/index/FirstPage.h"
#include "lumo/ui/displays/login/LoginPage2.h"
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
#include "lumo/ui/displays/skill/SkillPage.h"
#include "lumo/ui/displays/skill/SkillSelectPage.h"
#include "lumo/ui/displays/skill/SkillThinkPage.h"
#include "lumo/ui/displays/skill/SkillThinkResultPage.h"
#include "lumo/ui/displays/skill/SkillThinkSelectPage.h"
#include "lumo/ui/displays/store/StorePage.h"
#include "lumo/ui/displays/team/DiscipleBreakPage.h"
#include "lumo/ui/displays/team/DiscipleFostePager.h"
#include "lumo/ui/displays/team/DisciplePage.h"
#include "lumo/ui/displays/team/FosterResultView.h"
#include "lumo/ui/displays/team/RoleSelectPage.h"
#include "lumo/ui/displays/team/TeamPage.h"
#include "lumo/ui/displays/team/TransformSelectPage.h"
#include "lumo/ui/displays/war/WarPage.h"
#include "lumo/ui/displays/warbook/WarBookPage.h"
#include "lumo/ui/displays/xinfa/XinFaUpWindow.h"
#include "lumo/ui/displays/xinfa/XinFaWindow.h"
#include "lumo/ui/displays/setting/SettingPage.h"
#include "lumo/ui/displays/create/SelectPlayerPage.h"
#include "lumo/ui/displays/secretshop/LianYueDaoPage.h"
#include "lumo/ui/displays/team/RoleGetView.h"

namespace lumo::ui {

using components::PageClass;

// The page codes whose pages exist so far; the title bars and the rest join with their pages.
const std::vector<std::pair<std::string, GameUI::UiTypeData>>& pageRegistry()
{
    static const std::vector<std::pair<std::string, GameUI::UiTypeData>> registry = {
        { "00", { PageClass::of<lumo::ui::displays::login::LoginPage2>(), GameUI::FULL_SCREEN, false, 0, "", -1 } },
        { "01", { PageClass::of<lumo::ui::displays::index::FirstPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0101", { PageClass::of<lumo::ui::displays::team::DisciplePage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0102", { PageClass::of<lumo::ui::displays::equip::EquipPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0103", { PageClass::of<lumo::ui::displays::skill::SkillPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0104", { PageClass::of<lumo::ui::displays::xinfa::XinFaWindow>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0105", { PageClass::of<lumo::ui::displays::bag::BagPanel>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0106", { PageClass::of<lumo::ui::displays::warbook::WarBookPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0107", { PageClass::of<lumo::ui::displays::mail::MailPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0108", { PageClass::of<lumo::ui::displays::setting::SettingPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0109", { PageClass::of<lumo::ui::displays::friend_::EnYuanPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0110", { PageClass::of<lumo::ui::displays::chat::ChatPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "01010101", { PageClass::of<lumo::ui::displays::team::DiscipleFostePager>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "01010102", { PageClass::of<lumo::ui::displays::team::FosterResultView>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "01010104", { PageClass::of<lumo::ui::displays::team::TransformSelectPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "01010106", { PageClass::of<lumo::ui::displays::team::DiscipleBreakPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "01010107", { PageClass::of<lumo::ui::displays::team::DiscipleBreakPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "01010401", { PageClass::of<lumo::ui::displays::xinfa::XinFaUpWindow>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "02", { PageClass::of<lumo::ui::displays::team::TeamPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0203", { PageClass::of<lumo::ui::displays::team::RoleSelectPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0205", { PageClass::of<lumo::ui::displays::skill::SkillSelectPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0207", { PageClass::of<lumo::ui::displays::equip::EquipSelectPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "02010201", { PageClass::of<lumo::ui::displays::equip::EquipStrengthenWindow>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "02010203", { PageClass::of<lumo::ui::displays::equip::EquipSellPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "02010204", { PageClass::of<lumo::ui::displays::equip::jinglian::EquipJingLianWindow>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "02010301", { PageClass::of<lumo::ui::displays::skill::SkillThinkPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "02010302", { PageClass::of<lumo::ui::displays::skill::SkillThinkSelectPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "02010303", { PageClass::of<lumo::ui::displays::skill::SkillThinkResultPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "03", { PageClass::of<lumo::ui::displays::war::WarPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "04", { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0401", { PageClass::of<lumo::ui::displays::qiyu::CanjuanOwnerListView>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0402", { PageClass::of<lumo::ui::displays::qiyu::XuYuanSelectRolePage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "05", { PageClass::of<lumo::ui::displays::pk::PkPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0501", { PageClass::of<lumo::ui::displays::qiyu::tanbao::TanBaoPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0502", { PageClass::of<lumo::ui::displays::qiyu::luoxu::LuoXuFightPage>(), GameUI::FULL_SCREEN, false, 0, "", -1 } },
        { "0503", { PageClass::of<lumo::ui::displays::rendao::RenDaoPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0504", { PageClass::of<lumo::ui::displays::rendao::RenDaoShengJiPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0505", { PageClass::of<lumo::ui::displays::rendao::RenDaoSelectPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0506", { PageClass::of<lumo::ui::displays::family::FamilyPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0507", { PageClass::of<lumo::ui::displays::family::FamilyJoinPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0508", { PageClass::of<lumo::ui::displays::family::FamilyShenQingPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0509", { PageClass::of<lumo::ui::displays::family::FamilyRankPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0510", { PageClass::of<lumo::ui::displays::family::FamilyMemberPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0511", { PageClass::of<lumo::ui::displays::family::FamilyJianShePage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0512", { PageClass::of<lumo::ui::displays::family::FamilyCaiQuanPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0513", { PageClass::of<lumo::ui::displays::family::chuangguan::FamilyChuangGuanPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0514", { PageClass::of<lumo::ui::displays::family::chuangguan::FamilyBuZhenPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0516", { PageClass::of<lumo::ui::displays::family::chuangguan::FamilyZhanLiPinPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0517", { PageClass::of<lumo::ui::displays::baoshi::GemstonePage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "06", { PageClass::of<lumo::ui::displays::store::StorePage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0600", { PageClass::of<lumo::ui::displays::chongzhu::ChongZhuPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "06010105", { PageClass::of<lumo::ui::displays::team::RoleGetView>(), GameUI::FULL_SCREEN, false, 0, "", -1 } },
        { "07", { PageClass::of<lumo::ui::displays::fight::FightPage>(), GameUI::FULL_SCREEN, false, 0, "", -1 } },
        { "08", { PageClass::of<lumo::ui::displays::create::SelectPlayerPage>(), GameUI::FULL_SCREEN, false, 0, "", -1 } },
        { "09", { PageClass::of<lumo::ui::displays::fire::FirePage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0901", { PageClass::of<lumo::ui::displays::reward::RewardPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "0902", { PageClass::of<lumo::ui::displays::secretshop::LianYueDaoPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "9901", { PageClass::of<lumo::idea::fb::FBPage>(), GameUI::NORMAL, false, 0, "", -1 } },
        { "9902", { PageClass::of<lumo::idea::fb::FBSubPage>(), GameUI::NORMAL, false, 0, "", -1 } },
    };
    return registry;
}

}
