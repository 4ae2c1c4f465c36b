#include "lumo/ui/displays/rendao/RenDaoShengJiListRender.h"

#include <cstdlib>

#include "engine/events/TouchEvent.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/components/RenDaoCell.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"
#include "lumo/ui/displays/rendao/RenDaoShengJiPage.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::rendao {

using lumo::common::Constants;

namespace {

constexpr double PICKED_ALPHA = 0.5;

}

RenDaoShengJiListRender::RenDaoShengJiListRender() : VQListRender(false)
{
    setTouchable(true);
}

double RenDaoShengJiListRender::width() { return 600 * Constants::uiScale(); }

double RenDaoShengJiListRender::height() { return 160 * Constants::uiScale(); }

int32_t RenDaoShengJiListRender::isUse(const std::string& uid)
{
    auto* shells = RenDaoManager::current();
    if (!shells || !shells->shengji_item_arr)
        return -1;
    const auto& picks = *shells->shengji_item_arr;
    for (size_t i = 0; i < picks.size(); ++i) {
        if (picks[i] == uid)
            return int32_t(i);
    }
    return -1;
}

void RenDaoShengJiListRender::clearCells()
{
    for (auto& cell : _vecItem) {
        if (cell)
            cell->removeFromParent(true);
    }
    _vecItem.clear();
}

void RenDaoShengJiListRender::setData(const runtime::Value& value)
{
    _data = value;
    clearCells();
    const double s = Constants::uiScale();
    for (size_t i = 0; value.isArray() && i < value.length() && i < 4; ++i) {
        auto item = value[i].as<RenDaoItem>();
        if (!item)
            continue;
        auto cell = runtime::make<RenDaoCell>(item->itemid, item->poolid, true, true);
        cell->data = item;
        cell->setFengYin(false);
        cell->setCount(item->level);
        cell->showName = true;
        cell->setTouchable(true);
        addChild(cell);
        cell->setX((130 * double(i) + 45) * s);
        cell->setY(20 * s);
        if (isUse(item->uid) != -1 || item->selected)
            cell->setAlpha(PICKED_ALPHA);
        cell->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &RenDaoShengJiListRender::selectHandler));
        _vecItem.push_back(cell);
    }
}

void RenDaoShengJiListRender::selectHandler(engine::events::TouchEvent& event)
{
    if (!_cellTap.track(event, components::TapTracker::firstTouch(event)))
        return;
    for (auto& cell : _vecItem) {
        if (cell && cell.get() == event.currentTarget()) {
            toggle(*cell);
            return;
        }
    }
}

void RenDaoShengJiListRender::toggle(RenDaoCell& cell)
{
    auto record = cell.data;
    auto* shells = RenDaoManager::current();
    if (!record || !shells)
        return;
    if (!shells->shengji_item_arr || !shells->shengji_apt_arr) {
        shells->shengji_item_arr = std::make_shared<std::vector<std::string>>();
        shells->shengji_apt_arr = std::make_shared<std::vector<int32_t>>();
    }
    auto& uids = *shells->shengji_item_arr;
    auto& apts = *shells->shengji_apt_arr;
    const int32_t p = isUse(record->uid);
    if (p == -1) {
        uids.push_back(record->uid);
        apts.push_back(record->apt);
        cell.setAlpha(PICKED_ALPHA);
        record->exp = std::abs(record->exp);
        record->addExp = std::abs(record->addExp);
        record->selected = true;
    } else {
        uids.erase(uids.begin() + p);
        if (size_t(p) < apts.size())
            apts.erase(apts.begin() + p);
        cell.setAlpha(1);
        record->exp = -record->exp;
        record->addExp = -record->addExp;
        record->selected = false;
    }
    if (auto page = hub() ? hub()->getUiFromStage<RenDaoShengJiPage>() : nullptr)
        page->levelUp(record);
}

void RenDaoShengJiListRender::owner_scrollHandler()
{
    VQListRender::owner_scrollHandler();
    _cellTap.scrolled();
}

void RenDaoShengJiListRender::removedFromStageHandler()
{
    VQListRender::removedFromStageHandler();
    _cellTap.cancel();
}

void RenDaoShengJiListRender::dispose()
{
    clearCells();
    VQListRender::dispose();
}

}
