#pragma once

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::secretshop {

class LianyuedaoDataManager;

// The secret shop: the goods of the last shop state, the drawings in the bag, the time to the
// next automatic refresh, the rules, and a refresh paid with a token or with gold.
class LianYueDaoPage : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.secretshop::LianYueDaoPage";
    static constexpr const char* ATLAS = "ui3_lianyuedao_page";

    LianYueDaoPage();
    std::string className() const override { return NAME; }

    double height() override;
    void initUI() override;
    // The key is not read: every state redraws the page.
    void setData(const std::string& key, const runtime::Value& data) override;
    void dispose() override;

    void imgLoaded();
    void setRefreshBtnLabel();
    void onRefresh();
    void onHelp();
    void run();
    void stopTimer();

    int32_t seconds() const { return _seconds; }
    int32_t poolId() const { return _poolid; }

    components::layout::Handle<engine::display::DisplayObject> _mainFrame, _topBg, _bottomBg;
    components::layout::Handle<components::VQButton> _refresh, _helpBtn;
    components::layout::Handle<components::VQList> _layerScrollContainer;
    components::layout::Handle<engine::text::TextField> _jifenTf, _refreshTime, _leftTf, _rightTf;
    components::layout::Handle<engine::display::Image> _lingpai;

protected:
    void initialize() override;

private:
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<LianyuedaoDataManager> _handle;
    runtime::Ref<net::data::mystery::MysteryData> _state;
    components::layout::Built _priceLabels;
    int32_t _seconds = 0;
    int32_t _poolid = 0;
};

}
