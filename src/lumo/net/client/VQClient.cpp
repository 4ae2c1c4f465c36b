/*
 * Assembles the game's client: the constructor creates the module processors, enters them in the
 * base client's table and gives five of them a state query. A reply travels from the base through
 * that table to its processor, while requests are made on the processor members directly. When a
 * state query is run with a command's act number, it sends the request that reads the affected
 * state back, and a shared wrapper adds the player's record. The queries reach across processors,
 * so they are wired last. The client listener is stored by the base; here it only gets its
 * narrower type.
 */
#include "lumo/net/client/VQClient.h"

#include "lumo/common/Constants.h"
#include "lumo/idea/activity/ActivityProcessor.h"
#include "lumo/idea/fb/FBProcessor.h"
#include "lumo/net/client/IVQClientListener.h"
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
#include "runtime/Bind.h"

namespace lumo::net::client {

// A new processor needs a member, an initializer here and an entry in the list below. Left out of
// the list, it could still send requests through its member, but the base would have no table
// entry to route its replies to.
VQClient::VQClient(std::string host, int32_t port)
    : BaseClient(std::move(host), port)
    , account_(runtime::make<handlers::AccountProcessor>())
    , equip_(runtime::make<handlers::EquipProcessor>())
    , item_(runtime::make<handlers::ItemProcessor>())
    , player_(runtime::make<handlers::PlayerProcessor>())
    , quest_(runtime::make<handlers::QuestProcessor>())
    , role_(runtime::make<handlers::RoleProcessor>())
    , skill_(runtime::make<handlers::SkillProcessor>())
    , team_(runtime::make<handlers::TeamProcessor>())
    , fight_(runtime::make<handlers::FightProcessor>())
    , message_(runtime::make<handlers::MessageProcessor>())
    , collect_(runtime::make<handlers::CollectProcessor>())
    , arena_(runtime::make<handlers::ArenaProcessor>())
    , jue_(runtime::make<handlers::JueProcessor>())
    , mail_(runtime::make<handlers::MailProcessor>())
    , chiji_(runtime::make<handlers::ChijiProcessor>())
    , levelprize_(runtime::make<handlers::LevelPrizeProcessor>())
    , fudi_(runtime::make<handlers::FudiProcessor>())
    , canbai_(runtime::make<handlers::CanBaiProcessor>())
    , zhidian_(runtime::make<handlers::ZhidianProcessor>())
    , friend_(runtime::make<handlers::FriendProcessor>())
    , battle_(runtime::make<handlers::BattleProcessor>())
    , cashshop_(runtime::make<handlers::CashshopProcessor>())
    , xuyuan_(runtime::make<handlers::XuyuanProcessor>())
    , zhaocai_(runtime::make<handlers::ZhaoCaiProcessor>())
    , cZHuoDong_(runtime::make<handlers::CzHuodongProcessor>())
    , dieTanBao_(runtime::make<handlers::DieProcessor>())
    , worldBoss_(runtime::make<handlers::WorldBossProcessor>())
    , caiquan_(runtime::make<handlers::CaiQuanProcessor>())
    , chengJiu_(runtime::make<handlers::ChengJiuProcessor>())
    , spirit_(runtime::make<handlers::SpiritProcessor>())
    , tea_(runtime::make<handlers::TeaProcessor>())
    , banghui_(runtime::make<handlers::BanghuiProcessor>())
    , ltHuodong_(runtime::make<handlers::LTHuodongProcessor>())
    , _fbProcessor(runtime::make<idea::fb::FBProcessor>())
    , _activityProcessor(runtime::make<idea::activity::ActivityProcessor>())
{
    // Registered before any listener is set; the hub sets each processor's listener afterwards.
    registerProcessors({
        account_,
        equip_,
        item_,
        player_,
        quest_,
        role_,
        skill_,
        team_,
        fight_,
        message_,
        collect_,
        arena_,
        jue_,
        mail_,
        chiji_,
        levelprize_,
        fudi_,
        canbai_,
        zhidian_,
        friend_,
        battle_,
        cashshop_,
        xuyuan_,
        zhaocai_,
        cZHuoDong_,
        dieTanBao_,
        worldBoss_,
        caiquan_,
        chengJiu_,
        spirit_,
        tea_,
        banghui_,
        ltHuodong_,
        _fbProcessor,
        _activityProcessor,
    });
    // Comes after the initializers because the queries are set on the processors themselves, which
    // must exist by then.
    wireStateQueries();
}

void VQClient::wireStateQueries()
{
    using namespace handlers;
    // The modules whose commands the server counts (purchases, recruits, claims, guild
    // actions) name the query that shows each command's outcome; queries ask nothing. Any of
    // those commands may have moved the purse as well, which no module's state carries: the
    // player's own record is asked with it.
    auto withPurse = [this](std::function<bool(int32_t)> query) {
        // The returned function holds its own copy of query, since the parameter is gone once
        // withPurse returns. The result tells whether anything was asked: false means the act is
        // not a listed command, and then the player's record is not requested either.
        return runtime::bind(this, [this, query](int32_t act) {
            if (!query(act))
                return false;
            // Both ids are read when the query runs, not when it is wired, so values that become
            // known after construction are the ones sent. The module's own request has already
            // been made at this point.
            player_->requestLoadPlayer(lumo::common::Constants::Config_ServerID(), account_->playerId());
            return true;
        });
    };
    cashshop_->setStateQuery(withPurse([this](int32_t act) {
        switch (act) {
        case CashshopProcessor::ACT_ROLE_RECRUIT:
            cashshop_->requestRecruitCooldown();
            return true;
        // The outcome is read from another module: for this act the item processor's bag is
        // requested first, then the player's record, and the query returns true.
        case CashshopProcessor::ACT_BUY_ITEM:
            item_->requestOpenBag();
            return true;
        // Both acts are followed by the same request, since one query shows the state either of
        // them changes.
        case CashshopProcessor::ACT_REFRESH_MYSTERY:
        case CashshopProcessor::ACT_GAIN_MYSTERY:
            cashshop_->requestOpenMystery();
            return true;
        default:
            return false;
        }
    }));
    // The two commands here have separate queries, so each act has to be paired with its own; the
    // wrong pairing would refresh state the command did not touch.
    levelprize_->setStateQuery(withPurse([this](int32_t act) {
        switch (act) {
        case LevelPrizeProcessor::ACT_GAIN_PRIZE:
            levelprize_->requestQuery();
            return true;
        case LevelPrizeProcessor::ACT_BUY_VIP_LIBAO:
            levelprize_->requestVipLibaoQuery();
            return true;
        default:
            return false;
        }
    }));
    // Seven acts fall into four groups, one for each request that reads a group's state back.
    cZHuoDong_->setStateQuery(withPurse([this](int32_t act) {
        switch (act) {
        case CzHuodongProcessor::ACT_GAIN:
            cZHuoDong_->requestOpenCZHDWindow(false);
            return true;
        case CzHuodongProcessor::ACT_GAIN_CONSUME_AMOUNT_PRIZE:
        case CzHuodongProcessor::ACT_GAIN_CONSUME_RANK_PRIZE:
            cZHuoDong_->requestOpenConsumeHuodong();
            return true;
        // Despite QUERY in its name, this act is handled as a command: it is followed by a request
        // for the month card state and for the player's record.
        case CzHuodongProcessor::ACT_QUERY_MONTH_CARD_BUY:
        case CzHuodongProcessor::ACT_GAIN_MONTH_CARD_PRIZE:
            cZHuoDong_->requestOpenMonthCardHuodong();
            return true;
        case CzHuodongProcessor::ACT_INV_PRIZE_GAIN:
        case CzHuodongProcessor::ACT_INV_SET_INVID:
            cZHuoDong_->requestOpenInvPrize();
            return true;
        default:
            return false;
        }
    }));
    banghui_->setStateQuery(withPurse([this](int32_t act) {
        using B = BanghuiProcessor;
        // Acts are split between two views of the module: the first group is followed by the
        // general guild request, the second by the caiquan one. An act added to the processor
        // falls to the default and asks nothing until it is listed in the group whose request
        // shows its result.
        switch (act) {
        case B::ACT_CREATE_BANGHUI:
        case B::ACT_BANGHUI_APPLY:
        case B::ACT_ACCEPT_APPLY:
        case B::ACT_REJECT_APPLY:
        case B::ACT_EXPEL_MEMBER:
        case B::ACT_DISBAND_BANGHUI:
        case B::ACT_LEAVE:
        case B::ACT_CHANGE_NOTICE:
        case B::ACT_CONTRIBUTE:
        case B::ACT_CHANGE_RANK:
        case B::ACT_REJECT_AIL:
        case B::ACT_CANCEL_APPLY:
        case B::ACT_JOIN_WAR:
        case B::ACT_GAIN_WAR_PRIZE:
        case B::ACT_USEE_LING:
        case B::ACT_DISTRIBUTE_PRIZE:
        case B::ACT_REARRANGE_MEMBERS:
            banghui_->requestOpenBanghui();
            return true;
        // These acts ask only for the caiquan state; the general guild request is not sent with
        // them.
        case B::ACT_START_CAIQUAN:
        case B::ACT_CHU_QUAN:
        case B::ACT_CAIQUAN_ATTACK:
        case B::ACT_CAIQUAN_PRIZE:
        case B::ACT_CAIQUAN_ATTACK_AGAIN:
            banghui_->requestOpenCaiquan();
            return true;
        default:
            return false;
        }
    }));
    xuyuan_->setStateQuery(withPurse([this](int32_t act) {
        // One request covers both commands, so a single test replaces the switch. Any other act
        // leaves before a request is made.
        if (act != XuyuanProcessor::ACT_CHANGE && act != XuyuanProcessor::ACT_XUYUAN)
            return false;
        xuyuan_->requestQuery();
        return true;
    }));
}

VQClient::~VQClient() = default;

// The base keeps only a weak reference, so the caller has to hold the listener for as long as it
// should be told of connection changes.
void VQClient::setClientListener(const runtime::Ref<IVQClientListener>& listener) { setBaseListener(listener); }

runtime::Ref<IVQClientListener> VQClient::clientListener() const
{
    // Null when no listener was set, when it has since been destroyed, or when one of another type
    // was set through setBaseListener. Otherwise the result shares ownership, so the listener
    // stays alive while the caller holds it.
    return std::dynamic_pointer_cast<IVQClientListener>(baseListener());
}

}
