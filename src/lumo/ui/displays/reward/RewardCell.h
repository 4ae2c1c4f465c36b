/*
 * Shows one event as a cell of a paged list and keeps the event record apart from the display
 * objects built from it. RewardPage hands the event over through setData before it adds the cell
 * to its list, and later sends gain results and updated events through the same call under other
 * keys. The page reads data() to tell which event a cell stands for.
 */
#pragma once

#include <vector>

#include "lumo/ui/components/VQLayerPageListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/reward/EventCountdown.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::reward {

// Named without its definition, which is enough here because the rows are held through Ref.
class RewardElementRender;

// One claim or exchange event of the events page: title, time left and description, and its
// prize lines. Built only while the paged list wants it near the shown page; the event record
// stays when the view goes.
class RewardCell : public components::VQLayerPageListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.reward::RewardCell";
    static constexpr const char* ATLAS = "ui3_reward_page";

    RewardCell();
    ~RewardCell() override;
    std::string className() const override { return NAME; }

    double width() override;
    double height() override;
    void initUI() override;
    void createUIWidthData() override;
    void removeDisExceptData() override;
    void setData(const std::string& key, const runtime::Value& data) override;
    const runtime::Value& data() const { return _data; }
    void faceLoadComplete();
    void updateTime();
    void dispose() override;

    const std::vector<runtime::Ref<RewardElementRender>>& rows() const { return _cells; }
    const components::layout::Handle<common::layerScrollController::LayerScrollContainer>& list() const { return _layerScrollContainer; }
    // The title background stands for the whole view, so code that touches the view's handles can
    // ask this first.
    bool built() const { return _titleBg != nullptr; }

    components::layout::Handle<engine::display::Image> _titleBg, _bg, _introLeftTime, _introContentBG;
    components::layout::Handle<engine::text::TextField> _titleText, _leftTime, _introContent;

protected:
    void initialize() override;

private:
    void updateUI();
    void createBagList(const runtime::Value& event);
    void stopTimer();

    runtime::Ref<engine::textures::TextureAtlas> atlas;
    static const components::layout::Row<RewardCell> kEvent[];

    components::layout::Handle<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    std::vector<runtime::Ref<RewardElementRender>> _cells;
    // Starts as null, so a reader of data() must allow for a cell that has no event yet.
    runtime::Value _data = runtime::Value::null();
    int32_t _poolid = 0;
    EventCountdown _countdown;
};

}
