/*
 * Builds a fixed catalogue of the program's record classes, pairing a text name for each with the
 * address of that class's staticRecordTable, and hands it out as a read-only span. The long
 * include list exists because taking the address of a class member needs the full class
 * definition, so there is one header here for each row of the table. Headers and rows run in the
 * same order, grouped by namespace and then by class name, which lets the two lists be compared
 * side by side. There is no registration step and no required call order: the table is complete
 * whenever a caller gets the span.
 */
#include "AllRecords.h"

#include "lumo/idea/fb/protocol/FBData.h"
#include "lumo/idea/fb/protocol/FBInfo.h"
#include "lumo/idea/fb/protocol/FBSubChapter.h"
#include "lumo/idea/fb/protocol/FBSubData.h"
#include "lumo/idea/fb/protocol/FBSubMission.h"
#include "lumo/idea/fb/protocol/FBTimesRes.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/account/ErrorCode.h"
#include "lumo/net/data/account/LoginRes.h"
#include "lumo/net/data/arena/ArenaChallenge.h"
#include "lumo/net/data/arena/ArenaFightResult.h"
#include "lumo/net/data/arena/ArenaPanel.h"
#include "lumo/net/data/arena/ArenaPrize.h"
#include "lumo/net/data/arena/ArenaRecord.h"
#include "lumo/net/data/arena/ArenaScore.h"
#include "lumo/net/data/arena/Attributes.h"
#include "lumo/net/data/arena/BuyYiZhiRes.h"
#include "lumo/net/data/arena/ReportList.h"
#include "lumo/net/data/arena/ReportRecord.h"
#include "lumo/net/data/arena/WorldPrizeRes.h"
#include "lumo/net/data/banghui/BangApplyRes.h"
#include "lumo/net/data/banghui/BangCaiquanMember.h"
#include "lumo/net/data/banghui/BangCaiquanResult.h"
#include "lumo/net/data/banghui/BangCaiquanStatus.h"
#include "lumo/net/data/banghui/BangContribRes.h"
#include "lumo/net/data/banghui/BangContribStatus.h"
#include "lumo/net/data/banghui/BangEvent.h"
#include "lumo/net/data/banghui/BangEvents.h"
#include "lumo/net/data/banghui/BangMemberLing.h"
#include "lumo/net/data/banghui/BangMemberSimpleInfo.h"
#include "lumo/net/data/banghui/BangPrizes.h"
#include "lumo/net/data/banghui/BangRes.h"
#include "lumo/net/data/banghui/BangWarInfo.h"
#include "lumo/net/data/banghui/BangWarJoinStatus.h"
#include "lumo/net/data/banghui/BangWarLingStatus.h"
#include "lumo/net/data/banghui/BangWarMember.h"
#include "lumo/net/data/banghui/BangWarMemberList.h"
#include "lumo/net/data/banghui/BangWarPrize.h"
#include "lumo/net/data/banghui/BangWarPrizeStatus.h"
#include "lumo/net/data/banghui/BangWarRankList.h"
#include "lumo/net/data/banghui/BangWarSimpleInfo.h"
#include "lumo/net/data/banghui/Banghui.h"
#include "lumo/net/data/banghui/BanghuiDetail.h"
#include "lumo/net/data/banghui/BanghuiList.h"
#include "lumo/net/data/banghui/BanghuiMember.h"
#include "lumo/net/data/banghui/BanghuiMemberList.h"
#include "lumo/net/data/banghui/BanghuiOpenInfo.h"
#include "lumo/net/data/banghui/ChangeRankRes.h"
#include "lumo/net/data/battle/BattleGateInfo.h"
#include "lumo/net/data/battle/BattleNodeBuff.h"
#include "lumo/net/data/battle/BattleNodePrize.h"
#include "lumo/net/data/battle/BattleNpcInfo.h"
#include "lumo/net/data/battle/BattleOpenInfo.h"
#include "lumo/net/data/battle/BattlePaiHang.h"
#include "lumo/net/data/battle/BattlePaihangPrize.h"
#include "lumo/net/data/battle/BattlePrizeItem.h"
#include "lumo/net/data/battle/BattleRecord.h"
#include "lumo/net/data/battle/BattleResult.h"
#include "lumo/net/data/battle/BattleYestodayBuff.h"
#include "lumo/net/data/canjuan/CanjuanBag.h"
#include "lumo/net/data/canjuan/CanjuanInfo.h"
#include "lumo/net/data/canjuan/CanjuanMergeRes.h"
#include "lumo/net/data/canjuan/CanjuanOwnerList.h"
#include "lumo/net/data/canjuan/CanjuanRobRes.h"
#include "lumo/net/data/canjuan/CanjuanSkill.h"
#include "lumo/net/data/cashshop/BuyItemRes.h"
#include "lumo/net/data/cashshop/RecruitHuodong.h"
#include "lumo/net/data/cashshop/RecruitInfo.h"
#include "lumo/net/data/cashshop/RecruitInfoRes.h"
#include "lumo/net/data/cashshop/RecruitRes.h"
#include "lumo/net/data/fight/FightMember.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/net/data/fight/FightReportDamage.h"
#include "lumo/net/data/fight/FightReportMember.h"
#include "lumo/net/data/fight/FightReportOne.h"
#include "lumo/net/data/fight/FightReportRound.h"
#include "lumo/net/data/fight/FightResult.h"
#include "lumo/net/data/fight/FightReward.h"
#include "lumo/net/data/fight/FightTeam.h"
#include "lumo/net/data/huodong/CaiQuanDoResult.h"
#include "lumo/net/data/huodong/CaiQuanPairData.h"
#include "lumo/net/data/huodong/CaiQuanQueryReuslt.h"
#include "lumo/net/data/huodong/CanBaiItem.h"
#include "lumo/net/data/huodong/CanBaiQueryResult.h"
#include "lumo/net/data/huodong/CanBaiSignResult.h"
#include "lumo/net/data/huodong/ChiJiRes.h"
#include "lumo/net/data/huodong/ConsumeHuodongGainRes.h"
#include "lumo/net/data/huodong/ConsumeHuodongItem.h"
#include "lumo/net/data/huodong/ConsumeHuodongQueryRes.h"
#include "lumo/net/data/huodong/ConsumeRankItem.h"
#include "lumo/net/data/huodong/ConsumeRankList.h"
#include "lumo/net/data/huodong/ContinuousLoginPrizeResult.h"
#include "lumo/net/data/huodong/ContinuousLoginQueryResult.h"
#include "lumo/net/data/huodong/ContinuousLoginState.h"
#include "lumo/net/data/huodong/Die.h"
#include "lumo/net/data/huodong/DieGain.h"
#include "lumo/net/data/huodong/DieOpenRes.h"
#include "lumo/net/data/huodong/DieRes.h"
#include "lumo/net/data/huodong/FudiGainInfo.h"
#include "lumo/net/data/huodong/FudiGainResult.h"
#include "lumo/net/data/huodong/FudiItemsInfo.h"
#include "lumo/net/data/huodong/FudiQueryResult.h"
#include "lumo/net/data/huodong/FudisInfo.h"
#include "lumo/net/data/huodong/InvPrizeItem.h"
#include "lumo/net/data/huodong/InvPrizeQueryRes.h"
#include "lumo/net/data/huodong/LevelPrizeGainRes.h"
#include "lumo/net/data/huodong/LevelPrizeQueryRes.h"
#include "lumo/net/data/huodong/MonthCardHuodongGainRes.h"
#include "lumo/net/data/huodong/MonthCardHuodongQueryRes.h"
#include "lumo/net/data/huodong/RoleExp.h"
#include "lumo/net/data/huodong/TeaQueryResult.h"
#include "lumo/net/data/huodong/XuyuanData.h"
#include "lumo/net/data/huodong/XuyuanRes.h"
#include "lumo/net/data/huodong/ZhaoCaiMessege.h"
#include "lumo/net/data/huodong/ZhaoCaiRes.h"
#include "lumo/net/data/huodong/ZhaoCaiResult.h"
#include "lumo/net/data/huodong/Zhidian.h"
#include "lumo/net/data/huodong/ZhidianGainResult.h"
#include "lumo/net/data/huodong/ZhidianQueryResult.h"
#include "lumo/net/data/huodong/cz/CzHuodongGainRes.h"
#include "lumo/net/data/huodong/cz/CzHuodongQueryRes.h"
#include "lumo/net/data/huodong/lt/LTHuodongData.h"
#include "lumo/net/data/huodong/lt/LTHuodongGainRes.h"
#include "lumo/net/data/huodong/lt/LTHuodongItem.h"
#include "lumo/net/data/huodong/lt/LTHuodongPrizes.h"
#include "lumo/net/data/huodong/lt/LTHuodongRes.h"
#include "lumo/net/data/mail/MailItem.h"
#include "lumo/net/data/mail/MailLen.h"
#include "lumo/net/data/mail/MailList.h"
#include "lumo/net/data/message/MessageChat.h"
#include "lumo/net/data/message/MessageChatItem.h"
#include "lumo/net/data/mystery/MysteryData.h"
#include "lumo/net/data/mystery/MysteryGoodItem.h"
#include "lumo/net/data/player/BuyTiliRes.h"
#include "lumo/net/data/player/ChargeResult.h"
#include "lumo/net/data/player/ChengJiuInfo.h"
#include "lumo/net/data/player/CollectData.h"
#include "lumo/net/data/player/DailyLoginRes.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/EquipSellRes.h"
#include "lumo/net/data/player/EquipSmeltRes.h"
#include "lumo/net/data/player/ExpCardUseRes.h"
#include "lumo/net/data/player/FirstChargeRes.h"
#include "lumo/net/data/player/FirstChargeYuanbaoRes.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/FragmentBagData.h"
#include "lumo/net/data/player/FriendInfo.h"
#include "lumo/net/data/player/FriendInfoRes.h"
#include "lumo/net/data/player/FriendRemoveInfo.h"
#include "lumo/net/data/player/FuseRes.h"
#include "lumo/net/data/player/HistoryItem.h"
#include "lumo/net/data/player/HistoryRes.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/ItemInfo.h"
#include "lumo/net/data/player/JueData.h"
#include "lumo/net/data/player/JueListData.h"
#include "lumo/net/data/player/KillSweepCdRes.h"
#include "lumo/net/data/player/LibaoData.h"
#include "lumo/net/data/player/LoginGainRes.h"
#include "lumo/net/data/player/MergeStoneRes.h"
#include "lumo/net/data/player/MissionRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/PlayerSimpleInfo.h"
#include "lumo/net/data/player/PlayerSimpleInfo2.h"
#include "lumo/net/data/player/ProbData.h"
#include "lumo/net/data/player/QuestChapter.h"
#include "lumo/net/data/player/QuestChapterEat.h"
#include "lumo/net/data/player/QuestData.h"
#include "lumo/net/data/player/QuestMission.h"
#include "lumo/net/data/player/QuestRefreshRes.h"
#include "lumo/net/data/player/RandEventRes.h"
#include "lumo/net/data/player/RearrangeTeamRes.h"
#include "lumo/net/data/player/RecastData.h"
#include "lumo/net/data/player/RoleAttr.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/net/data/player/RoleBiguanRes.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/RoleExpGain.h"
#include "lumo/net/data/player/RoleTrainRes.h"
#include "lumo/net/data/player/RoleTransRes.h"
#include "lumo/net/data/player/SimpleItemData.h"
#include "lumo/net/data/player/SkillBagData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/net/data/player/SoulBreakRes.h"
#include "lumo/net/data/player/SoulData.h"
#include "lumo/net/data/player/SoulRecruitRes.h"
#include "lumo/net/data/player/SpiritData.h"
#include "lumo/net/data/player/SpiritExchangeRes.h"
#include "lumo/net/data/player/SpiritLearnRes.h"
#include "lumo/net/data/player/SpiritMultiLearnRes.h"
#include "lumo/net/data/player/SpiritPanelData.h"
#include "lumo/net/data/player/SpiritSoulRes.h"
#include "lumo/net/data/player/StoneBagData.h"
#include "lumo/net/data/player/SweepMissionRes.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/net/data/player/TiliRecoverRes.h"
#include "lumo/net/data/worldboss/DamageRecord.h"
#include "lumo/net/data/worldboss/WorldBossActivePaiHang.h"
#include "lumo/net/data/worldboss/WorldBossAttackInfo.h"
#include "lumo/net/data/worldboss/WorldBossFightPrize.h"
#include "lumo/net/data/worldboss/WorldBossOpenInfo.h"
#include "lumo/net/data/worldboss/WorldBossPaiHang.h"
#include "lumo/net/data/worldboss/WorldBossPaihangPrize.h"
#include "lumo/net/data/worldboss/WorldBossPlayerInfo.h"
#include "lumo/net/data/worldboss/WorldBossSummary.h"
#include "lumo/ui/displays/family/familyFight/FFFightMember.h"
#include "lumo/ui/displays/family/familyFight/FFFightReport.h"
#include "lumo/ui/displays/family/familyFight/FFFightReportDamage.h"
#include "lumo/ui/displays/family/familyFight/FFFightReportMember.h"
#include "lumo/ui/displays/family/familyFight/FFFightReportOne.h"
#include "lumo/ui/displays/family/familyFight/FFFightReportRound.h"
#include "lumo/ui/displays/family/familyFight/FFFightResult.h"
#include "lumo/ui/displays/family/familyFight/FFFightReward.h"
#include "lumo/ui/displays/family/familyFight/FFFightTeam.h"

