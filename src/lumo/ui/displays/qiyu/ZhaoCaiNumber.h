#pragma once

#include <functional>
#include <vector>

#include "engine/animation/IAnimatable.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::qiyu {

// One digit of the fortune counter: a digit on a plate at rest; while rolling, a strip of four
// digits scrolling up through a clipped window once per frame, wrapping `maxLoopTime` times,
// slowing over its last ten steps and stopping on its target.
class ZhaoCaiNumber : public components::VQToolkitControl, public engine::animation::IAnimatable {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::ZhaoCaiNumber";

    ZhaoCaiNumber(const runtime::Ref<engine::textures::TextureAtlas>& digits, const runtime::Ref<engine::textures::TextureAtlas>& plates,
        int32_t start);
    std::string className() const override { return NAME; }

    // The digit shown at rest; a running roll is left alone.
    void setCount(int32_t value);
    int32_t count() const { return _count; }
    double width() override;
    void startEffect();
    void advanceTime(double time) override;
    void dispose() override;

    bool rolling() const { return !_images.empty(); }
    int32_t playCount() const { return _playCount; }
    int32_t loopTime() const { return _loopTime; }
    int32_t speed() const { return _speed; }
    // The digits of the strip, top to bottom.
    std::vector<int32_t> stripDigits() const { return _stripDigits; }

    int32_t maxLoopTime = 0;
    std::function<void()> effectEndFun;

private:
    static const components::layout::Row<ZhaoCaiNumber> kLayout[];
    static const components::layout::Row<ZhaoCaiNumber> kDigit[];

    double plateHeight() const;
    runtime::Ref<engine::display::Image> digitImage(int32_t digit) const;
    void onEffectEnd();
    void clearEffect();
    double centredX(engine::display::Image& image) const;

    int32_t _count = 0;
    int32_t _playCount = 0;
    int32_t _speed = 0;
    int32_t _loopTime = 0;
    bool _ending = false;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    components::layout::Handle<engine::display::Image> _numberImage;
    std::vector<runtime::Ref<engine::display::Image>> _images;
    std::vector<int32_t> _stripDigits;
    components::layout::Handle<toolkit::core::ToolkitControl> _effectPane;
    components::layout::Handle<engine::display::Image> _bg;
};

}
