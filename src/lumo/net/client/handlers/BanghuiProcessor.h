/*
 * Declares the guild module's 42 action codes and the 37 request methods that send them. The class
 * adds no fields to ModuleProcessor, so the guild's state is not cached here; a caller must keep
 * what it needs from the IBanghuiListener callbacks. The request methods return nothing, so their
 * return tells a caller nothing about the outcome.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The guild module: the guild, its members, the duel, the stage challenge and the guild battle.
class BanghuiProcessor : public ModuleProcessor<listeners::IBanghuiListener> {
public:
    // The codes run from 1 to 42 without a gap, and the next free one is 43. They are shared with
    // the server, so a new action goes at the end; inserting one and shifting the rest would turn
    // existing requests into different actions.
    static constexpr int32_t ACT_OPEN_BANGHUI = 1;
    static constexpr int32_t ACT_CREATE_BANGHUI = 2;
    static constexpr int32_t ACT_BANGHUI_LIST = 3;
    static constexpr int32_t ACT_MEMBER_LIST = 4;
    static constexpr int32_t ACT_BANGHUI_APPLY = 5;
    static constexpr int32_t ACT_ACCEPT_APPLY = 6;
    static constexpr int32_t ACT_REJECT_APPLY = 7;
    static constexpr int32_t ACT_EXPEL_MEMBER = 8;
    static constexpr int32_t ACT_DISBAND_BANGHUI = 9;
    static constexpr int32_t ACT_LEAVE = 10;
    static constexpr int32_t ACT_CHANGE_NOTICE = 11;
    static constexpr int32_t ACT_CONTRIBUTE = 12;
    static constexpr int32_t ACT_CHANGE_RANK = 13;
    static constexpr int32_t ACT_BANGHUI_CHAT = 14;
    static constexpr int32_t ACT_SEARCH_BANGHUI = 15;
    static constexpr int32_t ACT_BANGHUI_DETAIL = 16;
    static constexpr int32_t ACT_CONTRIB_STATUS = 17;
    static constexpr int32_t ACT_OPEN_CAIQUAN = 18;
    static constexpr int32_t ACT_START_CAIQUAN = 19;
    static constexpr int32_t ACT_CHU_QUAN = 20;
    static constexpr int32_t ACT_CAIQUAN_ATTACK = 21;
    // Sits between the two attack codes and has no request method: it is only bound to a callback,
    // onCaiquanResult.
    static constexpr int32_t ACT_CAIQUAN_PRIZE = 22;
    static constexpr int32_t ACT_CAIQUAN_ATTACK_AGAIN = 23;
    // Sent by requestRejectAll; the constant's last word is spelled with an I, so a search for
    // REJECT_ALL misses it.
    static constexpr int32_t ACT_REJECT_AIL = 24;
    static constexpr int32_t ACT_APPLY_LIST = 25;
    static constexpr int32_t ACT_BANG_ID = 26;
    static constexpr int32_t ACT_QUERY_EVENTS = 27;
    static constexpr int32_t ACT_CANCEL_APPLY = 28;
    static constexpr int32_t ACT_OPEN_WAR = 29;
    static constexpr int32_t ACT_JOIN_WAR = 30;
    static constexpr int32_t ACT_GAIN_WAR_PRIZE = 31;
    static constexpr int32_t ACT_WATCH_WAR_REPLAY = 32;
    static constexpr int32_t ACT_WAR_RANK = 33;
    // Sent by requestUseLing. The doubled E is part of the identifier and has no effect on the
    // message, which carries only the number 34.
    static constexpr int32_t ACT_USEE_LING = 34;
    static constexpr int32_t ACT_DISTRIBUTE_PRIZE = 35;
    // This code and the two after it are bound in onInit but sent by no method of this class.
    static constexpr int32_t ACT_WAR_PRIZE_STATUS = 36;
    static constexpr int32_t ACT_WAR_JOIN_STATUS = 37;
    static constexpr int32_t ACT_WAR_LING_STATUS = 38;
    static constexpr int32_t ACT_WAR_JOINER_LIST = 39;
    static constexpr int32_t ACT_REARRANGE_MEMBERS = 40;
    static constexpr int32_t ACT_PRIZE_LIST = 41;
    static constexpr int32_t ACT_DISTRIBUTE_LIST = 42;

    BanghuiProcessor();

    std::string className() const override { return "lumo.net.client.handlers::BanghuiProcessor"; }
    // Fills the reply table. A new action that has an answer needs its line there as well as a
    // constant and a request method here.
    void onInit() override;

    void requestOpenBanghui();
    void requestCreateBanghui(const std::string& bangName);
    void requestBanghuiList();
    void requestBanghuiMembers();
    void requestBanghuiApply(int32_t banghuiId);
    void requestAcceptApply(int32_t server_id, int32_t player_id);
    void requestRejectApply(int32_t server_id, int32_t player_id);
    void requestExpelMember(int32_t server_id, int32_t player_id);
    void requestDisbandBanghui();
    void requestLeaveBanghui();
    void requestChangeNotice(const std::string& notice);
    void requestContribute(int32_t type);
    // Three int32_t arguments in a row, so the compiler cannot catch a wrong order: server, then
    // player, then rank.
    void requestChangeRank(int32_t server_id, int32_t player_id, int32_t rank);
    void requestBanghuiChat(const std::string& message);
    void requestSearchBanghui(const std::string& bangName);
    void requestBanghuiDetail(int32_t bangId);
    void requestContributeStats();
    void requestOpenCaiquan();
    void requestStartCaiquan();
    void requestChuquan(int32_t chuquan);
    void requestCaiquanAttack(int32_t chuquan);
    // A separate action from requestCaiquanAttack, not a resend of it, although both take the same
    // argument.
    void requestCaiquanAttackAgain(int32_t chuquan);
    void requestRejectAll();
    void requestApplyList();
    void requestBanghuiEvents(int32_t eventType);
    void requestCancelApply(int32_t banghuiId);
    void requestOpenWar();
    void requestJoinWar();
    void requestGainWarPrize();
    void requestWatchWarReplay();
    void requestViewWarRank(int32_t history);
    // The order is atk, def, hp, mp. As the types are equal, a swapped pair compiles and spends
    // the wrong amounts.
    void requestUseLing(int32_t atk, int32_t def, int32_t hp, int32_t mp);
    void requestDistributeWarPrize(int32_t serverId, int32_t playerId, int32_t num);
    void requestWarJoinerList();
    // Takes a ready-made runtime Value instead of a typed list, so the compiler does not check
    // what it contains.
    void requestRearrangeMembers(const runtime::Value& guid_list);
    void requestBangPrizeList();
    void requestPrizeDistributeList();

};

}
