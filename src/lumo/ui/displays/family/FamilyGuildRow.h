#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/family/FamilyRowList.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family {

// One guild of the join and ranking lists: rank, name, leader, level and members; tapped, a
// panel with the details and the leader's line-up (and, to join, the application). The two
// lists differ only in the row's look, one `Style` each.
class FamilyGuildRow : public FamilyRow {
public:
    struct Style {
        bool screenWide;   // backgrounds scaled by the screen's width ratio, not the UI scale
        double textRise;   // the texts' y: int(background bottom − textRise u) halved
        bool joins;        // the status text and the join button
    };

    const runtime::Ref<net::data::banghui::Banghui>& dataCell() const { return _data; }
    void showbtn() override;
    void hidebtn() override;
    bool expanded() const override { return bool(_cellbg1); }

    void onDetail();
    void onDuixing();
    virtual void onJoin() {}

    std::vector<std::string> columns() const;
    const components::layout::Handle<engine::display::Image>& background() const { return _cellbg; }
    const components::layout::Handle<engine::display::Image>& panelBackground() const { return _cellbg1; }
    const components::layout::Handle<components::VQButton>& duixingButton() const { return _duixingBtn; }
    const components::layout::Handle<components::VQButton>& detailButton() const { return _detailBtn; }
    // Null on rows that do not join.
    const components::layout::Handle<components::VQButton>& joinButton() const { return _joinBtn; }
    const Style& style() const { return _style; }

protected:
    explicit FamilyGuildRow(const Style& style) : _style(style) {}
    void init(const runtime::Ref<engine::textures::TextureAtlas>& atlas, const runtime::Ref<net::data::banghui::Banghui>& data);
    // After the panel is built, for the join button's state.
    virtual void panelShown() {}

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<net::data::banghui::Banghui> _data;
    components::layout::Handle<engine::display::Image> _cellbg, _cellbg1;
    // The row's elements by name, for the panel that opens under them.
    components::layout::Built _rowParts;
    std::vector<components::layout::Handle<engine::text::TextField>> _infoArr;
    components::layout::Handle<components::VQButton> _duixingBtn, _detailBtn, _joinBtn;
    components::layout::Handle<engine::text::TextField> _shenQingStatsTf;

private:
    static const components::layout::Row<FamilyGuildRow> kRow[];
    static const components::layout::Row<FamilyGuildRow> kPanel[];

    void initViewUI();

    Style _style;
};

}
