#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::pk {

// The arena page "05": the tab bar of the ranked arena and the prize exchange, and, where the
// cross-server arena is open and the player is level 25 or more, the cross-server ranking and
// its fight reports. Each tab's view is made the first time its tab is chosen and kept while
// the page lives; the chosen tab outlives the page in the arena manager.
class PkPage : public UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pk::PkPage";
    static constexpr const char* ATLAS = "ui_pk";
    static constexpr int32_t KUAFU_LEVEL = 25;
    static constexpr int32_t TAB_COUNT = 4;

    // The page's "ui_pk" while it is built; the arena rows draw from it.
    static runtime::Ref<engine::textures::TextureAtlas>& atlas();

    PkPage();
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    using UIWindow::setData;
    void tabBar_changeHandler();
    void addToCache() override;
    void dispose() override;

    // The tab icons shown: all four where the cross-server arena is open to the player.
    static int32_t tabCount();
    const components::layout::Handle<components::VQTitlePanel>& tabBar() const { return _tabPanel; }
    // The view of a tab, null until the tab was first chosen.
    const runtime::Ref<components::VQToolkitControl>& view(int32_t index) const;
    const components::layout::Handle<engine::display::Sprite>& content() const { return _contentView; }

protected:
    void initialize() override;
    void initUI() override;
    void createFromCache() override;

private:
    struct Tab;
    static const Tab kTabs[TAB_COUNT];
    static const components::layout::Row<PkPage> kLayout[];

    std::array<runtime::Ref<components::VQToolkitControl>, TAB_COUNT> _views;
    components::layout::Handle<components::VQTitlePanel> _tabPanel;
    components::layout::Handle<engine::display::Sprite> _contentView;
};

}
