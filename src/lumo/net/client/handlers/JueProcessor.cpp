#include "lumo/net/client/handlers/JueProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/player/JueData.h"
#include "lumo/net/data/player/JueListData.h"

namespace lumo::net::client::handlers {

using lumo::net::data::player::JueData;
using lumo::net::data::player::JueListData;

JueProcessor::JueProcessor()
    : AbstractProcessor(ModuleCodes::MOD_JUE)
{
}

void JueProcessor::onInit()
{
    registerAction(ACT_QUERY_JUE_INFO, &JueProcessor::handleQueryJueInfo);
    registerAction(ACT_UPGRADE_JUE, &JueProcessor::handleUpgradeJue);
}

void JueProcessor::requestQueryJueInfo()
{
    sendFields(ACT_QUERY_JUE_INFO);
}

void JueProcessor::requestUpgradeJue(const std::string& jue, const runtime::Value& roles)
{
    sendFields(ACT_UPGRADE_JUE, {{"jue", jue}, {"roles", roles}});
}

void JueProcessor::handleQueryJueInfo(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<JueListData>(data);
    if (auto target = listener)
        target->onJueInfoList(record);
}

void JueProcessor::handleUpgradeJue(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<JueData>(data);
    if (auto target = listener)
        target->onUpgradeJue(record);
}

}
