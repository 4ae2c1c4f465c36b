#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::war {

// The story talk of a chapter.
class JuQingView : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.war::JuQingView";
    explicit JuQingView(int32_t talkId)
        : _talkId(talkId)
    {
    }
    std::string className() const override { return NAME; }

    int32_t talkId() const { return _talkId; }

private:
    int32_t _talkId;
};

}
