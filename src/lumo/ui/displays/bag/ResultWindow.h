#pragma once

#include <string>

#include "lumo/ui/displays/pop/DecoratedPopupWindow.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::bag {

// What the box-opening and gift-pack windows share: the content skin under the frame, the line
// saying what the list is, OK and the layered list of rows, whose icons load into the window's
// own texture pool (released once, however the window closes).
class ResultWindow : public pop::DecoratedPopupWindow {
public:
    engine::text::TextField* label() const { return _label.get(); }
    components::VQButton* okButton() const { return _okBtn.get(); }
    common::layerScrollController::LayerScrollContainer* content() const { return _content.get(); }
    int32_t poolId() const { return _poolId; }

protected:
    // `lineHeight` in design units.
    ResultWindow(bool showCloseBtn, double lineHeight);

    void initialize() override;
    // The frame's skin ("skin"), line ("line"), OK ("ok") and list ("list"), the last two not
    // yet placed: a window places them with `layout::arrange` and a table of its own.
    components::layout::Built buildResult(const std::string& line, double skinStretch = 1);
    virtual void onOk() { closeWindow(); }

    // The decoration's height, the whole window's where the pack has no decoration.
    double frameHeight() const;

    int32_t _poolId = -1;
    double _lineHeight;
    double _skinStretch = 1;
    components::layout::Handle<engine::display::DisplayObject> _skin;
    components::layout::Handle<engine::text::TextField> _label;
    components::layout::Handle<components::VQButton> _okBtn;
    components::layout::Handle<common::layerScrollController::LayerScrollContainer> _content;

private:
    void okTapped() { onOk(); }
    static const components::layout::Row<ResultWindow> kLayout[];
};

}
