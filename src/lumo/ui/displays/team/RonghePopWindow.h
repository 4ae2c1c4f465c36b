#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::pop {
class NoticePopWindow;
}

namespace lumo::ui::displays::team {

// The last step of a fusion: the player picks the crew member (or skill) whose experience the
// result inherits and confirms the materials that the fusion consumes.
class RonghePopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::RonghePopWindow";
    static constexpr int32_t LAYOUT_TYPE_MEMBER = 0;
    static constexpr int32_t LAYOUT_TYPE_SKILL = 1;

    // `data` is a fusion layer's `popData` with the layer's `targetId`.
    explicit RonghePopWindow(runtime::Value data, int32_t layoutType = LAYOUT_TYPE_MEMBER)
        : VQPopupWindow(true, 1)
        , _data(std::move(data))
        , _layoutType(layoutType)
    {
    }
    std::string className() const override { return NAME; }

    // The player confirmed with `uid` as the inherited member or skill: the crew manager keeps
    // the consumed materials and sends the fusion.
    void confirm(const std::string& uid);
    // Asks whether to consume the materials ("您确定消耗" and one part per material) and on
    // confirmation sends the fusion with `chuanchengId`. Nothing while its question is open.
    void showWarning(const std::string& chuanchengId, bool flag);
    // The question's text over the materials of `data`.
    static std::string warningText(const runtime::Value& data);

    const runtime::Value& data() const { return _data; }
    int32_t layoutType() const { return _layoutType; }

private:
    runtime::Value _data;
    int32_t _layoutType;
    runtime::WeakRef<pop::NoticePopWindow> _warning;
};

}
