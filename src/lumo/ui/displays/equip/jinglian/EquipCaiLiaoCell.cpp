/*
 * Builds a material cell from two layout tables: frame, picture and mask at construction, then a
 * count badge if the bag holds at least one piece. The badge's text field is also where the count
 * is kept: count() parses it back and setCount rewrites it. A cell built with none held has no
 * such field, so it stays at 0 whatever setCount or recsetCount is called with.
 */
#include "lumo/ui/displays/equip/jinglian/EquipCaiLiaoCell.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/displays/equip/jinglian/JingLianCaiLiaoData.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "toolkit/display/Scale3Image.h"

namespace lumo::ui::displays::equip::jinglian {

using lumo::common::Constants;
using namespace components::layout::vocabulary;

namespace {

DisplayRef materialIcon(EquipCaiLiaoCell& cell, const Ctx&)
{
    return runtime::make<lumo::common::image::RIItemSmallIcon>(cell.itemid(), cell.poolid());
}

bool withPageAtlas(const Ctx& c) { return c.owner<EquipCaiLiaoCell>().hasAtlas(); }

int32_t heldCount(int32_t itemId)
{
    // Until the data center and its bag exist the count is 0, which leaves the cell masked and
    // without a badge.
    auto& center = components::VQToolkitControl::center();
    return center && center->bagData ? center->bagData->getItemCount(itemId) : 0;
}

}

namespace {

// The badge grows 20 units a digit from 31, its right edge fixed at 105 units.
double badgeWidth(const Ctx& c)
{
    // A count of 7 gives max(20, 31) = 31 units and x = 74; a count of 12 gives 40 units and x =
    // 65. The minimum therefore matters only for a single digit.
    return std::max(double(std::to_string(c.owner<EquipCaiLiaoCell>().badgeCount()).size()) * 20 * c.u, 31 * c.u);
}
double badgeX(const Ctx& c) { return 105 * c.u - badgeWidth(c); }

}

const components::layout::Row<EquipCaiLiaoCell> EquipCaiLiaoCell::kBadge[] = {
    { .name = "numBg", .kind = Kind::Scale3, .shared = &GameUI::atlas_icon, .region = "bg_point", .grid = { 5, 10 },
        .scale = components::layout::px(1), .width = badgeWidth, .height = 30, .x = badgeX, .y = 5, .bind = to<&EquipCaiLiaoCell::_numBg> },
    { .name = "num", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = 0xFFFFFE, .hAlign = "center",
        .vAlign = "center", .width = badgeWidth, .height = 30, .x = badgeX, .y = 5, .touchable = true,
        .bind = to<&EquipCaiLiaoCell::_numtf> },
};

// Without the refine page's atlas the cell is its frame and picture alone.
const components::layout::Row<EquipCaiLiaoCell> EquipCaiLiaoCell::kLayout[] = {
    { .name = "frame", .shared = &GameUI::atlas_icon, .region = "head_5", .touchable = true },
    { .name = "bg", .region = "cailiao_bg", .x = rw(3), .y = r(3), .when = withPageAtlas, .touchable = true },
    { .name = "icon", .kind = Kind::Custom, .scale = 1, .x = 2, .y = 2, .make = materialIcon },
    { .name = "mask", .region = "cailiao_mask", .when = withPageAtlas, .touchable = true, .bind = to<&EquipCaiLiaoCell::_mask> },
};

// The item id is read before cellData is moved from, which holds because _itemid is declared ahead
// of _cellData. A null argument is replaced by an empty record, so callers can read cellData()
// without a check.
EquipCaiLiaoCell::EquipCaiLiaoCell(runtime::Ref<JingLianCaiLiaoData> cellData, int32_t poolId,
    runtime::Ref<engine::textures::TextureAtlas> atlas)
    : _itemid(cellData ? cellData->itemid : 0), _poolid(poolId), _atlas(std::move(atlas)),
      _cellData(cellData ? std::move(cellData) : runtime::make<JingLianCaiLiaoData>())
{
    createUI();
}

void EquipCaiLiaoCell::createUI()
{
    components::layout::build(*this, kLayout, { .atlas = _atlas });
    const int32_t held = heldCount(_itemid);
    if (held >= 1) {
        drawNumbg(held);
        setMaskVisible(false);
    }
}

void EquipCaiLiaoCell::drawNumbg(int32_t n)
{
    // The old badge goes first because its width depends on the number of digits, so it is rebuilt
    // rather than relabelled.
    components::layout::drop(_numBg);
    components::layout::drop(_numtf);
    // Must be set before the build: badgeWidth and badgeX read it through badgeCount() while the
    // rows are laid out.
    _badgeCount = n;
    components::layout::build(*this, kBadge);
    if (_numtf)
        _numtf->setText(std::to_string(n));
    // Comes last so that the flattened cell takes in the finished badge.
    flatten();
}

int32_t EquipCaiLiaoCell::count() const
{
    return _numtf ? runtime::ecma::toInt32(runtime::ecma::toNumber(_numtf->text())) : 0;
}

void EquipCaiLiaoCell::setCount(int32_t value)
{
    if (!_numtf)
        return;
    // With a background present the whole badge is drawn again, so going from 10 to 9 narrows it
    // from 40 to 31 units. A count lowered to 0 stays on the badge as "0"; the mask is not touched
    // here.
    _numtf->setText(std::to_string(value));
    if (_numBg)
        drawNumbg(value);
}

void EquipCaiLiaoCell::recsetCount()
{
    // The count is read from the bag again, not from a remembered number, so it also follows
    // changes the bag has seen since the cell was built.
    setCount(heldCount(_itemid));
}

void EquipCaiLiaoCell::setMaskVisible(bool value)
{
    if (_mask && _mask->visible() != value)
        _mask->setVisible(value);
}

}
