/*
 * Declares a popup that keeps one battle result and exposes the button and the two text fields of
 * its layout table. The constructor takes the result, and configUI and closeWindow override the
 * hooks of ActivityPopup.
 */
#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityPopup.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::displays::qiyu {

// The end of a trial run: the gates passed and the anchors gathered. Either way out goes back
// to the fight hub and opens the tower again.
class XueZhanResultCell : public ActivityPopup {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::XueZhanResultCell";
    std::string className() const override { return NAME; }

    explicit XueZhanResultCell(runtime::Ref<net::data::battle::BattleResult> data);
    const runtime::Ref<net::data::battle::BattleResult>& data() const { return _data; }

    // Static, so the text for a gate number can be had without building a popup.
    static std::string resultText(int32_t gate);
    const runtime::Ref<engine::display::Image>& frameDecoration() const { return _huaWen; }
    void closeWindow() override;

    const components::layout::Handle<components::VQButton>& okButton() const { return _okBtn; }
    const components::layout::Handle<engine::text::TextField>& resultField() const { return _resultField; }
    const components::layout::Handle<engine::text::TextField>& starField() const { return _starField; }

protected:
    void configUI() override;

private:
    // The array has no size here, so code that sees only this declaration can't take its length or
    // loop over it by range.
    static const components::layout::Row<XueZhanResultCell> kLayout[];

    void onTouchOkHandler();

    // Belongs to one popup, not the class, so every new popup starts with false.
    bool _leaving = false;
    runtime::Ref<net::data::battle::BattleResult> _data;
    components::layout::Handle<components::VQButton> _okBtn;
    components::layout::Handle<engine::text::TextField> _resultField;
    components::layout::Handle<engine::text::TextField> _starField;
};

}
