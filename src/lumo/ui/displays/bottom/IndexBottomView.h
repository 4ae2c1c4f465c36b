#pragma once

#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::bottom {

// The home screen's row of six buttons above the bottom main menu (bag, handbook, mail,
// friends, chat, settings) with the new-mail badge and the bag's tutorial step. One instance,
// kept by the hub; the bottom board shows it on the home page only.
class IndexBottomView : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.bottom::IndexBottomView";
    static constexpr int32_t GUIDE_STEP = 17;

    IndexBottomView();
    std::string className() const override { return NAME; }

    void initUI() override;
    void setData(const std::string& key, const runtime::Value& data) override;
    void reAddToStage() override;

    virtual void showMessegeTip();
    virtual void hideMessegeTip(bool clearCount = false);
    virtual void showGuideView();

    runtime::Ref<components::VQButton> button(size_t index) const { return _buttons[index].ref(); }
    runtime::Ref<engine::display::Sprite> messegeTip() const { return _messegeTip.ref(); }

protected:
    void initialize() override;
    // The button of `kButtons[I]` was tapped.
    template <size_t I>
    void onButton();
    virtual void onFinishGuide();
    virtual void nextGuide();

private:
    static const components::layout::Row<IndexBottomView> kLayout[];
    static const components::layout::Row<IndexBottomView> kTip[];
    template <size_t I>
    static bool bindButton(IndexBottomView& owner, const runtime::Ref<engine::display::DisplayObject>& element);

    // Bag, handbook, mail, friends and enemies, chat, settings.
    components::layout::Handle<components::VQButton> _buttons[6];
    components::layout::Handle<engine::display::Sprite> _messegeTip;
    // The buttons' table as built, for the mail count that stands on the mail button.
    components::layout::Built _built;
};

}
