#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::kuafu {

// The cross-server arena's encouragement: the four attribute levels and bonuses, the time
// left, the prices and the player's gold and silver; one request per button, refused at the
// highest level. Closing it frees the arena manager's slot and, when a newer status came
// meanwhile, asks for the ranking again.
class JiLiPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.kuafu::JiLiPopWindow";
    static constexpr const char* ATLAS = "ui2_kuafu_jili";
    static constexpr const char* AT_MOST = "已达到最高激励效果了！";

    explicit JiLiPopWindow(runtime::Value attrs);
    std::string className() const override { return NAME; }

    void updateView(const runtime::Value& attrs);
    void updatePlayerData(const runtime::Value& stats);
    void closeWindow() override;
    void dispose() override;

    // The largest key of the "WorldArena" table's "Encourage" record; 0 without one.
    static int32_t getJiLiMaxLevel();
    // A field "level:percent" as its level and percent; a field without ":" is a level alone.
    static std::pair<int32_t, int32_t> splitField(const runtime::Value& field);
    // "+level      percent%".
    static std::string levelText(const runtime::Value& field);
    // "剩余时间：H小时M分钟" of the seconds left.
    static std::string leftText(double seconds);

    const runtime::Value& attrs() const { return _data; }
    const runtime::Value& playerData() const { return _playerData; }
    int32_t viewUpdateCount() const { return _viewUpdates; }
    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<engine::text::TextField>& timeField() const { return _shengYuTimeTf; }
    const Handle<components::VQIconLabel>& goldLabel() const { return _goldLabel; }
    const Handle<components::VQIconLabel>& silverLabel() const { return _silverLabel; }
    // The level label of an attribute (0 hp, 1 attack, 2 defence, 3 mp).
    components::VQIconLabel* levelLabel(int32_t index) const;
    // Presses the button of that name as a finished touch would.
    void press(const std::string& buttonName);

protected:
    void initialize() override;
    void configUI() override;

private:
    struct Attr;
    static const Attr kAttrs[];
    using Row = components::layout::Row<JiLiPopWindow>;
    static const Row kLayout[];
    static const Row kGroup[];
    static const Row kMoney[];

    void onBtnHandler(engine::events::TouchEvent& event);
    void updateLeftTime();
    void stopCountdown();

    runtime::Value _data;
    runtime::Value _tmpData;
    runtime::Value _playerData;
    int32_t _viewUpdates = 0;
    double _totalTime = 0;
    double _startTime = 0;
    bool _counting = false;
    // Where the next attribute group, then the money, stands while the window is built.
    double _nextY = 0;
    Handle<engine::display::DisplayObject> _bg2;
    Handle<engine::text::TextField> _shengYuTimeTf;
    Handle<components::VQIconLabel> _goldLabel;
    Handle<components::VQIconLabel> _silverLabel;
    Handle<components::VQIconLabel> _iconLbArr[4];
};

}
