#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::data {

// The campaign: the quest module's requests and replies, the stored "ChapterData", the rows of
// the campaign page, the sweep and its cooldown, the random finds of missions, the state the
// campaign and fight pages hand each other, and the collection handbook's lists.
class WarDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::WarDataManager";
    std::string className() const override { return NAME; }

    // One background per chapter; its length is the highest chapter.
    static constexpr std::array<int32_t, 27> bgArr { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
        20, 21, 22, 23, 24, 25, 26, 27 };

    // Requests.
    void requestOpen();
    void requestFight(int32_t chapter, int32_t mission, int32_t star);
    void requestRefreshMission(int32_t chapter, int32_t mission);
    void requestBuyTili();
    void requestQueryBuyTili();

    // Replies.
    void onUpdateChapter(const runtime::Value& chapter);
    void onUpdateMission(const runtime::Value& mission);
    void onUpdateChapterEat(const runtime::Value& eat);
    void onRandomEvent(const runtime::Value& event);
    void onRefreshMission(const runtime::Value& res);
    void onBuyTiliResult(const runtime::Value& res);
    void onSweepMissionRes(const runtime::Value& res);
    void onKillSweepCdRes(const runtime::Value& res);

    // Rows and look-ups.
    int32_t getRecentChapterIndex(const runtime::Value& data) const;
    runtime::Ref<toolkit::data::ListCollection> getChapterListData(
        int32_t current, const runtime::Value& atlas, int32_t unused = 0) const;
    runtime::ValueArray getMissionListData(int32_t chapter, const runtime::Value& atlas, int32_t poolid = 0) const;
    runtime::Ref<toolkit::data::ListCollection> getSuZhanResultInfo() const;
    std::string getSuZhanChapter() const;
    // The chapter's background id as text; null outside the chapters.
    runtime::Value getBgId(int32_t chapter) const;
    int32_t getChapterIndex() const;

    // The collection handbook.
    void requestQueryHistory(int32_t type);
    void onHistoryData(const runtime::Value& res);
    void onHistoryItemUpdate(const runtime::Value& item);
    runtime::ValueArray getWarBookData(int32_t type = 0);

    int32_t jumpRound = 4;
    int32_t selectChapter = -1;
    int32_t selectMission = -1;
    int32_t selectExtendMission = -1;
    runtime::WeakRef<displays::pop::TiLiAddPopWindow> tiliPop;
    std::string fightFromPage;
    // The quick-battle cool-down, shared by every mission: seconds as last told, counted down
    // from the clock stamp of that telling, so it runs while no panel shows it.
    int32_t suZhanCD = 0;
    void setSuZhanCD(int32_t seconds);
    // Whole seconds left now; 0 once over.
    int32_t suZhanLeft() const;
    runtime::Ref<net::data::player::SweepMissionRes> _suzhanResData;
    int32_t lastTalkId = -1;
    std::optional<std::vector<int32_t>> roleIds;
    std::optional<std::vector<int32_t>> equipIds;
    std::optional<std::vector<int32_t>> skillIds;

private:
    double _suZhanStamp = 0;
};

}
