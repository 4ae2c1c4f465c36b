#pragma once

#include <limits>
#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::chenghao {

class ChengHaoInfo;

// One title explained: its badge and level, whether the crew holds it, how long it lasts or
// when it came, what its next level asks, the momentum it gives and its description. A
// time-limited title counts down here and writes what is left back into its record.
class ChengHaoInfoWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chenghao::ChengHaoInfoWindow";

    explicit ChengHaoInfoWindow(runtime::Ref<ChengHaoInfo> data);
    std::string className() const override { return NAME; }

    void onTouchRightBtnHandler();
    void updateTime();
    void dispose() override;

    // The place and boss of a campaign stage 5 to 22 (empty for any other).
    static std::string stageName(int32_t stage);
    // The date a title was obtained, local time, without leading zeros: 2014/3/5 9:7.
    static std::string dateText(double time);

    const runtime::Ref<ChengHaoInfo>& data() const { return _data; }
    engine::text::TextField* heading(int32_t i) const;
    engine::text::TextField* content() const { return content1.get(); }
    engine::text::TextField* condition() const { return _condition.get(); }
    engine::text::TextField* description() const { return _desc.get(); }
    engine::text::TextField* ownedMark() const { return _owned.get(); }
    engine::text::TextField* levelText() const { return _level.get(); }
    engine::display::Image* itemBg() const { return _itemBgSkin.get(); }
    components::VQIconLabel* bonusLine() const { return _bonus.get(); }
    components::VQIconLabel* shiqiLabel() const { return _shiqiLabel.get(); }
    components::VQButton* okBtn() const { return _okBtn.get(); }

protected:
    void initialize() override;
    void configUI() override;

private:
    struct Layout;
    void writeTexts();

    template <class T>
    using Handle = components::layout::Handle<T>;

    runtime::Ref<ChengHaoInfo> _data;
    Handle<engine::display::Image> _itemBgSkin;
    Handle<engine::display::DisplayObject> _chengHaoName;
    Handle<engine::display::DisplayObject> _chengHaoIcon;
    Handle<engine::display::Image> _levelBg;
    Handle<engine::text::TextField> _level;
    Handle<engine::text::TextField> _owned;
    Handle<engine::display::Image> _textSkin;
    Handle<components::VQIconLabel> _shiqiLabel;
    Handle<components::VQButton> _okBtn;
    Handle<engine::text::TextField> _heading1;
    Handle<engine::text::TextField> _heading2;
    Handle<engine::text::TextField> _heading3;
    Handle<engine::text::TextField> _heading4;
    Handle<engine::text::TextField> content1;
    Handle<engine::text::TextField> _condition;
    Handle<components::VQIconLabel> _bonus;
    Handle<engine::text::TextField> _desc;
    runtime::Listener _countDown;
    double _startTime = std::numeric_limits<double>::quiet_NaN();
    double _lastTime = std::numeric_limits<double>::quiet_NaN();
    double _totalTime = std::numeric_limits<double>::quiet_NaN();
};

}
