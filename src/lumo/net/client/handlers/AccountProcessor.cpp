#include "lumo/net/client/handlers/AccountProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/account/ErrorCode.h"
#include "lumo/net/data/account/LoginRes.h"

namespace lumo::net::client::handlers {

using lumo::net::data::account::ErrorCode;
using lumo::net::data::account::LoginRes;

AccountProcessor::AccountProcessor()
    : AbstractProcessor(ModuleCodes::MOD_ACCOUNT)
{
}

void AccountProcessor::onInit()
{
    registerAction(ACT_VERSION, &AccountProcessor::handleVersion);
    registerAction(ACT_LOGIN, &AccountProcessor::handleLogin);
    registerAction(ACT_RANDOM_NAME, &AccountProcessor::handleRandomName);
    registerAction(ACT_CREATE_PLAYER, &AccountProcessor::handleCreatePlayer);
    registerAction(ACT_CREATE_ACCOUNT, &AccountProcessor::handleCreateAccount);
    registerAction(ACT_CHANGE_PASS, &AccountProcessor::handleChangePass);
}

void AccountProcessor::requestVersion()
{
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

void AccountProcessor::handleVersion(int32_t act, const runtime::Value& data)
{
    if (!hasReplyData(data, moduleId(), act))
        return;
    if (auto target = listener)
        target->onVersion(data["v"].toInt32());
}

void AccountProcessor::handleLogin(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<LoginRes>(data);
    if (auto target = listener)
        target->onLoginResult(record);
}

void AccountProcessor::handleRandomName(int32_t act, const runtime::Value& data)
{
    if (!hasReplyData(data, moduleId(), act))
        return;
    const runtime::Value& value = data["name"];
    if (auto target = listener)
        target->onRandomName(value.isNullish() ? std::string() : value.toString());
}

void AccountProcessor::handleCreatePlayer(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ErrorCode>(data);
    if (auto target = listener)
        target->onCreatePlayerResult(record);
}

void AccountProcessor::handleCreateAccount(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ErrorCode>(data);
    if (auto target = listener)
        target->onCreateAccountResult(record);
}

void AccountProcessor::handleChangePass(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<ErrorCode>(data);
    if (auto target = listener)
        target->onChangePassResult(record);
}

}
