#pragma once

#include <functional>
#include <string>

#include "lumo/ui/displays/bag/ResultWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::bag {

// A list of items, two to a line: what a gift pack holds, the one-of-these of a random pack,
// or what a pack, a claim or a purchase gave. The mode word decides the title and the line.
class LiBaoInfoWindow : public ResultWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.bag::LiBaoInfoWindow";
    // `items`: a list of records read for `itemid` and `quantity`.
    LiBaoInfoWindow(runtime::Value items, std::string winType = "bag");
    std::string className() const override { return NAME; }

    // Runs once as the window closes: a claim that goes on afterwards (a trial prize).
    std::function<void()> sureFun;
    void closeWindow() override;

    const runtime::Value& items() const { return _items; }
    const std::string& winType() const { return _winType; }

    struct Mode {
        const char* word;
        const char* title;
        const char* line;
    };
    // The title and line of a mode word; any other word is a plain "you got" list.
    static const Mode& modeOf(std::string_view winType);

protected:
    void configUI() override;

private:
    static const components::layout::Row<LiBaoInfoWindow> kPlacement[];
    void drawList();

    runtime::Value _items;
    std::string _winType;
};

}
