/*
 * Declares the page window for the guild's daily building. The static row table describes its
 * elements, the handles hold them, and the public getters lend those handles out by const
 * reference. Two private handlers take the server's records, one for the current status and one
 * for the result of a request, and two plain members keep the page's own state beside the
 * elements.
 */
#pragma once

#include "lumo/ui/displays/family/GuildPage.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family {

// The guild's daily construction "0511": normal or quick (for gold), once a day, with the
// guild's recent construction events. After building, both buttons look used up and the page
// itself refuses a second one.
class FamilyJianShePage : public GuildPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyJianShePage";

    FamilyJianShePage();
    std::string className() const override { return NAME; }

    void initUI() override;
    void onJianshe();
    void onKsjs();

    int32_t contrib() const { return _contrib; }
    bool usedUp() const { return _usedUp; }
    const components::layout::Handle<components::VQButton>& jiansheButton() const { return _jiansheBtn; }
    const components::layout::Handle<components::VQButton>& ksjsButton() const { return _ksjsBtn; }
    const components::layout::Handle<components::VQIconLabel>& goldLabel() const { return _goldLabel; }
    const components::layout::Handle<components::VQList>& eventList() const { return _jiansheDynamicInfo; }
    const components::layout::Handle<engine::display::Image>& background() const { return _bgImg; }
    const components::layout::Handle<engine::display::Image>& headerBand() const { return _titleInfoBg; }

private:
    // A static member of the class, so its rows may name private handles and methods.
    static const components::layout::Row<FamilyJianShePage> kLayout[];

    void onStatus(const runtime::Ref<net::data::banghui::BangContribStatus>& status);
    void onResult(const runtime::Ref<net::data::banghui::BangContribRes>& res);
    void showUsedUp();
    void build(int32_t type);

    int32_t _contrib = 0;
    // Starts false together with a contribution of 0, so a page without an answer yet does not
    // report the day's building as spent.
    bool _usedUp = false;
    components::layout::Handle<components::VQButton> _backBtn, _jiansheBtn, _ksjsBtn;
    components::layout::Handle<engine::display::Image> _bgImg, _titleInfoBg, _exp100, _exp300;
    components::layout::Handle<components::VQIconLabel> _goldLabel;
    components::layout::Handle<components::VQList> _jiansheDynamicInfo;
};

}
