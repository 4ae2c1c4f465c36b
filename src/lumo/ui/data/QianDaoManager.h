#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::data {

class QianDaoManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::QianDaoManager";
    std::string className() const override { return NAME; }
    // Claims the gift of day `day` (1-based).
    void requestQianDao(int32_t day);
    // A new daily login state: the gift window opens when a day is ready (always without a
    // store platform).
    void onQianDaoResult(const runtime::Value& record);
    // A claim's result changes that day's state; the manager's own window redraws.
    void onLoginGainRes(const runtime::Value& record);
    // Opens the manager's gift window unless it has one open.
    void openQianDaoPage();
    // One row per day of the gift table, with the day's state.
    runtime::Ref<toolkit::data::ListCollection> getQianDaoData(
        const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t poolid) const;
    // A day's state: 0 locked (also for a day the state does not list, or no state at all).
    int32_t dayState(int32_t index) const;
    const runtime::Value& qianDaoDays() const { return _qianDaoDays; }

    // The gift window the manager opened itself.
    runtime::Ref<displays::qiandao::QianDaoPopWindow> pop;
    // The day's announcement at login: asks the notice manager to open it, a new day or not;
    // the manager decides whether and when (at most once a run).
    void openNoticePopWindow(bool repeat = false, int32_t playerLevel = 0);
    // Opens the announcement window and remembers the day it was shown.
    void showGongGao();
    bool noticePopOpened() const { return _noticePopOpened; }

    // Today as the stored key: year, month and day joined by ".".
    static std::string dateKey(double epochMs);
    // The local clock in epoch milliseconds (tests set another).
    std::function<double()> localClock;

private:
    double now() const;

    bool _noticePopOpened = false;
    // The last daily login state; claims write into its list.
    runtime::Value _qianDaoDays = runtime::Value::null();
};

}
