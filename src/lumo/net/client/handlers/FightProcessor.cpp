#include "lumo/net/client/handlers/FightProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/fight/FightReport.h"

namespace lumo::net::client::handlers {

using lumo::net::data::fight::FightReport;

FightProcessor::FightProcessor()
    : AbstractProcessor(ModuleCodes::MOD_FIGHT)
{
}

void FightProcessor::onInit()
{
    registerAction(ACT_FIGHT_RESULT, &FightProcessor::handleFight);
}

void FightProcessor::handleFight(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<FightReport>(data);
    if (auto target = listener)
        target->onFight(record);
}

}
