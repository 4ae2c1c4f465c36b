#pragma once

#include <string>

#include "lumo/ui/components/VQLayerElementRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// One level prize: the level's icon, its gold (and VIP grade at two levels) and, until it is
// claimed, the gain button, enabled once the player has reached the level. Made with
// create<LevelPrizeElementRender>(record, atlas).
class LevelPrizeElementRender : public components::VQLayerElementRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::LevelPrizeElementRender";
    static constexpr const char* LAYER_BTN = "Layer_btn";

    LevelPrizeElementRender(runtime::Value data, runtime::Ref<engine::textures::TextureAtlas> atlas);
    std::string className() const override { return NAME; }

    const std::vector<std::string>& getLayerNames() override;
    void removeBtn();

    // The level icon of a row id: its own for 1 to 3, the fourth for every later one.
    static std::string levelIcon(int32_t id);
    // The VIP grade mark of a row id; "" for none.
    static std::string vipMark(int32_t id);

    const components::layout::Handle<components::VQButton>& btn() const { return _btn; }

protected:
    void initUI() override;

private:
    static const components::layout::Row<LevelPrizeElementRender> kLayout[];

    void onTrigger();

    components::layout::Handle<components::VQButton> _btn;
};

}
