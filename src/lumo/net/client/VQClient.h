#pragma once

#include <string>

#include "lumo/net/client/BaseClient.h"
#include "lumo/net/client/IVQClientListener.h"
#include "lumo/idea/activity/ActivityProcessor.h"
#include "lumo/idea/fb/FBProcessor.h"
#include "lumo/net/client/handlers/AccountProcessor.h"
#include "lumo/net/client/handlers/ArenaProcessor.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/client/handlers/BattleProcessor.h"
#include "lumo/net/client/handlers/CaiQuanProcessor.h"
#include "lumo/net/client/handlers/CanBaiProcessor.h"
#include "lumo/net/client/handlers/CashshopProcessor.h"
#include "lumo/net/client/handlers/ChengJiuProcessor.h"
#include "lumo/net/client/handlers/ChijiProcessor.h"
#include "lumo/net/client/handlers/CollectProcessor.h"
#include "lumo/net/client/handlers/CzHuodongProcessor.h"
#include "lumo/net/client/handlers/DieProcessor.h"
#include "lumo/net/client/handlers/EquipProcessor.h"
#include "lumo/net/client/handlers/FightProcessor.h"
#include "lumo/net/client/handlers/FriendProcessor.h"
#include "lumo/net/client/handlers/FudiProcessor.h"
#include "lumo/net/client/handlers/ItemProcessor.h"
#include "lumo/net/client/handlers/JueProcessor.h"
#include "lumo/net/client/handlers/LTHuodongProcessor.h"
#include "lumo/net/client/handlers/LevelPrizeProcessor.h"
#include "lumo/net/client/handlers/MailProcessor.h"
#include "lumo/net/client/handlers/MessageProcessor.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/client/handlers/QuestProcessor.h"
#include "lumo/net/client/handlers/RoleProcessor.h"
#include "lumo/net/client/handlers/SkillProcessor.h"
#include "lumo/net/client/handlers/SpiritProcessor.h"
#include "lumo/net/client/handlers/TeaProcessor.h"
#include "lumo/net/client/handlers/TeamProcessor.h"
#include "lumo/net/client/handlers/WorldBossProcessor.h"
#include "lumo/net/client/handlers/XuyuanProcessor.h"
#include "lumo/net/client/handlers/ZhaoCaiProcessor.h"
#include "lumo/net/client/handlers/ZhidianProcessor.h"

namespace lumo::net::client {

// The game's client object: the network client with one processor per server module, each
// reached through its getter. Module 16 has no processor.
class VQClient : public BaseClient {
public:
    VQClient(std::string host, int32_t port);

    std::string className() const override { return "lumo.net.client::VQClient"; }

    runtime::Ref<IVQClientListener> clientListener() const;
    void setClientListener(const runtime::Ref<IVQClientListener>& listener) { setBaseListener(listener); }

