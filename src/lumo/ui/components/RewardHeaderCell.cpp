/*
 * Builds a header cell from three layout tables as soon as it is constructed: the frame first,
 * then a badge if there are prizes, then the title. The frame's pieces are handed on to the
 * title's build, because the title is placed against the background. The badge is rebuilt whole
 * for a new count, and its rows read that count back from the cell. Selection only shows or hides
 * the glow, which is built hidden.
 */
#include "lumo/ui/components/RewardHeaderCell.h"

#include <cmath>
#include <cstdlib>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Ecma.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/display/Scale3Image.h"

namespace lumo::ui::components {

using runtime::Ref;

RewardHeaderCell::RewardHeaderCell(runtime::Value data, Ref<engine::textures::TextureAtlas> atlas, int32_t poolid)
    : HeaderCellBase(std::move(data), std::move(atlas), poolid)
{
    // During construction this call reaches this class's createUI, even if a derived class
    // overrides it.
    createUI();
}

const std::vector<std::string>& RewardHeaderCell::getLayerNames()
{
    if (_vecLayerNames.empty())
        _vecLayerNames = { LAYER_BG, LAYER_TEXT };
    return _vecLayerNames;
}

using namespace layout::vocabulary;

namespace {

// The length of this text picks the badge in kTip: 7 gives one digit and "bg_point", 12 gives two
// and "bg_point2", 128 gives three and the stretched badge, 20 * 3 = 60 units wide.
std::string digitsOf(const Ctx& c) { return std::to_string(c.owner<RewardHeaderCell>().tipCount()); }

}

const RewardHeaderCell::Row RewardHeaderCell::kFrame[] = {
    { .name = "bg", .region = "head_1", .layer = LAYER_BG },
    { .name = "edge", .region = "icon_head_bg",
        .x = wholeCentredIn("bg"),
        .y = wholeCentredIn("bg"),
        .layer = LAYER_BG },
    { .name = "flag", .region = "icon_head_flag", .scale = layout::px(1), .x = alignLeft("edge"),
        .y = alignTop("edge"), .layer = LAYER_BG },
    // The glow is centred on the frame and larger than it.
    { .name = "light", .region = "icon_head_edge", .x = [](const Ctx& c) { return -std::abs(c["bg"].width() - c.it().width()) * 0.5; },
        .y = [](const Ctx& c) { return -std::abs(c["bg"].height() - c.it().height()) * 0.5; }, .layer = LAYER_BG, .hidden = true },
};

// Kept apart from kFrame because it is built after the badge; "bg" is found here only because
// createUI passes the frame's pieces as `earlier`.
const RewardHeaderCell::Row RewardHeaderCell::kTitle[] = {
    { .name = "title", .kind = Kind::Custom, .x = alignLeft("bg"),
        .y = alignBottom("bg", -5), .layer = LAYER_TEXT,
        .make = [](RewardHeaderCell& cell, const Ctx& c) -> DisplayRef {
            const auto& data = cell._data;
            // Data that is no object, or whose title is null or undefined, gives a single space,
            // so a text field is made either way.
            std::string title = data.isObject() && !data["title"].isNullish() ? data["title"].toString() : " ";
            auto field = layout::text(runtime::ecma::toInt32(c["bg"].width()), runtime::ecma::toInt32(30 * c.u), title,
                fonts::FontSize::LITTLE_SMALL(), 0xFFFFFF);
            field->setVAlign("bottom");
            field->setHAlign("center");
            field->setTouchable(false);
            return field;
        } },
};

// Counts of 1 and 2 digits have a badge each; more digits stretch the three-digit one.
const RewardHeaderCell::Row RewardHeaderCell::kTip[] = {
    { .name = "tip", .kind = Kind::Sprite, .x = 80, .y = 10, .layer = LAYER_TEXT },
    { .name = "badge", .regionOf = [](const Ctx& c) { return digitsOf(c).size() == 1 ? std::string("bg_point") : "bg_point2"; },
        .scaleX = 1, .height = 30, .parent = "tip", .when = [](const Ctx& c) { return digitsOf(c).size() < 3; } },
    { .name = "badge", .kind = Kind::Scale3, .region = "bg_point3", .grid = { 5, 20 }, .scale = layout::px(1),
        .width = [](const Ctx& c) { return 20 * c.u * static_cast<double>(digitsOf(c).size()); }, .height = 30, .parent = "tip",
        .when = [](const Ctx& c) { return digitsOf(c).size() >= 3; } },
    { .name = "count", .kind = Kind::Custom, .x = alignLeft("badge", -30),
        .y = alignTop("badge"), .parent = "tip", .make = [](RewardHeaderCell&, const Ctx& c) -> DisplayRef {
            auto font = fonts::FontManager::labelFont();
            return layout::text(runtime::ecma::toInt32(c["badge"].width() + 60 * c.u), runtime::ecma::toInt32(c["badge"].height()),
                digitsOf(c), fonts::FontSize::LITTLE_SMALL(), 0xFFFFFF, false, font ? font->name() : std::string("Verdana"));
        } },
};

void RewardHeaderCell::createUI()
{
    const auto frame = layout::build(*this, kFrame, { .atlas = GameUI::atlas_icon });
    _bg = std::dynamic_pointer_cast<engine::display::Image>(frame["bg"]);
    // Without a background the cell stays bare: no badge, no title and no listener, and title()
    // returns null.
    if (!_bg)
        return;
    _edge = std::dynamic_pointer_cast<engine::display::Image>(frame["edge"]);
    _light = std::dynamic_pointer_cast<engine::display::Image>(frame["light"]);
    if (_edge) {
        // The render size comes from the edge picture, not from the background; without an edge
        // both values stay as they were.
        _renderWidth = _edge->width();
        _renderHeight = _edge->height();
    }
    double prizes = _data["prizeNum"].toNumber();
    // A missing number converts to NaN, and 0 < NaN is false, so such a record gets no badge, just
    // like a count of 0.
    if (0 < prizes)
        showMessegeTip(static_cast<int32_t>(prizes));
    _text = std::dynamic_pointer_cast<engine::text::TextField>(layout::build(*this, kTitle, { .earlier = &frame })["title"]);
    listenOnFrame();
}

void RewardHeaderCell::showMessegeTip(int32_t count)
{
    // The old badge goes first, so repeated calls replace it and do not stack badges.
    hideMessegeTip();
    // Must be set before the build, since digitsOf reads it while the rows are laid out.
    _tipCount = count;
    _messegeTip = std::dynamic_pointer_cast<engine::display::Sprite>(layout::build(*this, kTip, { .atlas = GameUI::atlas_icon })["tip"]);
}

void RewardHeaderCell::hideMessegeTip()
{
    if (_messegeTip) {
        // The badge picture and the figure are children of this sprite and leave with it.
        // _tipCount keeps the last count, so tipCount() does not tell whether a badge is showing.
        _messegeTip->removeFromParent(true);
        _messegeTip = nullptr;
    }
}

void RewardHeaderCell::setSelected(bool value)
{
    _selected = value;
    if (_light)
        _light->setVisible(value);
}

void RewardHeaderCell::dispose() { disposeWith(_bg, _edge, _light, _text, _messegeTip); }

}
