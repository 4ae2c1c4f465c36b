#pragma once

#include <string>

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays::title {

// A one-line system notice. Until its frame and tweens are drawn it only holds its text.
class SystemNoticeView : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.title::SystemNoticeView";

    explicit SystemNoticeView(std::string text) : _text(std::move(text)) {}

    std::string className() const override { return NAME; }
    const std::string& text() const { return _text; }

private:
    std::string _text;
};

}
