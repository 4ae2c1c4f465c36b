#pragma once

#include <cstdint>
#include <string>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::qiyu::xiulian {

// The seclusion's start pane: the tokens held and the button that opens the crew picker in
// training mode.
class XiuLianStartPane : public engine::display::Sprite {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.xiulian::XiuLianStartPane";
    static constexpr const char* NO_TOKENS = "修炼所需的青鸾令牌不足";

    // Built from the cell's atlas.
    static runtime::Ref<XiuLianStartPane> create(const runtime::Ref<engine::textures::TextureAtlas>& atlas);
    std::string className() const override { return NAME; }

    // The token's item id from the "Biguan" table (0 without it) and how many the bag holds.
    static int32_t tokenId();
    static int32_t tokenCount();

    void onlistener();
    const components::layout::Handle<engine::text::TextField>& countText() const { return _youTf; }

private:
    static const components::layout::Row<XiuLianStartPane> kLayout[];

    components::layout::Handle<engine::text::TextField> _youTf;
};

}
