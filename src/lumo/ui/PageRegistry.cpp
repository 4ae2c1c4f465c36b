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

namespace lumo::ui {

using components::PageClass;

// The page codes whose pages exist so far; the title bars and the rest join with their pages.
const std::vector<std::pair<std::string, GameUI::UiTypeData>>& pageRegistry()
{
    static const std::vector<std::pair<std::string, GameUI::UiTypeData>> registry = {
        { "00", { PageClass::of<lumo::ui::displays::login::LoginPage2>(), GameUI::FULL_SCREEN } },
        { "01", { PageClass::of<lumo::ui::displays::index::FirstPage>(), GameUI::NORMAL } },
        { "0101", { PageClass::of<lumo::ui::displays::team::DisciplePage>(), GameUI::NORMAL } },
        { "0102", { PageClass::of<lumo::ui::displays::equip::EquipPage>(), GameUI::NORMAL } },
        { "0103", { PageClass::of<lumo::ui::displays::skill::SkillPage>(), GameUI::NORMAL } },
        { "0104", { PageClass::of<lumo::ui::displays::xinfa::XinFaWindow>(), GameUI::NORMAL } },
        { "0105", { PageClass::of<lumo::ui::displays::bag::BagPanel>(), GameUI::NORMAL } },
        { "0106", { PageClass::of<lumo::ui::displays::warbook::WarBookPage>(), GameUI::NORMAL } },
        { "0107", { PageClass::of<lumo::ui::displays::mail::MailPage>(), GameUI::NORMAL } },
        { "0109", { PageClass::of<lumo::ui::displays::friend_::EnYuanPage>(), GameUI::NORMAL } },
        { "0110", { PageClass::of<lumo::ui::displays::chat::ChatPage>(), GameUI::NORMAL } },
        { "01010101", { PageClass::of<lumo::ui::displays::team::DiscipleFostePager>(), GameUI::NORMAL } },
        { "01010102", { PageClass::of<lumo::ui::displays::team::FosterResultView>(), GameUI::NORMAL } },
        { "01010104", { PageClass::of<lumo::ui::displays::team::TransformSelectPage>(), GameUI::NORMAL } },
        { "01010106", { PageClass::of<lumo::ui::displays::team::DiscipleBreakPage>(), GameUI::NORMAL } },
        { "01010107", { PageClass::of<lumo::ui::displays::team::DiscipleBreakPage>(), GameUI::NORMAL } },
        { "01010401", { PageClass::of<lumo::ui::displays::xinfa::XinFaUpWindow>(), GameUI::NORMAL } },
        { "02", { PageClass::of<lumo::ui::displays::team::TeamPage>(), GameUI::NORMAL } },
        { "0203", { PageClass::of<lumo::ui::displays::team::RoleSelectPage>(), GameUI::NORMAL } },
        { "0205", { PageClass::of<lumo::ui::displays::skill::SkillSelectPage>(), GameUI::NORMAL } },
        { "0207", { PageClass::of<lumo::ui::displays::equip::EquipSelectPage>(), GameUI::NORMAL } },
        { "02010201", { PageClass::of<lumo::ui::displays::equip::EquipStrengthenWindow>(), GameUI::NORMAL } },
        { "02010203", { PageClass::of<lumo::ui::displays::equip::EquipSellPage>(), GameUI::NORMAL } },
        { "02010204", { PageClass::of<lumo::ui::displays::equip::jinglian::EquipJingLianWindow>(), GameUI::NORMAL } },
        { "02010301", { PageClass::of<lumo::ui::displays::skill::SkillThinkPage>(), GameUI::NORMAL } },
        { "02010302", { PageClass::of<lumo::ui::displays::skill::SkillThinkSelectPage>(), GameUI::NORMAL } },
        { "02010303", { PageClass::of<lumo::ui::displays::skill::SkillThinkResultPage>(), GameUI::NORMAL } },
        { "03", { PageClass::of<lumo::ui::displays::war::WarPage>(), GameUI::NORMAL } },
        { "04", { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>(), GameUI::NORMAL } },
        { "0401", { PageClass::of<lumo::ui::displays::qiyu::CanjuanOwnerListView>(), GameUI::NORMAL } },
        { "0402", { PageClass::of<lumo::ui::displays::qiyu::XuYuanSelectRolePage>(), GameUI::NORMAL } },
        { "05", { PageClass::of<lumo::ui::displays::pk::PkPage>(), GameUI::NORMAL } },
        { "0501", { PageClass::of<lumo::ui::displays::qiyu::tanbao::TanBaoPage>(), GameUI::NORMAL } },
        { "0502", { PageClass::of<lumo::ui::displays::qiyu::luoxu::LuoXuFightPage>(), GameUI::FULL_SCREEN } },
        { "0503", { PageClass::of<lumo::ui::displays::rendao::RenDaoPage>(), GameUI::NORMAL } },
        { "0504", { PageClass::of<lumo::ui::displays::rendao::RenDaoShengJiPage>(), GameUI::NORMAL } },
        { "0505", { PageClass::of<lumo::ui::displays::rendao::RenDaoSelectPage>(), GameUI::NORMAL } },
        { "0506", { PageClass::of<lumo::ui::displays::family::FamilyPage>(), GameUI::NORMAL } },
        { "0507", { PageClass::of<lumo::ui::displays::family::FamilyJoinPage>(), GameUI::NORMAL } },
        { "0508", { PageClass::of<lumo::ui::displays::family::FamilyShenQingPage>(), GameUI::NORMAL } },
        { "0509", { PageClass::of<lumo::ui::displays::family::FamilyRankPage>(), GameUI::NORMAL } },
        { "0510", { PageClass::of<lumo::ui::displays::family::FamilyMemberPage>(), GameUI::NORMAL } },
        { "0511", { PageClass::of<lumo::ui::displays::family::FamilyJianShePage>(), GameUI::NORMAL } },
        { "0512", { PageClass::of<lumo::ui::displays::family::FamilyCaiQuanPage>(), GameUI::NORMAL } },
        { "0513", { PageClass::of<lumo::ui::displays::family::chuangguan::FamilyChuangGuanPage>(), GameUI::NORMAL } },
        { "0514", { PageClass::of<lumo::ui::displays::family::chuangguan::FamilyBuZhenPage>(), GameUI::NORMAL } },
        { "0516", { PageClass::of<lumo::ui::displays::family::chuangguan::FamilyZhanLiPinPage>(), GameUI::NORMAL } },
        { "0517", { PageClass::of<lumo::ui::displays::baoshi::GemstonePage>(), GameUI::NORMAL } },
        { "06", { PageClass::of<lumo::ui::displays::store::StorePage>(), GameUI::NORMAL } },
        { "0600", { PageClass::of<lumo::ui::displays::chongzhu::ChongZhuPage>(), GameUI::NORMAL } },
        { "07", { PageClass::of<lumo::ui::displays::fight::FightPage>(), GameUI::FULL_SCREEN } },
        { "09", { PageClass::of<lumo::ui::displays::fire::FirePage>(), GameUI::NORMAL } },
        { "0901", { PageClass::of<lumo::ui::displays::reward::RewardPage>(), GameUI::NORMAL } },
        { "9901", { PageClass::of<lumo::idea::fb::FBPage>(), GameUI::NORMAL } },
        { "9902", { PageClass::of<lumo::idea::fb::FBSubPage>(), GameUI::NORMAL } },
    };
    return registry;
}

}
