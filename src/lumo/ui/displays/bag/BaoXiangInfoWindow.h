#pragma once

#include <string>

#include "lumo/ui/displays/bag/ResultWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::bag {

// What an opened box gave: a congratulation line naming the first item, one row per item and
// OK; the ten-box form lists ten boxes at once under a taller skin.
class BaoXiangInfoWindow : public ResultWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.bag::BaoXiangInfoWindow";

    // `data` is the opening result (`LibaoData`).
    BaoXiangInfoWindow(runtime::Value data, bool isTenTimes);
    std::string className() const override { return NAME; }

    const runtime::Value& data() const { return _data; }
    bool isTenTimes() const { return _isTenTimes; }
    // The congratulation line for a result.
    static std::string lineFor(const runtime::Value& data, bool isTenTimes);

protected:
    void configUI() override;

private:
    static const components::layout::Row<BaoXiangInfoWindow> kPlacement[];
    void drawList();
    size_t itemCount() const;

    runtime::Value _data;
    bool _isTenTimes;
};

}
