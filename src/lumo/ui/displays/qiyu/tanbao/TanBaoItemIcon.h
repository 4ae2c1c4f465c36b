#pragma once

#include <cstdint>
#include <string>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/tanbao/EffectHolder.h"
#include "lumo/ui/displays/qiyu/tanbao/PrizeKinds.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::qiyu::tanbao {

class TanBaoItemInfo;

// One square of the dice board. The front shows a frame by grade and the prize's picture,
// the back its name and amount; a touch flips it to the back and 1.5 s later back again.
class TanBaoItemIcon : public engine::display::Sprite, public PrizeKinds {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.tanbao::TanBaoItemIcon";
    static constexpr double FLIP_BACK_MS = 1500;

    TanBaoItemIcon(int32_t id, runtime::Ref<engine::textures::TextureAtlas> atlas);
    std::string className() const override { return NAME; }
    void dispose() override;

    // Shows a prize; none keeps what the tile shows.
    void setItemInfo(const runtime::Ref<TanBaoItemInfo>& info);
    const runtime::Ref<TanBaoItemInfo>& itemInfo() const { return _itemInfo; }
    // Only the record: draws nothing (the page clears it once the prize is collected).
    void assignItemInfo(runtime::Ref<TanBaoItemInfo> info) { _itemInfo = std::move(info); }
    int32_t id() const { return _id; }
    void setId(int32_t value) { _id = value; }
    // The name text without line breaks, for a notice line.
    std::string itemName() const;
    // The prize picture the page flies to the gains button, or null.
    runtime::Ref<engine::display::Sprite> getCell() const;
    // Empties the tile down to its frame.
    void removeCell();
    // Back to the empty square: no prize, no record, the plain frame.
    void empty();

    // The name text of a prize: name, then its amount on a new line where it has one.
    static std::string nameOf(const TanBaoItemInfo& info);
    // The frame of a grade: "bg_1" to "bg_5".
    static std::string frameOf(int32_t level);
    // The picture of a prize that is no item, and whether it is the shell's icon atlas;
    // "" for a type without one.
    struct Picture {
        std::string region;
        bool shared;
    };
    static Picture pictureOf(int32_t type, int32_t count, int32_t level);

    bool showsFront() const { return _stats; }
    bool flipping() const { return _flip != nullptr; }
    const components::layout::Handle<engine::display::Sprite>& flipPart() const { return _cell; }
    const components::layout::Handle<engine::text::TextField>& nameField() const { return _text; }
    const components::layout::Handle<engine::display::Image>& frame() const { return _itemBg; }
    bool glowing() const { return _glow.playing(); }

private:
    struct Layout;
    void initUI();
    void faceLoadComplete() {}
    void onTouchHandler(engine::events::TouchEvent& event);
    void startTween();
    void onUpdate();
    void onComplete();
    void resetView(bool stats);
    void removeItemIcon();
    void addPicture();

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<TanBaoItemInfo> _itemInfo;
    bool _stats = true;
    int32_t _poolid = 0;
    int32_t _id = 0;
    components::layout::Handle<engine::display::Image> _beiMian;
    components::layout::Handle<engine::display::Sprite> _zhengMian;
    components::layout::Handle<engine::text::TextField> _text;
    components::layout::Handle<engine::display::Image> _itemBg;
    components::layout::Handle<engine::display::Sprite> _cell;
    components::layout::Handle<engine::display::Sprite> _curItemIcon;
    runtime::Ref<engine::animation::Tween> _flip;
    EffectHolder _glow { this };
    bool _isFanZhuan = false;
};

}
