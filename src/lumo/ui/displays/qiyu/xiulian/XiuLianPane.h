#pragma once

#include <cstdint>
#include <string>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/PageBag.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/tanbao/EffectHolder.h"
#include "runtime/Listener.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu::xiulian {

// The seclusion's training pane: the member and its own skill with looping lights between
// them, and the time left counting down once a second; once it is over, the button that ends
// the seclusion.
class XiuLianPane : public engine::display::Sprite {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.xiulian::XiuLianPane";
    static constexpr int32_t XIULIAN_ZHONG = 1;
    static constexpr int32_t XIULIAN_COMPLETE = 2;
    static constexpr int32_t KEY_HENGXIAN = 25;
    static constexpr int32_t KEY_QUANQUAN = 26;

    static runtime::Ref<XiuLianPane> create(const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t mode,
        const runtime::Ref<net::data::player::RoleBiguanRes>& data);
    XiuLianPane() : _bag(*this) {}
    std::string className() const override { return NAME; }

    void updateView(int32_t mode, const runtime::Ref<net::data::player::RoleBiguanRes>& data);
    void dispose() override;

    // The length of one training from the "Biguan" table; 0 without it.
    static int32_t trainingTime();
    // Whole seconds a countdown step takes off: the fraction is dropped.
    static int32_t elapsedSeconds(double fromMs, double toMs);

    void updateTime();
    void onlistener();
    void imgFlatten();

    bool running() const { return static_cast<bool>(_timeTf); }
    bool counting() const { return _counting; }
    double totalTime() const { return _totalTime; }
    double barValue() const { return _barValue; }
    const components::layout::Handle<engine::text::TextField>& timeText() const { return _timeTf; }
    const components::layout::Handle<components::VQButton>& finishButton() const { return _completeBtn; }
    const tanbao::EffectHolder& leftEffect() const { return _leftQuanQuan; }

private:
    static const components::layout::Row<XiuLianPane> kNamed[];
    static const components::layout::Row<XiuLianPane> kLayout[];
    static const components::layout::Row<XiuLianPane> kRunning[];
    static const components::layout::Row<XiuLianPane> kComplete[];
    friend struct PaneParts;

    void initDoView();
    void initCompleteView();
    void stopCountdown();
    void setBar(double seconds);
    void startEffects();

    components::PageBag _bag;
    int32_t _poolid = 0;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<net::data::player::RoleBiguanRes> _dataObj;
    int32_t _skillId = 0;
    // The icon the name table is making: the member's head or its skill, and its name.
    bool _naming = true;
    std::string _iconName;
    // The backdrop and the two icons, which the running and complete tables place against.
    components::layout::Built _frame;
    components::layout::Handle<engine::display::DisplayObject> _viewBg;
    components::layout::Handle<engine::display::DisplayObject> _skillCell;
    components::layout::Handle<engine::display::DisplayObject> _skillCell2;
    components::layout::Handle<engine::display::DisplayObject> _leftBox;
    components::layout::Handle<engine::display::DisplayObject> _lineBox;
    components::layout::Handle<engine::display::DisplayObject> _rightBox;
    components::layout::Handle<engine::display::DisplayObject> _xiulianzhong;
    components::layout::Handle<components::VQProgressBar> _xiulianJindu;
    components::layout::Handle<engine::display::DisplayObject> _jinduMaskImg;
    components::layout::Handle<engine::text::TextField> _timeTf;
    components::layout::Handle<engine::display::DisplayObject> _completeImg;
    components::layout::Handle<components::VQButton> _completeBtn;
    tanbao::EffectHolder _leftQuanQuan { this };
    tanbao::EffectHolder _rightQuanQuan { this };
    tanbao::EffectHolder _hengxian { this };
    runtime::Listener _tick;
    bool _counting = false;
    double _startTime = 0;
    double _lastTime = 0;
    double _totalTime = 0;
    double _barValue = 0;
};

}
