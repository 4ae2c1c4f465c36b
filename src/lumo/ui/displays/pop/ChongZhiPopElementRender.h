#pragma once

#include "lumo/ui/components/VQLayerElementRender.h"

namespace engine::events {
class Event;
}
namespace lumo::ui::components {
class VQButton;
}

namespace lumo::ui::displays::pop {

// One row of the recharge window: an ordinary offer (price, gold, bonus and a recharge button),
// the first-recharge banner with its rewards, or a row that claims the first-recharge gold or
// gift pack. Made with create<ChongZhiPopElementRender>(offer, atlas, poolid).
class ChongZhiPopElementRender : public components::VQLayerElementRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::ChongZhiPopElementRender";

    ChongZhiPopElementRender(runtime::Value data, runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t poolid);
    std::string className() const override { return NAME; }

    const std::vector<std::string>& getLayerNames() override;
    // The row's height by its kind: banner 313, claim 383, offer 145 (scaled).
    static double heightOf(const std::string& type);
    void onUpdateRuoqibi(int32_t value = 0);

    const runtime::Ref<components::VQButton>& button() const { return _btn; }
    const runtime::Ref<engine::display::Image>& background() const { return _bg; }
    const std::vector<runtime::Ref<engine::display::DisplayObject>>& rewardIcons() const { return _icons; }

protected:
    void initUI() override;
    void onTrigger(engine::events::Event& event);

private:
    void buildSpecial(const std::string& type);
    void buildOffer();

    runtime::Ref<engine::display::Image> _bg;
    runtime::Ref<components::VQButton> _btn;
    int32_t _poolid;
    std::vector<runtime::Ref<engine::display::DisplayObject>> _icons;
};

}
