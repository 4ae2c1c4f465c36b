#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQCell.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::qiandao {

// The square reward icon of reward lists: gold, silver, a picture of the caller's atlas, or
// any item by id, with its quality frame, an optional count badge and an optional caption.
// Built whole by the constructor; a different reward takes a new icon.
class ItemIcon : public components::VQCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiandao::ItemIcon";
    static constexpr int32_t TYPE_YUANBAO = -3;
    static constexpr int32_t TYPE_YINBI = -2;
    // A picture named by the data object's `icon`, from the caller's atlas.
    static constexpr int32_t TYPE_SKILL = -4;

    ItemIcon(int32_t itemid, int32_t poolid, runtime::Ref<engine::textures::TextureAtlas> atlas = nullptr,
        runtime::Value objData = runtime::Value::null(), int32_t count = 0);

    std::string className() const override { return NAME; }

    // Puts, or replaces, the badge: counts of ten thousand and more in units of "万".
    void drawNumbg(int32_t count);
    void setText(const std::string& value) override;
    void setTextPosY(double value);
    int32_t itemid() const { return _itemid; }
    // 105 times the icon's own scale, whatever its pictures measure.
    double width() override;
    double height() override;

    // The picture variant a gold or silver amount takes.
    static const char* pileOf(int32_t itemid, int32_t count);
    // The badge's value text, and its width in stage pixels: the text's and a margin, at least 31 units.
    static std::string badgeText(int32_t count);
    static double badgeWidth(int32_t count);

    const components::layout::Handle<toolkit::display::Scale9Image>& numBg() const { return _numBg; }
    const components::layout::Handle<engine::text::TextField>& numText() const { return _numtf; }
    const components::layout::Handle<engine::display::DisplayObject>& pile() const { return _pile; }
    const components::layout::Handle<engine::display::Image>& frame() const { return _frame; }
    const components::layout::Handle<engine::display::Image>& mask() const { return _mask; }
    const components::layout::Handle<engine::display::Image>& skillCell() const { return _skillCell; }

private:
    static const components::layout::Row<ItemIcon> kSkill[];
    static const components::layout::Row<ItemIcon> kFrame[];
    static const components::layout::Row<ItemIcon> kBadge[];
    static const components::layout::Row<ItemIcon> kPile[];
    static const components::layout::Row<ItemIcon> kMask[];
    static const components::layout::Row<ItemIcon> kPiece[];
    static const components::layout::Row<ItemIcon> kCaption[];

    void createCell();
    void createSpecial();
    void createItem();

    int32_t _itemid;
    int32_t _count;
    int32_t _poolid;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Value _objData;
    // The gold or silver picture.
    components::layout::Handle<engine::display::DisplayObject> _pile;
    components::layout::Handle<engine::display::Image> _frame;
    // The quality frame an item takes ("" for none).
    std::string _frameRegion;
    components::layout::Handle<engine::display::Image> _skillCell;
    components::layout::Handle<engine::display::Image> _mask;
    // What the piece and caption rows make while they are built.
    runtime::Ref<engine::display::DisplayObject> _piece;
    std::string _caption;
    components::layout::Handle<toolkit::display::Scale9Image> _numBg;
    components::layout::Handle<engine::text::TextField> _numtf;
    // The count the badge was last drawn for.
    int32_t _badgeCount = 0;
};

}
