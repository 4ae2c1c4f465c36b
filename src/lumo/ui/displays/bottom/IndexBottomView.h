#pragma once

#include <string>

#include "lumo/ui/components/VQToolkitControl.h"

namespace engine::display {
class Sprite;
}
namespace lumo::ui::components {
class VQButton;
}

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
    void dispose() override;

    virtual void showMessegeTip();
    virtual void hideMessegeTip(bool clearCount = false);
    virtual void showGuideView();

    const runtime::Ref<components::VQButton>& button(size_t index) const { return _buttons[index]; }
    const runtime::Ref<engine::display::Sprite>& messegeTip() const { return _messegeTip; }

protected:
    void initialize() override;
    virtual runtime::Ref<components::VQButton> getSkinButton(const std::string& iconName,
        const runtime::Ref<engine::textures::TextureAtlas>& atlas, const std::string& skinName, double y);
    virtual void btnTouchEventHandle(engine::events::Event& event);
    virtual void onFinishGuide();
    virtual void nextGuide();

private:
    // Bag, handbook, mail, friends and enemies, chat, settings.
    runtime::Ref<components::VQButton> _buttons[6];
    runtime::Ref<engine::display::Sprite> _messegeTip;
};

}
