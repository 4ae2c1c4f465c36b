#pragma once

#include <string>

#include "lumo/ui/components/UIWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::team {

// The recruit result page: the recruited crew member, or the souls received.
class RoleGetView : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::RoleGetView";
    std::string className() const override { return NAME; }

    // An empty key carries the recruit reply.
    void setData(const std::string& key, const runtime::Value& data) override
    {
        if (key.empty())
            _res = data;
        else
            UIWindow::setData(key, data);
    }
    void showGuideView() { _guideShown = true; }
    void startSoulSelectAnimation() { _soulAnimationStarted = true; }

    // The page its leave buttons open.
    std::string fromPage;

    const runtime::Value& res() const { return _res; }
    bool guideShown() const { return _guideShown; }
    bool soulAnimationStarted() const { return _soulAnimationStarted; }

private:
    runtime::Value _res;
    bool _guideShown = false;
    bool _soulAnimationStarted = false;
};

}
