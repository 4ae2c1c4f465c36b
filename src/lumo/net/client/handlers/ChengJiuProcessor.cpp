/*
 * Receives only: onInit ties ACTION_UPDATE to onUpdateOne, which gets a ChengJiuInfo, and the
 * class has no request methods of its own.
 */
#include "lumo/net/client/handlers/ChengJiuProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IChengJiuListener.h"
#include "lumo/net/data/player/ChengJiuInfo.h"

namespace lumo::net::client::handlers {

using lumo::net::data::player::ChengJiuInfo;

ChengJiuProcessor::ChengJiuProcessor()
    : ModuleProcessor(ModuleCodes::MOD_CHENGJIU)
{
}

void ChengJiuProcessor::onInit()
{
    reply<ChengJiuInfo>(ACTION_UPDATE, &listeners::IChengJiuListener::onUpdateOne);
}

}
