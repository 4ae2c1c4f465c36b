/*
 * Drives the client modules numbered 2, 3, 8, 9, 10, 15 and 21 in both directions against the
 * fixture's server. Requests are compared with the JSON they post, and canned replies are checked
 * by the listener calls they cause. Recorder listeners turn callbacks into lines of text in the
 * fixture's one log, so tests compare strings instead of records. CrewModules installs those
 * recorders in SetUp, before a test body sends anything. The last two tests look past the log, at
 * the stored player record and at the refresh of an open page.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lumo/game/GlobalVars.h"
#include "lumo/net/client/handlers/AccountProcessor.h"
#include "lumo/net/client/handlers/FriendProcessor.h"
#include "lumo/net/client/handlers/MailProcessor.h"
#include "lumo/net/client/handlers/MessageProcessor.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/client/handlers/RoleProcessor.h"
#include "lumo/net/client/handlers/TeamProcessor.h"
#include "lumo/net/client/listeners/IAccountListener.h"
#include "lumo/net/client/listeners/IFriendListener.h"
#include "lumo/net/client/listeners/IMailListener.h"
#include "lumo/net/client/listeners/IMessageListener.h"
#include "lumo/net/client/listeners/IRoleListener.h"
#include "lumo/net/client/listeners/ITeamListener.h"
#include "lumo/net/data/account/ErrorCode.h"
#include "lumo/net/data/account/LoginRes.h"
#include "lumo/net/data/mail/MailItem.h"
#include "lumo/net/data/mail/MailLen.h"
#include "lumo/net/data/mail/MailList.h"
#include "lumo/net/data/message/MessageChat.h"
#include "lumo/net/data/message/MessageChatItem.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/FriendInfo.h"
#include "lumo/net/data/player/FriendInfoRes.h"
#include "lumo/net/data/player/FriendRemoveInfo.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/RearrangeTeamRes.h"
#include "lumo/net/data/player/RoleBagData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/RoleTrainRes.h"
#include "lumo/net/data/player/RoleTransRes.h"
#include "lumo/net/data/player/SoulBreakRes.h"
#include "lumo/net/data/player/SoulData.h"
#include "lumo/net/data/player/SoulRecruitRes.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/ui/displays/team/DisciplePage.h"

#include "lumo/net/client/UiHooks.h"

#include "ModuleProcessorsFixture.h"

using namespace processors_test;
using lumo::game::GlobalVars;

// The modules of crew, account, chat, mail and friends: every request's keys and every reply's listener call.
namespace {

// Writes one line per callback: interface name, method name, a space, then show(data). The reply
// test holds the same text in its expected strings, so a reworded prefix has to change in both
// places. The other recorders in this namespace follow the same pattern.
class RecIAccountListener : public listeners::IAccountListener {
public:
    // The log is borrowed, not owned, and must outlive the recorder. The fixture passes the
    // address of its own log.
    explicit RecIAccountListener(std::vector<std::string>* log) : mLog(log) {}
    // The value arrives here already converted to a number: {"v":9} is logged as
    // "IAccountListener.onVersion 9", and {"v":"12"}, where v is a string, as
    // "IAccountListener.onVersion 12".
    void onVersion(int32_t data) override { mLog->push_back("IAccountListener.onVersion " + show(data)); }
    // A record is shown as its type name followed by its JSON, so the line tells which class the
    // reply was decoded into as well as what it holds.
    void onLoginResult(const runtime::Ref<lumo::net::data::account::LoginRes>& data) override { mLog->push_back("IAccountListener.onLoginResult " + show(data)); }
    // A plain string is shown without quotes: {"name":"abc"} gives "IAccountListener.onRandomName
    // abc".
    void onRandomName(const std::string& data) override { mLog->push_back("IAccountListener.onRandomName " + show(data)); }
    // This callback and the next two share the ErrorCode type, so the method name is what tells
    // their lines apart.
    void onCreatePlayerResult(const runtime::Ref<lumo::net::data::account::ErrorCode>& data) override { mLog->push_back("IAccountListener.onCreatePlayerResult " + show(data)); }
    void onCreateAccountResult(const runtime::Ref<lumo::net::data::account::ErrorCode>& data) override { mLog->push_back("IAccountListener.onCreateAccountResult " + show(data)); }
    void onChangePassResult(const runtime::Ref<lumo::net::data::account::ErrorCode>& data) override { mLog->push_back("IAccountListener.onChangePassResult " + show(data)); }

private:
    // The same vector is given to the recorders of the other modules, which puts calls from
    // different modules into one sequence.
    std::vector<std::string>* mLog;
};
// Four of the five callbacks take a MessageChat and stem from the same action, 0. The position
// field of the reply picks between them: 1 is the public notice, 2 the chat, 3 the family chat and
// 4 the hint. Position 5 and null data are expected to call none of them. With a shared record
// type, the method name in the line is the evidence that the routing is right.
class RecIMessageListener : public listeners::IMessageListener {
public:
    explicit RecIMessageListener(std::vector<std::string>* log) : mLog(log) {}
    void onMessageChat(const runtime::Ref<lumo::net::data::message::MessageChat>& data) override { mLog->push_back("IMessageListener.onMessageChat " + show(data)); }
    void onMessageHint(const runtime::Ref<lumo::net::data::message::MessageChat>& data) override { mLog->push_back("IMessageListener.onMessageHint " + show(data)); }
    void onMessagePubNotice(const runtime::Ref<lumo::net::data::message::MessageChat>& data) override { mLog->push_back("IMessageListener.onMessagePubNotice " + show(data)); }
    // Comes from action 1, so the position routing of the chat callbacks does not apply to it.
    void onUpdateMessageItem(const runtime::Ref<lumo::net::data::message::MessageChatItem>& data) override { mLog->push_back("IMessageListener.onUpdateMessageItem " + show(data)); }
    void onMessageFamilyChat(const runtime::Ref<lumo::net::data::message::MessageChat>& data) override { mLog->push_back("IMessageListener.onMessageFamilyChat " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
// Reached by actions 1, 2 and 4. An action number can mean different things in the two directions:
// the client posts 2 to send a mail, while a reply with action 2 delivers a MailItem to
// onPushMail.
class RecIMailListener : public listeners::IMailListener {
public:
    explicit RecIMailListener(std::vector<std::string>* log) : mLog(log) {}
    void onMailList(const runtime::Ref<lumo::net::data::mail::MailList>& data) override { mLog->push_back("IMailListener.onMailList " + show(data)); }
    void onPushMail(const runtime::Ref<lumo::net::data::mail::MailItem>& data) override { mLog->push_back("IMailListener.onPushMail " + show(data)); }
    void onMailLen(const runtime::Ref<lumo::net::data::mail::MailLen>& data) override { mLog->push_back("IMailListener.onMailLen " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
// The callbacks are declared in the order of their actions, 1 to 12, one for each. They share
// three record types, so two mixed-up actions within a group would show in the method name and not
// in the record.
class RecIFriendListener : public listeners::IFriendListener {
public:
    explicit RecIFriendListener(std::vector<std::string>* log) : mLog(log) {}
    void onQueryFriend(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& data) override { mLog->push_back("IFriendListener.onQueryFriend " + show(data)); }
    void onQueryEnemy(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& data) override { mLog->push_back("IFriendListener.onQueryEnemy " + show(data)); }
    void onQueryFollow(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& data) override { mLog->push_back("IFriendListener.onQueryFollow " + show(data)); }
    void onSearchFriend(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& data) override { mLog->push_back("IFriendListener.onSearchFriend " + show(data)); }
    // FriendInfo carries its server as server_id, whereas the requests of this module and
    // FriendRemoveInfo use sid. The reply rows have to use the matching key for each.
    void onAddFriendRequest(const runtime::Ref<lumo::net::data::player::FriendInfo>& data) override { mLog->push_back("IFriendListener.onAddFriendRequest " + show(data)); }
    void onFollowPlayer(const runtime::Ref<lumo::net::data::player::FriendInfo>& data) override { mLog->push_back("IFriendListener.onFollowPlayer " + show(data)); }
    void onAddFriendConfirm(const runtime::Ref<lumo::net::data::player::FriendInfo>& data) override { mLog->push_back("IFriendListener.onAddFriendConfirm " + show(data)); }
    void onAddFriendReject(const runtime::Ref<lumo::net::data::player::FriendInfo>& data) override { mLog->push_back("IFriendListener.onAddFriendReject " + show(data)); }
    void onQueryFriendRequest(const runtime::Ref<lumo::net::data::player::FriendInfoRes>& data) override { mLog->push_back("IFriendListener.onQueryFriendRequest " + show(data)); }
    void onRemoveFriend(const runtime::Ref<lumo::net::data::player::FriendRemoveInfo>& data) override { mLog->push_back("IFriendListener.onRemoveFriend " + show(data)); }
    void onRemoveEnemy(const runtime::Ref<lumo::net::data::player::FriendRemoveInfo>& data) override { mLog->push_back("IFriendListener.onRemoveEnemy " + show(data)); }
    void onRemoveFollow(const runtime::Ref<lumo::net::data::player::FriendRemoveInfo>& data) override { mLog->push_back("IFriendListener.onRemoveFollow " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
// Reached by actions 1, 2 and 4 to 8. The client also posts requests under 3, 20 and 21, but the
// reply test expects no listener call for those numbers.
class RecIRoleListener : public listeners::IRoleListener {
public:
    explicit RecIRoleListener(std::vector<std::string>* log) : mLog(log) {}
    void onRoleBagData(const runtime::Ref<lumo::net::data::player::RoleBagData>& data) override { mLog->push_back("IRoleListener.onRoleBagData " + show(data)); }
    void onRoleTrain(const runtime::Ref<lumo::net::data::player::RoleTrainRes>& data) override { mLog->push_back("IRoleListener.onRoleTrain " + show(data)); }
    void onUpdateRoleInfo(const runtime::Ref<lumo::net::data::player::RoleData>& data) override { mLog->push_back("IRoleListener.onUpdateRoleInfo " + show(data)); }
    void onSoulRecruitRes(const runtime::Ref<lumo::net::data::player::SoulRecruitRes>& data) override { mLog->push_back("IRoleListener.onSoulRecruitRes " + show(data)); }
    // The reply names the giving role src_role_id, while the request for the same action, 6, sends
    // it as from_id.
    void onRoleTransExpRes(const runtime::Ref<lumo::net::data::player::RoleTransRes>& data) override { mLog->push_back("IRoleListener.onRoleTransExpRes " + show(data)); }
    // Stems from action 7, a number under which the request table has no row.
    void onUpdateSoulInfo(const runtime::Ref<lumo::net::data::player::SoulData>& data) override { mLog->push_back("IRoleListener.onUpdateSoulInfo " + show(data)); }
    void onSoulBreakThrough(const runtime::Ref<lumo::net::data::player::SoulBreakRes>& data) override { mLog->push_back("IRoleListener.onSoulBreakThrough " + show(data)); }

private:
    std::vector<std::string>* mLog;
};
// A null record is passed on to these callbacks instead of being replaced: action 5 with null data
// is expected as "ITeamListener.onShowTeam null", and action 1 as "ITeamListener.onUpdateMember
// null". The listener therefore has to cope with null.
class RecITeamListener : public listeners::ITeamListener {
public:
    explicit RecITeamListener(std::vector<std::string>* log) : mLog(log) {}
    void onUpdateMember(const runtime::Ref<lumo::net::data::player::TeamMember>& data) override { mLog->push_back("ITeamListener.onUpdateMember " + show(data)); }
    void onShowTeam(const runtime::Ref<lumo::net::data::player::TeamData>& data) override { mLog->push_back("ITeamListener.onShowTeam " + show(data)); }
    void onRearrangeTeam(const runtime::Ref<lumo::net::data::player::RearrangeTeamRes>& data) override { mLog->push_back("ITeamListener.onRearrangeTeam " + show(data)); }
    // The spelling of the name is the interface's, which override requires. The logged text
    // repeats it, and so does the expected string.
    void onUpdataFormation(const runtime::Ref<lumo::net::data::player::FormationData>& data) override { mLog->push_back("ITeamListener.onUpdataFormation " + show(data)); }
    // Gets the succ value as a bare number, not a record: {"succ":9} is logged as
    // "ITeamListener.onActivityFormationSucc 9".
    void onActivityFormationSucc(int32_t data) override { mLog->push_back("ITeamListener.onActivityFormationSucc " + show(data)); }

private:
    std::vector<std::string>* mLog;
};

// Adds a recorder for six modules to the base fixture. GoogleTest builds a new fixture object for
// each test, so a listener replaced in one test does not carry over into the next.
class CrewModules : public ModuleProcessors {
protected:
    void SetUp() override
    {
        // Has to come first, because the lines below already dereference client. The player module
        // gets no recorder here, so the IPlayerListener lines expected for module 3 rely on what
        // the base fixture sets up.
        ModuleProcessors::SetUp();
        client->modAccount()->listener = keep(std::make_shared<RecIAccountListener>(&log));
        client->modMessage()->listener = keep(std::make_shared<RecIMessageListener>(&log));
        client->modMail()->listener = keep(std::make_shared<RecIMailListener>(&log));
        client->modFriend()->listener = keep(std::make_shared<RecIFriendListener>(&log));
        client->modRole()->listener = keep(std::make_shared<RecIRoleListener>(&log));
        client->modTeam()->listener = keep(std::make_shared<RecITeamListener>(&log));
    }
};

}

// The expected data is JSON text, so key order matters as well as names and values. Some rows pin
// values the caller does not pass: gender "m" for requestRandomName, an empty invid for
// requestCreatePlayer, cnt 1 for requestRoleTrain and item 25050001 for requestRoleTransExp. Calls
// without arguments post {}, apart from requestRandomName with its gender and requestVersion,
// which posts null.
TEST_F(CrewModules, EveryRequestPostsItsKeysInOrder)
{
    // A row holds module number, action number, the call to make and the JSON expected as its
    // data. Argument values encode their position: 11 or "s11" is the first argument, 12 the
    // second, and so on up to 15 for the fifth. Swapped arguments therefore change the text:
    // requestSendMail(11, 12, "s13") must give serverid 11, playerid 12 and content "s13". Keep to
    // this numbering in new rows, or a mix-up of two equal values would go unnoticed.
    const RequestCase cases[] = {
        { 2, 1, [](VQClient& c) { c.modAccount()->requestVersion(); }, "null" },
        { 2, 2, [](VQClient& c) { c.modAccount()->requestLogin("s11", 12, "s13", "s14", obj({{"k", 15}})); }, "{\"account\":\"s11\",\"server_id\":12,\"signature\":\"s13\",\"promotion\":\"s14\",\"extra\":{\"k\":15}}" },
        { 2, 3, [](VQClient& c) { c.modAccount()->requestRandomName(); }, "{\"gender\":\"m\"}" },
        { 2, 4, [](VQClient& c) { c.modAccount()->requestCreatePlayer(11, "s12"); }, "{\"role_id\":11,\"name\":\"s12\",\"invid\":\"\"}" },
        { 2, 5, [](VQClient& c) { c.modAccount()->requestCreateAccount("s11", "s12", "s13"); }, "{\"account_name\":\"s11\",\"account_pass\":\"s12\",\"mobile\":\"s13\"}" },
        { 2, 6, [](VQClient& c) { c.modAccount()->requestChangePass("s11", "s12", "s13"); }, "{\"account_name\":\"s11\",\"old_pass\":\"s12\",\"new_pass\":\"s13\"}" },
        { 10, 1, [](VQClient& c) { c.modMessage()->requestChatItem(); }, "{}" },
        { 10, 0, [](VQClient& c) { c.modMessage()->requestChat("s11"); }, "{\"message\":\"s11\"}" },
        { 15, 1, [](VQClient& c) { c.modMail()->requestQueryMails(); }, "{}" },
        { 15, 2, [](VQClient& c) { c.modMail()->requestSendMail(11, 12, "s13"); }, "{\"serverid\":11,\"playerid\":12,\"content\":\"s13\"}" },
        { 15, 5, [](VQClient& c) { c.modMail()->requestQueryPrize(11, 12); }, "{\"serverid\":11,\"playerid\":12}" },
        { 21, 1, [](VQClient& c) { c.modFriend()->requestQueryFriend(); }, "{}" },
        { 21, 2, [](VQClient& c) { c.modFriend()->requestQueryEnemy(); }, "{}" },
        { 21, 3, [](VQClient& c) { c.modFriend()->requestQueryFollow(); }, "{}" },
        { 21, 4, [](VQClient& c) { c.modFriend()->requestSearchFriend("s11"); }, "{\"s\":\"s11\"}" },
        { 21, 5, [](VQClient& c) { c.modFriend()->requestAddFriend(11, 12); }, "{\"sid\":11,\"pid\":12}" },
        { 21, 6, [](VQClient& c) { c.modFriend()->requestFollowPlayer(11, 12); }, "{\"sid\":11,\"pid\":12}" },
        { 21, 7, [](VQClient& c) { c.modFriend()->requestAddFriendConfirm(11, 12); }, "{\"sid\":11,\"pid\":12}" },
        { 21, 8, [](VQClient& c) { c.modFriend()->requestAddFriendReject(11, 12); }, "{\"sid\":11,\"pid\":12}" },
        { 21, 9, [](VQClient& c) { c.modFriend()->requestQueryFriendRequest(); }, "{}" },
        { 21, 10, [](VQClient& c) { c.modFriend()->requestRemoveFriend(11, 12); }, "{\"sid\":11,\"pid\":12}" },
        { 21, 11, [](VQClient& c) { c.modFriend()->requestRemoveEnemy(11, 12); }, "{\"sid\":11,\"pid\":12}" },
        { 21, 12, [](VQClient& c) { c.modFriend()->requestRemoveFollow(11, 12); }, "{\"sid\":11,\"pid\":12}" },
        { 3, 1, [](VQClient& c) { c.modPlayer()->requestLoadPlayer(11, 12); }, "{\"sid\":11,\"pid\":12}" },
        { 3, 2, [](VQClient& c) { c.modPlayer()->requestLoadTeam(11, 12); }, "{\"sid\":11,\"pid\":12}" },
        { 3, 3, [](VQClient& c) { c.modPlayer()->requestEnterGame(); }, "{}" },
        { 3, 5, [](VQClient& c) { c.modPlayer()->requestPlayerRename("s11"); }, "{\"name\":\"s11\"}" },
        { 3, 6, [](VQClient& c) { c.modPlayer()->requestUserDataQuery(); }, "{}" },
        { 3, 8, [](VQClient& c) { c.modPlayer()->requestQueryHistory(11); }, "{\"action\":11}" },
        { 3, 12, [](VQClient& c) { c.modPlayer()->requestFirstChargeYuanbao(); }, "{}" },
        { 3, 13, [](VQClient& c) { c.modPlayer()->requestFirstChargeLibao(); }, "{}" },
        { 3, 14, [](VQClient& c) { c.modPlayer()->requestTiliRecoverQuery(); }, "{}" },
        { 3, 15, [](VQClient& c) { c.modPlayer()->requestGainLoginGift(11); }, "{\"day\":11}" },
        { 3, 20, [](VQClient& c) { c.modPlayer()->requestOpenBiguan(); }, "{}" },
        { 3, 21, [](VQClient& c) { c.modPlayer()->requestRoleBiguan(11); }, "{\"roleId\":11}" },
        { 3, 22, [](VQClient& c) { c.modPlayer()->requestRoleChuguan(); }, "{}" },
        { 8, 1, [](VQClient& c) { c.modRole()->requestOpenBag(); }, "{}" },
        { 8, 2, [](VQClient& c) { c.modRole()->requestRoleTrain(11, 12); }, "{\"role_id\":11,\"type\":12,\"cnt\":1}" },
        { 8, 3, [](VQClient& c) { c.modRole()->requestRoleTrainConfirm(11); }, "{\"role_id\":11}" },
        { 8, 4, [](VQClient& c) { c.modRole()->requestQueryRoleInfo(11); }, "{\"role_id\":11}" },
        { 8, 5, [](VQClient& c) { c.modRole()->requestSoulRecruit(11); }, "{\"soul_id\":11}" },
        { 8, 6, [](VQClient& c) { c.modRole()->requestRoleTransExp(11, 12); }, "{\"from_id\":11,\"to_id\":12,\"item\":25050001}" },
        { 8, 8, [](VQClient& c) { c.modRole()->requestSoulBreakThrough(11); }, "{\"role_id\":11}" },
        { 8, 20, [](VQClient& c) { c.modRole()->requestRealmBreakThrough(11, 12, 13); }, "{\"role_id\":11,\"soul_id\":12,\"is_all\":13}" },
        { 8, 21, [](VQClient& c) { c.modRole()->requestSoulBreakEndThrough(11, 12); }, "{\"role_id\":11,\"item_id\":12}" },
        { 9, 1, [](VQClient& c) { c.modTeam()->requestUpdateMember(11); }, "{\"teamMember\":11}" },
        { 9, 2, [](VQClient& c) { c.modTeam()->requestChangeRole(11, 12); }, "{\"teamMember\":11,\"role\":12}" },
        { 9, 3, [](VQClient& c) { c.modTeam()->requestChangeSkill(11, 12, "s13"); }, "{\"teamMember\":11,\"skillPos\":12,\"uid\":\"s13\"}" },
        { 9, 4, [](VQClient& c) { c.modTeam()->requestChangeEquip(11, 12, "s13"); }, "{\"teamMember\":11,\"equipPos\":12,\"uid\":\"s13\"}" },
        { 9, 5, [](VQClient& c) { c.modTeam()->requestShowTeam(11, 12); }, "{\"serverid\":11,\"playerid\":12}" },
        { 9, 6, [](VQClient& c) { c.modTeam()->requestSwapMember(11, 12); }, "{\"member1\":11,\"member2\":12}" },
        { 9, 7, [](VQClient& c) { c.modTeam()->requestRearrangeTeam(arr({11, "a"})); }, "{\"role_list\":[11,\"a\"]}" },
        { 9, 8, [](VQClient& c) { c.modTeam()->requestChangeSpirit(11, 12, "s13"); }, "{\"teamMember\":11,\"spiritPos\":12,\"uid\":\"s13\"}" },
        { 9, 9, [](VQClient& c) { c.modTeam()->requestActivityFormation(11); }, "{\"formationIndex\":11}" },
        { 9, 10, [](VQClient& c) { c.modTeam()->requestChangeFormation(11, 12); }, "{\"formationIndex\":11,\"roleId\":12}" },
    };
    // The rows carry all that differs between requests, so covering a new one takes a row above
    // and no further code.
    checkRequests(cases);
}

// Covers replies that stay silent as well as those that call a listener, so some batches list
// fewer lines than replies. The player batch has 23 replies and 20 lines, because actions 7, 13
// and 21 call nothing. The role batch has 10 replies and 7 lines, and in the mail batch action 5
// has no line.
TEST_F(CrewModules, EveryReplyReachesItsListenerWithItsRecord)
{
    // A row holds the module number, a JSON array of replies and the listener lines expected,
    // listed in the order of the replies. In an expected line, && sets the beginning of the logged
    // text apart from a piece of the record's JSON. The login row thus names "result":7 and leaves
    // the other fields of LoginRes out. The chat lines stop after the method name, as they are
    // about routing and not about content.
    const ReplyCase cases[] = {
        { 2, "[{\"mod\":2,\"act\":1,\"data\":{\"v\":9}},{\"mod\":2,\"act\":2,\"data\":{\"result\":7}},{\"mod\":2,\"act\":3,\"data\":{\"name\":\"abc\"}},{\"mod\":2,\"act\":4,\"data\":{\"result\":7}},{\"mod\":2,\"act\":5,\"data\":{\"result\":7}},{\"mod\":2,\"act\":6,\"data\":{\"result\":7}},{\"mod\":2,\"act\":1,\"data\":{\"v\":\"12\"}},{\"mod\":2,\"act\":1,\"data\":null},{\"mod\":2,\"act\":3,\"data\":{\"name\":\"Ann\"}},{\"mod\":2,\"act\":4,\"data\":null}]",
            { "IAccountListener.onVersion 9", "IAccountListener.onLoginResult lumo.net.data.account::LoginRes && \"result\":7", "IAccountListener.onRandomName abc", "IAccountListener.onCreatePlayerResult lumo.net.data.account::ErrorCode && \"result\":7", "IAccountListener.onCreateAccountResult lumo.net.data.account::ErrorCode && \"result\":7", "IAccountListener.onChangePassResult lumo.net.data.account::ErrorCode && \"result\":7", "IAccountListener.onVersion 12", "IAccountListener.onRandomName Ann", "IAccountListener.onCreatePlayerResult lumo.net.data.account::ErrorCode {\"result\":0,\"err_msg\":null}" } },
        { 10, "[{\"mod\":10,\"act\":1,\"data\":{\"itemid\":7}},{\"mod\":10,\"act\":0,\"data\":{\"position\":1}},{\"mod\":10,\"act\":0,\"data\":{\"position\":2}},{\"mod\":10,\"act\":0,\"data\":{\"position\":3}},{\"mod\":10,\"act\":0,\"data\":{\"position\":4,\"message\":\"hi\"}},{\"mod\":10,\"act\":0,\"data\":{\"position\":5}},{\"mod\":10,\"act\":0,\"data\":null}]",
            { "IMessageListener.onUpdateMessageItem lumo.net.data.message::MessageChatItem && \"itemid\":7", "IMessageListener.onMessagePubNotice", "IMessageListener.onMessageChat", "IMessageListener.onMessageFamilyChat", "IMessageListener.onMessageHint" } },
        { 15, "[{\"mod\":15,\"act\":1,\"data\":{}},{\"mod\":15,\"act\":2,\"data\":{\"type\":7}},{\"mod\":15,\"act\":4,\"data\":{\"count\":7}},{\"mod\":15,\"act\":5,\"data\":{}}]",
            { "IMailListener.onMailList lumo.net.data.mail::MailList", "IMailListener.onPushMail lumo.net.data.mail::MailItem && \"type\":7", "IMailListener.onMailLen lumo.net.data.mail::MailLen && \"count\":7" } },
        { 21, "[{\"mod\":21,\"act\":1,\"data\":{}},{\"mod\":21,\"act\":2,\"data\":{}},{\"mod\":21,\"act\":3,\"data\":{}},{\"mod\":21,\"act\":4,\"data\":{}},{\"mod\":21,\"act\":5,\"data\":{\"server_id\":7}},{\"mod\":21,\"act\":6,\"data\":{\"server_id\":7}},{\"mod\":21,\"act\":7,\"data\":{\"server_id\":7}},{\"mod\":21,\"act\":8,\"data\":{\"server_id\":7}},{\"mod\":21,\"act\":9,\"data\":{}},{\"mod\":21,\"act\":10,\"data\":{\"sid\":7}},{\"mod\":21,\"act\":11,\"data\":{\"sid\":7}},{\"mod\":21,\"act\":12,\"data\":{\"sid\":7}}]",
            { "IFriendListener.onQueryFriend lumo.net.data.player::FriendInfoRes", "IFriendListener.onQueryEnemy lumo.net.data.player::FriendInfoRes", "IFriendListener.onQueryFollow lumo.net.data.player::FriendInfoRes", "IFriendListener.onSearchFriend lumo.net.data.player::FriendInfoRes", "IFriendListener.onAddFriendRequest lumo.net.data.player::FriendInfo && \"server_id\":7", "IFriendListener.onFollowPlayer lumo.net.data.player::FriendInfo && \"server_id\":7", "IFriendListener.onAddFriendConfirm lumo.net.data.player::FriendInfo && \"server_id\":7", "IFriendListener.onAddFriendReject lumo.net.data.player::FriendInfo && \"server_id\":7", "IFriendListener.onQueryFriendRequest lumo.net.data.player::FriendInfoRes", "IFriendListener.onRemoveFriend lumo.net.data.player::FriendRemoveInfo && \"sid\":7", "IFriendListener.onRemoveEnemy lumo.net.data.player::FriendRemoveInfo && \"sid\":7", "IFriendListener.onRemoveFollow lumo.net.data.player::FriendRemoveInfo && \"sid\":7" } },
        { 3, "[{\"mod\":3,\"act\":3,\"data\":{}},{\"mod\":3,\"act\":4,\"data\":{\"k\":5}},{\"mod\":3,\"act\":5,\"data\":{\"result\":7}},{\"mod\":3,\"act\":6,\"data\":{\"k\":5}},{\"mod\":3,\"act\":8,\"data\":{\"id\":7}},{\"mod\":3,\"act\":9,\"data\":{\"itemid\":7}},{\"mod\":3,\"act\":10,\"data\":{\"suc\":7}},{\"mod\":3,\"act\":11,\"data\":{\"charge\":7}},{\"mod\":3,\"act\":12,\"data\":{\"charge\":7}},{\"mod\":3,\"act\":14,\"data\":{\"nextTiliInc\":7}},{\"mod\":3,\"act\":15,\"data\":{}},{\"mod\":3,\"act\":16,\"data\":{\"day\":7}},{\"mod\":3,\"act\":18,\"data\":{\"targetId\":7}},{\"mod\":3,\"act\":20,\"data\":{\"roleId\":7}},{\"mod\":3,\"act\":22,\"data\":{\"roleId\":7}},{\"mod\":3,\"act\":1,\"data\":{\"name\":\"cap\",\"level\":12}},{\"mod\":3,\"act\":2,\"data\":{\"team\":null,\"level\":3}},{\"mod\":3,\"act\":3,\"data\":{\"anything\":1}},{\"mod\":3,\"act\":4,\"data\":{\"4\":1200,\"9\":5}},{\"mod\":3,\"act\":6,\"data\":{\"config\":{\"a\":1}}},{\"mod\":3,\"act\":7,\"data\":{}},{\"mod\":3,\"act\":13,\"data\":{}},{\"mod\":3,\"act\":21,\"data\":{}}]",
            { "IPlayerListener.onEnterGame", "IPlayerListener.onUpdateStat {\"k\":5}", "IPlayerListener.onPlayerRename lumo.net.data.account::ErrorCode && \"result\":7", "IPlayerListener.onUserData {\"k\":5}", "IPlayerListener.onHistoryData lumo.net.data.player::HistoryRes && \"id\":7", "IPlayerListener.onHistoryItemUpdate lumo.net.data.player::HistoryItem && \"itemid\":7", "IPlayerListener.onUserChargeResult lumo.net.data.player::ChargeResult && \"suc\":7", "IPlayerListener.onFirstChargeResult lumo.net.data.player::FirstChargeRes && \"charge\":7", "IPlayerListener.onFirstChargeYuanbao lumo.net.data.player::FirstChargeYuanbaoRes && \"charge\":7", "IPlayerListener.onTiliRecoverRes lumo.net.data.player::TiliRecoverRes && \"nextTiliInc\":7", "IPlayerListener.onDailyLoginRes lumo.net.data.player::DailyLoginRes", "IPlayerListener.onLoginGainRes lumo.net.data.player::LoginGainRes && \"day\":7", "IPlayerListener.onFuseRes lumo.net.data.player::FuseRes && \"targetId\":7", "IPlayerListener.onOpenBiguanRes lumo.net.data.player::RoleBiguanRes && \"roleId\":7", "IPlayerListener.onRoleChuguanRes lumo.net.data.player::RoleBiguanRes && \"roleId\":7", "IPlayerListener.onLoadPlayerRes lumo.net.data.player::PlayerData && \"level\":12", "IPlayerListener.onLoadTeamRes lumo.net.data.player::TeamRes && \"level\":3", "IPlayerListener.onEnterGame", "IPlayerListener.onUpdateStat {\"4\":1200,\"9\":5}", "IPlayerListener.onUserData {\"config\":{\"a\":1}}" } },
        { 8, "[{\"mod\":8,\"act\":1,\"data\":{}},{\"mod\":8,\"act\":2,\"data\":{\"potential\":7}},{\"mod\":8,\"act\":4,\"data\":{\"role_id\":7}},{\"mod\":8,\"act\":5,\"data\":{\"soul_id\":7}},{\"mod\":8,\"act\":6,\"data\":{\"src_role_id\":7}},{\"mod\":8,\"act\":7,\"data\":{\"id\":7}},{\"mod\":8,\"act\":8,\"data\":{\"role_id\":7}},{\"mod\":8,\"act\":3,\"data\":{}},{\"mod\":8,\"act\":20,\"data\":{}},{\"mod\":8,\"act\":21,\"data\":{}}]",
            { "IRoleListener.onRoleBagData lumo.net.data.player::RoleBagData", "IRoleListener.onRoleTrain lumo.net.data.player::RoleTrainRes && \"potential\":7", "IRoleListener.onUpdateRoleInfo lumo.net.data.player::RoleData && \"role_id\":7", "IRoleListener.onSoulRecruitRes lumo.net.data.player::SoulRecruitRes && \"soul_id\":7", "IRoleListener.onRoleTransExpRes lumo.net.data.player::RoleTransRes && \"src_role_id\":7", "IRoleListener.onUpdateSoulInfo lumo.net.data.player::SoulData && \"id\":7", "IRoleListener.onSoulBreakThrough lumo.net.data.player::SoulBreakRes && \"role_id\":7" } },
        { 9, "[{\"mod\":9,\"act\":1,\"data\":{\"teamMember\":7}},{\"mod\":9,\"act\":5,\"data\":{\"teamid\":7}},{\"mod\":9,\"act\":7,\"data\":{}},{\"mod\":9,\"act\":11,\"data\":{\"open\":7}},{\"mod\":9,\"act\":9,\"data\":{\"succ\":9}},{\"mod\":9,\"act\":5,\"data\":null},{\"mod\":9,\"act\":1,\"data\":null},{\"mod\":9,\"act\":9,\"data\":{\"succ\":1}},{\"mod\":9,\"act\":9,\"data\":{}},{\"mod\":9,\"act\":9,\"data\":null}]",
            { "ITeamListener.onUpdateMember lumo.net.data.player::TeamMember && \"teamMember\":7", "ITeamListener.onShowTeam lumo.net.data.player::TeamData && \"teamid\":7", "ITeamListener.onRearrangeTeam lumo.net.data.player::RearrangeTeamRes", "ITeamListener.onUpdataFormation lumo.net.data.player::FormationData && \"open\":7", "ITeamListener.onActivityFormationSucc 9", "ITeamListener.onShowTeam null", "ITeamListener.onUpdateMember null", "ITeamListener.onActivityFormationSucc 1", "ITeamListener.onActivityFormationSucc 0" } },
    };
    // Null data has no single outcome, and the rows pin each case. onVersion is not called;
    // onCreatePlayerResult gets a default ErrorCode with result 0 and a null err_msg; the team
    // callbacks for actions 1 and 5 get a null record. For team action 9, the reply without succ
    // and the one with null data account for one line between them, with the value 0.
    checkReplies(cases);
}

// Pins an order that listeners can build on: by the time onLoadPlayerRes runs,
// GlobalVars::playerData already holds the record it is given.
TEST_F(CrewModules, ThePlayerRecordIsKeptBeforeItsListenerRuns)
{
    // The comparison is made inside the callback on purpose. Looking at GlobalVars after the reply
    // was handled could not tell whether the record was stored before or after the listener ran.
    struct Check : RecIPlayerListener {
        using RecIPlayerListener::RecIPlayerListener;
        // Does not call the recorder's version, so this reply leaves no line in the log and
        // keptFirst alone carries the outcome.
        void onLoadPlayerRes(const runtime::Ref<lumo::net::data::player::PlayerData>& data) override
        {
            // The stored value is viewed as PlayerData first, so that it can be compared with the
            // Ref handed to the listener.
            keptFirst = GlobalVars::playerData.as<lumo::net::data::player::PlayerData>() == data;
        }
        // Starts false, so a callback that never comes and a record that is not yet stored both
        // end in a failed wait.
        bool keptFirst = false;
    };
    // The constructor inherited from the recorder takes the log pointer, which is why &log is
    // still passed although the overridden callback does not write to it.
    auto check = std::make_shared<Check>(&log);
    // Takes the place of whatever listener the player module had. The local shared_ptr keeps the
    // object alive while the predicate below reads it.
    client->modPlayer()->listener = check;
    // Queued before the request goes out, so that the server has this answer at hand when the
    // request comes in.
    server.replyJson(R"([{"mod":3,"act":1,"data":{"name":"cap"}}])");
    // This posts action 3, yet the canned answer is action 1. The handler is chosen by the mod and
    // act inside the reply, not by the request that fetched it, so a simple request without
    // arguments will do.
    client->modPlayer()->requestEnterGame();
    // The reply is handled while the loop runs, so the flag is tested through the loop and not
    // straight after the request. If it has not turned true within the limit, the assertion fails.
    ASSERT_TRUE(loop().runUntil([&] { return check->keptFirst; }, 5000));
}

// The ascend reply, module 8 action 21, writes no listener line, so its effect has to be seen on
// the page itself. Two batches are delivered, one with nothing on stage and one with the page
// there.
TEST_F(CrewModules, TheAscendReplyRefreshesTheCultivationPageWhenItIsOpen)
{
    // Replaces the page's refresh with a counter. The base class version of updateData is not
    // called, so the test measures how often a refresh was asked for and not what it draws.
    struct Page : lumo::ui::displays::team::DisciplePage {
        void updateData() override { ++updates; }
        int updates = 0;
    };
    // The page exists from the start but is not on stage yet, so the first batch also shows that
    // an existing page is not refreshed unless the lookup finds it.
    auto page = runtime::make<Page>();
    // Null means that no page is open. The hook below captures this variable by reference, so
    // assigning it later changes what the hook returns without installing it again.
    runtime::Ref<runtime::Object> onStage;
    // Answers the search for an open page from the local variable. The predicate comes from the
    // caller and decides whether the object on stage is the page it wants; one that does not match
    // gives null, just like an empty stage.
    UiHooks::findUiOnStage = [&](const UiHooks::PagePredicate& pick) -> runtime::Ref<runtime::Object> {
        // The null test has to come first, because pick is handed the dereferenced object.
        return onStage && pick(*onStage) ? onStage : nullptr;
    };
    // The ascend reply logs nothing, so the enter-game reply placed behind it supplies the one
    // line, IPlayerListener.onEnterGame. Being last in the array, it shows that the ascend reply
    // has had its turn before the counter is read.
    deliver(R"([{"mod":8,"act":21,"data":{}},{"mod":3,"act":3,"data":{}}])", 1);
    EXPECT_EQ(page->updates, 0);
    onStage = page;
    // Drops the enter-game line of the first batch. Otherwise that old line could be taken for the
    // one awaited from the second batch.
    log.clear();
    // The data is null this time, where the first batch had {}. The refresh is expected all the
    // same, so it must not depend on what the reply contains.
    deliver(R"([{"mod":8,"act":21,"data":null},{"mod":3,"act":3,"data":{}}])", 1);
    // One ascend reply with the page on stage gives one refresh; the earlier reply is not made up
    // for once the page opens.
    EXPECT_EQ(page->updates, 1);
}
