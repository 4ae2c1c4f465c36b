/*
 * Fills one row of the owners list, either with an owner or with a single button asking for other
 * owners. setData picks the table by the presence of "isBtn", and onTouch tests the same key, so
 * what a row shows and what its tap does stay in step. The atlas is borrowed from the list view's
 * static member, so rows can be filled only while that page has it set. Heads come from the
 * comma-separated "faces" text, parsed afresh each time one is tested or made.
 */
#include "lumo/ui/displays/qiyu/CanJuanOwnerListRender.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ArenaProcessor.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/FaceCell.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/CanJuanDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/qiyu/CanjuanOwnerListView.h"
#include "lumo/ui/displays/qiyu/PieceText.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Strings.h"

namespace lumo::ui::components::listRender {

using layout::Ctx;
using namespace layout::vocabulary;
using layout::Kind;
using lumo::common::Constants;
using runtime::Value;

namespace owner_row {

constexpr int32_t MAX_HEADS = 3;
// Subtracted from the face number of a role head: 42000017 becomes 17.
constexpr int32_t ROLE_HEAD_BASE = 42000000;

const Value& ownerRowOf(const Ctx& c) { return c.owner<CanJuanOwnerListRender>().data(); }
// A ratio that is infinite or not a number would spoil the row's width, so 1 is used instead.
double ownerScreenRatio() { return std::isfinite(Constants::RationScreenWidth) ? Constants::RationScreenWidth : 1; }

std::vector<std::string> ownerFaces(const Value& row)
{
    std::vector<std::string> ids;
    // Empty parts are skipped and do not use up a place: "11,,12,13,14" gives 11, 12 and 13.
    for (auto& part : runtime::str::split(data::support::textOf(row["faces"]), ","))
        if (!part.empty() && ids.size() < MAX_HEADS)
            ids.push_back(part);
    return ids;
}

// Makes the head at place I. Rows with sid 0 use the face number as it stands in a FaceCell;
// others use a RoleHeadCell with the base taken off.
template <int I>
runtime::Ref<engine::display::DisplayObject> ownerHead(CanJuanOwnerListRender& self, const Ctx&)
{
    auto ids = ownerFaces(self.data());
    // The same bound as in ownerHasHead; it keeps the index below inside the list.
    if (static_cast<int>(ids.size()) <= I)
        return nullptr;
    int32_t face = std::atoi(ids[I].c_str());
    int32_t pool = self.data()["poolid"].toInt32();
    if (self.data()["sid"].toInt32() == 0)
        return runtime::make<FaceCell>(face, pool);
    return runtime::make<RoleHeadCell>(face - ROLE_HEAD_BASE, pool, false);
}

template <int I>
bool ownerHasHead(const Ctx& c)
{
    return static_cast<int>(ownerFaces(ownerRowOf(c)).size()) > I;
}

}

using namespace owner_row;

// The rob button has no tap handler of its own, and the row's onTouch does the work. The heads
// stand 115 apart, at 20, 135 and 250, and a missing one leaves its place empty.
const layout::Row<CanJuanOwnerListRender> CanJuanOwnerListRender::kOwner[] = {
    // The whole row takes the tap.
    { .name = "bg", .region = "list_bg", .scaleX = [](const Ctx& c) { return c.u * ownerScreenRatio(); }, .x = 0, .y = 0, .touchable = true },
    { .name = "name", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0, .bold = true, .hAlign = "left", .width = 300,
        .height = 40, .x = 20, .y = 10 },
    { .name = "fragment", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0, .bold = true, .hAlign = "left", .width = 300,
        .height = 40, .x = 240, .y = 10 },
    { .name = "level", .kind = Kind::Custom, .x = alignRight("bg"),
        .y = alignTop("name"),
        .make = [](CanJuanOwnerListRender& self, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            auto label = runtime::make<VQIconLabel>(120 * c.u);
            label->setIcon("level", Value("ICON"));
            label->setCount(static_cast<int32_t>(data::support::tableNumber(self.data(), "level")));
            return label;
        } },
    { .name = "rob", .kind = Kind::Button, .region = "btn_meger", .down = "btn_meger_down",
        .x = fromRight(10, "bg"), .y = 50, .noTap = true },
    // The heads stand under the name's line (and their frames' lip), level with the button.
    { .name = "head0", .kind = Kind::Custom, .x = 20, .y = 50, .when = ownerHasHead<0>, .make = ownerHead<0> },
    { .name = "head1", .kind = Kind::Custom, .x = 135, .y = 50, .when = ownerHasHead<1>, .make = ownerHead<1> },
    { .name = "head2", .kind = Kind::Custom, .x = 250, .y = 50, .when = ownerHasHead<2>, .make = ownerHead<2> },
};

// Stretched by the same ratio as an owner's background, so both sorts of row come out to the same
// rule.
const layout::Row<CanJuanOwnerListRender> CanJuanOwnerListRender::kButton[] = {
    { .name = "change", .kind = Kind::Button, .region = "btn_change", .down = "btn_change_down",
        .scaleX = [](const Ctx& c) { return c.u * ownerScreenRatio(); }, .x = 0, .noTap = true },
};

CanJuanOwnerListRender::CanJuanOwnerListRender() : TableRow(true) {}

// Takes the hundred-thousands digit: 12345678 / 100000 is floored to 123, and 123 % 10 gives 3. A
// row that is not an object counts as having no id.
std::string CanJuanOwnerListRender::fragmentText(const Value& row)
{
    double id = row.isObject() ? data::support::tableNumber(row, "canjuan_id") : 0;
    int64_t number = id == 0 ? 1 : static_cast<int64_t>(std::floor(id / 100000)) % 10;
    return "碎片:" + std::to_string(number);
}

void CanJuanOwnerListRender::setData(const Value& value)
{
    // Stored first because the tables' functions read the row back through data(). The old pieces
    // are then cleared even if the new value is empty, so a reused row does not keep its former
    // owner.
    _data = value;
    clearRow();
    if (!value.isObject())
        return;
    auto atlas = displays::qiyu::CanjuanOwnerListView::atlas;
    // The atlas is null before the page has built its UI and after its disposal; the row then
    // stays empty.
    if (!atlas)
        return;
    // The key's presence decides, whatever its value.
    if (value.has("isBtn")) {
        buildRow(*this, kButton, { .atlas = atlas });
    } else {
        buildRow(*this, kOwner, { .atlas = atlas });
        // piece() can find the two texts only after buildRow has made them.
        displays::qiyu::setPieceText(piece("name"), data::support::textOf(value["name"]));
        displays::qiyu::setPieceText(piece("fragment"), fragmentText(value));
    }
    // Comes last, once the pieces and both texts are in place.
    flatten();
}

int32_t CanJuanOwnerListRender::headCount() const
{
    int32_t n = 0;
    for (const char* name : { "head0", "head1", "head2" })
        n += piece(name) != nullptr;
    return n;
}

// Measures whichever table was built; a row with no pieces reports the stage width.
double CanJuanOwnerListRender::width()
{
    if (auto bg = piece("bg"))
        return bg->width();
    if (auto button = piece("change"))
        return button->width();
    return Constants::StageWidth();
}

// Fixed for both sorts of row and independent of their content: at a scale of 1.5 it is 267.
double CanJuanOwnerListRender::height() { return ROW_HEIGHT * Constants::uiScale(); }

// Without the data manager or a row object a tap does nothing. Otherwise it asks again for owners
// of the selected skill, asks about buying yuanqi, or robs.
void CanJuanOwnerListRender::onTouch(engine::events::TouchEvent&)
{
    auto& hub = game::handlers::GameHandle::getInstance();
    const auto& center = hub ? hub->data() : nullptr;
    const auto& fragments = center ? center->canjuanData : nullptr;
    if (!fragments || !_data.isObject())
        return;
    if (_data.has("isBtn")) {
        fragments->requestCanjuanOwnerQueryBySkillID(fragments->selectSkillId);
        return;
    }
    // A missing player is treated like one with less than 1 yuanqi: the robbery is not sent.
    if (!center->player || center->player->yuanqi < 1) {
        data::support::send([](net::client::VQClient& client) { client.modArena()->requestQueryBuyYiZhi(); });
        common::Loading::showLoading(10, "");
        return;
    }
    // The robbery's result names its opponent by this.
    center->curSelectPlayerNameCanquan = data::support::textOf(_data["name"]);
    fragments->requestCanjuanRobbery(static_cast<int32_t>(data::support::tableNumber(_data, "sid")),
        static_cast<int32_t>(data::support::tableNumber(_data, "pid")), static_cast<int32_t>(data::support::tableNumber(_data, "canjuanId")));
    common::Loading::showLoading(10, "");
}

}
