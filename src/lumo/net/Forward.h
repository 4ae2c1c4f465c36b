/*
 * Introduces the names of the network classes so that a header can mention them in pointers,
 * references and function signatures without including their headers. That keeps include chains
 * short and lets classes that refer to each other compile. The names are incomplete types here:
 * code that derives from one, holds one by value, creates one or calls its members must include
 * the real header. Each name has to stand in the namespace of its definition, or it declares a
 * second, unrelated class.
 */
#pragma once

// Declarations of the classes headers name without needing their definitions.

namespace lumo::net::client {
// A header can hold a pointer or reference to the client this way without pulling in its transport
// code.
class VQClient;
}
namespace lumo::net::client::handlers {
// Only the names are known here, not that a class derives from AbstractProcessor. Converting a
// pointer to one of these into a base pointer therefore needs the full definition, as does
// registering a member handler with &ItemProcessor::handleX.
class AccountProcessor;
class ArenaProcessor;
class BanghuiProcessor;
class BattleProcessor;
class CaiQuanProcessor;
class CanBaiProcessor;
class CashshopProcessor;
class ChengJiuProcessor;
class ChijiProcessor;
class CollectProcessor;
class CzHuodongProcessor;
class DieProcessor;
class EquipProcessor;
class FightProcessor;
class FriendProcessor;
class FudiProcessor;
class ItemProcessor;
class JueProcessor;
class LTHuodongProcessor;
class LevelPrizeProcessor;
class MailProcessor;
class MessageProcessor;
class PlayerProcessor;
class QuestProcessor;
class RoleProcessor;
class SkillProcessor;
class SpiritProcessor;
class TeaProcessor;
class TeamProcessor;
class WorldBossProcessor;
class XuyuanProcessor;
class ZhaoCaiProcessor;
class ZhidianProcessor;
}
namespace lumo::net::client::listeners {
// The name is enough for AbstractProcessor::listenerOf and listenerKey, which use the interface
// only as a template argument and cast from a void pointer. Forming &IItemListener::onOpenBag for
// a reply, or calling through the listener, needs the definition. Letter case is part of a name
// and does not follow the processors: ICashShopListener stands beside CashshopProcessor.
class IAccountListener;
class IArenaListener;
class IBanghuiListener;
class IBattleListener;
class ICaiQuanListener;
class ICanBaiListener;
class ICashShopListener;
class IChengJiuListener;
class IChiJiListener;
class ICollectListener;
class IContinuousLoginListener;
class ICzHuodongListener;
class IDieListener;
class IEquipListener;
class IFightListener;
class IFriendListener;
class IFudiListener;
class IItemListener;
class IJueListener;
class ILTHuodongListener;
class IMailListener;
class IMessageListener;
class IPlayerListener;
class IQuestListener;
class IRoleListener;
class ISkillListener;
class ISpiritListener;
class ITeaListener;
class ITeamListener;
class IWorldBossListener;
class IXuyuanListener;
class IZhaoCaiListener;
class IZhidianListener;
class IlevelPrizeListener;
}
namespace lumo::net::data {
// This one sits directly in the data namespace, while the records below are grouped in nested
// ones.
class SwitchSetting;
}
namespace lumo::net::data::account {
// A listener method may take a Ref to such a record with the name alone. AbstractProcessor::reply
// needs the complete class where it is instantiated, because it checks the base class and calls
// staticRecordTable.
class ErrorCode;
class LoginRes;
}
namespace lumo::net::data::arena {
class ArenaChallenge;
class ArenaFightResult;
class ArenaPanel;
class ArenaPrize;
class ArenaScore;
class Attributes;
class BuyYiZhiRes;
class ReportList;
class WorldPrizeRes;
}
namespace lumo::net::data::banghui {
class BangApplyRes;
class BangCaiquanResult;
class BangCaiquanStatus;
class BangContribRes;
class BangContribStatus;
class BangEvent;
class BangEvents;
class BangMemberLing;
class BangMemberSimpleInfo;
class BangPrizes;
class BangRes;
class BangWarInfo;
class BangWarJoinStatus;
class BangWarLingStatus;
class BangWarMember;
class BangWarMemberList;
class BangWarPrize;
class BangWarPrizeStatus;
class BangWarRankList;
class BangWarSimpleInfo;
class Banghui;
class BanghuiDetail;
class BanghuiList;
class BanghuiMember;
class BanghuiMemberList;
class BanghuiOpenInfo;
class ChangeRankRes;
}
namespace lumo::net::data::battle {
class BattleGateInfo;
class BattleNodeBuff;
class BattleNodePrize;
class BattleNpcInfo;
class BattleOpenInfo;
class BattlePaiHang;
class BattlePaihangPrize;
class BattleRecord;
class BattleResult;
class BattleYestodayBuff;
}
namespace lumo::net::data::canjuan {
class CanjuanBag;
class CanjuanMergeRes;
class CanjuanOwnerList;
class CanjuanRobRes;
class CanjuanSkill;
}
namespace lumo::net::data::cashshop {
class BuyItemRes;
class RecruitInfo;
class RecruitInfoRes;
class RecruitRes;
}
namespace lumo::net::data::fight {
class FightMember;
class FightReport;
class FightReportDamage;
class FightReportOne;
class FightReportRound;
}
namespace lumo::net::data::huodong {
// Spelling counts to the letter, as in CaiQuanQueryReuslt below: a name changed here without its
// definition still compiles here, then fails where the type is used.
class CaiQuanDoResult;
class CaiQuanPairData;
class CaiQuanQueryReuslt;
class CanBaiQueryResult;
class CanBaiSignResult;
class ChiJiRes;
class ConsumeHuodongGainRes;
class ConsumeHuodongItem;
class ConsumeHuodongQueryRes;
class ConsumeRankList;
class ContinuousLoginPrizeResult;
class ContinuousLoginQueryResult;
class ContinuousLoginState;
class Die;
class DieGain;
class DieOpenRes;
class DieRes;
class FudiGainInfo;
class FudiGainResult;
class FudiItemsInfo;
class FudiQueryResult;
class FudisInfo;
class InvPrizeItem;
class InvPrizeQueryRes;
class LevelPrizeGainRes;
class LevelPrizeQueryRes;
class MonthCardHuodongGainRes;
class MonthCardHuodongQueryRes;
class RoleExp;
class TeaQueryResult;
class XuyuanData;
class XuyuanRes;
class ZhaoCaiMessege;
class ZhaoCaiRes;
class ZhaoCaiResult;
class Zhidian;
class ZhidianGainResult;
class ZhidianQueryResult;
}
namespace lumo::net::data::huodong::cz {
// The cz and lt records live one level deeper than the other huodong ones, so they need the longer
// qualification even from code inside the huodong namespace.
class CzHuodongGainRes;
class CzHuodongQueryRes;
}
namespace lumo::net::data::huodong::lt {
class LTHuodongData;
class LTHuodongGainRes;
class LTHuodongPrizes;
class LTHuodongRes;
}
namespace lumo::net::data::mail {
class MailItem;
class MailLen;
class MailList;
}
namespace lumo::net::data::message {
class MessageChat;
class MessageChatItem;
}
namespace lumo::net::data::mystery {
class MysteryData;
}
namespace lumo::net::data::player {
// When a record moves to another namespace, its line has to move with it. A stale line is no error
// by itself, but a header relying on it would refer to a different type than the source that
// includes the definition.
class BuyTiliRes;
class ChargeResult;
class ChengJiuInfo;
class CollectData;
class DailyLoginRes;
class EquipBagData;
class EquipData;
class EquipSellRes;
class EquipSmeltRes;
class ExpCardUseRes;
class FirstChargeRes;
class FirstChargeYuanbaoRes;
class FormationData;
class FragmentBagData;
class FriendInfo;
class FriendInfoRes;
class FriendRemoveInfo;
class FuseRes;
class HistoryItem;
class HistoryRes;
class ItemBagData;
class ItemData;
class JueData;
class JueListData;
class KillSweepCdRes;
class LibaoData;
class LoginGainRes;
class MergeStoneRes;
class PlayerData;
class PlayerSimpleInfo;
class ProbData;
class QuestChapter;
class QuestChapterEat;
class QuestData;
class QuestMission;
class QuestRefreshRes;
class RandEventRes;
class RearrangeTeamRes;
class RecastData;
class RoleAttr;
class RoleBagData;
class RoleBiguanRes;
class RoleData;
class RoleTrainRes;
class RoleTransRes;
class SimpleItemData;
class SkillBagData;
class SkillData;
class SoulBreakRes;
class SoulData;
class SoulRecruitRes;
class SpiritData;
class SpiritExchangeRes;
class SpiritLearnRes;
class SpiritMultiLearnRes;
class SpiritPanelData;
class SpiritSoulRes;
class StoneBagData;
class SweepMissionRes;
class TeamData;
class TeamMember;
class TeamRes;
class TiliRecoverRes;
}
namespace lumo::net::data::worldboss {
class WorldBossActivePaiHang;
class WorldBossAttackInfo;
class WorldBossFightPrize;
class WorldBossOpenInfo;
class WorldBossPaiHang;
class WorldBossPaihangPrize;
class WorldBossPlayerInfo;
class WorldBossSummary;
}
