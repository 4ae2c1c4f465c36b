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
    runtime::Value request = runtime::Value::newObject();
    request.set("account", runtime::Value(account));
    request.set("server_id", runtime::Value(server_id));
    request.set("signature", runtime::Value(signature));
    request.set("promotion", runtime::Value(promotion));
    request.set("extra", extra);
    sendRequest(ACT_LOGIN, request);
}

void AccountProcessor::requestRandomName(const std::string& gender)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("gender", runtime::Value(gender));
    sendRequest(ACT_RANDOM_NAME, request);
}

void AccountProcessor::requestCreatePlayer(int32_t role_id, const std::string& name, const std::string& invCode)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("role_id", runtime::Value(role_id));
    request.set("name", runtime::Value(name));
    request.set("invid", runtime::Value(invCode));
    sendRequest(ACT_CREATE_PLAYER, request);
}

void AccountProcessor::requestCreateAccount(const std::string& account_name, const std::string& account_pass, const std::string& mobile)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("account_name", runtime::Value(account_name));
    request.set("account_pass", runtime::Value(account_pass));
    request.set("mobile", runtime::Value(mobile));
    sendRequest(ACT_CREATE_ACCOUNT, request);
}

void AccountProcessor::requestChangePass(const std::string& account_name, const std::string& old_pass, const std::string& new_pass)
{
    runtime::Value request = runtime::Value::newObject();
    request.set("account_name", runtime::Value(account_name));
    request.set("old_pass", runtime::Value(old_pass));
    request.set("new_pass", runtime::Value(new_pass));
    sendRequest(ACT_CHANGE_PASS, request);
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
