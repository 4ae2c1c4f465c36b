#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::rendao {

class RenDaoItem;

// The spirit-shell lists of the shell screens, built from the stored panel reply ("openRenDaoPage"),
// the stored crew record ("teamRes") and the "Spirit" table, and the values the shell pages hand
// to each other. The manager keeps no copy of the shells: every list is new on each call.
class RenDaoManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.rendao::RenDaoManager";
    std::string className() const override { return NAME; }

    // The data centre's manager; null before there is one.
    static RenDaoManager* current();

    using Rows = runtime::Ref<toolkit::data::ListCollection>;
    using Atlas = runtime::Ref<engine::textures::TextureAtlas>;

    // Shells in the bag (not worn); 0 when no panel reply is stored.
    int32_t getRenDaototalCount() const;

    // A new record of an owned shell. A shell whose id has no "Spirit" row gets an empty name,
    // grade 4 and no attribute.
    static runtime::Ref<RenDaoItem> getRenDaoItemBySpiritData(const net::data::player::SpiritData& spirit,
        int32_t poolid, const Atlas& atlas);
    // A level-1 record of a table row, with the "_white" icon keys; null for an id the table lacks.
    static runtime::Ref<RenDaoItem> getRenDaoItemByItemId(int32_t itemid, int32_t poolid, const Atlas& atlas);

    // Rows of up to four records, the reply's last shell first, worn shells included.
    Rows getRenDaoItemListData(int32_t poolid) const;
    // Every owned shell, flat, by grade, name, level and wearer, the special shells in front.
    Rows getOwenRenDaoItems(int32_t poolid, const Atlas& atlas) const;
    // The table rows offered for soul points, flat.
    Rows getRenDaoItemsByCanDuiHuan(int32_t poolid, const Atlas& atlas) const;
    // Rows of up to four bag shells other than `shengji_item`, grade D first; empty without it.
    Rows getRenDaoShengJiListData(int32_t poolid) const;

    // -1, 0 or 1 by grade code.
    static int compare(const RenDaoItem& a, const RenDaoItem& b);

    // Applies a changed shell (`quantity` -1: gone) to the stored panel reply by uid and to its
    // wearer's slot list by `memberPos`; both are stored again.
    void onUpdateSpiritInfo(const runtime::Ref<net::data::player::SpiritData>& spirit);
    // Removes the shell with this uid from the stored panel reply.
    void deleteOpenRenDaoRes(const runtime::Ref<net::data::player::SpiritData>& spirit);

    // Opens the level-up page "0504" for a shell, returning to `from`. The shell and fresh pick
    // lists are written before the switch: a page whose atlas is already loaded builds inside it.
    void switchRenDaoShengJiPage(const runtime::Ref<RenDaoItem>& item, const std::string& from);

    // Values the shell pages hand to each other.
    runtime::Ref<RenDaoItem> shengji_item;
    // Null until the level-up page opens for a shell, and again once it goes.
    std::shared_ptr<std::vector<std::string>> shengji_item_arr;
    std::shared_ptr<std::vector<int32_t>> shengji_apt_arr;
    int32_t tabSelect = 0;
    // The crew member's shell slot the equip page fills; -1 when none.
    int32_t pos = -1;
    std::string enterType = "0503";
};

}