namespace records_test {

// Returns a view over the table rather than a copy, so a call allocates nothing and each call
// yields the same rows in the same order. The caller owns nothing and can't modify entries through
// the span, because its element type is const. The view may be kept after the call, since the
// array behind it has static storage duration. Supporting another record class takes two edits in
// this function's source, an include for its header and a row in the table; the signature and the
// return statement stay as they are.
std::span<const RecordClass> allRecords()
{
    // The static keyword is what keeps the returned span valid: a plain local array would be
    // destroyed on return and leave the span dangling. Leaving the bound empty lets the compiler
    // count the rows, so no separate length has to be maintained. In each row the namespace parts
    // are joined by dots and only the class name follows a double colon, so
    // lumo::net::data::huodong::cz::CzHuodongGainRes is listed as
    // "lumo.net.data.huodong.cz::CzHuodongGainRes". The compiler checks the address but not the
    // text, so renaming or moving a class means updating its string by hand, letter for letter, as
    // with CaiQuanQueryReuslt.
    static const RecordClass records[] = {
        { "lumo.idea.fb.protocol::FBData", &lumo::idea::fb::protocol::FBData::staticRecordTable },
        { "lumo.idea.fb.protocol::FBInfo", &lumo::idea::fb::protocol::FBInfo::staticRecordTable },
        { "lumo.idea.fb.protocol::FBSubChapter", &lumo::idea::fb::protocol::FBSubChapter::staticRecordTable },
        { "lumo.idea.fb.protocol::FBSubData", &lumo::idea::fb::protocol::FBSubData::staticRecordTable },
        { "lumo.idea.fb.protocol::FBSubMission", &lumo::idea::fb::protocol::FBSubMission::staticRecordTable },
        { "lumo.idea.fb.protocol::FBTimesRes", &lumo::idea::fb::protocol::FBTimesRes::staticRecordTable },
        { "lumo.net.data::SwitchSetting", &lumo::net::data::SwitchSetting::staticRecordTable },
        { "lumo.net.data.account::ErrorCode", &lumo::net::data::account::ErrorCode::staticRecordTable },
        { "lumo.net.data.account::LoginRes", &lumo::net::data::account::LoginRes::staticRecordTable },
        { "lumo.net.data.arena::ArenaChallenge", &lumo::net::data::arena::ArenaChallenge::staticRecordTable },
        { "lumo.net.data.arena::ArenaFightResult", &lumo::net::data::arena::ArenaFightResult::staticRecordTable },
        { "lumo.net.data.arena::ArenaPanel", &lumo::net::data::arena::ArenaPanel::staticRecordTable },
        { "lumo.net.data.arena::ArenaPrize", &lumo::net::data::arena::ArenaPrize::staticRecordTable },
        { "lumo.net.data.arena::ArenaRecord", &lumo::net::data::arena::ArenaRecord::staticRecordTable },
        { "lumo.net.data.arena::ArenaScore", &lumo::net::data::arena::ArenaScore::staticRecordTable },
        { "lumo.net.data.arena::Attributes", &lumo::net::data::arena::Attributes::staticRecordTable },
        { "lumo.net.data.arena::BuyYiZhiRes", &lumo::net::data::arena::BuyYiZhiRes::staticRecordTable },
        { "lumo.net.data.arena::ReportList", &lumo::net::data::arena::ReportList::staticRecordTable },
        { "lumo.net.data.arena::ReportRecord", &lumo::net::data::arena::ReportRecord::staticRecordTable },
        { "lumo.net.data.arena::WorldPrizeRes", &lumo::net::data::arena::WorldPrizeRes::staticRecordTable },
        { "lumo.net.data.banghui::BangApplyRes", &lumo::net::data::banghui::BangApplyRes::staticRecordTable },
        { "lumo.net.data.banghui::BangCaiquanMember", &lumo::net::data::banghui::BangCaiquanMember::staticRecordTable },
        { "lumo.net.data.banghui::BangCaiquanResult", &lumo::net::data::banghui::BangCaiquanResult::staticRecordTable },
        { "lumo.net.data.banghui::BangCaiquanStatus", &lumo::net::data::banghui::BangCaiquanStatus::staticRecordTable },
        { "lumo.net.data.banghui::BangContribRes", &lumo::net::data::banghui::BangContribRes::staticRecordTable },
        { "lumo.net.data.banghui::BangContribStatus", &lumo::net::data::banghui::BangContribStatus::staticRecordTable },
        { "lumo.net.data.banghui::BangEvent", &lumo::net::data::banghui::BangEvent::staticRecordTable },
        { "lumo.net.data.banghui::BangEvents", &lumo::net::data::banghui::BangEvents::staticRecordTable },
        { "lumo.net.data.banghui::BangMemberLing", &lumo::net::data::banghui::BangMemberLing::staticRecordTable },
        { "lumo.net.data.banghui::BangMemberSimpleInfo", &lumo::net::data::banghui::BangMemberSimpleInfo::staticRecordTable },
        { "lumo.net.data.banghui::BangPrizes", &lumo::net::data::banghui::BangPrizes::staticRecordTable },
        { "lumo.net.data.banghui::BangRes", &lumo::net::data::banghui::BangRes::staticRecordTable },
        { "lumo.net.data.banghui::BangWarInfo", &lumo::net::data::banghui::BangWarInfo::staticRecordTable },
        { "lumo.net.data.banghui::BangWarJoinStatus", &lumo::net::data::banghui::BangWarJoinStatus::staticRecordTable },
        { "lumo.net.data.banghui::BangWarLingStatus", &lumo::net::data::banghui::BangWarLingStatus::staticRecordTable },
        { "lumo.net.data.banghui::BangWarMember", &lumo::net::data::banghui::BangWarMember::staticRecordTable },
        { "lumo.net.data.banghui::BangWarMemberList", &lumo::net::data::banghui::BangWarMemberList::staticRecordTable },
        { "lumo.net.data.banghui::BangWarPrize", &lumo::net::data::banghui::BangWarPrize::staticRecordTable },
        { "lumo.net.data.banghui::BangWarPrizeStatus", &lumo::net::data::banghui::BangWarPrizeStatus::staticRecordTable },
        { "lumo.net.data.banghui::BangWarRankList", &lumo::net::data::banghui::BangWarRankList::staticRecordTable },
        { "lumo.net.data.banghui::BangWarSimpleInfo", &lumo::net::data::banghui::BangWarSimpleInfo::staticRecordTable },
        { "lumo.net.data.banghui::Banghui", &lumo::net::data::banghui::Banghui::staticRecordTable },
        { "lumo.net.data.banghui::BanghuiDetail", &lumo::net::data::banghui::BanghuiDetail::staticRecordTable },
        { "lumo.net.data.banghui::BanghuiList", &lumo::net::data::banghui::BanghuiList::staticRecordTable },
        { "lumo.net.data.banghui::BanghuiMember", &lumo::net::data::banghui::BanghuiMember::staticRecordTable },
        { "lumo.net.data.banghui::BanghuiMemberList", &lumo::net::data::banghui::BanghuiMemberList::staticRecordTable },
        { "lumo.net.data.banghui::BanghuiOpenInfo", &lumo::net::data::banghui::BanghuiOpenInfo::staticRecordTable },
        { "lumo.net.data.banghui::ChangeRankRes", &lumo::net::data::banghui::ChangeRankRes::staticRecordTable },
        { "lumo.net.data.battle::BattleGateInfo", &lumo::net::data::battle::BattleGateInfo::staticRecordTable },
        { "lumo.net.data.battle::BattleNodeBuff", &lumo::net::data::battle::BattleNodeBuff::staticRecordTable },
        { "lumo.net.data.battle::BattleNodePrize", &lumo::net::data::battle::BattleNodePrize::staticRecordTable },
        { "lumo.net.data.battle::BattleNpcInfo", &lumo::net::data::battle::BattleNpcInfo::staticRecordTable },
        { "lumo.net.data.battle::BattleOpenInfo", &lumo::net::data::battle::BattleOpenInfo::staticRecordTable },
        { "lumo.net.data.battle::BattlePaiHang", &lumo::net::data::battle::BattlePaiHang::staticRecordTable },
        { "lumo.net.data.battle::BattlePaihangPrize", &lumo::net::data::battle::BattlePaihangPrize::staticRecordTable },
        { "lumo.net.data.battle::BattlePrizeItem", &lumo::net::data::battle::BattlePrizeItem::staticRecordTable },
        { "lumo.net.data.battle::BattleRecord", &lumo::net::data::battle::BattleRecord::staticRecordTable },
        { "lumo.net.data.battle::BattleResult", &lumo::net::data::battle::BattleResult::staticRecordTable },
        { "lumo.net.data.battle::BattleYestodayBuff", &lumo::net::data::battle::BattleYestodayBuff::staticRecordTable },
        { "lumo.net.data.canjuan::CanjuanBag", &lumo::net::data::canjuan::CanjuanBag::staticRecordTable },
        { "lumo.net.data.canjuan::CanjuanInfo", &lumo::net::data::canjuan::CanjuanInfo::staticRecordTable },
        { "lumo.net.data.canjuan::CanjuanMergeRes", &lumo::net::data::canjuan::CanjuanMergeRes::staticRecordTable },
        { "lumo.net.data.canjuan::CanjuanOwnerList", &lumo::net::data::canjuan::CanjuanOwnerList::staticRecordTable },
        { "lumo.net.data.canjuan::CanjuanRobRes", &lumo::net::data::canjuan::CanjuanRobRes::staticRecordTable },
        { "lumo.net.data.canjuan::CanjuanSkill", &lumo::net::data::canjuan::CanjuanSkill::staticRecordTable },
        { "lumo.net.data.cashshop::BuyItemRes", &lumo::net::data::cashshop::BuyItemRes::staticRecordTable },
        { "lumo.net.data.cashshop::RecruitHuodong", &lumo::net::data::cashshop::RecruitHuodong::staticRecordTable },
        { "lumo.net.data.cashshop::RecruitInfo", &lumo::net::data::cashshop::RecruitInfo::staticRecordTable },
        { "lumo.net.data.cashshop::RecruitInfoRes", &lumo::net::data::cashshop::RecruitInfoRes::staticRecordTable },
        { "lumo.net.data.cashshop::RecruitRes", &lumo::net::data::cashshop::RecruitRes::staticRecordTable },
        { "lumo.net.data.fight::FightMember", &lumo::net::data::fight::FightMember::staticRecordTable },
        { "lumo.net.data.fight::FightReport", &lumo::net::data::fight::FightReport::staticRecordTable },
        { "lumo.net.data.fight::FightReportDamage", &lumo::net::data::fight::FightReportDamage::staticRecordTable },
        { "lumo.net.data.fight::FightReportMember", &lumo::net::data::fight::FightReportMember::staticRecordTable },
        { "lumo.net.data.fight::FightReportOne", &lumo::net::data::fight::FightReportOne::staticRecordTable },
        { "lumo.net.data.fight::FightReportRound", &lumo::net::data::fight::FightReportRound::staticRecordTable },
        { "lumo.net.data.fight::FightResult", &lumo::net::data::fight::FightResult::staticRecordTable },
        { "lumo.net.data.fight::FightReward", &lumo::net::data::fight::FightReward::staticRecordTable },
        { "lumo.net.data.fight::FightTeam", &lumo::net::data::fight::FightTeam::staticRecordTable },
        { "lumo.net.data.huodong::CaiQuanDoResult", &lumo::net::data::huodong::CaiQuanDoResult::staticRecordTable },
        { "lumo.net.data.huodong::CaiQuanPairData", &lumo::net::data::huodong::CaiQuanPairData::staticRecordTable },
        { "lumo.net.data.huodong::CaiQuanQueryReuslt", &lumo::net::data::huodong::CaiQuanQueryReuslt::staticRecordTable },
        { "lumo.net.data.huodong::CanBaiItem", &lumo::net::data::huodong::CanBaiItem::staticRecordTable },
        { "lumo.net.data.huodong::CanBaiQueryResult", &lumo::net::data::huodong::CanBaiQueryResult::staticRecordTable },
        { "lumo.net.data.huodong::CanBaiSignResult", &lumo::net::data::huodong::CanBaiSignResult::staticRecordTable },
        { "lumo.net.data.huodong::ChiJiRes", &lumo::net::data::huodong::ChiJiRes::staticRecordTable },
        { "lumo.net.data.huodong::ConsumeHuodongGainRes", &lumo::net::data::huodong::ConsumeHuodongGainRes::staticRecordTable },
        { "lumo.net.data.huodong::ConsumeHuodongItem", &lumo::net::data::huodong::ConsumeHuodongItem::staticRecordTable },
        { "lumo.net.data.huodong::ConsumeHuodongQueryRes", &lumo::net::data::huodong::ConsumeHuodongQueryRes::staticRecordTable },
        { "lumo.net.data.huodong::ConsumeRankItem", &lumo::net::data::huodong::ConsumeRankItem::staticRecordTable },
        { "lumo.net.data.huodong::ConsumeRankList", &lumo::net::data::huodong::ConsumeRankList::staticRecordTable },
        { "lumo.net.data.huodong::ContinuousLoginPrizeResult", &lumo::net::data::huodong::ContinuousLoginPrizeResult::staticRecordTable },
        { "lumo.net.data.huodong::ContinuousLoginQueryResult", &lumo::net::data::huodong::ContinuousLoginQueryResult::staticRecordTable },
        { "lumo.net.data.huodong::ContinuousLoginState", &lumo::net::data::huodong::ContinuousLoginState::staticRecordTable },
        { "lumo.net.data.huodong::Die", &lumo::net::data::huodong::Die::staticRecordTable },
        { "lumo.net.data.huodong::DieGain", &lumo::net::data::huodong::DieGain::staticRecordTable },
        { "lumo.net.data.huodong::DieOpenRes", &lumo::net::data::huodong::DieOpenRes::staticRecordTable },
        { "lumo.net.data.huodong::DieRes", &lumo::net::data::huodong::DieRes::staticRecordTable },
        { "lumo.net.data.huodong::FudiGainInfo", &lumo::net::data::huodong::FudiGainInfo::staticRecordTable },
        { "lumo.net.data.huodong::FudiGainResult", &lumo::net::data::huodong::FudiGainResult::staticRecordTable },
        { "lumo.net.data.huodong::FudiItemsInfo", &lumo::net::data::huodong::FudiItemsInfo::staticRecordTable },
        { "lumo.net.data.huodong::FudiQueryResult", &lumo::net::data::huodong::FudiQueryResult::staticRecordTable },
        { "lumo.net.data.huodong::FudisInfo", &lumo::net::data::huodong::FudisInfo::staticRecordTable },
        { "lumo.net.data.huodong::InvPrizeItem", &lumo::net::data::huodong::InvPrizeItem::staticRecordTable },
        { "lumo.net.data.huodong::InvPrizeQueryRes", &lumo::net::data::huodong::InvPrizeQueryRes::staticRecordTable },
        { "lumo.net.data.huodong::LevelPrizeGainRes", &lumo::net::data::huodong::LevelPrizeGainRes::staticRecordTable },
        { "lumo.net.data.huodong::LevelPrizeQueryRes", &lumo::net::data::huodong::LevelPrizeQueryRes::staticRecordTable },
        { "lumo.net.data.huodong::MonthCardHuodongGainRes", &lumo::net::data::huodong::MonthCardHuodongGainRes::staticRecordTable },
        { "lumo.net.data.huodong::MonthCardHuodongQueryRes", &lumo::net::data::huodong::MonthCardHuodongQueryRes::staticRecordTable },
        { "lumo.net.data.huodong::RoleExp", &lumo::net::data::huodong::RoleExp::staticRecordTable },
        { "lumo.net.data.huodong::TeaQueryResult", &lumo::net::data::huodong::TeaQueryResult::staticRecordTable },
        { "lumo.net.data.huodong::XuyuanData", &lumo::net::data::huodong::XuyuanData::staticRecordTable },
        { "lumo.net.data.huodong::XuyuanRes", &lumo::net::data::huodong::XuyuanRes::staticRecordTable },
        { "lumo.net.data.huodong::ZhaoCaiMessege", &lumo::net::data::huodong::ZhaoCaiMessege::staticRecordTable },
        { "lumo.net.data.huodong::ZhaoCaiRes", &lumo::net::data::huodong::ZhaoCaiRes::staticRecordTable },
        { "lumo.net.data.huodong::ZhaoCaiResult", &lumo::net::data::huodong::ZhaoCaiResult::staticRecordTable },
        { "lumo.net.data.huodong::Zhidian", &lumo::net::data::huodong::Zhidian::staticRecordTable },
        { "lumo.net.data.huodong::ZhidianGainResult", &lumo::net::data::huodong::ZhidianGainResult::staticRecordTable },
        { "lumo.net.data.huodong::ZhidianQueryResult", &lumo::net::data::huodong::ZhidianQueryResult::staticRecordTable },
        { "lumo.net.data.huodong.cz::CzHuodongGainRes", &lumo::net::data::huodong::cz::CzHuodongGainRes::staticRecordTable },
        { "lumo.net.data.huodong.cz::CzHuodongQueryRes", &lumo::net::data::huodong::cz::CzHuodongQueryRes::staticRecordTable },
        { "lumo.net.data.huodong.lt::LTHuodongData", &lumo::net::data::huodong::lt::LTHuodongData::staticRecordTable },
        { "lumo.net.data.huodong.lt::LTHuodongGainRes", &lumo::net::data::huodong::lt::LTHuodongGainRes::staticRecordTable },
        { "lumo.net.data.huodong.lt::LTHuodongItem", &lumo::net::data::huodong::lt::LTHuodongItem::staticRecordTable },
        { "lumo.net.data.huodong.lt::LTHuodongPrizes", &lumo::net::data::huodong::lt::LTHuodongPrizes::staticRecordTable },
        { "lumo.net.data.huodong.lt::LTHuodongRes", &lumo::net::data::huodong::lt::LTHuodongRes::staticRecordTable },
        { "lumo.net.data.mail::MailItem", &lumo::net::data::mail::MailItem::staticRecordTable },
        { "lumo.net.data.mail::MailLen", &lumo::net::data::mail::MailLen::staticRecordTable },
        { "lumo.net.data.mail::MailList", &lumo::net::data::mail::MailList::staticRecordTable },
        { "lumo.net.data.message::MessageChat", &lumo::net::data::message::MessageChat::staticRecordTable },
        { "lumo.net.data.message::MessageChatItem", &lumo::net::data::message::MessageChatItem::staticRecordTable },
        { "lumo.net.data.mystery::MysteryData", &lumo::net::data::mystery::MysteryData::staticRecordTable },
        { "lumo.net.data.mystery::MysteryGoodItem", &lumo::net::data::mystery::MysteryGoodItem::staticRecordTable },
        { "lumo.net.data.player::BuyTiliRes", &lumo::net::data::player::BuyTiliRes::staticRecordTable },
        { "lumo.net.data.player::ChargeResult", &lumo::net::data::player::ChargeResult::staticRecordTable },
        { "lumo.net.data.player::ChengJiuInfo", &lumo::net::data::player::ChengJiuInfo::staticRecordTable },
        { "lumo.net.data.player::CollectData", &lumo::net::data::player::CollectData::staticRecordTable },
        { "lumo.net.data.player::DailyLoginRes", &lumo::net::data::player::DailyLoginRes::staticRecordTable },
        { "lumo.net.data.player::EquipBagData", &lumo::net::data::player::EquipBagData::staticRecordTable },
        { "lumo.net.data.player::EquipData", &lumo::net::data::player::EquipData::staticRecordTable },
        { "lumo.net.data.player::EquipSellRes", &lumo::net::data::player::EquipSellRes::staticRecordTable },
        { "lumo.net.data.player::EquipSmeltRes", &lumo::net::data::player::EquipSmeltRes::staticRecordTable },
        { "lumo.net.data.player::ExpCardUseRes", &lumo::net::data::player::ExpCardUseRes::staticRecordTable },
        { "lumo.net.data.player::FirstChargeRes", &lumo::net::data::player::FirstChargeRes::staticRecordTable },
        { "lumo.net.data.player::FirstChargeYuanbaoRes", &lumo::net::data::player::FirstChargeYuanbaoRes::staticRecordTable },
        { "lumo.net.data.player::FormationData", &lumo::net::data::player::FormationData::staticRecordTable },
        { "lumo.net.data.player::FragmentBagData", &lumo::net::data::player::FragmentBagData::staticRecordTable },
        { "lumo.net.data.player::FriendInfo", &lumo::net::data::player::FriendInfo::staticRecordTable },
        { "lumo.net.data.player::FriendInfoRes", &lumo::net::data::player::FriendInfoRes::staticRecordTable },
        { "lumo.net.data.player::FriendRemoveInfo", &lumo::net::data::player::FriendRemoveInfo::staticRecordTable },
        { "lumo.net.data.player::FuseRes", &lumo::net::data::player::FuseRes::staticRecordTable },
        { "lumo.net.data.player::HistoryItem", &lumo::net::data::player::HistoryItem::staticRecordTable },
        { "lumo.net.data.player::HistoryRes", &lumo::net::data::player::HistoryRes::staticRecordTable },
        { "lumo.net.data.player::ItemBagData", &lumo::net::data::player::ItemBagData::staticRecordTable },
        { "lumo.net.data.player::ItemData", &lumo::net::data::player::ItemData::staticRecordTable },
        { "lumo.net.data.player::ItemInfo", &lumo::net::data::player::ItemInfo::staticRecordTable },
        { "lumo.net.data.player::JueData", &lumo::net::data::player::JueData::staticRecordTable },
        { "lumo.net.data.player::JueListData", &lumo::net::data::player::JueListData::staticRecordTable },
        { "lumo.net.data.player::KillSweepCdRes", &lumo::net::data::player::KillSweepCdRes::staticRecordTable },
        { "lumo.net.data.player::LibaoData", &lumo::net::data::player::LibaoData::staticRecordTable },
        { "lumo.net.data.player::LoginGainRes", &lumo::net::data::player::LoginGainRes::staticRecordTable },
        { "lumo.net.data.player::MergeStoneRes", &lumo::net::data::player::MergeStoneRes::staticRecordTable },
        { "lumo.net.data.player::MissionRes", &lumo::net::data::player::MissionRes::staticRecordTable },
        { "lumo.net.data.player::PlayerData", &lumo::net::data::player::PlayerData::staticRecordTable },
        { "lumo.net.data.player::PlayerSimpleInfo", &lumo::net::data::player::PlayerSimpleInfo::staticRecordTable },
        { "lumo.net.data.player::PlayerSimpleInfo2", &lumo::net::data::player::PlayerSimpleInfo2::staticRecordTable },
        { "lumo.net.data.player::ProbData", &lumo::net::data::player::ProbData::staticRecordTable },
        { "lumo.net.data.player::QuestChapter", &lumo::net::data::player::QuestChapter::staticRecordTable },
        { "lumo.net.data.player::QuestChapterEat", &lumo::net::data::player::QuestChapterEat::staticRecordTable },
        { "lumo.net.data.player::QuestData", &lumo::net::data::player::QuestData::staticRecordTable },
        { "lumo.net.data.player::QuestMission", &lumo::net::data::player::QuestMission::staticRecordTable },
        { "lumo.net.data.player::QuestRefreshRes", &lumo::net::data::player::QuestRefreshRes::staticRecordTable },
        { "lumo.net.data.player::RandEventRes", &lumo::net::data::player::RandEventRes::staticRecordTable },
        { "lumo.net.data.player::RearrangeTeamRes", &lumo::net::data::player::RearrangeTeamRes::staticRecordTable },
        { "lumo.net.data.player::RecastData", &lumo::net::data::player::RecastData::staticRecordTable },
        { "lumo.net.data.player::RoleAttr", &lumo::net::data::player::RoleAttr::staticRecordTable },
        { "lumo.net.data.player::RoleBagData", &lumo::net::data::player::RoleBagData::staticRecordTable },
        { "lumo.net.data.player::RoleBiguanRes", &lumo::net::data::player::RoleBiguanRes::staticRecordTable },
        { "lumo.net.data.player::RoleData", &lumo::net::data::player::RoleData::staticRecordTable },
        { "lumo.net.data.player::RoleExpGain", &lumo::net::data::player::RoleExpGain::staticRecordTable },
        { "lumo.net.data.player::RoleTrainRes", &lumo::net::data::player::RoleTrainRes::staticRecordTable },
        { "lumo.net.data.player::RoleTransRes", &lumo::net::data::player::RoleTransRes::staticRecordTable },
        { "lumo.net.data.player::SimpleItemData", &lumo::net::data::player::SimpleItemData::staticRecordTable },
        { "lumo.net.data.player::SkillBagData", &lumo::net::data::player::SkillBagData::staticRecordTable },
        { "lumo.net.data.player::SkillData", &lumo::net::data::player::SkillData::staticRecordTable },
        { "lumo.net.data.player::SoulBreakRes", &lumo::net::data::player::SoulBreakRes::staticRecordTable },
        { "lumo.net.data.player::SoulData", &lumo::net::data::player::SoulData::staticRecordTable },
        { "lumo.net.data.player::SoulRecruitRes", &lumo::net::data::player::SoulRecruitRes::staticRecordTable },
        { "lumo.net.data.player::SpiritData", &lumo::net::data::player::SpiritData::staticRecordTable },
        { "lumo.net.data.player::SpiritExchangeRes", &lumo::net::data::player::SpiritExchangeRes::staticRecordTable },
        { "lumo.net.data.player::SpiritLearnRes", &lumo::net::data::player::SpiritLearnRes::staticRecordTable },
        { "lumo.net.data.player::SpiritMultiLearnRes", &lumo::net::data::player::SpiritMultiLearnRes::staticRecordTable },
        { "lumo.net.data.player::SpiritPanelData", &lumo::net::data::player::SpiritPanelData::staticRecordTable },
        { "lumo.net.data.player::SpiritSoulRes", &lumo::net::data::player::SpiritSoulRes::staticRecordTable },
        { "lumo.net.data.player::StoneBagData", &lumo::net::data::player::StoneBagData::staticRecordTable },
        { "lumo.net.data.player::SweepMissionRes", &lumo::net::data::player::SweepMissionRes::staticRecordTable },
        { "lumo.net.data.player::TeamData", &lumo::net::data::player::TeamData::staticRecordTable },
        { "lumo.net.data.player::TeamMember", &lumo::net::data::player::TeamMember::staticRecordTable },
        { "lumo.net.data.player::TeamRes", &lumo::net::data::player::TeamRes::staticRecordTable },
        { "lumo.net.data.player::TiliRecoverRes", &lumo::net::data::player::TiliRecoverRes::staticRecordTable },
        { "lumo.net.data.worldboss::DamageRecord", &lumo::net::data::worldboss::DamageRecord::staticRecordTable },
        { "lumo.net.data.worldboss::WorldBossActivePaiHang", &lumo::net::data::worldboss::WorldBossActivePaiHang::staticRecordTable },
        { "lumo.net.data.worldboss::WorldBossAttackInfo", &lumo::net::data::worldboss::WorldBossAttackInfo::staticRecordTable },
        { "lumo.net.data.worldboss::WorldBossFightPrize", &lumo::net::data::worldboss::WorldBossFightPrize::staticRecordTable },
        { "lumo.net.data.worldboss::WorldBossOpenInfo", &lumo::net::data::worldboss::WorldBossOpenInfo::staticRecordTable },
        { "lumo.net.data.worldboss::WorldBossPaiHang", &lumo::net::data::worldboss::WorldBossPaiHang::staticRecordTable },
        { "lumo.net.data.worldboss::WorldBossPaihangPrize", &lumo::net::data::worldboss::WorldBossPaihangPrize::staticRecordTable },
        { "lumo.net.data.worldboss::WorldBossPlayerInfo", &lumo::net::data::worldboss::WorldBossPlayerInfo::staticRecordTable },
        { "lumo.net.data.worldboss::WorldBossSummary", &lumo::net::data::worldboss::WorldBossSummary::staticRecordTable },
        { "lumo.ui.displays.family.familyFight::FFFightMember", &lumo::ui::displays::family::familyFight::FFFightMember::staticRecordTable },
        { "lumo.ui.displays.family.familyFight::FFFightReport", &lumo::ui::displays::family::familyFight::FFFightReport::staticRecordTable },
        { "lumo.ui.displays.family.familyFight::FFFightReportDamage", &lumo::ui::displays::family::familyFight::FFFightReportDamage::staticRecordTable },
        { "lumo.ui.displays.family.familyFight::FFFightReportMember", &lumo::ui::displays::family::familyFight::FFFightReportMember::staticRecordTable },
        { "lumo.ui.displays.family.familyFight::FFFightReportOne", &lumo::ui::displays::family::familyFight::FFFightReportOne::staticRecordTable },
        { "lumo.ui.displays.family.familyFight::FFFightReportRound", &lumo::ui::displays::family::familyFight::FFFightReportRound::staticRecordTable },
        { "lumo.ui.displays.family.familyFight::FFFightResult", &lumo::ui::displays::family::familyFight::FFFightResult::staticRecordTable },
        { "lumo.ui.displays.family.familyFight::FFFightReward", &lumo::ui::displays::family::familyFight::FFFightReward::staticRecordTable },
        { "lumo.ui.displays.family.familyFight::FFFightTeam", &lumo::ui::displays::family::familyFight::FFFightTeam::staticRecordTable },
    };
    // The array converts implicitly to std::span, which takes its length from the array type, so
    // the span's size always equals the number of rows above. This works only while records is a
    // true array; if it were turned into a pointer, the length would be lost and this conversion
    // would no longer compile.
    return records;
}

}
