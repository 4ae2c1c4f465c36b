#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "lumo/ui/common/layerScrollController/LayerElementBase.h"
#include "lumo/ui/components/TapTracker.h"
#include "runtime/Value.h"
#include "engine/Forward.h"

namespace lumo::ui::components {

// The base of the rows the feature pages put into a layered scroll container. It fixes the 15
// layers every such row has (bottom to top: "layerBg", "layerAtlas", "layerItemBg",
// "gameIcon", the picture layers "layerRI_0" to "layerRI_9", "layerText") and builds the row's
// pieces into them: the composed item icon, texts from format objects, an icon with a label,
// single images. A row reacts to taps by overriding `onTouch` and listening for "touch" with
// `qeTouchEventHandle` on a piece.
//
// Make rows with `create<Row>(...)`: `initUI` then runs once the row is constructed.
class VQLayerElementRender : public common::layerScrollController::LayerElementBase {
public:
    static constexpr const char* LAYER_BG = "layerBg";
    static constexpr const char* LAYER_ATLAS = "layerAtlas";
    static constexpr const char* LAYER_ITEM_BG = "layerItemBg";
    static constexpr const char* LAYER_GAME_ICON = "gameIcon";
    static constexpr const char* LAYER_TEXT = "layerText";

    explicit VQLayerElementRender(runtime::Value data = runtime::Value::null()) : _data(std::move(data)) {}

    std::string className() const override { return "lumo.ui.components::VQLayerElementRender"; }

    const std::vector<std::string>& getLayerNames() override;
    void setLayerScrollContainer(const runtime::Ref<common::layerScrollController::LayerScrollContainer>& value) override;

    virtual void qeTouchEventHandle(engine::events::TouchEvent& event);
    virtual void onTouch(engine::events::TouchEvent& event);
    virtual void initUI() {}
    // The composed item icon at (x, y) design units; the picture, or null when the case has
    // none. Ids -2 and -1 are silver and gold whatever the kind. A kind that needs a record the
    // tables lack adds nothing and logs the id.
    virtual runtime::Ref<engine::display::DisplayObject> addItemIcon(int32_t itemId, int32_t poolId, int32_t kind = 0,
        int32_t x = 35, int32_t y = 25);
    // An icon of `atlas` (the shell's icon atlas by default) with a text 5 scaled units to its
    // right, centred on it for a normal-size font. A format without "height" gets the icon's.
    virtual runtime::Ref<engine::text::TextField> addIconLabel(const std::string& iconName, const std::string& text, double x,
        double y, const runtime::Value& format, const runtime::Ref<engine::textures::TextureAtlas>& atlas = nullptr,
        double scale = 1);
    // Keys read when the format has them: "width" (150), "height" (40), "size" (5), "color"
    // (0xFFFFFF), "vAlign" ("top"), "hAlign" ("left"), "bold" (false), "fontName" (none).
    virtual runtime::Ref<engine::text::TextField> addTextField(const std::string& text, double x, double y,
        const runtime::Value& format);
    // Images of the row's `atlas` or of the given one; a coordinate of 0 and a scale of 1 are
    // left unset. Images of the shell's icon atlas go into "gameIcon", others into "layerAtlas".
    virtual runtime::Ref<engine::display::Image> addImageMXY(const std::string& name, double mx = 0, double my = 0,
        double scale = 1);
    virtual runtime::Ref<engine::display::Image> addImageMXYFromAtlas(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
        const std::string& name, double mx = 0, double my = 0, double scale = 1);
    virtual runtime::Ref<engine::display::Image> addImageXYFromAtlas(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
        const std::string& name, double x = 0, double y = 0, double scale = 1);
    virtual int32_t getIconType(int32_t itemId);

    const runtime::Value& data() const { return _data; }
    double iconHeight() const { return _iconHeight; }
    double iconWidth() const { return _iconWidth; }
    int32_t touchPointID() const { return _tap.touchPointID(); }

    runtime::Ref<engine::textures::TextureAtlas> atlas;

protected:
    void constructed() override { initUI(); }

    runtime::Value _data;
    double _iconHeight = std::numeric_limits<double>::quiet_NaN();
    double _iconWidth = std::numeric_limits<double>::quiet_NaN();

private:
    TapTracker _tap { TapTracker::LIST_ROW };
};

}
