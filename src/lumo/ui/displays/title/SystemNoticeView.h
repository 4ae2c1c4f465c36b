#pragma once

#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::title {

// The short message banner: a framed line that rises while fading in, then fades out and
// leaves the stage. Not modal, takes no touches; each notice is a banner of its own.
class SystemNoticeView : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.title::SystemNoticeView";
    static constexpr double NOTICE_WIDTH = 600;
    static constexpr double NOTICE_HEHGHT = 40;

    explicit SystemNoticeView(std::string message) : _msg(std::move(message)) {}

    std::string className() const override { return NAME; }
    const std::string& text() const { return _msg; }

    void initUI() override;
    // 0 ends the rise and starts the fade; anything else ends the banner.
    virtual void onTweenComplete(int32_t phase);
    void dispose() override;

private:
    static const components::layout::Row<SystemNoticeView> kLayout[];

    std::string _msg;
    components::layout::Handle<toolkit::display::Scale9Image> _bg;
    components::layout::Handle<engine::text::TextField> _txt;
    runtime::Ref<engine::animation::Tween> _tweenUp;
    runtime::Ref<engine::animation::Tween> _tweenHide;
};

}
