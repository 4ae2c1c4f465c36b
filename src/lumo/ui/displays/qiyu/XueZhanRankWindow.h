#pragma once

#include <cstdint>
#include <map>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityPopup.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// The trial ranking pop-up: one tab per team size (5 to 8), the player's rank and today's
// forecast, and the rows the server sends. Rankings once seen are drawn again from a cache.
class XueZhanRankWindow : public ActivityPopup {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::XueZhanRankWindow";
    static constexpr const char* ATLAS = "ui_xuezhan_rank";
    std::string className() const override { return NAME; }

    XueZhanRankWindow();

    // The first 20 places count as ranked.
    static std::string currentRankText(int32_t oldPaihang);
    static std::string forecastText(int32_t newPaihang);
    // The team size the window opens on: the player's team limit, at least 5.
    static int32_t startingSize(int32_t teamLimit);

    void setData(const std::string& key, const runtime::Value& data) override;
    bool hasRank(int32_t players) const;
    void drawList(int32_t players);
    void tabBar_changeHandler();
    void callSetListPosition();
    // Closing goes through the trial manager, which keeps the one open ranking window.
    void closeWindow() override;
    void dispose() override;

    int32_t currentIndex() const { return _currentIndex; }
    const components::layout::Handle<components::VQTitlePanel_XueZhan>& tabPanel() const { return _tabPanel; }
    const components::layout::Handle<components::VQList>& list() const { return _list; }
    const components::layout::Handle<engine::text::TextField>& currentRank() const { return _currentRank; }
    const components::layout::Handle<engine::text::TextField>& remainCount() const { return _remainCount; }
    const components::layout::Handle<engine::text::TextField>& descField() const { return _descField; }

protected:
    void configUI() override;

private:
    static const components::layout::Row<XueZhanRankWindow> kLayout[];

    void ask(int32_t players);

    std::map<int32_t, runtime::Ref<net::data::battle::BattlePaiHang>> _data;
    runtime::Ref<engine::textures::TextureAtlas> _rankAtlas;
    int32_t _currentIndex = -1;
    bool _built = false;
    components::layout::Handle<components::VQTitlePanel_XueZhan> _tabPanel;
    components::layout::Handle<engine::text::TextField> _descField;
    components::layout::Handle<components::VQList> _list;
    components::layout::Handle<engine::text::TextField> _currentRank;
    components::layout::Handle<engine::text::TextField> _remainCount;
    components::layout::Handle<engine::display::DisplayObject> _descBg;
    uint32_t _positionTimer = 0;
};

}
