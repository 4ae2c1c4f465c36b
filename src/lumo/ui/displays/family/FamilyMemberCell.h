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

// One member of the guild: name, post, level, arena rank and contribution; tapped, a strip of
// what the viewer's post allows towards that member (disband, leave, appoint, pass the lead,
// expel, line-up, message), the grave ones confirmed first.
class FamilyMemberCell : public FamilyRow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyMemberCell";
    static constexpr const char* TRAINEE_NOTE = "24小时后成为普通成员";

    // Strip buttons, also their place in the packing order.
    enum Button : unsigned { JIESAN = 1, TUICHU = 2, LIUYAN = 4, ZHENRONG = 8, RENMING = 16, CHUANWEI = 32, CHUMING = 64 };

    static runtime::Ref<FamilyMemberCell> create(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
        const runtime::Ref<net::data::banghui::BanghuiMember>& member);
    std::string className() const override { return NAME; }

    const runtime::Ref<net::data::banghui::BanghuiMember>& cellData() const { return _data; }
    void showbtn() override;
    void hidebtn() override;
    bool expanded() const override { return bool(_cellbg1); }
    void updateRank(const net::data::banghui::ChangeRankRes& res);
    void dispose() override;

    // The buttons a viewer of that post sees on a row (own or another member's of that post).
    static unsigned buttonsFor(bool ownRow, int32_t memberPost, int32_t viewerPost);
    // The buttons shown now, right to left as they stand.
    std::vector<Button> shownRightToLeft() const;
    const components::layout::Handle<components::VQButton>& button(Button which) const;
    std::vector<std::string> columns() const;
    std::string note() const;
    const runtime::Ref<pop::NoticePopWindow>& confirmDialog() const { return exitPopUpPnl_; }

    // Taps of the strip. The four acts that ask first (dissolve, leave, pass the lead, expel)
    // go by their confirmation's type.
    template <int32_t Type>
    void onConfirmed()
    {
        _clickType = Type;
        clickBtn();
    }
    void onLiuyan();
    void onZhenrong();
    void onRenming();
    void onConfirmExit();

private:
    static const components::layout::Row<FamilyMemberCell> kRow[];
    static const components::layout::Row<FamilyMemberCell> kStrip[];

    void initViewUI();
    void clickBtn();
    bool ownRow() const;

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<net::data::banghui::BanghuiMember> _data;
    components::layout::Handle<engine::display::Image> _cellbg;
    components::layout::Handle<engine::display::Image> _cellbg1;
    // The row's elements by name, for the strip that opens under them.
    components::layout::Built _rowParts;
    std::vector<components::layout::Handle<engine::text::TextField>> _infoArr;
    components::layout::Handle<components::VQButton> _chumingBtn, _chuanweiBtn, _renmingBtn, _zhenrongBtn, _liuyanBtn,
        _tuichuBtn, _jiesanBtn;
    components::layout::Handle<engine::text::TextField> _zhiwuTf;
    components::layout::Handle<engine::text::TextField> _shenQingStatsTf;
    int32_t _clickType = -1;
    runtime::Ref<pop::NoticePopWindow> exitPopUpPnl_;
};

}
