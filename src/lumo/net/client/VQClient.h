/*
 * Gathers the processors of the game's server modules behind one client object. The connection
 * side comes from BaseClient, and on top of it sit 35 private handles, one per processor, each
 * exposed by a const getter. Calling code picks a module through its getter and calls a request
 * method on the processor; answers come back through the listener interface that processor is
 * typed with. wireStateQueries is private, so linking modules to their state queries stays the
 * client's own task.
 */
#pragma once

#include <string>

#include "lumo/net/client/BaseClient.h"
#include "lumo/Forward.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client {

// A forward declaration is enough here because the listener type only appears inside Ref in two
// method signatures. Code that calls methods on the listener needs its full definition.
class IVQClientListener;

// The game's client object: the network client with one processor per server module, each
// reached through its getter. Module 16 has no processor.
class VQClient : public BaseClient {
public:
    // host is taken by value, so a caller can move a string in or pass a temporary without an
    // extra copy. The port is a plain int32_t, and its type does not limit it to the range of TCP
    // ports.
    VQClient(std::string host, int32_t port);
    // override compiles only because the base destructor is virtual. Deleting the client through a
    // BaseClient pointer therefore runs this destructor too and releases the processor handles
    // below.
    ~VQClient() override;

    std::string className() const override { return "lumo.net.client::VQClient"; }

    // Returned by value, unlike the module getters: this class has no field of the listener type
    // that a reference could point to. The caller gets a handle of its own.
    runtime::Ref<IVQClientListener> clientListener() const;
    void setClientListener(const runtime::Ref<IVQClientListener>& listener);

    // This getter and the ones after it return a reference to the client's own handle, not a new
    // handle. The reference is valid only while the client lives, so code that may outlast the
    // client must copy the Ref. No getter tests or creates anything; it hands out the field as it
    // is.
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
    // The odd one out in spelling: the getter starts with a capital M and the field behind it is
    // dieTanBao_, so a search for modDie finds neither.
    const runtime::Ref<handlers::DieProcessor>& ModDie() const { return dieTanBao_; }
    const runtime::Ref<handlers::WorldBossProcessor>& modWorldBoss() const { return worldBoss_; }
    const runtime::Ref<handlers::CaiQuanProcessor>& modCaiquan() const { return caiquan_; }
    const runtime::Ref<handlers::ChengJiuProcessor>& modChengJiu() const { return chengJiu_; }
    const runtime::Ref<handlers::SpiritProcessor>& modSpirit() const { return spirit_; }
    const runtime::Ref<handlers::TeaProcessor>& modTea() const { return tea_; }
    const runtime::Ref<handlers::BanghuiProcessor>& modBanghui() const { return banghui_; }
    // FBProcessor and ActivityProcessor come from the idea namespaces, not from handlers, but they
    // are held and handed out in the same way as the others.
    const runtime::Ref<idea::fb::FBProcessor>& fbProcessor() const { return _fbProcessor; }
    const runtime::Ref<handlers::LTHuodongProcessor>& modLTHuodong() const { return ltHuodong_; }
    const runtime::Ref<idea::activity::ActivityProcessor>& modActivity() const { return _activityProcessor; }

private:
    // The state each covered module asks when a command's answer is lost (see setStateQuery).
    void wireStateQueries();
    // C++ initialises these fields in the order written here, whatever order an initialiser list
    // uses, and destroys them in reverse. They also go before the BaseClient part does, so the
    // base must not reach for them in its own destructor. A new module needs a field here and a
    // getter above.
    runtime::Ref<handlers::AccountProcessor> account_;
    runtime::Ref<handlers::EquipProcessor> equip_;
    runtime::Ref<handlers::ItemProcessor> item_;
    runtime::Ref<handlers::PlayerProcessor> player_;
    runtime::Ref<handlers::QuestProcessor> quest_;
    runtime::Ref<handlers::RoleProcessor> role_;
    runtime::Ref<handlers::SkillProcessor> skill_;
    runtime::Ref<handlers::TeamProcessor> team_;
    runtime::Ref<handlers::FightProcessor> fight_;
    runtime::Ref<handlers::MessageProcessor> message_;
    runtime::Ref<handlers::CollectProcessor> collect_;
    runtime::Ref<handlers::ArenaProcessor> arena_;
    runtime::Ref<handlers::JueProcessor> jue_;
    runtime::Ref<handlers::MailProcessor> mail_;
    runtime::Ref<handlers::ChijiProcessor> chiji_;
    runtime::Ref<handlers::LevelPrizeProcessor> levelprize_;
    runtime::Ref<handlers::FudiProcessor> fudi_;
    runtime::Ref<handlers::CanBaiProcessor> canbai_;
    runtime::Ref<handlers::ZhidianProcessor> zhidian_;
    runtime::Ref<handlers::FriendProcessor> friend_;
    runtime::Ref<handlers::BattleProcessor> battle_;
    runtime::Ref<handlers::CashshopProcessor> cashshop_;
    runtime::Ref<handlers::XuyuanProcessor> xuyuan_;
    runtime::Ref<handlers::ZhaoCaiProcessor> zhaocai_;
    runtime::Ref<handlers::CzHuodongProcessor> cZHuoDong_;
    runtime::Ref<handlers::DieProcessor> dieTanBao_;
    runtime::Ref<handlers::WorldBossProcessor> worldBoss_;
    runtime::Ref<handlers::CaiQuanProcessor> caiquan_;
    runtime::Ref<handlers::ChengJiuProcessor> chengJiu_;
    runtime::Ref<handlers::SpiritProcessor> spirit_;
    runtime::Ref<handlers::TeaProcessor> tea_;
    runtime::Ref<handlers::BanghuiProcessor> banghui_;
    runtime::Ref<handlers::LTHuodongProcessor> ltHuodong_;
    runtime::Ref<idea::fb::FBProcessor> _fbProcessor;
    runtime::Ref<idea::activity::ActivityProcessor> _activityProcessor;
};

}
