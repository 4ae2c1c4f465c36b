/*
 * Maps each client data key to the page classes that take its data, as one constant list built in
 * code. A row joins a ClientDataType key to zero or more PageClass descriptors, and the relation
 * runs many to many: a key can name several pages, and a page can stand in many rows. The
 * descriptors are made from types, not text, so a misspelt or removed page stops the build. Pages
 * are named here as classes; no page object is created or kept by the table itself. Adding a page
 * takes its header in the include list and its descriptor in the rows of the keys it needs.
 */
#include "lumo/game/dataCenter/SubscriptionTable.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/idea/fb/FBPage.h"
#include "lumo/idea/fb/FBSubPage.h"
#include "lumo/ui/displays/bag/BagPanel.h"
#include "lumo/ui/displays/baoshi/GemstonePage.h"
#include "lumo/ui/displays/bottom/BottomView.h"
#include "lumo/ui/displays/bottom/IndexBottomView.h"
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
#include "lumo/ui/displays/fire/FirePage.h"
#include "lumo/ui/displays/friend/EnYuanPage.h"
#include "lumo/ui/displays/index/FirstPage.h"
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
#include "lumo/ui/displays/title/TitleInfoPk.h"
#include "lumo/ui/displays/title/TitleInfoUI.h"
#include "lumo/ui/displays/title/TitleInfoUI2.h"
#include "lumo/ui/displays/title/TitleInfoUI3.h"
#include "lumo/ui/displays/war/WarPage.h"
#include "lumo/ui/displays/warbook/WarBookPage.h"
#include "lumo/ui/displays/xinfa/XinFaUpWindow.h"
#include "lumo/ui/displays/xinfa/XinFaWindow.h"

