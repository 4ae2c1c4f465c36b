/*
 * Draws one applicant's row and sends the decision on that applicant. setData() drops the old
 * pieces, builds the layout table from the new record's atlas and shows the two buttons only to
 * posts that may decide. The text columns are made by a template and collected in order through
 * addColumn(). The button handlers read the ids from the stored record, so they act on the
 * applicant the row holds at that moment.
 */
#include "lumo/ui/displays/family/FamilyShenQingRender.h"

#include "engine/display/Image.h"
#include "engine/display/ScreenRatios.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/displays/family/FamilyText.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::family {

using ::lumo::common::Constants;
namespace layout = components::layout;

using namespace components::layout::vocabulary;

namespace {

// Stays at 0 when no background was built, so the rows placed by it still get a position.
double bgHeight(const Ctx& c) { return c.has("cellbg") ? c["cellbg"].height() : 0; }

// Name, level and rank, in columns a sixth of the stage wide from 100 units in.
template <int I>
DisplayRef column(FamilyShenQingRender& self, const Ctx& c)
{
    // With a stage 1200 wide B is 200: the name field is 1.5 * 400 = 600 wide, the level and rank
    // fields 1.5 * 100 = 150 each.
    const double B = c.W / 6;
    const double widths[] = { 2 * B, B / 2, B / 2 };
    const runtime::Value& data = self.data();
    const std::string texts[] = {
        cutName(data["sname"].isNullish() ? std::string() : data["sname"].toString(), 5),
        std::to_string(data["level"].toInt32()),
        std::to_string(data["rank"].toInt32()),
    };
    auto field = layout::text(1.5 * widths[I], 45 * c.u, texts[I], fonts::FontSize::LITTLE_SMALL(), I == 0 ? 0x000000 : 0x43281C, true);
    field->setHAlign(I == 0 ? "left" : "center");
    // Touches pass the text by and reach what lies beneath.
    field->setTouchable(false);
    return field;
}

double columnY(const Ctx& c)
{
    const double bgY = c.has("cellbg") ? c["cellbg"].y() : 0;
    // Half of the space left by a 45 unit text, in whole pixels: at scale 1, a background at 0 and
    // 118 high gives 73 >> 1 = 36.
    return double(runtime::ecma::toInt32(bgY + bgHeight(c) - 45 * c.u) >> 1);
}

// The columns share one vector instead of a handle each, so they bind through this function and
// not through to<>.
bool bindColumn(FamilyShenQingRender& self, const DisplayRef& made) { return self.addColumn(made); }

}

// The list recycles the row for any applicant: the pieces are made again from each record's
// atlas.
const layout::Row<FamilyShenQingRender> FamilyShenQingRender::kLayout[] = {
    { .name = "cellbg", .region = "cellbg", .scale = rw(1), .x = centred,
        .bind = to<&FamilyShenQingRender::_cellbg> },
    { .name = "name", .kind = Kind::Custom, .x = share(0, 6, 100), .y = columnY, .bind = bindColumn, .make = column<0> },
    { .name = "level", .kind = Kind::Custom, .x = share(1, 6, 100), .y = columnY, .bind = bindColumn, .make = column<1> },
    { .name = "rank", .kind = Kind::Custom, .x = share(2, 6, 100), .y = columnY, .bind = bindColumn, .make = column<2> },
    { .name = "pizhun", .kind = Kind::Button, .region = "btn_pizhun_skin_up", .down = "btn_pizhun_skin_down",
        .icon = "txt_pizhun_up", .downIcon = "txt_pizhun_down",
        .x = [](const Ctx& c) {
            // The button ends 5 units inside the background's right edge: for a background from 0
            // to 1200 and a button 150 wide, x is 1045. Without a background the stage width
            // stands in.
            const double bgX = c.has("cellbg") ? c["cellbg"].x() : 0, bgW = c.has("cellbg") ? c["cellbg"].width() : c.W;
            return bgX + bgW - c.it().width() - 5 * c.u;
        },
        .y = [](const Ctx& c) { return double(runtime::ecma::toInt32(bgHeight(c) - c.it().height()) >> 1); },
        .tap = &FamilyShenQingRender::onPizhun, .bind = to<&FamilyShenQingRender::_pizhunBtn> },
    { .name = "jujue", .kind = Kind::Button, .region = "btn_jujue_skin_up", .down = "btn_jujue_skin_down",
        .icon = "txt_jujue_up", .downIcon = "txt_jujue_down",
        .x = leftOf("pizhun", 5), .y = alignTop("pizhun"),
        .tap = &FamilyShenQingRender::onJujue, .bind = to<&FamilyShenQingRender::_jujueBtn> },
};

void FamilyShenQingRender::setData(const runtime::Value& value)
{
    // A row given no data keeps its present pieces and its record.
    if (!value.toBoolean())
        return;
    _data = value;
    // The old pieces must go before the build, or a recycled row would show two applicants on top
    // of each other. Clearing the vector also makes columns() start again at the name.
    layout::drop(_cellbg);
    layout::drop(_pizhunBtn);
    layout::drop(_jujueBtn);
    for (auto& field : _infoArr)
        layout::drop(field);
    _infoArr.clear();
    layout::build(*this, kLayout, { .atlas = value["atlas"].as<engine::textures::TextureAtlas>() });
    // The post is read on each setData(), so a change of rank shows in a row when it next receives
    // data.
    const int32_t post = familyData() ? familyData()->myRank : 0;
    const bool decides = post == 1 || post == 2;
    for (auto* button : { _pizhunBtn.get(), _jujueBtn.get() })
        if (button)
            button->setVisible(decides);
}

bool FamilyShenQingRender::addColumn(const runtime::Ref<engine::display::DisplayObject>& made)
{
    // Anything but a text field is refused, so columns() can read text() from each entry.
    auto field = std::dynamic_pointer_cast<engine::text::TextField>(made);
    if (!field)
        return false;
    _infoArr.emplace_back(field);
    return true;
}

double FamilyShenQingRender::width() { return Constants::StageWidth(); }
// Before the first setData() there is no background, so a height of 118 units stands in for it.
double FamilyShenQingRender::height() { return _cellbg ? _cellbg->height() : 118 * Constants::uiScale(); }

void FamilyShenQingRender::onPizhun()
{
    // Server id and player id together name the applicant; without a guild module the press does
    // nothing.
    if (auto* guild = banghui())
        guild->requestAcceptApply(_data["server_id"].toInt32(), _data["player_id"].toInt32());
}

void FamilyShenQingRender::onJujue()
{
    if (auto* guild = banghui())
        guild->requestRejectApply(_data["server_id"].toInt32(), _data["player_id"].toInt32());
}

// The texts as displayed, so a long name comes back already shortened.
std::vector<std::string> FamilyShenQingRender::columns() const
{
    std::vector<std::string> texts;
    for (const auto& field : _infoArr)
        texts.push_back(field->text());
    return texts;
}

}
