#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "lumo/ui/components/VQLayerElementRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/reward/EventCountdown.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::reward {

// One prize line of an event: its description, the prizes (and for an exchange the costs)
// with plus and equals signs, and the claim or exchange button; line −1 is the event's header
// with its description and countdown. Made with create<RewardElementRender>(line, atlas,
// poolid); the event cell rebuilds every row after a claim.
class RewardElementRender : public components::VQLayerElementRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.reward::RewardElementRender";
    static constexpr const char* LAYER_BTN = "Layer_btn";

    RewardElementRender(runtime::Value data, runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t poolid);
    std::string className() const override { return NAME; }

    int32_t id() const { return _id; }
    void setId(int32_t value) { _id = value; }
    int32_t index() const { return _index; }

    const std::vector<std::string>& getLayerNames() override;
    void onTouch(engine::events::TouchEvent& event) override;
    // The button: an exchange asks first, a prize is claimed at once.
    void onButton();
    void claim();
    void updateTime();
    void dispose() override;

    // What the row shows: icons left to right (costs first), the signs between them.
    const std::vector<runtime::Ref<components::ItemIcon2>>& icons() const { return _icons; }
    const std::vector<runtime::Ref<engine::display::Image>>& signs() const { return _signs; }
    const components::layout::Handle<components::VQButton>& button() const { return _getBtn; }
    const components::layout::Handle<engine::text::TextField>& canGainCount() const { return _canGainCount; }
    const components::layout::Handle<engine::text::TextField>& leftTime() const { return _leftTime; }
    const components::layout::Handle<engine::text::TextField>& intro() const { return _intro; }
    const runtime::Value& prizeArr() const { return _prizeArr; }

protected:
    void initUI() override;

private:
    static const components::layout::Row<RewardElementRender> kHeader[];
    static const components::layout::Row<RewardElementRender> kLine[];
    static const components::layout::Row<RewardElementRender> kIcon[];

    // Builds a table into the row's layers, takes the row's size from its background and writes
    // the line's text into `text`.
    void buildTable(std::span<const components::layout::Row<RewardElementRender>> rows,
        const components::layout::Handle<engine::text::TextField>& text);
    void buildHeader();
    void buildLine();
    void layoutIcons();
    void stopTimer();

    runtime::Ref<net::data::huodong::lt::LTHuodongPrizes> _line;
    int32_t _id = 0;
    int32_t _index = 0;
    int32_t _poolid;
    int32_t _plan = -1; // which icon layout the line has; none when -1
    runtime::Value _prizeArr = runtime::Value::newArray();
    runtime::Value _costArr = runtime::Value::newArray();
    EventCountdown _countdown;
    std::vector<runtime::Ref<components::ItemIcon2>> _icons;
    std::vector<runtime::Value> _iconEntries;
    std::vector<runtime::Ref<engine::display::Image>> _signs;
    components::layout::Handle<engine::text::TextField> _intro, _canGainCount, _leftTime, _introContent;
    components::layout::Handle<components::VQButton> _getBtn;
};

}
