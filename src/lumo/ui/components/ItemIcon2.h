#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "lumo/ui/components/VQCell.h"

namespace lumo::ui::components {

// Any item of the game by id: background, frame, picture and marks by the item's kind, its
// display name, and a count badge of its own. An id of no kind, or one whose record is
// missing, leaves the cell empty.
class ItemIcon2 : public VQCell {
public:
    ItemIcon2(int32_t itemId, int32_t poolId);

    std::string className() const override { return "lumo.ui.components::ItemIcon2"; }

    int32_t count() const { return _count; }
    int32_t itemId() const { return _itemId; }
    // The item kind name; "" for an id of no kind.
    const std::string& type() const { return _type; }
    const std::optional<std::string>& itemName() const { return _name; }
    const runtime::Value& libaoParams() const { return _libaoParams; }
    // Shows the count badge; gold and silver piles follow the count. Silver below ten
    // thousand shows no badge.
    virtual void drawNumbg(int32_t count);

    void setText(const std::string& value) override;
    // 110 design units times the cell's scale, whatever the images.
    double width() override;
    double height() override;

    runtime::Ref<engine::display::DisplayObject> numBg() const { return _numBg; }
    runtime::Ref<engine::text::TextField> numText() const { return _numtf; }
    runtime::Ref<engine::display::DisplayObject> extraMark() const { return _extraMark; }

    // The pile picture of a gold or silver amount.
    static std::string pileOf(bool silver, int32_t count);

private:
    using Row = layout::Row<ItemIcon2>;
    // The soul mark or the equipment fragment's mark the cell adds itself.
    enum class Extra { NONE, SOUL, FRAGMENT };
    static const Row kExtra[];
    // The count badge, made again for every count.
    static const Row kCount[];
    static const Row kCaption[];

    struct Pieces;
    using Build = bool (*)(ItemIcon2&, Pieces&);
    struct KindEntry {
        const char* type;
        Build build;
    };
    static const KindEntry KINDS[];

    static bool stone(ItemIcon2&, Pieces&);
    static bool spirit(ItemIcon2&, Pieces&);
    static bool engraving(ItemIcon2&, Pieces&);
    static bool engravingFragment(ItemIcon2&, Pieces&);
    static bool crew(ItemIcon2&, Pieces&);
    static bool soul(ItemIcon2&, Pieces&);
    static bool equipmentFragment(ItemIcon2&, Pieces&);
    static bool gold(ItemIcon2&, Pieces&);
    static bool silver(ItemIcon2&, Pieces&);
    static bool giftPack(ItemIcon2&, Pieces&);
    static bool equipment(ItemIcon2&, Pieces&);
    static bool skill(ItemIcon2&, Pieces&);
    static bool plainItem(ItemIcon2&, Pieces&);
    // A gem or a spirit: the picture of its table's record on the item frame.
    using Picture = runtime::Ref<engine::display::DisplayObject> (*)(int32_t id, int32_t poolId);
    static bool framedItem(ItemIcon2&, Pieces&, const char* table, Picture picture);
    static bool crewPieces(ItemIcon2&, Pieces&, int32_t crewId);
    static bool engravingPieces(ItemIcon2&, Pieces&, const std::string& letter, const std::string& code, int32_t skillId);
    static bool pilePieces(ItemIcon2&, Pieces&, bool silver);
    void showPile();

    int32_t _itemId;
    int32_t _poolId;
    int32_t _count = 0;
    std::string _type;
    std::optional<std::string> _name;
    runtime::Value _libaoParams = runtime::Value::null();
    Extra _extra = Extra::NONE;
    layout::Handle<engine::display::DisplayObject> _numBg;
    layout::Handle<engine::text::TextField> _numtf;
    layout::Handle<engine::display::DisplayObject> _extraMark;
};

}