namespace lumo::game::dataCenter {

using ui::components::PageClass;

// Gives read access to the single shared table. To find the pages for a key, go to its row:
// PLAYER_DATA lists six pages, CHAPTER_DATA only WarPage. To find the keys of a page, go through
// all rows, since nothing is indexed by page: EnYuanPage stands in four, FEIRND_DATA, ENRMY_DATA,
// ATTENTION_DATA and ADD_FRIEND_DATA, and PkPage in five that are not next to each other. Renaming
// or splitting a page therefore means searching the whole list, as a row left out still compiles
// and merely leaves that key without the page.
const std::vector<Subscription>& subscriptionTable()
{
    // Built once, on the first call, and not at program start, so it does not rely on the order in
    // which other source files set up their globals. Empty inner braces are a valid row with no
    // pages: KAOROU_DIANCAN has none while KAOROU_DIANCAN_RES names QiYuPage, so a reader must
    // accept an empty list and not take its first element unchecked. Each key has one row at
    // present, but a vector does not enforce that: a second row for the same key would compile and
    // sit beside the first, so extend the existing row instead.
    static const std::vector<Subscription> table = {
        { ClientDataType::PLAYER_DATA, { PageClass::of<lumo::ui::displays::title::TitleInfoUI>(), PageClass::of<lumo::ui::displays::title::TitleInfoUI2>(), PageClass::of<lumo::ui::displays::title::TitleInfoUI3>(), PageClass::of<lumo::ui::displays::title::TitleInfoPk>(), PageClass::of<lumo::ui::displays::qiyu::QiYuPage>(), PageClass::of<lumo::ui::displays::bottom::BottomView>() } },
        { ClientDataType::TEAM_RES, { PageClass::of<lumo::ui::displays::index::FirstPage>(), PageClass::of<lumo::ui::displays::team::TeamPage>() } },
        { ClientDataType::CHAPTER_DATA, { PageClass::of<lumo::ui::displays::war::WarPage>() } },
        { ClientDataType::ROLE_BAG_DATA, { PageClass::of<lumo::ui::displays::team::DisciplePage>(), PageClass::of<lumo::ui::displays::team::RoleSelectPage>(), PageClass::of<lumo::ui::displays::team::TransformSelectPage>(), PageClass::of<lumo::ui::displays::xinfa::XinFaUpWindow>(), PageClass::of<lumo::ui::displays::qiyu::XuYuanSelectRolePage>() } },
        { ClientDataType::SKILL_BAG_DATA, { PageClass::of<lumo::ui::displays::skill::SkillPage>(), PageClass::of<lumo::ui::displays::skill::SkillSelectPage>(), PageClass::of<lumo::ui::displays::skill::SkillThinkSelectPage>() } },
        { ClientDataType::EQUIP_BAG_DATA, { PageClass::of<lumo::ui::displays::equip::EquipPage>(), PageClass::of<lumo::ui::displays::equip::EquipSelectPage>(), PageClass::of<lumo::ui::displays::equip::EquipSellPage>() } },
        { ClientDataType::TEAM_MEMBER_DATA, { PageClass::of<lumo::ui::displays::team::TeamPage>() } },
        { ClientDataType::ARENA_PANEL_DATA, { PageClass::of<lumo::ui::displays::pk::PkPage>() } },
        { ClientDataType::SKILL_DATA, { PageClass::of<lumo::ui::displays::skill::SkillThinkPage>() } },
        { ClientDataType::BAG_DATA, { PageClass::of<lumo::ui::displays::bag::BagPanel>() } },
        { ClientDataType::MAIL_DATA, { PageClass::of<lumo::ui::displays::mail::MailPage>() } },
        { ClientDataType::EQUIP_STRENGTH_DATA, { PageClass::of<lumo::ui::displays::equip::EquipStrengthenWindow>() } },
        { ClientDataType::SKILL_LEVEL_UP_DATA, { PageClass::of<lumo::ui::displays::skill::SkillThinkResultPage>() } },
        { ClientDataType::ROLE_TRAN_RESULT_DATA, { PageClass::of<lumo::ui::displays::team::FosterResultView>() } },
        { ClientDataType::FEIRND_DATA, { PageClass::of<lumo::ui::displays::friend_::EnYuanPage>() } },
        { ClientDataType::ENRMY_DATA, { PageClass::of<lumo::ui::displays::friend_::EnYuanPage>() } },
        { ClientDataType::ATTENTION_DATA, { PageClass::of<lumo::ui::displays::friend_::EnYuanPage>() } },
        { ClientDataType::ADD_FRIEND_DATA, { PageClass::of<lumo::ui::displays::friend_::EnYuanPage>() } },
        { ClientDataType::SOUL_BREAK_DATA, { PageClass::of<lumo::ui::displays::team::DiscipleBreakPage>() } },
        { ClientDataType::SOUL_REALM_BREAK_DATA, {  } },
        { ClientDataType::XIN_FA_LIST_DATA, { PageClass::of<lumo::ui::displays::xinfa::XinFaWindow>() } },
        { ClientDataType::RECRUIT_INFO, { PageClass::of<lumo::ui::displays::store::StorePage>() } },
        { ClientDataType::CAN_JUAN_BAG_DATA, { PageClass::of<lumo::ui::displays::fire::FirePage>() } },
        { ClientDataType::CAN_JUAN_OWNER_LIST, { PageClass::of<lumo::ui::displays::qiyu::CanjuanOwnerListView>() } },
        { ClientDataType::XUE_ZHAN_INDEX, { PageClass::of<lumo::ui::displays::fire::FirePage>() } },
        { ClientDataType::XUE_ZHAN_YESTERDAY_BUFFER, { PageClass::of<lumo::ui::displays::fire::FirePage>() } },
        { ClientDataType::XUE_ZHAN_NODE_BUFFER, { PageClass::of<lumo::ui::displays::fire::FirePage>() } },
        { ClientDataType::XUE_ZHAN_NODE_PRIZE, { PageClass::of<lumo::ui::displays::fire::FirePage>() } },
        { ClientDataType::XUE_ZHAN_GATE_INFO, { PageClass::of<lumo::ui::displays::fire::FirePage>() } },
        { ClientDataType::CAN_JUAN_SINGLE_DATA, { PageClass::of<lumo::ui::displays::fire::FirePage>() } },
        { ClientDataType::LA_MIAN_DATA, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::XU_YUAN_DATA, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::ARENA_SCORE, { PageClass::of<lumo::ui::displays::pk::PkPage>() } },
        { ClientDataType::ARENA_JINJI_COUNT, { PageClass::of<lumo::ui::displays::pk::PkPage>() } },
        { ClientDataType::USER_DATA, {  } },
        { ClientDataType::ZHIDIAN_DATA, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::HISTORY_RES_ROLE, { PageClass::of<lumo::ui::displays::warbook::WarBookPage>() } },
        { ClientDataType::HISTORY_RES_EQUIP, { PageClass::of<lumo::ui::displays::warbook::WarBookPage>() } },
        { ClientDataType::HISTORY_RES_SKILL, { PageClass::of<lumo::ui::displays::warbook::WarBookPage>() } },
        { ClientDataType::SKILL_THINK_PRO_DATA, { PageClass::of<lumo::ui::displays::skill::SkillThinkPage>() } },
        { ClientDataType::LEVEL_PRIZE_DATA, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::LEVEL_GAIN_RES, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::ROLE_SINGLE_DATA, { PageClass::of<lumo::ui::displays::team::DiscipleFostePager>() } },
        { ClientDataType::LIBAO_LIST_DATA, { PageClass::of<lumo::ui::displays::store::StorePage>() } },
        { ClientDataType::CANBAI_QUERY_RESULT, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::MAIL_NEW_MESSEGE, { PageClass::of<lumo::ui::displays::bottom::IndexBottomView>() } },
        { ClientDataType::CHAT_ITEM, { PageClass::of<lumo::ui::displays::chat::ChatPage>() } },
        { ClientDataType::CHAT_LIST, { PageClass::of<lumo::ui::displays::chat::ChatPage>() } },
        { ClientDataType::ZHAOCAI_QUERY, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::ZHAOCAI_RESULT, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::ZHAOCAI_MSG, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::EQUIP_FRAGMENT_BAG_DATA, { PageClass::of<lumo::ui::displays::equip::EquipPage>() } },
        { ClientDataType::LANGHUANFUDI_QUERY, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::LANGHUANFUDI_RESULT, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::EQUIP_JINGLIAN, { PageClass::of<lumo::ui::displays::equip::jinglian::EquipJingLianWindow>() } },
        { ClientDataType::TANBAO_OPEN, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::TANBAO_REQUEST, { PageClass::of<lumo::ui::displays::qiyu::tanbao::TanBaoPage>() } },
        { ClientDataType::TANBAO_DIE, { PageClass::of<lumo::ui::displays::qiyu::tanbao::TanBaoPage>() } },
        { ClientDataType::TANBAO_GAIN, { PageClass::of<lumo::ui::displays::qiyu::tanbao::TanBaoPage>() } },
        { ClientDataType::LUOXULAIXI_OPEN, { PageClass::of<lumo::ui::displays::fire::FirePage>() } },
        { ClientDataType::LUOXULAIXI_ENTERFIGHT, { PageClass::of<lumo::ui::displays::qiyu::luoxu::LuoXuFightPage>() } },
        { ClientDataType::LUOXULAIXI_ACTIVEPAIHANG, { PageClass::of<lumo::ui::displays::qiyu::luoxu::LuoXuFightPage>() } },
        { ClientDataType::LUOXULAIXI_PLAYERINFO, { PageClass::of<lumo::ui::displays::qiyu::luoxu::LuoXuFightPage>() } },
        { ClientDataType::CAI_QUAN_DATA, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::CAI_QUAN_RESULT, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::OPEN_RENDAO_PAGE, { PageClass::of<lumo::ui::displays::rendao::RenDaoPage>(), PageClass::of<lumo::ui::displays::rendao::RenDaoSelectPage>() } },
        { ClientDataType::REQUEST_JINGQI_RENDAO_PAGE, { PageClass::of<lumo::ui::displays::rendao::RenDaoPage>() } },
        { ClientDataType::DUIHUAN_JINGQI_SUCCESS, { PageClass::of<lumo::ui::displays::rendao::RenDaoPage>() } },
        { ClientDataType::SHENGJI_RENDAO_SUCCESS, { PageClass::of<lumo::ui::displays::rendao::RenDaoShengJiPage>() } },
        { ClientDataType::XIUXI_RENDAO_SUCCESS, { PageClass::of<lumo::ui::displays::rendao::RenDaoPage>() } },
        { ClientDataType::XIUXI_RENDAO_TEN_SUCCESS, { PageClass::of<lumo::ui::displays::rendao::RenDaoPage>() } },
        { ClientDataType::KAOROU_FIRST_PAGE, {  } },
        { ClientDataType::KAOROU_DIANCAN, {  } },
        { ClientDataType::KAOROU_DIANCAN_RES, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::KAOROU_DUIHUAN, {  } },
        { ClientDataType::KAOROU_DUIHUAN_RES, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::KAOROU_KAICHI_RES, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::FAMILY_OPEN, { PageClass::of<lumo::ui::displays::family::FamilyPage>() } },
        { ClientDataType::FAMILY_RANK_LIST, { PageClass::of<lumo::ui::displays::family::FamilyRankPage>(), PageClass::of<lumo::ui::displays::family::FamilyJoinPage>() } },
        { ClientDataType::FAMILY_SHENGQING, { PageClass::of<lumo::ui::displays::family::FamilyShenQingPage>() } },
        { ClientDataType::FAMILY_MEMBER, { PageClass::of<lumo::ui::displays::family::FamilyMemberPage>(), PageClass::of<lumo::ui::displays::family::chuangguan::FamilyZhanLiPinPage>() } },
        { ClientDataType::FAMILY_MEMBER_RES, { PageClass::of<lumo::ui::displays::family::FamilyMemberPage>() } },
        { ClientDataType::FAMILY_JIANSHE, { PageClass::of<lumo::ui::displays::family::FamilyJianShePage>() } },
        { ClientDataType::FAMILY_JIANSHE_RES, { PageClass::of<lumo::ui::displays::family::FamilyJianShePage>() } },
        { ClientDataType::FAMILY_JOIN_SEARCH_RES, { PageClass::of<lumo::ui::displays::family::FamilyJoinPage>() } },
        { ClientDataType::FAMILY_DETAIL, { PageClass::of<lumo::ui::displays::family::FamilyJoinPage>(), PageClass::of<lumo::ui::displays::family::FamilyRankPage>() } },
        { ClientDataType::FAMILY_CAIQUAN_OPEN, { PageClass::of<lumo::ui::displays::family::FamilyCaiQuanPage>() } },
        { ClientDataType::FAMILY_START_CAIQUAN, { PageClass::of<lumo::ui::displays::family::FamilyCaiQuanPage>() } },
        { ClientDataType::FAMILY_CAIQUAN_PRIZE, { PageClass::of<lumo::ui::displays::family::FamilyCaiQuanPage>() } },
        { ClientDataType::FAMILY_CAIQUAN_ZHANJI, { PageClass::of<lumo::ui::displays::family::FamilyCaiQuanPage>() } },
        { ClientDataType::FAMILY_CHANGE_NOTICE_RES, { PageClass::of<lumo::ui::displays::family::FamilyPage>() } },
        { ClientDataType::FAMILY_APPLY_RES, { PageClass::of<lumo::ui::displays::family::FamilyJoinPage>() } },
        { ClientDataType::KUAFU_PK_PLAYER, { PageClass::of<lumo::ui::displays::pk::PkPage>() } },
        { ClientDataType::KUAFU_PK_ZHANBAO, { PageClass::of<lumo::ui::displays::pk::PkPage>() } },
        { ClientDataType::XIULIAN_OPEN, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::XIULIAN_SELECT_ROLE, {  } },
        { ClientDataType::XIULIAN_RESULT, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::CONTINUOUS_LANDING_RESULT, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::CONTINUOUS_PRIZE_RESULT, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::CONTINUOUS_LANDING_STATE, { PageClass::of<lumo::ui::displays::index::FirstPage>() } },
        { ClientDataType::BAOSHI_OPEN_RES, { PageClass::of<lumo::ui::displays::baoshi::GemstonePage>() } },
        { ClientDataType::BAOSHI_XIANGQIAN_RES, { PageClass::of<lumo::ui::displays::baoshi::GemstonePage>() } },
        { ClientDataType::BAOSHI_CHAIQU_RES, { PageClass::of<lumo::ui::displays::baoshi::GemstonePage>() } },
        { ClientDataType::CONSUME_REBATE_QUERY, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::CONSUME_REBATE_GAIN, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::MONTH_CARD_QUERY, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::MONTH_CARD_GAIN, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::INVITATION_CODE_QUERY, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::INVITATION_CODE_GAIN, { PageClass::of<lumo::ui::displays::qiyu::QiYuPage>() } },
        { ClientDataType::CHONGZHU_PAGE_RES, { PageClass::of<lumo::ui::displays::chongzhu::ChongZhuPage>() } },
        { ClientDataType::EQUIP_FENJIE_RES, { PageClass::of<lumo::ui::displays::equip::EquipPage>() } },
        { ClientDataType::FB_DATA, { PageClass::of<lumo::idea::fb::FBPage>() } },
        { ClientDataType::FBSUB_DATA, { PageClass::of<lumo::idea::fb::FBSubPage>() } },
        { ClientDataType::REWARD_PAGE, { PageClass::of<lumo::ui::displays::reward::RewardPage>() } },
        { ClientDataType::REWARD_GET_GAIN, { PageClass::of<lumo::ui::displays::reward::RewardPage>() } },
        { ClientDataType::REWARD_UPDATE, { PageClass::of<lumo::ui::displays::reward::RewardPage>() } },
        { ClientDataType::REWARD_ITEMS_UPDATE, { PageClass::of<lumo::ui::displays::index::FirstPage>() } },
        { ClientDataType::CAN_JUAN_NUM, { PageClass::of<lumo::ui::displays::bottom::BottomView>() } },
        { ClientDataType::FAMILY_CHUANGGUAN_OPEN, { PageClass::of<lumo::ui::displays::family::chuangguan::FamilyChuangGuanPage>() } },
        { ClientDataType::FAMILY_ADDBUFF_VIEW, { PageClass::of<lumo::ui::displays::family::chuangguan::FamilyChuangGuanPage>() } },
        { ClientDataType::FAMILY_GUANZHAN_LINGJIANG_VIEW, { PageClass::of<lumo::ui::displays::family::chuangguan::FamilyChuangGuanPage>() } },
        { ClientDataType::FAMILY_BUZHEN_OPEN, { PageClass::of<lumo::ui::displays::family::chuangguan::FamilyBuZhenPage>() } },
        { ClientDataType::FAMILY_GUANZHAN_RES, { PageClass::of<lumo::ui::displays::family::chuangguan::FamilyChuangGuanPage>() } },
        { ClientDataType::FAMILY_GUANZHAN_AND_LINGJIANG, { PageClass::of<lumo::ui::displays::family::chuangguan::FamilyChuangGuanPage>() } },
        { ClientDataType::FAMILY_ZHANLI_PIN_OPEN, { PageClass::of<lumo::ui::displays::family::chuangguan::FamilyZhanLiPinPage>() } },
        { ClientDataType::FAMILY_ZHANLI_PIN__FENPEI_JILU, { PageClass::of<lumo::ui::displays::family::chuangguan::FamilyZhanLiPinPage>() } },
        { ClientDataType::FAMILY_ZHANKONG_RES, { PageClass::of<lumo::ui::displays::family::chuangguan::FamilyChuangGuanPage>() } },
    };
    // Returns a reference to the static object, so no call copies the rows, and the reference
    // stays valid after the function returns, up to the destruction of statics at program exit.
    // Being const, the vector never grows or moves its elements, so a pointer to a row may be kept
    // too. Receiving the result in a plain auto variable would copy the whole table; use a const
    // reference. Rows and the pages within them keep their written order: FAMILY_RANK_LIST has
    // FamilyRankPage before FamilyJoinPage, FAMILY_DETAIL has them the other way round.
    return table;
}

}
