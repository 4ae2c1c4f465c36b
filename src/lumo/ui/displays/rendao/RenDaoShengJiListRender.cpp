/*
 * Keeps the picked material shells and their grades in two parallel lists held by the manager, and
 * passes each change on to the level-up page. A tap runs toggle, which updates the lists, the cell
 * and the record, and only then calls levelUp, because the page reads the signed amounts from the
 * record.
 */
#include "lumo/ui/displays/rendao/RenDaoShengJiListRender.h"

#include <cstdlib>

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/components/RenDaoCell.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"
#include "lumo/ui/displays/rendao/RenDaoShengJiPage.h"

namespace lumo::ui::displays::rendao {

namespace {

constexpr double PICKED_ALPHA = 0.5;

}

int32_t RenDaoShengJiListRender::isUse(const std::string& uid)
{
    auto* shells = RenDaoManager::current();
    if (!shells || !shells->shengji_item_arr)
        return -1;
    const auto& picks = *shells->shengji_item_arr;
    // The index found here serves both lists, so entry p of the grades must belong to entry p of
    // the uids.
    for (size_t i = 0; i < picks.size(); ++i) {
        if (picks[i] == uid)
            return int32_t(i);
    }
    return -1;
}

void RenDaoShengJiListRender::cellDrawn(RenDaoCell& cell, RenDaoItem& item)
{
    if (isUse(item.uid) != -1 || item.selected)
        cell.setAlpha(PICKED_ALPHA);
}

void RenDaoShengJiListRender::toggle(RenDaoCell& cell)
{
    auto record = cell.data;
    auto* shells = RenDaoManager::current();
    if (!record || !shells)
        return;
    // If either list is missing both are replaced, so they start out equally long.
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
        // The sign carries the direction of the change. With exp 30 and addExp 5 a pick adds 35 to
        // the page's progress; dropping the shell turns them into -30 and -5, which takes the 35
        // off again. The absolute value makes a shell that was dropped before count as a gain once
        // more.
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

}
