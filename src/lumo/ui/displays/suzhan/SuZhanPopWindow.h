#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::suzhan {

// The quick battle's result: the swept mission's name in the title and one row per run. It
// reads the campaign manager's kept reply when it builds, not when it is made.
class SuZhanPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.suzhan::SuZhanPopWindow";

    SuZhanPopWindow();
    std::string className() const override { return NAME; }

    void closeWindow() override;

    const components::layout::Handle<components::VQList>& list() const { return _list; }
    const std::string& chapterName() const { return _chapterName; }

protected:
    void configUI() override;

private:
    // The frame's decoration the list hangs from (the window itself before the frame has one).
    engine::display::DisplayObject& decoration();

    static const components::layout::Row<SuZhanPopWindow> kLayout[];

    components::layout::Handle<components::VQList> _list;
    std::string _chapterName;
};

}
