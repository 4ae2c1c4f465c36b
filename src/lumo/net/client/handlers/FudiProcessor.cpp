/*
 * Sends requests for two features over one module code and routes their replies to two separate
 * listeners. Simple replies are tied to a record type and a listener method in onInit, while the
 * two LANDING replies go through handlers that turn a keyed object into a list. The fudi replies
 * use the base class's listener, the continuous-login ones use loginListener, and findListener
 * picks between them for replies wired with reply.
 */
#include "lumo/net/client/handlers/FudiProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IContinuousLoginListener.h"
#include "lumo/net/client/listeners/IFudiListener.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/client/UiHooks.h"
#include "lumo/net/data/huodong/ContinuousLoginPrizeResult.h"
#include "lumo/net/data/huodong/ContinuousLoginQueryResult.h"
#include "lumo/net/data/huodong/ContinuousLoginState.h"
#include "lumo/net/data/huodong/FudiGainResult.h"
#include "lumo/net/data/huodong/FudiQueryResult.h"

namespace lumo::net::client::handlers {

using lumo::net::data::huodong::ContinuousLoginPrizeResult;
using lumo::net::data::huodong::ContinuousLoginQueryResult;
using lumo::net::data::huodong::ContinuousLoginState;
using lumo::net::data::huodong::FudiGainResult;
using lumo::net::data::huodong::FudiQueryResult;

FudiProcessor::FudiProcessor()
    : ModuleProcessor(ModuleCodes::MOD_FUDI)
{
}

void FudiProcessor::onInit()
{
    reply<FudiQueryResult>(ACT_QUERY, &listeners::IFudiListener::onQueryResult);
    reply<FudiGainResult>(ACT_GAIN, &listeners::IFudiListener::onGainResult);
    // These two replies hold several entries in one object, so they need a handler of their own
    // instead of a single record type.
    registerAction(LANDING_ACT_QUERY, &FudiProcessor::handleQueryResultForLogin);
    registerAction(LANDING_ACT_GAIN, &FudiProcessor::handleGainResultForLogin);
    // This method belongs to IContinuousLoginListener, not to the class's main listener type, so
    // its delivery depends on the findListener override.
    reply<ContinuousLoginState>(FIRSTPAGE_ACT_QUERY, &listeners::IContinuousLoginListener::onFirstPageQueryResult);
}

// The result is a void pointer, so it must come from exactly the listener type that the key stands
// for; a pointer to another interface would be misread when cast back.
std::shared_ptr<void> FudiProcessor::findListener(const void* key) const
{
    if (key == listenerKey<listeners::IContinuousLoginListener>())
        return loginListener.lock();
    return ModuleProcessor::findListener(key);
}

void FudiProcessor::requestQuery(bool isRequestFudis)
{
    sendFields(ACT_QUERY, {{"isRequestFudis", isRequestFudis}});
}

void FudiProcessor::requestGain(int32_t fudiId)
{
    sendFields(ACT_GAIN, {{"fudiId", fudiId}});
}

void FudiProcessor::requestQueryForContinuousLogin()
{
    sendFields(LANDING_ACT_QUERY);
}

void FudiProcessor::requestGainForContinuousLogin(const std::string& huoDongId, int32_t pos)
{
    sendFields(LANDING_ACT_GAIN, {{"huoDongId", huoDongId}, {"pos", pos}});
}

void FudiProcessor::handleQueryResultForLogin(int32_t act, const runtime::Value& data)
{
    // Without usable reply data the handler stops here, and the listener is not called at all.
    if (!hasReplyData(data, moduleId(), act))
        return;
    std::vector<runtime::Ref<ContinuousLoginQueryResult>> list;
    auto add = [&](const std::string& key, const runtime::Value& value) {
        // For example, a reply {"a": X, "new": Y} gives two records in the order Y, X, with
        // huoDongId "new" and "a".
        auto record = fillRecord<ContinuousLoginQueryResult>(value);
        // The reply's key names the activity, whatever the entry itself says.
        record->huoDongId = key;
        list.push_back(record);
    };
    // The current activity, under "new", comes first.
    if (!data["new"].isNullish())
        add("new", data["new"]);
    if (data.isObject()) {
        for (const auto& [key, value] : data.asObject().entries()) {
            // The "new" entry was handled above; without this test it would be listed twice, and a
            // null one would still become a record.
            if (key != "new")
                add(key, value);
        }
    }
    if (auto target = loginListener.lock())
        target->onQueryResult(list);
}

void FudiProcessor::handleGainResultForLogin(int32_t act, const runtime::Value& data)
{
    if (!hasReplyData(data, moduleId(), act))
        return;
    const runtime::Value& success = data["success"];
    // Any value not loosely equal to 1 ends in a notice to the player, and onGainResult is not
    // called.
    if (!success.looseEquals(runtime::Value(1))) {
        UiHooks::callAddSystemNotice("领取奖励错误！");
        return;
    }
    std::vector<runtime::Ref<ContinuousLoginPrizeResult>> list;
    auto add = [&](const runtime::Value& value) {
        auto record = fillRecord<ContinuousLoginPrizeResult>(value);
        // The flag stands once beside the entries, so it is copied into each record for the
        // listener to read there.
        record->success = success.toInt32();
        list.push_back(record);
    };
    if (!data["new"].isNullish())
        add(data["new"]);
    if (data.isObject()) {
        for (const auto& [key, value] : data.asObject().entries()) {
            // Here "success" is a sibling of the prizes: {"success": 1, "new": X, "b": Y} must
            // give two records, X and Y, not three.
            if (key != "new" && key != "success")
                add(value);
        }
    }
    // The list may be empty when the reply carries nothing but the flag; the listener is called
    // all the same.
    if (auto target = loginListener.lock())
        target->onGainResult(list);
}

}
