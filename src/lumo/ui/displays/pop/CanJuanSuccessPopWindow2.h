#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::pop {

// The result of a robbery fight, with its report to watch again.
class CanJuanSuccessPopWindow2 : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::CanJuanSuccessPopWindow2";
    CanJuanSuccessPopWindow2(runtime::Value res, runtime::Value report, bool won = true, bool flag = true)
        : _res(std::move(res))
        , _report(std::move(report))
        , _won(won)
        , _flag(flag)
    {
    }
    std::string className() const override { return NAME; }

    const runtime::Value& res() const { return _res; }
    const runtime::Value& report() const { return _report; }
    bool won() const { return _won; }
    bool flag() const { return _flag; }

private:
    runtime::Value _res;
    runtime::Value _report;
    bool _won;
    bool _flag;
};

}
