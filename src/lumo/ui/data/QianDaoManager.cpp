#include "lumo/ui/data/QianDaoManager.h"

#include "lumo/common/LocalParams.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/NoticeDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/notice/GongGaoPopWindow.h"
#include "runtime/Bind.h"
#include "runtime/Date.h"

namespace lumo::ui::data {

namespace {

constexpr const char* kShownDayKey = "gonggao";

}

void QianDaoManager::onQianDaoResult(const runtime::Value&)
{
}

void QianDaoManager::onLoginGainRes(const runtime::Value&)
{
}

double QianDaoManager::now() const { return localClock ? localClock() : runtime::Date::now(); }

std::string QianDaoManager::dateKey(double epochMs)
{
    runtime::Date day(epochMs);
    auto part = [](double value) { return std::to_string(static_cast<int32_t>(value)); };
    return part(day.getFullYear()) + "." + part(day.getMonth() + 1) + "." + part(day.getDate());
}

void QianDaoManager::openNoticePopWindow(bool repeat, int32_t playerLevel)
{
    const auto& data = support::center();
    auto notices = data ? data->noticeData : nullptr;
    if (!notices)
        return;
    auto shown = lumo::common::LocalParams::getInstance().readString(kShownDayKey);
    bool newDay = !shown || *shown != dateKey(now());
    notices->callShowGongGao(newDay, repeat, playerLevel, runtime::bind(this, &QianDaoManager::showGongGao));
}

void QianDaoManager::showGongGao()
{
    _noticePopOpened = true;
    common::VQPopUpManager::addPopUp(runtime::make<displays::notice::GongGaoPopWindow>("公 告"), true);
    lumo::common::LocalParams::getInstance().writeString(kShownDayKey, dateKey(now()), true);
}

}
