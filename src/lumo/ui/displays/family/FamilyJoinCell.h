#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/family/FamilyRowList.h"

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace lumo::net::data::banghui {
class Banghui;
}
namespace lumo::ui::components {
class VQButton;
}

namespace lumo::ui::displays::family {

// One guild to join: rank, name, leader, level and members; tapped, details, the leader's
// line-up and join (or cancel a pending application).
class FamilyJoinCell : public FamilyRow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyJoinCell";

    static runtime::Ref<FamilyJoinCell> create(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
        const runtime::Ref<net::data::banghui::Banghui>& data);
    std::string className() const override { return NAME; }

    const runtime::Ref<net::data::banghui::Banghui>& dataCell() const { return _data; }
    void showbtn() override;
    void hidebtn() override;
    bool expanded() const override { return bool(_cellbg1); }
    void updateStatsTf(int32_t applied);

    void onDetail();
    void onDuixing();
    void onJoin();

    std::vector<std::string> columns() const;
    std::string status() const;
    const components::layout::Handle<components::VQButton>& joinButton() const { return _joinBtn; }
    const components::layout::Handle<components::VQButton>& duixingButton() const { return _duixingBtn; }
    const components::layout::Handle<components::VQButton>& detailButton() const { return _detailBtn; }

private:
    static const components::layout::Row<FamilyJoinCell> kRow[];
    static const components::layout::Row<FamilyJoinCell> kPanel[];

    void initViewUI();

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<net::data::banghui::Banghui> _data;
    components::layout::Handle<engine::display::Image> _cellbg, _cellbg1;
    std::vector<components::layout::Handle<engine::text::TextField>> _infoArr;
    components::layout::Handle<components::VQButton> _duixingBtn, _detailBtn, _joinBtn;
    components::layout::Handle<engine::text::TextField> _shenQingStatsTf;
};

}
