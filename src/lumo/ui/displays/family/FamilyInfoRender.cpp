/*
 * Draws one member as a row of images and four texts, rebuilt from the layout table each time data
 * is set. `setData` drops the previous pieces, builds new ones with the atlas carried in the row's
 * value, writes the texts and flattens the result. The row's size is taken from the built pieces,
 * with fallbacks while there are none. `dispose` uses the same teardown.
 */
#include "lumo/ui/displays/family/FamilyInfoRender.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Ecma.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/displays/family/FamilyText.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::family {

using ::lumo::common::Constants;

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;

double infoColumn(const Ctx& c) { return c["bg"].width() * 0.25; }
// Column `I` starts `I` quarters into the background: with x 20 and width 400, column 2 starts at
// 220.
template <int I>
double infoColumnX(const Ctx& c)
{
    return c["bg"].x() + I * infoColumn(c);
}
// Centres a text 45 units high on the background, rounded down: height 60 at u = 1 gives 15,
// halved to 7. This holds because "bg" sits at y 0; with another y only half of the shift would
// reach the text.
double infoTextY(const Ctx& c) { return double(runtime::ecma::toInt32(c["bg"].y() + c["bg"].height() - 45 * c.u) >> 1); }

// A missing field shows as blank instead of being converted to text.
std::string infoTextOf(const runtime::Value& value) { return value.isNullish() ? std::string() : value.toString(); }

}

// The mark is measured first and drawn last: every other piece goes beneath it.
const components::layout::Row<FamilyInfoRender> FamilyInfoRender::kRow[] = {
    { .name = "icon", .region = "icon", .x = 0, .y = 0, .bind = to<&FamilyInfoRender::_icon> },
    { .name = "bg", .region = "cell_bg", .x = rightOf("icon"), .y = 0,
        .below = "icon", .bind = to<&FamilyInfoRender::_cellbg> },
    { .name = "name", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x000000, .hAlign = "center", .width = infoColumn,
        .height = 45, .x = alignLeft("bg"), .y = infoTextY, .below = "icon",
        .bind = to<&FamilyInfoRender::_memberNameTf> },
    { .name = "post", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x442E13, .hAlign = "center", .width = infoColumn,
        .height = 45, .x = infoColumnX<1>, .y = infoTextY, .below = "icon",
        .bind = to<&FamilyInfoRender::_zhiWuTf> },
    { .name = "level", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x442E13, .hAlign = "center", .width = infoColumn,
        .height = 45, .x = infoColumnX<2>, .y = infoTextY, .below = "icon",
        .bind = to<&FamilyInfoRender::_LevelTf> },
    { .name = "rank", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x442E13, .hAlign = "center", .width = infoColumn,
        .height = 45, .x = infoColumnX<3>, .y = infoTextY, .below = "icon",
        .bind = to<&FamilyInfoRender::_rankTf> },
    { .name = "line", .region = "line", .x = alignLeft("icon"),
        .y = below("icon"), .below = "icon", .bind = to<&FamilyInfoRender::_line> },
};

void FamilyInfoRender::setData(const runtime::Value& value)
{
    // Returns before anything is dropped, so a null value leaves the previous member on display.
    if (value.isNullish())
        return;
    removeAllDis();
    _data = value;
    auto atlas = value["atlas"].as<engine::textures::TextureAtlas>();
    components::layout::build(*this, kRow, { .atlas = atlas });
    // Member names are outside input: plain text, cut by whole characters.
    const std::pair<components::layout::Handle<engine::text::TextField>*, std::string> texts[] = {
        { &_memberNameTf, cutName(infoTextOf(value["membername"]), 4) },
        { &_zhiWuTf, infoTextOf(value["zhiwu"]) },
        { &_LevelTf, std::to_string(value["level"].toInt32()) },
        { &_rankTf, std::to_string(value["rank"].toInt32()) },
    };
    for (auto& [field, text] : texts)
        if (*field)
            (*field)->setText(text);
    // Flattening comes last, once the texts are in, since changes made to a flattened row would
    // not show. `removeAllDis` undoes it before the next rebuild.
    flatten();
}

// The icon and the background lie side by side, so their widths add up. Until the first `setData`
// has built them, the stage's width stands in.
double FamilyInfoRender::width()
{
    if (_icon && _cellbg)
        return _icon->width() + _cellbg->width();
    return Constants::StageWidth();
}

// The dividing line is placed below the icon and is not counted in this height. Before the first
// build the height is 31 units.
double FamilyInfoRender::height() { return _icon ? _icon->height() : 31 * Constants::uiScale(); }

std::vector<std::string> FamilyInfoRender::columns() const
{
    std::vector<std::string> texts;
    for (auto* field : { &_memberNameTf, &_zhiWuTf, &_LevelTf, &_rankTf })
        texts.push_back(*field ? (*field)->text() : std::string());
    return texts;
}

// Unflattens first, then drops each piece that `kRow` binds. A piece added to the table must be
// dropped here as well, or the old one would remain under the next build.
void FamilyInfoRender::removeAllDis()
{
    unflatten();
    components::layout::drop(_icon);
    components::layout::drop(_cellbg);
    components::layout::drop(_memberNameTf);
    components::layout::drop(_zhiWuTf);
    components::layout::drop(_LevelTf);
    components::layout::drop(_rankTf);
    components::layout::drop(_line);
}

// The row's own pieces go before the base class is torn down.
void FamilyInfoRender::dispose()
{
    removeAllDis();
    VQListRender::dispose();
}

}
