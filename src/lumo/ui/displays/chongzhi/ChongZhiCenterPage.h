#pragma once

#include <string>
#include <vector>

#include "lumo/ui/common/IReturnable.h"
#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "engine/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::chongzhi {

struct PayChannel;

// The payment centre: the account, its gold and the payment channels (Alipay, the web
// payment and the prepaid cards) for an offer the coin balance does not cover.
class ChongZhiCenterPage : public UIWindow, public common::IReturnable {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chongzhi::ChongZhiCenterPage";
    static constexpr const char* ATLAS = "ui_charge_center";
    static constexpr const char* WEB_TITLE = "易宝网页支付";
    // Card payments above this price (yuan) are refused.
    static constexpr double CARD_LIMIT = 500;

    ChongZhiCenterPage(int32_t value, int32_t zengsong);
    std::string className() const override { return NAME; }

    int32_t value() const { return _count; }
    int32_t zengsong() const { return _yuanBaoCount; }
    double width() override;
    double height() override;
    void initUI() override;
    void dispose() override;

    void refreshHandler();
    void updateCount(int32_t n);
    void onChannelTouch(engine::events::TouchEvent& event);
    // What a chosen channel does.
    void choose(const PayChannel& channel);
    void showKaPage(const std::string& code);
    bool validAmount();
    void returnToLastPnl() override { fanHuiHandler(); }
    void fanHuiHandler();
    void showYiBaoWebPage();

    // Where the icon of channel i stands in the grid: four to a row, gap = panel width / 8.
    static runtime::geom::Point iconPosition(size_t i, double panelX, double panelWidth, double iconWidth, double u);

    const std::vector<runtime::Ref<engine::display::DisplayObject>>& channelIcons() const { return _icons; }
    components::layout::Handle<engine::text::TextField> accountTxt, remainingTxt;
    components::layout::Handle<engine::display::DisplayObject> bg2_2, bg2_0, refreshBtn, fanHuiBtn;
    components::layout::Handle<toolkit::controls::ScrollContainer> scroll;

protected:
    void initialize() override;

private:
    bool heldOrder() const;

    int32_t _count;
    int32_t _yuanBaoCount;
    std::vector<runtime::Ref<engine::display::DisplayObject>> _icons;
    std::vector<const PayChannel*> _iconChannels;
    bool _closing = false;
};

}
