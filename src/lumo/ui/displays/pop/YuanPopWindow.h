#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::pop {

// Every fate of one crew member, with the member asking for up to two of the inactive ones.
// Display only.
class YuanPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::YuanPopWindow";

    explicit YuanPopWindow(runtime::Value data);
    std::string className() const override { return NAME; }

    // What the member says of one inactive fate of its list ("" for none).
    std::string getYuanStr(int32_t key) const;
    void imgFlatten();
    void onTrigger();
    void dispose() override;

    components::RoleHeadCell* head() const { return _head.get(); }
    engine::text::TextField* talkTxt() const { return _talkTxt.get(); }
    engine::text::TextField* listText() const { return yuanText.get(); }
    components::VQButton* closeBtn() const { return _btn.get(); }

protected:
    void initialize() override;
    void configUI() override;

private:
    struct Layout;
    runtime::Value fates() const;

    runtime::Value _data;
    int32_t _poolid = 0;
    components::layout::Handle<engine::display::Image> _yuanSkin;
    components::layout::Handle<components::RoleHeadCell> _head;
    components::layout::Handle<engine::text::TextField> _talkTxt;
    components::layout::Handle<toolkit::controls::ScrollContainer> _box;
    components::layout::Handle<engine::text::TextField> yuanText;
    components::layout::Handle<components::VQButton> _btn;
};

}
