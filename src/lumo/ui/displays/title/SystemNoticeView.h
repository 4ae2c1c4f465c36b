#pragma once

#include <string>

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays::title {

// A one-line system notice. Until its frame and tweens are drawn it holds its text and takes
// itself off the stage after LIFETIME_MS, so notices never pile up.
class SystemNoticeView : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.title::SystemNoticeView";
    static constexpr double LIFETIME_MS = 3000;

    explicit SystemNoticeView(std::string text) : _text(std::move(text)) {}

    std::string className() const override { return NAME; }
    const std::string& text() const { return _text; }

    void initUI() override;

private:
    std::string _text;
};

}