    const runtime::Ref<handlers::AccountProcessor>& modAccount() const { return account_; }
    const runtime::Ref<handlers::EquipProcessor>& modEquip() const { return equip_; }
    const runtime::Ref<handlers::ItemProcessor>& modItem() const { return item_; }
    const runtime::Ref<handlers::PlayerProcessor>& modPlayer() const { return player_; }
    const runtime::Ref<handlers::QuestProcessor>& modQuest() const { return quest_; }
    const runtime::Ref<handlers::RoleProcessor>& modRole() const { return role_; }
    const runtime::Ref<handlers::SkillProcessor>& modSkill() const { return skill_; }
    const runtime::Ref<handlers::TeamProcessor>& modTeam() const { return team_; }
    const runtime::Ref<handlers::FightProcessor>& modFight() const { return fight_; }
    const runtime::Ref<handlers::MessageProcessor>& modMessage() const { return message_; }
    const runtime::Ref<handlers::CollectProcessor>& modCollect() const { return collect_; }
    const runtime::Ref<handlers::ArenaProcessor>& modArena() const { return arena_; }
    const runtime::Ref<handlers::JueProcessor>& modJue() const { return jue_; }
    const runtime::Ref<handlers::MailProcessor>& modMail() const { return mail_; }
    const runtime::Ref<handlers::ChijiProcessor>& modChiji() const { return chiji_; }
    const runtime::Ref<handlers::LevelPrizeProcessor>& modLevelPrize() const { return levelprize_; }
    const runtime::Ref<handlers::FudiProcessor>& modFudi() const { return fudi_; }
    const runtime::Ref<handlers::CanBaiProcessor>& modCanBai() const { return canbai_; }
    const runtime::Ref<handlers::ZhidianProcessor>& modZhidian() const { return zhidian_; }
    const runtime::Ref<handlers::FriendProcessor>& modFriend() const { return friend_; }
    const runtime::Ref<handlers::BattleProcessor>& modBattle() const { return battle_; }
    const runtime::Ref<handlers::CashshopProcessor>& modCashShop() const { return cashshop_; }
    const runtime::Ref<handlers::XuyuanProcessor>& modXuyuan() const { return xuyuan_; }
    const runtime::Ref<handlers::ZhaoCaiProcessor>& modZhaocai() const { return zhaocai_; }
    const runtime::Ref<handlers::CzHuodongProcessor>& modCZHuoDong() const { return cZHuoDong_; }
    const runtime::Ref<handlers::DieProcessor>& ModDie() const { return dieTanBao_; }
    const runtime::Ref<handlers::WorldBossProcessor>& modWorldBoss() const { return worldBoss_; }
    const runtime::Ref<handlers::CaiQuanProcessor>& modCaiquan() const { return caiquan_; }
    const runtime::Ref<handlers::ChengJiuProcessor>& modChengJiu() const { return chengJiu_; }
    const runtime::Ref<handlers::SpiritProcessor>& modSpirit() const { return spirit_; }
    const runtime::Ref<handlers::TeaProcessor>& modTea() const { return tea_; }
    const runtime::Ref<handlers::BanghuiProcessor>& modBanghui() const { return banghui_; }
    const runtime::Ref<idea::fb::FBProcessor>& fbProcessor() const { return _fbProcessor; }
    const runtime::Ref<handlers::LTHuodongProcessor>& modLTHuodong() const { return ltHuodong_; }
    const runtime::Ref<idea::activity::ActivityProcessor>& modActivity() const { return _activityProcessor; }

private:
    runtime::Ref<handlers::AccountProcessor> account_ = runtime::make<handlers::AccountProcessor>();
    runtime::Ref<handlers::EquipProcessor> equip_ = runtime::make<handlers::EquipProcessor>();
    runtime::Ref<handlers::ItemProcessor> item_ = runtime::make<handlers::ItemProcessor>();
    runtime::Ref<handlers::PlayerProcessor> player_ = runtime::make<handlers::PlayerProcessor>();
    runtime::Ref<handlers::QuestProcessor> quest_ = runtime::make<handlers::QuestProcessor>();
    runtime::Ref<handlers::RoleProcessor> role_ = runtime::make<handlers::RoleProcessor>();
    runtime::Ref<handlers::SkillProcessor> skill_ = runtime::make<handlers::SkillProcessor>();
    runtime::Ref<handlers::TeamProcessor> team_ = runtime::make<handlers::TeamProcessor>();
    runtime::Ref<handlers::FightProcessor> fight_ = runtime::make<handlers::FightProcessor>();
    runtime::Ref<handlers::MessageProcessor> message_ = runtime::make<handlers::MessageProcessor>();
    runtime::Ref<handlers::CollectProcessor> collect_ = runtime::make<handlers::CollectProcessor>();
    runtime::Ref<handlers::ArenaProcessor> arena_ = runtime::make<handlers::ArenaProcessor>();
    runtime::Ref<handlers::JueProcessor> jue_ = runtime::make<handlers::JueProcessor>();
    runtime::Ref<handlers::MailProcessor> mail_ = runtime::make<handlers::MailProcessor>();
    runtime::Ref<handlers::ChijiProcessor> chiji_ = runtime::make<handlers::ChijiProcessor>();
    runtime::Ref<handlers::LevelPrizeProcessor> levelprize_ = runtime::make<handlers::LevelPrizeProcessor>();
    runtime::Ref<handlers::FudiProcessor> fudi_ = runtime::make<handlers::FudiProcessor>();
    runtime::Ref<handlers::CanBaiProcessor> canbai_ = runtime::make<handlers::CanBaiProcessor>();
    runtime::Ref<handlers::ZhidianProcessor> zhidian_ = runtime::make<handlers::ZhidianProcessor>();
    runtime::Ref<handlers::FriendProcessor> friend_ = runtime::make<handlers::FriendProcessor>();
    runtime::Ref<handlers::BattleProcessor> battle_ = runtime::make<handlers::BattleProcessor>();
    runtime::Ref<handlers::CashshopProcessor> cashshop_ = runtime::make<handlers::CashshopProcessor>();
    runtime::Ref<handlers::XuyuanProcessor> xuyuan_ = runtime::make<handlers::XuyuanProcessor>();
    runtime::Ref<handlers::ZhaoCaiProcessor> zhaocai_ = runtime::make<handlers::ZhaoCaiProcessor>();
    runtime::Ref<handlers::CzHuodongProcessor> cZHuoDong_ = runtime::make<handlers::CzHuodongProcessor>();
    runtime::Ref<handlers::DieProcessor> dieTanBao_ = runtime::make<handlers::DieProcessor>();
    runtime::Ref<handlers::WorldBossProcessor> worldBoss_ = runtime::make<handlers::WorldBossProcessor>();
    runtime::Ref<handlers::CaiQuanProcessor> caiquan_ = runtime::make<handlers::CaiQuanProcessor>();
    runtime::Ref<handlers::ChengJiuProcessor> chengJiu_ = runtime::make<handlers::ChengJiuProcessor>();
    runtime::Ref<handlers::SpiritProcessor> spirit_ = runtime::make<handlers::SpiritProcessor>();
    runtime::Ref<handlers::TeaProcessor> tea_ = runtime::make<handlers::TeaProcessor>();
    runtime::Ref<handlers::BanghuiProcessor> banghui_ = runtime::make<handlers::BanghuiProcessor>();
    runtime::Ref<handlers::LTHuodongProcessor> ltHuodong_ = runtime::make<handlers::LTHuodongProcessor>();
    runtime::Ref<idea::fb::FBProcessor> _fbProcessor = runtime::make<idea::fb::FBProcessor>();
    runtime::Ref<idea::activity::ActivityProcessor> _activityProcessor = runtime::make<idea::activity::ActivityProcessor>();
};

}
