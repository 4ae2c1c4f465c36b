/*
 * Declares a popup whose body is one constant text, bound to `_contentText` by a one-row layout
 * table.
 */
#pragma once

#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityPopup.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::qiyu {

// The fixed explanation of crew awakening and realm training; its close button and the back
// key close it.
class RealmHelpPopWindow : public ActivityPopup {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::RealmHelpPopWindow";
    static constexpr const char* HELP =
        "一、使用S级、A级魂魄可增加境界养成进度，进度涨满后可提升一项基本属性。\n"
        "二、每项基本属性根据突破等级的不同，可养成的上限也不同，达到养成上限后该项属性无法继续提升，所有属性达到养成上限后境界则无法继续修炼！\n"
        "三、觉醒养成部分可使用朱玉球进行洗点调整。\n"
        "四、进修时，用于进修消耗的英雄的境界养成部分将不给予保留。";

    explicit RealmHelpPopWindow(std::string title = "");
    std::string className() const override { return NAME; }

    // Serves as the listener that the constructor hands to `makePool`; this window has nothing to
    // redraw when it is called.
    void faceLoadComplete() {}

    const components::layout::Handle<engine::text::TextField>& contentText() const { return _contentText; }

protected:
    void configUI() override;

private:
    // A static member, so that its initializer may name the private `_contentText` and `huaWenY`.
    static const components::layout::Row<RealmHelpPopWindow> kLayout[];
    static double huaWenY(const components::layout::Ctx& c);

    // Held from construction until `configUI` passes it to `setTitle`.
    std::string _title;
    components::layout::Handle<engine::text::TextField> _contentText;
};

}
