/*
 * Declares the chest cell and the page that owns it. The page receives server data through its
 * private handlers, creates cells from it and keeps them; a cell calls back into the page through
 * the public `showMembers`. Both describe their children in a static row table whose entries bind
 * to the handles declared here.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "lumo/ui/displays/family/GuildPage.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::family::chuangguan {

// The guild's chests of the stage challenge, with the leader's distribute button.
class FamilyZhanLiPinCell : public engine::display::Sprite {
public:
    // Leaves all handles empty; use `create` for a cell that has its children and texts.
    FamilyZhanLiPinCell(runtime::Ref<engine::textures::TextureAtlas> atlas, std::string title, int32_t itemid, int32_t count,
        int32_t poolid);
    static runtime::Ref<FamilyZhanLiPinCell> create(runtime::Ref<engine::textures::TextureAtlas> atlas, std::string title,
        int32_t itemid, int32_t count, int32_t poolid);

    // The tap handler of the distribute button. It writes this cell's count into the shared family
    // data before the picker is opened or members are requested.
    void onlistener();

    int32_t count() const { return _count; }
    std::string nameText() const;
    std::string descText() const;
    std::string countText() const;
    const components::layout::Handle<components::VQButton>& fenpeiButton() const { return _fenpeiBtn; }

private:
    // The rows refer to each other by name, so renaming one means changing the rows placed against
    // it.
    static const components::layout::Row<FamilyZhanLiPinCell> kLayout[];

    // Kept because the title row takes its picture from it while the layout is being built.
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    std::string _title;
    int32_t _itemid;
    int32_t _count;
    int32_t _poolid;
    // Filled by the layout build and tested before use, since a row may produce no object.
    components::layout::Handle<engine::display::Image> _titleImg, _cellBg;
    components::layout::Handle<qiandao::ItemIcon> _itemIcon;
    components::layout::Handle<engine::text::TextField> _itemName, _itemDesc, _itemCount;
    components::layout::Handle<components::VQButton> _fenpeiBtn;
};

// The spoils page "0516": the chests still to share out, the leader's distribution and the
// distribution record.
class FamilyZhanLiPinPage : public family::GuildPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family.chuangguan::FamilyZhanLiPinPage";
    static constexpr const char* ATLAS = "ui2_family_zhanlipin";
    // The item id given to the cell; its name, description and icon are all looked up by it.
    static constexpr int32_t CHEST_ITEM = 23010001;

    FamilyZhanLiPinPage();
    std::string className() const override { return NAME; }

    // Builds the rows, then requests the prize list, in that order.
    void initUI() override;
    void onTriggeredListener();
    void onclick();
    // Opens the member picker with a member list.
    void showMembers(const runtime::Ref<net::data::banghui::BanghuiMemberList>& members);

    const std::vector<runtime::Ref<FamilyZhanLiPinCell>>& cells() const { return _cells; }
    const components::layout::Handle<components::VQButton>& recordButton() const { return _fenPeiBtn; }

private:
    static const components::layout::Row<FamilyZhanLiPinPage> kLayout[];

    // Replaces the shown cell with one for the new count, or with none when the count isn't
    // positive.
    void onPrizes(const runtime::Ref<net::data::banghui::BangPrizes>& prizes);
    void onRecord(const runtime::Ref<net::data::banghui::BangEvents>& events);
    void clearCells();

    // Overwritten by the constructor with the bag's pool, then handed to each cell for its icon.
    int32_t _poolid = -1;
    // Holds the same cells as the scroll list and must change together with it.
    std::vector<runtime::Ref<FamilyZhanLiPinCell>> _cells;
    components::layout::Handle<engine::display::Image> _pagebg, _pageTitle, _cellbg, _familyTileImg;
    components::layout::Handle<engine::text::TextField> _pageDesc;
    components::layout::Handle<toolkit::controls::ScrollContainer> _cellList;
    components::layout::Handle<components::VQButton> _fenPeiBtn, _backBtn;
};

}
