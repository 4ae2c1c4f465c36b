#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class QianDaoManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::QianDaoManager";
    std::string className() const override { return NAME; }
    void onQianDaoResult(const runtime::Value& record);
    void onLoginGainRes(const runtime::Value& record);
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
};

}
