#pragma once

#include "lumo/ui/components/VQLayerElementRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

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

    const components::layout::Handle<components::VQButton>& button() const { return _btn; }
    const components::layout::Handle<engine::display::Image>& background() const { return _bg; }
    // The row's kind: "first", "getyuanbao", "getlibao", or "" for an offer.
    const std::string& type() const { return _type; }
    const std::vector<runtime::Ref<engine::display::DisplayObject>>& rewardIcons() const { return _icons; }

protected:
    void initUI() override;
    void onTrigger();

private:
    static const components::layout::Row<ChongZhiPopElementRender> kLayout[];
    static const components::layout::Row<ChongZhiPopElementRender> kButtons[];

    void addRewards();
    void addPrices();

    std::string _type;
    components::layout::Handle<engine::display::Image> _bg;
    components::layout::Handle<components::VQButton> _btn;
    int32_t _poolid;
    std::vector<runtime::Ref<engine::display::DisplayObject>> _icons;
};

}
