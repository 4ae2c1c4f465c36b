#include "lumo/ui/data/XueZhanDataManager.h"

#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/common/Loading.h"

namespace lumo::ui::data {

using lumo::ui::common::Loading;
namespace {

const runtime::Ref<lumo::game::handlers::GameHandle>& hub()
{
    return lumo::game::handlers::GameHandle::getInstance();
}

}

void XueZhanDataManager::onOpenResult(const runtime::Value& record)
{
    hub()->sendDataToUI("xueZhanIndex", record);
}

void XueZhanDataManager::onShowGate(const runtime::Value& record)
{
    hub()->sendDataToUI("xueZhanGateInfo", record);
}

void XueZhanDataManager::onBattleFail(const runtime::Value&)
{
    Loading::hideLoading();
}

void XueZhanDataManager::onShowYestodayBuff(const runtime::Value& record)
{
    hub()->sendDataToUI("xueZhanYesterdayBuffer", record);
}

void XueZhanDataManager::onShowNodeBuff(const runtime::Value& record)
{
    hub()->sendDataToUI("xueZhanNodeBuffer", record);
}

void XueZhanDataManager::onPaiHang(const runtime::Value&)
{
}

void XueZhanDataManager::onShowNodePrize(const runtime::Value& record)
{
    hub()->sendDataToUI("xueZhanNodePrize", record);
}

void XueZhanDataManager::onShowPaihangPrize(const runtime::Value&)
{
    Loading::hideLoading();
}

}
