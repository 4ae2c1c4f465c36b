#pragma once

#include <memory>
#include <vector>

#include "lumo/ui/components/VQLayerPageListRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/reward/EventCountdown.h"
#include "runtime/geom/Point.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::components {
class ItemIcon2;
class VQButton;
namespace layout {
class Built;
}
}

namespace lumo::ui::displays::reward {

// A lottery event: time left and description, a ticker of winners, and a board of eight
// prizes around the draw button. A draw's reply sends a highlight round the board, slowing
// onto the prize won, and the prize's window follows.
class ChouJiangCell : public components::VQLayerPageListRender {
public:
    static constexpr const char* NAME = "lumo.ui.displays.reward::ChouJiangCell";
    static constexpr const char* ATLAS = "ui3_reward_page";
    static constexpr int32_t RING = 8;

    explicit ChouJiangCell(runtime::Ref<net::data::huodong::lt::LTHuodongData> data, bool flag = false);
    ~ChouJiangCell() override;
    std::string className() const override { return NAME; }

    // The ring slot (clockwise from the top-left corner) of the prize at `index`; −1 for none.
    static int32_t ringSlot(int32_t index);
    // Moves of a draw that wins the prize at `index` on a board of `prizes`: three laps of the
    // lit ring, then on to its cell. A board of fewer than eight rings only its prizes.
    static int32_t totalSteps(int32_t index, int32_t prizes = RING);
    // Ticks to wait before the move after `curStep` moves: slow, faster, fastest, slowing down.
    static int32_t maxSpeed(int32_t curStep, int32_t totalStep);
    // The winners' lines joined by "\r".
    std::string getMsgString() const;

    double width() override;
    double height() override;
    void initUI() override;
    void createUIWidthData() override;
    void removeDisExceptData() override;
    void addToCache() override;
    void resetCacheView() override;
    void setData(const std::string& key, const runtime::Value& data) override;
    runtime::Value data() const;
    void dispose() override;

    void createIcon();
    void startFlash();
    void showGetItems();
    void updateTime();
    void updateText();
    void startMoveMSG();
    // Touches of the draw button and of the prize icons go through the cell's tap tracking.
    void onPieceTouch(engine::events::TouchEvent& event) { touchEventHandle(event); }

    bool flashed() const { return _flashed; }
    const std::vector<components::layout::Handle<components::ItemIcon2>>& icons() const { return _cells; }

    const std::vector<runtime::geom::Point>& cellPos() const { return _cellPos; }

    components::layout::Handle<engine::display::Image> _introBg, _introLeftTimeImg, _introImg, _msg_bg, _chouJiangBg,
        _flashImage;
    components::layout::Handle<engine::text::TextField> _leftTimeTxt, _introTxt, _descTxt, _desc;
    components::layout::Handle<components::VQButton> _startBtn;
    components::layout::Handle<toolkit::core::ToolkitControl> _descPanel;

protected:
    void initialize() override;
    void onTouch(engine::events::TouchEvent& event) override;

private:
    static const components::layout::Row<ChouJiangCell> kPrize[];

    void updateUI();
    void showAnimate();
    void myDispose();
    void stopTimers();

    runtime::Ref<net::data::huodong::lt::LTHuodongData> _data;
    runtime::Ref<net::data::huodong::lt::LTHuodongPrizes> _childData;
    runtime::Ref<net::data::huodong::lt::LTHuodongGainRes> _resultData;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    std::unique_ptr<components::layout::Built> _view;
    // Keeps the cell alive while a draw runs on after its disposal was asked for.
    runtime::Ref<runtime::Object> _hold;
    int32_t _poolid = 0;
    std::vector<components::layout::Handle<components::ItemIcon2>> _cells;
    std::vector<runtime::geom::Point> _cellPos;
    bool _flashed = false;
    bool _readyDispose = false;
    int32_t _itemIndex = 0;
    int32_t _totalStep = 0;
    int32_t _curStep = 0;
    int32_t _speed = 0;
    int32_t _timeGap = 0;
    EventCountdown _countdown;
};

}
