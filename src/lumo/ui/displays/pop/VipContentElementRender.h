#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/VQLayerElementRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"

namespace lumo::ui::displays::pop {

// One VIP level's page: its title and one line per privilege the level's record grants, each
// behind a bullet. Made with create<VipContentElementRender>(record, atlas, index).
class VipContentElementRender : public components::VQLayerElementRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::VipContentElementRender";

    VipContentElementRender(runtime::Value data, runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t index);
    std::string className() const override { return NAME; }

    const std::vector<std::string>& getLayerNames() override;
    // The privilege lines a level record grants, in order (the level is index + 1).
    static std::vector<std::string> privilegeLines(const runtime::Value& record, int32_t level);

    int32_t level() const { return _index + 1; }
    const std::vector<runtime::Ref<engine::text::TextField>>& lines() const { return _lines; }
    const components::layout::Handle<engine::display::Image>& background() const { return bg; }

protected:
    void initUI() override;

private:
    static const components::layout::Row<VipContentElementRender> kLayout[];

    components::layout::Handle<engine::display::Image> bg;
    int32_t _index;
    std::vector<runtime::Ref<engine::text::TextField>> _lines;
};

}
