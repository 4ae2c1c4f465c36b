#pragma once

#include <vector>

#include "lumo/ui/components/VQListRender.h"

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace lumo::ui::components {
class ItemIcon2;
class VQButton;
}

namespace lumo::ui::displays::qiyu {

// One day of a continuous-login activity: its number, its rewards and the claim button of the
// state the server gave (0 not reached, 1 ready, else claimed).
class ContinuousLandingListRender : public components::VQListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::ContinuousLandingListRender";

    ContinuousLandingListRender() : VQListRender(true) {}
    std::string className() const override { return NAME; }

    void setData(const runtime::Value& value) override;
    using VQListRender::setData;
    double height() override;
    void dispose() override;

    // The icon id of a reward: -2 silver, -1 gold, else its item id.
    static int32_t iconIdOf(const runtime::Value& reward);

    const runtime::Ref<components::VQButton>& btn() const { return _btn; }
    const runtime::Ref<engine::display::Image>& hasGetted() const { return _hasGetted; }
    const runtime::Ref<engine::text::TextField>& dayTf() const { return _dayTf; }
    const std::vector<runtime::Ref<components::ItemIcon2>>& items() const { return _items; }

protected:
    void onTouch(engine::events::TouchEvent& event) override;

private:
    void createUI();
    void setItems(const runtime::Value& items);
    void removeItemIcon();
    void updateBtnState(const runtime::Value& row);

    std::vector<runtime::Ref<components::ItemIcon2>> _items;
    runtime::Ref<engine::display::Image> _bg;
    runtime::Ref<engine::text::TextField> _dayTf;
    runtime::Ref<engine::text::TextField> _title;
    runtime::Ref<components::VQButton> _btn;
    runtime::Ref<engine::display::Image> _hasGetted;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    bool _uiCreated = false;
};

}
