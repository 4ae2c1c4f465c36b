/*
 * Receives only: onInit ties ACT_FIGHT_RESULT to onFight, which gets a FightReport, and no request
 * is sent from here.
 */
#include "lumo/net/client/handlers/FightProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IFightListener.h"
#include "lumo/net/data/fight/FightReport.h"

namespace lumo::net::client::handlers {

using lumo::net::data::fight::FightReport;

FightProcessor::FightProcessor()
    : ModuleProcessor(ModuleCodes::MOD_FIGHT)
{
}

void FightProcessor::onInit()
{
    reply<FightReport>(ACT_FIGHT_RESULT, &listeners::IFightListener::onFight);
}

}
