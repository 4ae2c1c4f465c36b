#pragma once

#include <cstdint>

#include "lumo/ui/components/VQCell.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"

namespace lumo::ui::components {

// A loot card lying face down and pulsing until its owner assigns a prize; then it turns
// over about its vertical centre line and shows the prize and its name (the picked card with
// a selection background and a tick). While a fight is watched again it shows its front at
// once. Nothing of it runs once it is disposed.
class VQLootChipCell : public VQCell {
public:
    static constexpr double PULSE_MS = 200;
    static constexpr double TURN_SECONDS = 0.5;

    VQLootChipCell(runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t poolid);

    std::string className() const override { return "lumo.ui.components::VQLootChipCell"; }

    virtual void init();
    // `data.icon` is a display object or a texture.
    virtual void setData(const runtime::Value& data, const std::string& text, bool isSelect);
    void setText(const std::string& value) override;
    virtual void resetView(bool stats);
    virtual void setConfig();
    virtual void startTween();
    virtual void onUpdate(engine::animation::Tween& tween);
    virtual void onComplete();
    virtual void onTimer(runtime::events::Event& event);
    virtual void removeChildAll(engine::display::DisplayObjectContainer& container);
    void dispose() override;

    bool stats() const { return _stats; }
    runtime::Ref<engine::display::Sprite> card() const { return _cell; }
    runtime::Ref<engine::display::Sprite> frontFace() const { return _zhengmian; }
    runtime::Ref<engine::display::Sprite> selectLayer() const { return _selectBg; }
    const runtime::Ref<runtime::utils::Timer>& timer() const { return _timer; }

private:
    using Row = layout::Row<VQLootChipCell>;
    // The card: its back, and the front face and selection layer it shows once turned.
    static const Row kCard[];
    static const Row kSelected[];
    // The prize on the face it lies on, drawn mirrored so it reads right once turned.
    static const Row kPrize[];
    static const Row kTick[];

    using VQCell::setData;
    bool replay() const;
    engine::display::Sprite* prizeLayer() const { return _isSelect ? _selectBg.get() : _zhengmian.get(); }

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    bool _stats = false;
    layout::Handle<engine::display::Sprite> _cell;
    layout::Handle<engine::display::Sprite> _zhengmian;
    layout::Handle<engine::display::Sprite> _selectBg;
    runtime::Ref<runtime::utils::Timer> _timer;
    bool _isSelect = false;
    bool _stopScaleTween = false;
    bool _isScale = false;
    bool _isFanZhuan = false;
};

}
