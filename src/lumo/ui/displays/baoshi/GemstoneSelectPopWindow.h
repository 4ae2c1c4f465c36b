#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/PickerWindow.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::baoshi {

// "选择宝石": every gem of the stone bag, one to pick for an empty slot of a piece; confirming
// checks that the piece's strengthen level takes a gem of that level, then inlays it.
class GemstoneSelectPopWindow : public components::PickerWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.baoshi::GemstoneSelectPopWindow";
    static constexpr const char* ATLAS = "ui2_baoshi_select_pop";
    static constexpr const char* TOO_LOW = "强化等级过低，不能镶嵌高级宝石";

    GemstoneSelectPopWindow(int32_t qianghuaLv, std::string equipUid, int32_t pos);
    std::string className() const override { return NAME; }

    void onOk();
    void onQuit();

    bool poolReleased() const;

protected:
    void initialize() override;
    void configUI() override;

private:
    struct Layout;
    int32_t _pos;
    int32_t _qianghuaLv;
    std::string _equipUid;
};

}
