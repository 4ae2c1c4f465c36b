/*
 * Names each piece of client data with a constant that pairs a text with the C++ type it carries,
 * so a sender and a page that use the same constant agree on both. DataCenter walks its
 * subscription table with such keys to register the pages, and pushes the player record under
 * PLAYER_DATA. The texts differ from one another, while many record types are shared, so the key
 * and not the type tells two messages apart. Keys typed runtime::Value leave the shape of the data
 * to the agreement between sender and reader, since the compiler checks nothing there.
 */
#pragma once

#include "lumo/game/dataCenter/DataKey.h"
#include "lumo/net/data/banghui/RecordClasses.h"
#include "lumo/Forward.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::displays::family::familyFight {
// A declaration is enough because the class is used below as a template argument and never as an
// object. It keeps the display headers out of this one, which the data side includes too.
class FFFightReport;
}

namespace lumo::game::dataCenter {

// The keys that name client data items on their way from the listeners and managers to the
// pages, each with the record class it carries; runtime::Value where the data is untyped
// (lists, numbers, dynamic objects) or a data manager passes on what it was given as it came.
// Nothing else names a key.
class ClientDataType {
public:
    // DataCenter::updatePlayerState sends the whole player record under this key once per call,
    // after all changes have been applied, so a page reads finished values and not the single
    // fields that changed.
    static constexpr DataKey<net::data::player::PlayerData> PLAYER_DATA { "playerData" };
    static constexpr DataKey<net::data::player::TeamRes> TEAM_RES { "teamRes" };
    // The constant and its text speak of a chapter, but the record is QuestData; a reader has to
    // work with the fields of that class.
    static constexpr DataKey<net::data::player::QuestData> CHAPTER_DATA { "ChapterData" };
    static constexpr DataKey<net::data::player::RoleBagData> ROLE_BAG_DATA { "RoleBagData" };
    static constexpr DataKey<net::data::player::SkillBagData> SKILL_BAG_DATA { "SkillBagData" };
    static constexpr DataKey<net::data::player::EquipBagData> EQUIP_BAG_DATA { "EquipBagData" };
    // Untyped, unlike the bag keys above it: a change in the shape of this value shows up at run
    // time in the reading page, not as a compile error.
    static constexpr DataKey<runtime::Value> TEAM_MEMBER_DATA { "TeamMemberData" };
    // The text is spelled "AreanPanelData", so a search for the constant's spelling does not find
    // it. KUAFU_PK_PLAYER carries the same record class, which makes the key the one thing that
    // separates the two panels.
    static constexpr DataKey<net::data::arena::ArenaPanel> ARENA_PANEL_DATA { "AreanPanelData" };
    // Not to be mixed up with SKILL_BAG_DATA: that key carries a SkillBagData record, this one an
    // untyped value, so a page cannot swap one for the other.
    static constexpr DataKey<runtime::Value> SKILL_DATA { "SkillData" };
    static constexpr DataKey<runtime::Value> BAG_DATA { "BagData" };
    static constexpr DataKey<net::data::mail::MailList> MAIL_DATA { "MailData" };
    static constexpr DataKey<runtime::Value> EQUIP_STRENGTH_DATA { "EquipStrengthData" };
    static constexpr DataKey<runtime::Value> SKILL_LEVEL_UP_DATA { "SkillLevelUpData" };
    // Here constant and text differ, ROLE_TRAN_RESULT_DATA against "RoleTrainRes". Code that goes
    // through the constant is unaffected by the difference.
    static constexpr DataKey<runtime::Value> ROLE_TRAN_RESULT_DATA { "RoleTrainRes" };
    // This key and the three after it are separate messages with untyped data. A page interested
    // in more than one of these lists needs a subscription for each.
    static constexpr DataKey<runtime::Value> FEIRND_DATA { "FriendData" };
    static constexpr DataKey<runtime::Value> ENRMY_DATA { "EnemyData" };
    static constexpr DataKey<runtime::Value> ATTENTION_DATA { "AttentionData" };
    static constexpr DataKey<runtime::Value> ADD_FRIEND_DATA { "AddFriendData" };
    static constexpr DataKey<runtime::Value> SOUL_BREAK_DATA { "SoulBreakData" };
    static constexpr DataKey<runtime::Value> SOUL_REALM_BREAK_DATA { "SoulRealmBreakData" };
    static constexpr DataKey<runtime::Value> XIN_FA_LIST_DATA { "XinFaListData" };
    static constexpr DataKey<runtime::Value> RECRUIT_INFO { "RecruitInfoRes" };
    static constexpr DataKey<runtime::Value> CAN_JUAN_BAG_DATA { "CanjuanBag" };
    static constexpr DataKey<runtime::Value> CAN_JUAN_OWNER_LIST { "CanjuanOwnerList" };
    static constexpr DataKey<runtime::Value> XUE_ZHAN_INDEX { "xueZhanIndex" };
    static constexpr DataKey<runtime::Value> XUE_ZHAN_YESTERDAY_BUFFER { "xueZhanYesterdayBuffer" };
    static constexpr DataKey<runtime::Value> XUE_ZHAN_NODE_BUFFER { "xueZhanNodeBuffer" };
    static constexpr DataKey<runtime::Value> XUE_ZHAN_NODE_PRIZE { "xueZhanNodePrize" };
    static constexpr DataKey<runtime::Value> XUE_ZHAN_GATE_INFO { "xueZhanGateInfo" };
    static constexpr DataKey<runtime::Value> CAN_JUAN_SINGLE_DATA { "CanjuanSkill" };
    // The record is ChiJiRes, whose name shares nothing with the key; look there for the fields,
    // not for a class called after the constant.
    static constexpr DataKey<net::data::huodong::ChiJiRes> LA_MIAN_DATA { "laMian" };
    static constexpr DataKey<net::data::huodong::XuyuanData> XU_YUAN_DATA { "xuYuan" };
    static constexpr DataKey<runtime::Value> ARENA_SCORE { "ArenaScore" };
    static constexpr DataKey<runtime::Value> ARENA_JINJI_COUNT { "ArenaJinJiCount" };
    static constexpr DataKey<runtime::Value> USER_DATA { "UserData" };
    static constexpr DataKey<runtime::Value> ZHIDIAN_DATA { "ZhiDianData" };
    // The three history keys differ in the final digit of their text: 0 for role, 1 for equip, 2
    // for skill. Renumbering one would make it collide with a neighbour.
    static constexpr DataKey<runtime::Value> HISTORY_RES_ROLE { "HistoryRes0" };
    static constexpr DataKey<runtime::Value> HISTORY_RES_EQUIP { "HistoryRes1" };
    static constexpr DataKey<runtime::Value> HISTORY_RES_SKILL { "HistoryRes2" };
    static constexpr DataKey<runtime::Value> SKILL_THINK_PRO_DATA { "Skill_ProbData" };
    static constexpr DataKey<runtime::Value> LEVEL_PRIZE_DATA { "LevelPrizeData" };
    static constexpr DataKey<runtime::Value> LEVEL_GAIN_RES { "LevelPrizeGainRes" };
    // Carries "RoleData", one letter group away from the "RoleBagData" of ROLE_BAG_DATA; that one
    // is typed and this one is not.
    static constexpr DataKey<runtime::Value> ROLE_SINGLE_DATA { "RoleData" };
    // The text belongs to the "LevelPrize" group of the two keys above, although the constant is
    // named differently. The three texts are distinct, so the three messages stay apart.
    static constexpr DataKey<runtime::Value> LIBAO_LIST_DATA { "LevelPrizeQueryRes" };
    static constexpr DataKey<runtime::Value> CANBAI_QUERY_RESULT { "CanBaiQueryResult" };
    static constexpr DataKey<runtime::Value> MAIL_NEW_MESSEGE { "mailNewMessege" };
    static constexpr DataKey<runtime::Value> CHAT_ITEM { "MessageChatItem" };
    static constexpr DataKey<runtime::Value> CHAT_LIST { "ChatListData" };
    // The query, the result and the message each have a record class of their own, so passing the
    // record of one under the key of another is a type mismatch.
    static constexpr DataKey<net::data::huodong::ZhaoCaiRes> ZHAOCAI_QUERY { "zhaocaiQuery" };
    static constexpr DataKey<net::data::huodong::ZhaoCaiResult> ZHAOCAI_RESULT { "zhaocaiResult" };
    static constexpr DataKey<net::data::huodong::ZhaoCaiMessege> ZHAOCAI_MSG { "zhaocaiMsg" };
    static constexpr DataKey<runtime::Value> EQUIP_FRAGMENT_BAG_DATA { "FragmentBagData" };
    static constexpr DataKey<net::data::huodong::FudiQueryResult> LANGHUANFUDI_QUERY { "langhuanfudiQuery" };
    static constexpr DataKey<net::data::huodong::FudiGainResult> LANGHUANFUDI_RESULT { "langhuanfudiResult" };
    static constexpr DataKey<runtime::Value> EQUIP_JINGLIAN { "equipJingLian" };
    static constexpr DataKey<net::data::huodong::DieOpenRes> TANBAO_OPEN { "tanBaoOpen" };
    // Easy to confuse with the next key: this one carries Die, while TANBAO_DIE carries DieRes.
    static constexpr DataKey<net::data::huodong::Die> TANBAO_REQUEST { "tanBaoRequest" };
    static constexpr DataKey<net::data::huodong::DieRes> TANBAO_DIE { "tanBaoDie" };
    static constexpr DataKey<net::data::huodong::DieGain> TANBAO_GAIN { "tanBaoGain" };
    static constexpr DataKey<net::data::worldboss::WorldBossOpenInfo> LUOXULAIXI_OPEN { "luoXuLaiXiOpen" };
    // Takes WorldBossPlayerInfo, whereas LUOXULAIXI_PLAYERINFO two lines down takes
    // WorldBossAttackInfo. Choose the class by the key's template argument, since the constant
    // names suggest another pairing.
    static constexpr DataKey<net::data::worldboss::WorldBossPlayerInfo> LUOXULAIXI_ENTERFIGHT { "luoXuLaiXiEnterFight" };
    static constexpr DataKey<net::data::worldboss::WorldBossActivePaiHang> LUOXULAIXI_ACTIVEPAIHANG { "luoXuLaiXiActivePaiHang" };
    static constexpr DataKey<net::data::worldboss::WorldBossAttackInfo> LUOXULAIXI_PLAYERINFO { "luoXuLaiXiPlayerInfo" };
    static constexpr DataKey<runtime::Value> CAI_QUAN_DATA { "caiQuan" };
    static constexpr DataKey<runtime::Value> CAI_QUAN_RESULT { "caiQuanResult" };
    // The six keys from here to XIUXI_RENDAO_TEN_SUCCESS have six different record classes. The
    // single and the tenfold variant at the end are therefore not interchangeable: SpiritLearnRes
    // against SpiritMultiLearnRes.
    static constexpr DataKey<net::data::player::SpiritPanelData> OPEN_RENDAO_PAGE { "openRenDaoPage" };
    static constexpr DataKey<net::data::player::SpiritSoulRes> REQUEST_JINGQI_RENDAO_PAGE { "requestJingQiRenDaoPage" };
    static constexpr DataKey<net::data::player::SpiritExchangeRes> DUIHUAN_JINGQI_SUCCESS { "duihuanJingQiSuccess" };
    static constexpr DataKey<net::data::player::SpiritData> SHENGJI_RENDAO_SUCCESS { "shengJiRenDaoSuccess" };
    static constexpr DataKey<net::data::player::SpiritLearnRes> XIUXI_RENDAO_SUCCESS { "xiuXiRenDaoSuccess" };
    static constexpr DataKey<net::data::player::SpiritMultiLearnRes> XIUXI_RENDAO_TEN_SUCCESS { "xiuXiRenDaoTenSuccess" };
    static constexpr DataKey<runtime::Value> KAOROU_FIRST_PAGE { "kaorouFirstPage" };
    static constexpr DataKey<runtime::Value> KAOROU_DIANCAN { "kaorouDianCan" };
    // Shares TeaQueryResult with KAOROU_DUIHUAN_RES and KAOROU_KAICHI_RES. A handler used for all
    // three cannot learn from the record type which step was answered; that has to come from the
    // key.
    static constexpr DataKey<net::data::huodong::TeaQueryResult> KAOROU_DIANCAN_RES { "kaorouDianCanRes" };
    // Untyped, while the key ending in _RES beside it is typed; the same split holds for
    // KAOROU_DIANCAN and its counterpart.
    static constexpr DataKey<runtime::Value> KAOROU_DUIHUAN { "kaorouDuiHuan" };
    static constexpr DataKey<net::data::huodong::TeaQueryResult> KAOROU_DUIHUAN_RES { "kaorouDuiHuanRes" };
    static constexpr DataKey<net::data::huodong::TeaQueryResult> KAOROU_KAICHI_RES { "kaorouKaiChiRes" };
    static constexpr DataKey<net::data::banghui::BanghuiOpenInfo> FAMILY_OPEN { "familyopen" };
    static constexpr DataKey<net::data::banghui::BanghuiList> FAMILY_RANK_LIST { "familyRankList" };
    // The text is "familyGuanli", and the record class is the one FAMILY_MEMBER uses. Sending
    // under the wrong one of the two still compiles and reaches the wrong pages.
    static constexpr DataKey<net::data::banghui::BanghuiMemberList> FAMILY_SHENGQING { "familyGuanli" };
    static constexpr DataKey<net::data::banghui::BanghuiMemberList> FAMILY_MEMBER { "familyMember" };
    static constexpr DataKey<net::data::banghui::ChangeRankRes> FAMILY_MEMBER_RES { "familyMemberRes" };
    static constexpr DataKey<net::data::banghui::BangContribStatus> FAMILY_JIANSHE { "familyJianShe" };
    static constexpr DataKey<net::data::banghui::BangContribRes> FAMILY_JIANSHE_RES { "familyJianSheRes" };
    // Search results use the same BanghuiList as FAMILY_RANK_LIST, so code that reads the list can
    // serve both keys.
    static constexpr DataKey<net::data::banghui::BanghuiList> FAMILY_JOIN_SEARCH_RES { "familyJoinSearchRes" };
    static constexpr DataKey<net::data::banghui::BanghuiDetail> FAMILY_DETAIL { "familyDetail" };
    static constexpr DataKey<net::data::banghui::BangCaiquanStatus> FAMILY_CAIQUAN_OPEN { "familyCaiQuanOpen" };
    // BangRes also travels under FAMILY_CHANGE_NOTICE_RES, which makes the key decide what the
    // reply refers to.
    static constexpr DataKey<net::data::banghui::BangRes> FAMILY_START_CAIQUAN { "familyStartCaiQuan" };
    static constexpr DataKey<net::data::banghui::BangCaiquanResult> FAMILY_CAIQUAN_PRIZE { "familyCaiQuanPrize" };
    static constexpr DataKey<net::data::banghui::BangEvents> FAMILY_CAIQUAN_ZHANJI { "familyCaiQuanZhanJi" };
    static constexpr DataKey<net::data::banghui::BangRes> FAMILY_CHANGE_NOTICE_RES { "familyChangeNoticeRes" };
    // This text starts with a capital F, unlike the other family texts; a comparison by plain
    // string has to keep the case.
    static constexpr DataKey<net::data::banghui::BangApplyRes> FAMILY_APPLY_RES { "FamilyApplyRes" };
    static constexpr DataKey<net::data::arena::ArenaPanel> KUAFU_PK_PLAYER { "kuaFuPkPlayer" };
    static constexpr DataKey<net::data::arena::ReportList> KUAFU_PK_ZHANBAO { "kuaFuPkZhanBao" };
    // Opening the page and receiving a result both deliver RoleBiguanRes, so one reading routine
    // fits both, while XIULIAN_SELECT_ROLE between them is untyped.
    static constexpr DataKey<net::data::player::RoleBiguanRes> XIULIAN_OPEN { "xiulianOpen" };
    static constexpr DataKey<runtime::Value> XIULIAN_SELECT_ROLE { "xiulianSelectRole" };
    static constexpr DataKey<net::data::player::RoleBiguanRes> XIULIAN_RESULT { "xiulianResult" };
    static constexpr DataKey<runtime::Value> CONTINUOUS_LANDING_RESULT { "continuousLoginResult" };
    static constexpr DataKey<runtime::Value> CONTINUOUS_PRIZE_RESULT { "continuousPrizeResult" };
    // The typed one of the three continuous keys; the two above hand over plain values.
    static constexpr DataKey<net::data::huodong::ContinuousLoginState> CONTINUOUS_LANDING_STATE { "continuousLoginState" };
    static constexpr DataKey<net::data::player::StoneBagData> BAOSHI_OPEN_RES { "baoshiOpenRes" };
    // Both this key and the next carry the EquipData of a piece of equipment, not stone data; the
    // stones come as StoneBagData under BAOSHI_OPEN_RES.
    static constexpr DataKey<net::data::player::EquipData> BAOSHI_XIANGQIAN_RES { "baoshiXiangQianRes" };
    static constexpr DataKey<net::data::player::EquipData> BAOSHI_CHAIQU_RES { "baoshiChaiChuRes" };
    static constexpr DataKey<net::data::huodong::ConsumeHuodongQueryRes> CONSUME_REBATE_QUERY { "consumeRebateQuery" };
    static constexpr DataKey<net::data::huodong::ConsumeHuodongGainRes> CONSUME_REBATE_GAIN { "consumeRebateGain" };
    static constexpr DataKey<net::data::huodong::MonthCardHuodongQueryRes> MONTH_CARD_QUERY { "monthCardQuery" };
    static constexpr DataKey<net::data::huodong::MonthCardHuodongGainRes> MONTH_CARD_GAIN { "monthCardGain" };
    static constexpr DataKey<net::data::huodong::InvPrizeQueryRes> INVITATION_CODE_QUERY { "InvitationCodeQuery" };
    // Reuses ConsumeHuodongGainRes, the class of CONSUME_REBATE_GAIN, although its query has a
    // record of its own. A change to that class reaches both features.
    static constexpr DataKey<net::data::huodong::ConsumeHuodongGainRes> INVITATION_CODE_GAIN { "InvitationCodeGain" };
    static constexpr DataKey<runtime::Value> CHONGZHU_PAGE_RES { "chongZhuRes" };
    static constexpr DataKey<net::data::player::EquipSmeltRes> EQUIP_FENJIE_RES { "equipFenJieRes" };
    static constexpr DataKey<idea::fb::protocol::FBData> FB_DATA { "FBData" };
    static constexpr DataKey<idea::fb::protocol::FBSubData> FBSUB_DATA { "FBSubData" };
    static constexpr DataKey<runtime::Value> REWARD_PAGE { "rewardPage" };
    static constexpr DataKey<runtime::Value> REWARD_GET_GAIN { "rewardGetGain" };
    static constexpr DataKey<runtime::Value> REWARD_UPDATE { "reward_update" };
    static constexpr DataKey<runtime::Value> REWARD_ITEMS_UPDATE { "reward_items_update" };
    static constexpr DataKey<runtime::Value> CAN_JUAN_NUM { "CanjuanNum" };
    static constexpr DataKey<net::data::banghui::BangWarJoinStatus> FAMILY_CHUANGGUAN_OPEN { "familyChuangGuanOpen" };
    static constexpr DataKey<net::data::banghui::BangWarLingStatus> FAMILY_ADDBUFF_VIEW { "familyAddBuffView" };
    static constexpr DataKey<net::data::banghui::BangWarPrizeStatus> FAMILY_GUANZHAN_LINGJIANG_VIEW { "familyGuanZhanOrLingJiangView" };
    static constexpr DataKey<net::data::banghui::BangWarMemberList> FAMILY_BUZHEN_OPEN { "familyBuZhenOpen" };
    // The one key here whose type is a display class, which is why the header declares
    // FFFightReport itself.
    static constexpr DataKey<ui::displays::family::familyFight::FFFightReport> FAMILY_GUANZHAN_RES { "familyGuanZhanRes" };
    static constexpr DataKey<net::data::banghui::BangWarPrize> FAMILY_GUANZHAN_AND_LINGJIANG { "familyGuanZhanAndLingJiang" };
    static constexpr DataKey<net::data::banghui::BangPrizes> FAMILY_ZHANLI_PIN_OPEN { "familyZhanLiPinOpen" };
    // Carries BangEvents like FAMILY_CAIQUAN_ZHANJI, so both logs have the same record layout and
    // differ by key.
    static constexpr DataKey<net::data::banghui::BangEvents> FAMILY_ZHANLI_PIN__FENPEI_JILU { "familyZhanLiPinFenPeiJiLu" };
    static constexpr DataKey<net::data::banghui::BangWarRankList> FAMILY_ZHANKONG_RES { "familyZhanKuangRes" };
};

}
