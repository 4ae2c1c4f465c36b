#include "lumo/ui/data/WarDataManager.h"

#include <algorithm>

#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/HistoryItem.h"
#include "lumo/net/data/player/HistoryRes.h"
#include "lumo/net/data/player/QuestChapter.h"
#include "lumo/net/data/player/QuestChapterEat.h"
#include "lumo/net/data/player/QuestData.h"
#include "lumo/ui/common/Loading.h"

namespace lumo::ui::data {

using lumo::ui::common::Loading;
namespace {

const runtime::Ref<lumo::game::handlers::GameHandle>& hub()
{
    return lumo::game::handlers::GameHandle::getInstance();
}

}

void WarDataManager::onHistoryData(const runtime::Value& record)
{
    hub()->sendDataToUI("HistoryRes2", record);
}

// The item joins the collected ids of the handbook record of its kind and leaves the others.
void WarDataManager::onHistoryItemUpdate(const runtime::Value& record)
{
    using lumo::common::enum_::ItemType;
    auto item = record.as<lumo::net::data::player::HistoryItem>();
    if (!item)
        return;
    const char* key = ItemType::isItemASkill(item->itemid) ? "HistoryRes2"
        : ItemType::isItemAEquip(item->itemid)             ? "HistoryRes1"
                                                           : "HistoryRes0";
    auto stored = hub()->data()->getDataByType(key);
    auto history = stored.as<lumo::net::data::player::HistoryRes>();
    if (!history)
        return;
    auto sameId = [&](const runtime::Value& id) { return id.toInt32() == item->itemid; };
    std::erase_if(*history->others, sameId);
    if (std::none_of(history->self->begin(), history->self->end(), sameId))
        history->self->emplace_back(item->itemid);
    hub()->data()->saveClintData(key, stored);
}

// Chapter n sits at index n - 1 of the stored campaign.
void WarDataManager::onUpdateChapter(const runtime::Value& record)
{
    using lumo::net::data::player::QuestChapter;
    using lumo::net::data::player::QuestData;
    auto chapter = record.as<QuestChapter>();
    auto quest = hub()->data()->getDataByType("ChapterData").as<QuestData>();
    if (!chapter || !quest || chapter->chapter < 1)
        return;
    size_t index = static_cast<size_t>(chapter->chapter - 1);
    if (index < quest->chapters.size())
        quest->chapters[index] = chapter;
    else if (index == quest->chapters.size())
        quest->chapters.push_back(chapter);
    else
        return;
    hub()->sendDataToUI("ChapterData", quest);
}

void WarDataManager::onUpdateMission(const runtime::Value&)
{
}

// Only with a stored campaign: the meal is marked taken and the stamina notice shown.
void WarDataManager::onUpdateChapterEat(const runtime::Value& record)
{
    auto stored = hub()->data()->getDataByType("ChapterData");
    auto quest = stored.as<lumo::net::data::player::QuestData>();
    auto eat = record.as<lumo::net::data::player::QuestChapterEat>();
    int32_t number = eat ? eat->chapter : 0;
    if (quest) {
        if (number >= 1 && static_cast<size_t>(number) <= quest->chapters.size() && quest->chapters[number - 1])
            quest->chapters[number - 1]->eated = true;
        hub()->addSystemNotice("恢复10点体力~");
        hub()->data()->saveClintData("ChapterData", stored);
    }
    Loading::hideLoading();
}

void WarDataManager::onRandomEvent(const runtime::Value&)
{
}

void WarDataManager::onRefreshMission(const runtime::Value&)
{
}

void WarDataManager::onBuyTiliResult(const runtime::Value&)
{
}

void WarDataManager::onSweepMissionRes(const runtime::Value&)
{
}

void WarDataManager::onKillSweepCdRes(const runtime::Value&)
{
}

}
