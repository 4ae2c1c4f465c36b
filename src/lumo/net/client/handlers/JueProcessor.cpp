/*
 * Queries the list of jue and upgrades one of them, with both replies decoded by record type in
 * onInit, so no custom handler is needed.
 */
#include "lumo/net/client/handlers/JueProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IJueListener.h"
#include "lumo/net/data/player/JueData.h"
#include "lumo/net/data/player/JueListData.h"

namespace lumo::net::client::handlers {

using lumo::net::data::player::JueData;
using lumo::net::data::player::JueListData;

JueProcessor::JueProcessor()
    : ModuleProcessor(ModuleCodes::MOD_JUE)
{
}

void JueProcessor::onInit()
{
    reply<JueListData>(ACT_QUERY_JUE_INFO, &listeners::IJueListener::onJueInfoList);
    // An upgrade is answered with a single JueData, not with the whole list that the query brings.
    reply<JueData>(ACT_UPGRADE_JUE, &listeners::IJueListener::onUpgradeJue);
}

void JueProcessor::requestQueryJueInfo()
{
    sendFields(ACT_QUERY_JUE_INFO);
}

void JueProcessor::requestUpgradeJue(const std::string& jue, const runtime::Value& roles)
{
    sendFields(ACT_UPGRADE_JUE, {{"jue", jue}, {"roles", roles}});
}

}
