/*
 * Lists incomplete types by namespace, which lets headers refer to one another's classes without
 * including one another. An incomplete type is enough for pointers, references and function
 * declarations; a source that calls a member, derives from the type or takes its size needs the
 * full definition. Each name must stay in the namespace of its definition, otherwise it declares a
 * second, unrelated type.
 */
#pragma once

// Declarations of the classes headers name without needing their definitions.

namespace lumo::common::image {
class RIFaceBody;
class RIFaceBodyName;
class RIFaceIcon;
class RIItemIcon;
class RIItemName;
class RIItemSmallIcon;
class RISkillIcon;
class RISkillName;
class RIStoneIcon;
}
namespace lumo::game {
class PHPEvent;
}
namespace lumo::game::dataCenter {
class DataCenter;
// Keep the keyword the same as in the definition: the language accepts a mismatch, but some
// compilers encode class and struct differently in linked names.
struct UIListRankData;
}
namespace lumo::game::handlers {
class GameHandle;
}
namespace lumo::game::mod {
class ModAccount;
class ModArena;
class ModBanghui;
class ModBattle;
class ModCaiQuan;
class ModCanBai;
class ModCashShop;
class ModChengJiu;
class ModChiji;
class ModCollect;
class ModContinuousLogin;
class ModCzHuodong;
class ModDie;
class ModEquip;
class ModFight;
class ModFriend;
class ModFudi;
class ModItem;
class ModJue;
class ModLTHuodong;
class ModLevelPrize;
class ModMail;
class ModMessage;
class ModPlayer;
class ModQuest;
class ModRole;
class ModSkill;
class ModSpirit;
class ModTea;
class ModTeam;
class ModWorldBoss;
class ModXuyuan;
class ModZhaoCai;
class ModZhidian;
}
namespace lumo::idea::activity {
class ActivityDataManager;
class ActivityProcessor;
class ModActivity;
}
namespace lumo::idea::activity::monthsign {
class MonthSignData;
}
namespace lumo::idea::fb {
class FBDataManager;
class FBProcessor;
class ModFB;
}
namespace lumo::idea::fb::protocol {
class FBData;
class FBSubData;
class FBSubMission;
class FBTimesRes;
struct GainEventRes;
}
namespace lumo::skills {
class Battle;
}
namespace lumo::skills::base {
class SkillBase;
class SkillBaseSmart;
}
namespace lumo::skills::battle {
class BattleRes;
}
namespace lumo::skills::effects {
class EffectSet;
}
