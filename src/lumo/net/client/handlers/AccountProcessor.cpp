/*
 * Turns account calls into numbered requests and routes the replies to an IAccountListener. onInit
 * ties the action codes to record types and listener methods, and the request methods send the
 * same codes with named fields. Two replies need more than that: login also records the player id
 * in playerId_, and the random name is unpacked by hand in handleRandomName.
 */
#include "lumo/net/client/handlers/AccountProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IAccountListener.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/account/ErrorCode.h"
#include "lumo/net/data/account/LoginRes.h"

namespace lumo::net::client::handlers {

using lumo::net::data::account::ErrorCode;
using lumo::net::data::account::LoginRes;

AccountProcessor::AccountProcessor()
    : ModuleProcessor(ModuleCodes::MOD_ACCOUNT)
{
}

void AccountProcessor::onInit()
{
    reply(ACT_VERSION, &listeners::IAccountListener::onVersion, "v");
    // Must come before the registerAction below, which fetches this handler and wraps it. In the
    // other order there would be no login handler to wrap.
    reply<LoginRes>(ACT_LOGIN, &listeners::IAccountListener::onLoginResult);
    // The player's own record is asked by the id its login named.
    registerAction(ACT_LOGIN, Handler([this, usual = actionHandler(ACT_LOGIN)](int32_t act, const runtime::Value& data) {
        // The id is stored before the usual handler runs, so a listener that calls playerId() from
        // its login callback already sees the new value. A reply that is not an object leaves the
        // earlier id in place but is still passed on.
        if (data.isObject())
            playerId_ = data["player_id"].toInt32();
        usual(act, data);
    }));
    registerAction(ACT_RANDOM_NAME, &AccountProcessor::handleRandomName);
    reply<ErrorCode>(ACT_CREATE_PLAYER, &listeners::IAccountListener::onCreatePlayerResult);
    reply<ErrorCode>(ACT_CREATE_ACCOUNT, &listeners::IAccountListener::onCreateAccountResult);
    reply<ErrorCode>(ACT_CHANGE_PASS, &listeners::IAccountListener::onChangePassResult);
}

void AccountProcessor::requestVersion()
{
    // Sends an explicit null as the payload, where the other requests here send named fields.
    sendRequest(ACT_VERSION, runtime::Value(nullptr));
}

void AccountProcessor::requestLogin(const std::string& account, int32_t server_id, const std::string& signature, const std::string& promotion, const runtime::Value& extra)
{
    sendFields(ACT_LOGIN, {
        {"account", account},
        {"server_id", server_id},
        {"signature", signature},
        {"promotion", promotion},
        {"extra", extra},
    });
}

void AccountProcessor::requestRandomName(const std::string& gender)
{
    sendFields(ACT_RANDOM_NAME, {{"gender", gender}});
}

void AccountProcessor::requestCreatePlayer(int32_t role_id, const std::string& name, const std::string& invCode)
{
    // The invitation code travels under the key invid, not under its parameter name.
    sendFields(ACT_CREATE_PLAYER, {{"role_id", role_id}, {"name", name}, {"invid", invCode}});
}

void AccountProcessor::requestCreateAccount(const std::string& account_name, const std::string& account_pass, const std::string& mobile)
{
    sendFields(ACT_CREATE_ACCOUNT,
        {{"account_name", account_name}, {"account_pass", account_pass}, {"mobile", mobile}});
}

void AccountProcessor::requestChangePass(const std::string& account_name, const std::string& old_pass, const std::string& new_pass)
{
    sendFields(ACT_CHANGE_PASS, {{"account_name", account_name}, {"old_pass", old_pass}, {"new_pass", new_pass}});
}

void AccountProcessor::handleRandomName(int32_t act, const runtime::Value& data)
{
    // Without reply data there is no name to read, so the listener is not called at all.
    if (!hasReplyData(data, moduleId(), act))
        return;
    const runtime::Value& value = data["name"];
    // lock() keeps the listener alive during the call, and a listener that is gone means the reply
    // is dropped. A null name still reaches the listener, as an empty string.
    if (auto target = listener.lock())
        target->onRandomName(value.isNullish() ? std::string() : value.toString());
}

}
