#pragma once

#include <functional>
#include <string>

#include "lumo/ui/components/PromptWindow.h"

namespace lumo::ui::displays::pop {

// What the world boss's auto-battle does and costs, before the player turns it on: OK runs
// the caller's request and closes, cancel only closes.
class CangMingWindow : public components::PromptWindow<components::VQPopupWindow> {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::CangMingWindow";
    static constexpr const char* TITLE = "托管说明";

    CangMingWindow(bool flag, int32_t type, std::function<void()> onOk);
    std::string className() const override { return NAME; }

    // The rules with the day's price filled in at both places it is named.
    static std::string description(int32_t cost);

    int32_t type() const { return _type; }
    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    friend struct CangMingParts;
    static const components::layout::Row<CangMingWindow> kLayout[];

    void onOk();

    int32_t _type;
    std::function<void()> _onOkFun;
};

}
