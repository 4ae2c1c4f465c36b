#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::rendao {

// The shell page "0503": three tabs (practice, exchange, owned shells), one panel at a time,
// built afresh on every tab change; the tab outlives the page in the manager's `tabSelect`.
// The data of a tab reaches its panel only while that panel shows.
class RenDaoPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.rendao::RenDaoPage";
    static constexpr const char* ATLAS = "ui2_rendao_page";
    using Row = components::layout::Row<RenDaoPage>;

    RenDaoPage();
    std::string className() const override { return NAME; }

    // The panel of a tab index, sized from the change-shell button; null for any other index.
    runtime::Ref<components::VQToolkitControl> makePanel(int32_t index);

    components::VQTitlePanel* tabPanel() const { return _tabPanel.get(); }
    components::VQButton* changeButton() const { return _huanRenDaoBtn.get(); }
    components::VQToolkitControl* currentView() const { return _currentView.get(); }

    void huanRenDaoHanlder();
    void tabBar_changeHandler(engine::events::Event* event);

protected:
    void initialize() override;
    void initUI() override;

private:
    static const Row kLayout[];
    static const Row kView[];

    void toPractice(const std::string& key, const runtime::Value& data);
    void toExchange(const std::string& key, const runtime::Value& data);
    void onPanel(const runtime::Value& data);
    void onPractised(const runtime::Value& data);
    void onPractisedTen(const runtime::Value& data);
    void onSoul(const runtime::Value& data);
    void onExchanged(const runtime::Value& data);

    components::layout::Handle<components::VQTitlePanel> _tabPanel;
    components::layout::Handle<components::VQButton> _huanRenDaoBtn;
    components::layout::Handle<components::VQToolkitControl> _currentView;
    // The page's table as built, for the panel that stands under its change button.
    components::layout::Built _built;
};

}
