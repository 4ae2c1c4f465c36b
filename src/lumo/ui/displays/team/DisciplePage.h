#pragma once

#include <string>
#include <vector>

#include "lumo/net/client/UiHooks.h"
#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::team {

class RongHePanel;

// The crew cultivation page (page code "0101"): a tab bar over the owned crew, the collected
// souls, fusion and the realm list; the tab shown is remembered across visits by the crew data
// manager. The role module's ascend reply has an open page ask for the role bag again.
class DisciplePage : public UIWindow, public net::client::UiHooks::RoleBagPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::DisciplePage";
    using Row = components::layout::Row<DisciplePage>;
    enum class Tab { CREW, SOULS, FUSION, REALM };

    DisciplePage();
    std::string className() const override { return NAME; }
    void createFromCache() override;
    void dispose() override;

    // Has the crew data manager request the role bag again; the bag's arrival redraws.
    void updateData() override;

    // The tabs a player of that level sees under those server switches, in order.
    static std::vector<Tab> tabsFor(int32_t level, bool openFuse, bool openRealm);
    // The kind of the tab selected, crew when there is none.
    Tab selectedTab() const;
    const std::vector<Tab>& tabs() const { return _tabs; }

    // The fusion panel shows the target at that index of its strip; nothing without a panel.
    void selectTargetRongHeRole(int32_t index);
    RongHePanel* fusionPanel() const { return _ronghePanel.get(); }

    components::VQTitlePanel* tabPanel() const { return _tabPanel.get(); }
    components::VQList* list() const { return _list.get(); }
    engine::text::TextField* tip() const { return _title.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    static const Row kLayout[];
    static const Row kFusion[];
    void onBag(const runtime::Value& data);
    void showStoredBag();
    void showTab();
    void tabBar_changeHandler(engine::events::Event* event);
    void faceLoadComplete();
    void creatRonghePanel();
    void dropRonghePanel();

    int32_t _poolid = -1;
    components::layout::Built _built;
    std::vector<Tab> _tabs;
    runtime::Value _data = runtime::Value::null();
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    components::layout::Handle<components::VQTitlePanel> _tabPanel;
    components::layout::Handle<engine::text::TextField> _title;
    components::layout::Handle<engine::display::Image> _textSkin;
    components::layout::Handle<engine::display::Image> _line;
    components::layout::Handle<components::VQList> _list;
    components::layout::Handle<RongHePanel> _ronghePanel;
};

}
