/*
 * Declares the page that switches between the guild's home panel and the choice offered to a
 * player without a guild. onOpen decides which of the two public view methods to call, and both
 * empty the page through clearViews before they build. The handles therefore follow the view on
 * show.
 */
#pragma once

#include "lumo/ui/displays/family/GuildPage.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::family {

class FamilyContent;
class FamilyCreateOrJoinContent;

// The guild's front page "0506": asks for the player's guild and shows either its home panel
// or the found-or-join choice. Each answer replaces the view shown before.
class FamilyPage : public GuildPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyPage";

    FamilyPage();
    std::string className() const override { return NAME; }

    void initUI() override;
    void createOrJoinFamily();
    void enterMyFamily(const runtime::Ref<net::data::banghui::BanghuiOpenInfo>& info);

    // Set by the home view and dropped on each change of view, so a caller must check it and not
    // keep it across answers.
    const components::layout::Handle<FamilyContent>& familyContent() const { return _familyContent; }
    const components::layout::Handle<FamilyCreateOrJoinContent>& createOrJoin() const { return _createOrJoinFamily; }

private:
    static const components::layout::Row<FamilyPage> kLayout[];
    static const components::layout::Row<FamilyPage> kChoice[];

    void onOpen(const runtime::Ref<net::data::banghui::BanghuiOpenInfo>& info);
    void onNoticeRes(const runtime::Ref<net::data::banghui::BangRes>& res);
    void clearViews();

    // The answer the home panel is created from. It has to be set before kLayout is built.
    runtime::Ref<net::data::banghui::BanghuiOpenInfo> _info;
    components::layout::Handle<toolkit::controls::ScrollContainer> _container;
    components::layout::Handle<engine::display::Image> _familybg;
    components::layout::Handle<FamilyCreateOrJoinContent> _createOrJoinFamily;
    components::layout::Handle<FamilyContent> _familyContent;
    components::layout::Handle<engine::display::Image> _familyTileImg;
};

}
