#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::pk {

class PrizeElementRender;

// The prize exchange tab: the player's arena (and cross-server) points, a refresh button and
// the prizes still to gain, each claimed or exchanged for points.
class PkPrizeListView : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pk::PkPrizeListView";
    static constexpr const char* ATLAS = "ui_pkprize";

    PkPrizeListView();
    std::string className() const override { return NAME; }

    // Any key: the score record; a missing record changes nothing.
    void setData(const std::string& key, const runtime::Value& data) override;
    using components::VQToolkitControl::setData;
    void createPrizeList();
    void run() {}
    void stopTimer() {}
    void dispose() override;

    // "竞技积分：score", and on a second line the cross-server points where that arena is open.
    static std::string scoreText(const runtime::Value& score, bool kuafu);

    const runtime::Value& shown() const { return _data; }
    const components::layout::Handle<engine::text::TextField>& nowScore() const { return _nowScore; }
    const std::vector<runtime::Ref<PrizeElementRender>>& rows() const { return _rows; }

protected:
    void initialize() override;
    void initUI() override;

private:
    using Row = components::layout::Row<PkPrizeListView>;
    static const Row kLayout[];
    static const Row kList[];
    static double listTop(const components::layout::Ctx& c);

    void touchEventHandle();
    void imgFlatten();
    void writeScore(const runtime::Value& score);

    runtime::Ref<data::PkDataManager> _handle;
    int32_t _poolid = -1;
    runtime::Value _data = runtime::Value::null();
    components::layout::Handle<engine::text::TextField> _nowScore;
    components::layout::Handle<engine::display::DisplayObject> _line;
    components::layout::Handle<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    std::vector<runtime::Ref<PrizeElementRender>> _rows;
};

}
