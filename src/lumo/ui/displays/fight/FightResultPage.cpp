/*
 * Shows the outcome of one fight report: win or loss art, stars, prizes and a row per member, with
 * buttons that replay, close or lead on to strengthening. `setData` stores the report and requests
 * its atlases; `initUI` builds the lasting parts once and afterwards only redraws through
 * `drawUI`, which first removes what an earlier report drew. The layout is held in static row
 * tables whose conditions, positions and factories read back from the page, so the report and the
 * current member index have to be set before a table is built. Routing also depends on the shared
 * war data, which can name the page to return to and is written again on leaving.
 */
#include "lumo/ui/displays/fight/FightResultPage.h"

#include <algorithm>
#include <array>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/net/data/fight/FightReportMember.h"
#include "lumo/net/data/fight/FightResult.h"
#include "lumo/net/data/fight/FightReward.h"
#include "lumo/net/data/huodong/RoleExp.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/data/XueZhanDataManager.h"
#include "lumo/ui/displays/bottom/BottomView.h"
#include "lumo/ui/displays/fight/FightPage.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::displays::fight {

using namespace components::layout::vocabulary;
using components::layout::px;
using net::data::fight::FightReport;

namespace {

constexpr const char* kResultAtlas = "ui_fightresult";
constexpr const char* kResultBgPrefix = "ui_quest_bg_";
// The skip allowance written back when the player leaves by close or strength. It is above 2, so a
// fight started with it does not unlock skipping; replay writes 0 instead.
constexpr int32_t kDefaultJumpRound = 4;

// Where close leads when no page asked for the fight's end.
struct TypeRoute {
    int32_t type;
    const char* page;
};
// Searched by report type in `fromPage`. A type without an entry gives an empty target, and then
// no page is swapped in.
constexpr std::array<TypeRoute, 5> kRoutes { { { FightReport::TYPE_SKILL_ROBBERY, "09" },
    { FightReport::TYPE_ARENA_FIGHT, "05" }, { FightReport::TYPE_QUEST, "03" }, { FightReport::TYPE_LUOXULAIXI, "0502" },
    { FightReport::TYPE_FBSUB, "9902" } } };

// Null while there is no data center, so callers test the result before touching `jumpRound` or
// `fightFromPage`.
runtime::Ref<data::WarDataManager> resultWar()
{
    const auto& center = components::VQToolkitControl::center();
    return center ? center->warData : nullptr;
}

// Falls back to an empty name when no label font is available, instead of dereferencing null.
std::string labelFontName()
{
    const auto font = fonts::FontManager::labelFont();
    return font ? font->name() : std::string();
}

// Dereferences the report without a test. Tables whose conditions use it may only be built once
// `drawUI` has found `_data` set.
const FightReport& reportOf(const Ctx& c) { return *c.owner<FightResultPage>().report(); }

// 1 is a win and 2 a loss. A report without a result gives 0, which takes the fail table but gets
// neither the strength button nor any member rows.
int32_t winnerOf(const FightReport& report) { return report.result ? report.result->winner : 0; }
bool notTrial(const Ctx& c) { return reportOf(c).type != FightReport::TYPE_BATTLE_FIGHT; }

int32_t roundsOf(const Ctx& c) { return reportOf(c).result ? reportOf(c).result->round : 0; }

// One round earns three stars, each further round one less.
template <int N>
bool starEarned(const Ctx& c)
{
    // N is the star's index from 0. With 2 rounds, 4 - 2 = 2 stars, so indexes 0 and 1 pass and 2
    // does not; from 4 rounds on the clamp gives 0 and no star shows.
    return std::clamp(4 - roundsOf(c), 0, 3) > N;
}
// The pack draws the result art for one to three rounds only.
bool hasArt(const Ctx& c) { return roundsOf(c) >= 1 && roundsOf(c) <= 3; }
// The region name is built from this number, so a count outside 0 to 3 leaves the picture out
// instead of asking the atlas for a region such as "reasion_4".
bool hasReason(const Ctx& c)
{
    const int32_t rounds = c.owner<FightResultPage>().memberRounds();
    return rounds >= 0 && rounds <= 3;
}

// The rounds are part of the region name: prefix "win_" with 2 rounds asks for "win_2". Both rows
// using this carry `hasArt`, which limits the number to 1 to 3.
DisplayRef art(FightResultPage& page, const char* prefix)
{
    return components::layout::image(page.getAtlas(kResultAtlas), prefix + std::to_string(page.report()->result ? page.report()->result->round : 0));
}

// The width is expected in final units: callers multiply their design width by `c.u` before
// passing it.
DisplayRef iconLabel(double width, int32_t size, const char* icon, const std::string& text)
{
    auto label = runtime::make<components::VQIconLabel>(width, size, 0xFFFFFF, labelFontName());
    label->setIcon(icon, runtime::Value("ICON"));
    label->setText(text);
    return label;
}

// The member rows: two columns, rows 110 design units apart.
double cellMy(const Ctx& c) { return 290 + 110 * (c.owner<FightResultPage>().entryIndex() / 2); }
// Integer division puts two entries on each line: entries 0 and 1 sit at 290 design units, entries
// 2 and 3 at 400, then scaled by `c.r`.
double cellY(const Ctx& c) { return cellMy(c) * c.r; }

}

// Kept apart from the other static art so that `reInitUI` can rebuild the background alone when a
// new report needs a different one.
const FightResultPage::Row FightResultPage::kBackground[] = {
    { .name = "bg", .kind = Kind::Custom, .width = fill, .height = fill,
        .x = 0, .y = 0, .make = [](FightResultPage& page, const Ctx&) -> DisplayRef {
            // The atlas name must be formed exactly as in `initAtlas`, which is where this atlas
            // gets requested.
            return components::layout::image(page.getAtlas(kResultBgPrefix + FightPage::getBgId(page.report().get())), "bg");
        } },
};

// Close mirrors replay: its right margin equals replay's left one. With a page 640 wide, replay at
// 75 and a button 200 wide, close lands at 640 - 200 - 75 = 365. Replay has to stay first, because
// close reads its position.
const FightResultPage::Row FightResultPage::kButtons[] = {
    { .name = "replay", .kind = Kind::Button, .atlas = kResultAtlas, .region = "btn_skin2", .down = "btn_skin21", .icon = "txt_replay",
        .downIcon = "txt_replay_down", .x = rw(75), .y = topFromBottom(125),
        .tap = &FightResultPage::onReplay, .bind = to<&FightResultPage::_replayBtn> },
    { .name = "close", .kind = Kind::Button, .atlas = kResultAtlas, .region = "btn_skin2", .down = "btn_skin21", .icon = "text_close",
        .downIcon = "text_close_down", .x = [](const Ctx& c) { return c.W - c.it().width() - c["replay"].x(); },
        .y = alignTop("replay"), .tap = &FightResultPage::onClose,
        .bind = to<&FightResultPage::_closeBtn> },
};

// Drawn on the static layer, except the rounds value.
const FightResultPage::Row FightResultPage::kWin[] = {
    { .name = "title", .region = "title_win", .scaleY = 1, .width = fill, .x = 0, .y = 0 },
    { .name = "art", .kind = Kind::Custom, .scale = 1, .x = rw(75),
        .y = alignBottom("title", -20), .when = hasArt,
        .make = [](FightResultPage& page, const Ctx&) -> DisplayRef { return art(page, "win_"); } },
    { .name = "lb_fight", .region = "lb_fight", .x = rw(220), .y = r(100) },
    { .name = "lb_pingjia", .region = "lb_pingjia", .x = rw(420), .y = r(100) },
    { .name = "lb_prize", .region = "lb_prize", .x = rw(70), .y = r(250), .when = notTrial },
    { .name = "star0", .shared = &GameUI::atlas_icon, .region = "star", .x = rw(480), .y = r(93), .when = starEarned<0> },
    { .name = "star1", .shared = &GameUI::atlas_icon, .region = "star", .x = rw(515), .y = r(93), .when = starEarned<1> },
    { .name = "star2", .shared = &GameUI::atlas_icon, .region = "star", .x = rw(550), .y = r(93), .when = starEarned<2> },
};

// Used for every outcome other than winner 1, including a report with no result. Unlike the prize
// label of a win, the count label here is shown for trials too.
const FightResultPage::Row FightResultPage::kFail[] = {
    { .name = "title", .region = "title_fail", .scaleY = 1, .width = fill, .x = 0, .y = 0 },
    { .name = "art", .kind = Kind::Custom, .scale = 1, .x = rw(75),
        .y = alignBottom("title", -20), .when = hasArt,
        .make = [](FightResultPage& page, const Ctx&) -> DisplayRef { return art(page, "fail_"); } },
    { .name = "lb_fightcount", .region = "lb_fightcount", .x = rw(70), .y = r(250) },
};

// On the page: the rounds of a win, prestige and silver.
const FightResultPage::Row FightResultPage::kPrize[] = {
    { .name = "rounds", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .bold = true, .hAlign = "left",
        .vAlign = "top", .width = px(100), .height = px(40), .x = rw(355), .y = r(103),
        .when = [](const Ctx& c) { return winnerOf(reportOf(c)) == 1; } },
    { .name = "weiwang", .kind = Kind::Custom, .x = rw(225), .y = r(130), .when = notTrial,
        .make = [](FightResultPage& page, const Ctx& c) -> DisplayRef {
            // A report without a reward record shows "+0" instead of dropping the label.
            return iconLabel(300 * c.u, fonts::FontSize::LITTLE_SMALL(), "wei", "+" + std::to_string(page.report()->reward ? page.report()->reward->weiwang : 0));
        } },
    { .name = "meso", .kind = Kind::Custom, .x = rw(360), .y = alignTop("weiwang"), .when = notTrial,
        .make = [](FightResultPage& page, const Ctx& c) -> DisplayRef {
            return iconLabel(300 * c.u, fonts::FontSize::LITTLE_SMALL(), "silver", "+" + std::to_string(page.report()->reward ? page.report()->reward->meso : 0));
        } },
};

// Built for winner 2 only. The button is tracked by its bound handle and not by `keep`, so
// `disposeViews` removes it separately.
const FightResultPage::Row FightResultPage::kStrength[] = {
    { .name = "strength", .kind = Kind::Button, .atlas = kResultAtlas, .region = "btn_strength", .down = "btn_strength_down",
        .x = centred, .y = topFromBottom(220),
        .tap = &FightResultPage::onStrength, .bind = to<&FightResultPage::_strengthBtn> },
};

// A won trial shows the anchors it earned instead of member rows.
const FightResultPage::Row FightResultPage::kTrial[] = {
    { .name = "anchorLabel", .kind = Kind::Text, .text = "最终得船锚:", .size = fonts::FontSize::H1, .color = 0xDBA068, .bold = true,
        .hAlign = "left", .vAlign = "top", .width = 280, .height = 60, .x = rw(135), .y = r(290) },
    { .name = "anchorIcon", .atlas = kResultAtlas, .region = "star", .x = rw(380), .y = r(295) },
    { .name = "anchorValue", .kind = Kind::Text, .size = fonts::FontSize::H1, .color = 0xFFFFFE, .bold = true, .hAlign = "left",
        .vAlign = "top", .width = 200, .height = 60, .x = rw(418), .y = alignTop("anchorLabel") },
};

const FightResultPage::Row FightResultPage::kMember[] = {
    { .name = "cell", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return (60 + 280 * (c.owner<FightResultPage>().entryIndex() % 2)) * c.rw; }, .y = cellY,
        .make = [](FightResultPage& page, const Ctx&) -> DisplayRef {
            return runtime::make<components::RoleHeadCell>(page.memberRole(), page.memberPool(), false);
        } },
    { .name = "name", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .bold = true, .hAlign = "left",
        .vAlign = "top", .width = 250, .height = 50,
        // The head's width is its design width (its pictures carry the unit), so the gap and
        // the width are scaled together.
        .x = [](const Ctx& c) {
            auto& cell = c["cell"];
            return cell.x() + (cell.width() + 15) * c.u;
        },
        .y = [](const Ctx& c) { return (cellMy(c) + 5) * c.r; } },
};

// The "name" it aligns to belongs to `kMember`, so this table only works when that built row is
// passed as `.earlier`.
const FightResultPage::Row FightResultPage::kMemberLoss[] = {
    { .name = "reason", .kind = Kind::Custom, .scale = 1, .x = alignLeft("name"),
        .y = [](const Ctx& c) { return (cellMy(c) + 80) * c.r; }, .when = hasReason,
        .make = [](FightResultPage& page, const Ctx&) -> DisplayRef {
            return components::layout::image(page.getAtlas(kResultAtlas), "reasion_" + std::to_string(page.memberRounds()));
        } },
};

const FightResultPage::Row FightResultPage::kMemberExp[] = {
    { .name = "exp", .kind = Kind::Custom, .x = alignLeft("name"),
        .y = [](const Ctx& c) { return (cellMy(c) + 37) * c.r; },
        .when = [](const Ctx& c) { return reportOf(c).reward && reportOf(c).reward->exp >= 1; },
        .make = [](FightResultPage& page, const Ctx& c) -> DisplayRef {
            // The condition above looks at the fight's overall reward, but the figure printed is
            // this member's own gain. `memberGain` is dereferenced here, so the table must not be
            // built for an entry without one.
            return iconLabel(300 * c.u, fonts::FontSize::NORMAL(), "exp", "+" + std::to_string(page.memberGain()->exp));
        } },
    { .name = "levelIcon", .shared = &GameUI::atlas_icon, .region = "icon_level", .x = alignLeft("name"),
        .y = alignTop("name", r(65)) },
    { .name = "level", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "top",
        .width = 80, .height = 40, .x = rightOf("levelIcon", 5),
        .y = alignTop("levelIcon", 3) },
};

const FightResultPage::Row FightResultPage::kLevelUp[] = {
    { .name = "arrow", .atlas = kResultAtlas, .region = "point", .scale = 0.5,
        .x = [](const Ctx& c) {
            // The arrow follows the drawn digits, not the field's fixed width, so a one-digit
            // level leaves no wide gap. This needs the text of "level" to be set before the table
            // is built, as `drawMember` does.
            auto& level = static_cast<engine::text::TextField&>(c["level"]);
            return level.x() + level.textBounds().width + 7 * c.u;
        },
        .y = alignTop("level", 7) },
    { .name = "levelAfter", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "top",
        .width = 80, .height = 40, .x = rightOf("arrow", 2),
        .y = alignTop("level") },
};

FightResultPage::FightResultPage() : UIWindow(-1)
{
    // Hands the pool a listener that flattens the member heads first and the static layer after
    // them.
    poolid = bag().pool(runtime::listener(this, &FightResultPage::initFlatten));
}

FightResultPage::~FightResultPage() = default;

// Only an empty key carries a report; any other key goes to the base class. Data that is not a
// report is ignored, and the previous report stays.
void FightResultPage::setData(const std::string& key, const runtime::Value& data)
{
    if (!key.empty())
        return UIWindow::setData(key, data);
    auto report = FightPage::reportFrom(data);
    if (!report)
        return;
    // Has to run before `_data` is overwritten, since it compares the old background id with the
    // new one. With equal ids the background is kept; otherwise the dropped `_bg` tells `reInitUI`
    // to build another.
    if (_data && _bg && FightPage::getBgId(_data.get()) != FightPage::getBgId(report.get()))
        components::layout::drop(_bg);
    _data = report;
    _dataChanged = true;
    // For a page in the cache and off the stage the loading is put off: `_dataChanged` stays true
    // and `createFromCache` starts it.
    if (!inCache() || inStage)
        initAtlas();
}

void FightResultPage::initAtlas()
{
    // Cleared when loading is requested, so that `createFromCache` does not request the same
    // report's atlases again.
    _dataChanged = false;
    addAtlas(kResultBgPrefix + FightPage::getBgId(_data.get()));
    addAtlas(kResultAtlas);
    loadAtlas();
}

void FightResultPage::initUI()
{
    // Overlay and buttons are built on the first call only. Building them again would stack a
    // second set on the page, so later calls just refresh what depends on the report.
    if (_isCreate)
        return reInitUI();
    UIWindow::initUI();
    const components::layout::Options onStatic { .atlas = getAtlas(kResultAtlas), .root = staticImageSprite().get() };
    _bg = components::layout::build(*this, kBackground, onStatic)["bg"];
    static const Row overlay[] = {
        { .name = "black", .region = "fight_black", .scale = 1, .width = fill,
            .height = fill, .x = 0, .y = 0 },
    };
    // Built between the background and the contents, so the dark layer covers the first and stays
    // beneath titles and labels.
    components::layout::build(*this, overlay, onStatic);
    drawUI();
    components::layout::build(*this, kButtons);
    // Must follow the button table: the guide points at `_closeBtn`, which that table binds.
    showGuideView();
    _isCreate = true;
}

void FightResultPage::reInitUI()
{
    if (!_bg) {
        _bg = components::layout::build(*this, kBackground, { .root = staticImageSprite().get() })["bg"];
        // A rebuilt background is added to a layer that already holds the overlay, so it is moved
        // to index 0 to lie behind it.
        if (_bg)
            staticImageSprite()->setChildIndex(_bg.get(), 0);
    }
    drawUI();
    // The redraw changed the static layer's children, so it is flattened again once they are all
    // in place.
    if (staticImageSprite())
        staticImageSprite()->flatten();
}

// Remembers built elements for later removal. Heads go into `_cells`, where `initFlatten` finds
// them, and so cannot be looked up through `view`. Everything else is stored under its row name
// plus the suffix: "name" of member 2 becomes "name2".
void FightResultPage::keep(const std::vector<std::pair<std::string, DisplayRef>>& made, const std::string& suffix)
{
    for (const auto& [name, element] : made) {
        if (auto cell = std::dynamic_pointer_cast<components::RoleHeadCell>(element)) {
            _cells.push_back(cell);
            continue;
        }
        // `_views` and `_viewNames` are parallel lists that `view` matches by index, so they must
        // grow and be cleared together.
        _views.push_back(element);
        _viewNames.push_back(name + suffix);
    }
}

DisplayRef FightResultPage::view(const std::string& name) const
{
    for (size_t i = 0; i < _viewNames.size(); ++i)
        if (_viewNames[i] == name)
            return _views[i];
    return nullptr;
}

void FightResultPage::drawUI()
{
    // Comes before the report test, so a redraw never stacks on older views, and a page without a
    // report ends up with none.
    disposeViews();
    if (!_data)
        return;
    const int32_t winner = winnerOf(*_data);
    const int32_t rounds = _data->result ? _data->result->round : 0;
    const components::layout::Options onStatic { .atlas = getAtlas(kResultAtlas), .root = staticImageSprite().get() };
    keep(components::layout::build(*this, winner == 1 ? std::span<const Row>(kWin) : std::span<const Row>(kFail), onStatic).elements());
    auto prize = components::layout::build(*this, kPrize);
    // The "rounds" row is conditional on a win, so for other outcomes there is no field to fill.
    if (auto value = std::dynamic_pointer_cast<engine::text::TextField>(prize["rounds"]))
        value->setText(std::to_string(rounds));
    keep(prize.elements());
    if (winner == 2)
        components::layout::build(*this, kStrength, { .atlas = getAtlas(kResultAtlas) });
    if (_data->type == FightReport::TYPE_BATTLE_FIGHT && winner == 1) {
        auto trial = components::layout::build(*this, kTrial, { .atlas = getAtlas(kResultAtlas) });
        // The two factors are shown, not their product: 2 rounds with a `star` of 3 reads "2×3".
        if (auto value = std::dynamic_pointer_cast<engine::text::TextField>(trial["anchorValue"]))
            value->setText(std::to_string(4 - rounds) + "×" + std::to_string(_data->star));
        keep(trial.elements());
        return;
    }
    // A win lists the experience gains and any other outcome the result's members. A missing
    // result counts as zero members, which keeps the row code from reading through a null result.
    const size_t count = winner == 1 ? _data->expGains.size() : (_data->result ? _data->result->members.size() : 0);
    for (size_t i = 0; i < count; ++i)
        drawMember(i);
}

// Reads the same list that `drawUI` counted. The result is dereferenced untested, which holds
// because a row for a fight not won exists only if the result supplied members. An empty slot
// gives role 0.
int32_t FightResultPage::memberRole() const
{
    const auto i = static_cast<size_t>(_entry);
    if (winnerOf(*_data) == 1)
        return i < _data->expGains.size() && _data->expGains[i] ? _data->expGains[i]->role : 0;
    const auto& members = _data->result->members;
    return i < members.size() && members[i] ? members[i]->role : 0;
}

int32_t FightResultPage::memberRounds() const
{
    const auto i = static_cast<size_t>(_entry);
    const auto& members = _data->result->members;
    return i < members.size() && members[i] ? members[i]->rounds : 0;
}

// For a fight not won the index counts members, not gains, so it can run past the end of
// `expGains`; null then tells `drawMember` to stop after the name.
runtime::Ref<net::data::huodong::RoleExp> FightResultPage::memberGain() const
{
    const auto i = static_cast<size_t>(_entry);
    return i < _data->expGains.size() ? _data->expGains[i] : nullptr;
}

void FightResultPage::drawMember(size_t i)
{
    // Set before any table is built, because the conditions, positions and factories of the member
    // tables all read this index through the page.
    _entry = static_cast<int32_t>(i);
    const int32_t roleId = memberRole();
    auto row = components::layout::build(*this, kMember);
    // A role the table does not know shows without a name rather than a made-up one.
    const auto record = runtime::Value(lumo::common::VQUtil::getFromObject(lumo::common::dat::DatTool::getDatObj("Role", "Role"),
        runtime::Value::newArray(runtime::ValueArray { runtime::Value(std::to_string(roleId)) })));
    const auto name = record.isObject() ? record["name"] : runtime::Value();
    if (auto text = std::dynamic_pointer_cast<engine::text::TextField>(row["name"]))
        text->setText(name.isString() ? name.asString() : std::string());
    const std::string suffix = std::to_string(i);
    keep(row.elements(), suffix);
    // `.earlier` points at the local `row`, giving the next table access to "name" for its
    // alignment.
    const components::layout::Options onStatic { .atlas = getAtlas(kResultAtlas), .root = staticImageSprite().get(), .earlier = &row };
    const int32_t winner = winnerOf(*_data);
    // A loss shows the reason picture only; experience and levels are left out.
    if (winner == 2) {
        keep(components::layout::build(*this, kMemberLoss, onStatic).elements(), suffix);
        return;
    }
    // Any other outcome reads the gains only where this member has one.
    const auto gain = memberGain();
    if (!gain)
        return;
    auto levels = components::layout::build(*this, kMemberExp, { .earlier = &row });
    if (auto level = std::dynamic_pointer_cast<engine::text::TextField>(levels["level"]))
        level->setText(std::to_string(gain->level_before));
    keep(levels.elements(), suffix);
    // The arrow and second number appear only on a real rise: 9 to 10 adds both, while 9 to 9
    // leaves the single level.
    if (gain->level_before < gain->level_after) {
        auto up = components::layout::build(*this, kLevelUp, { .atlas = getAtlas(kResultAtlas), .earlier = &levels });
        if (auto level = std::dynamic_pointer_cast<engine::text::TextField>(up["levelAfter"]))
            level->setText(std::to_string(gain->level_after));
        keep(up.elements(), suffix);
    }
}

void FightResultPage::disposeViews()
{
    // The local reference keeps the button alive while the handle is cleared, so the page no
    // longer points at it by the time it is removed.
    if (auto button = _strengthBtn.ref()) {
        _strengthBtn = nullptr;
        button->removeFromParent(true);
    }
    for (auto& cell : _cells)
        if (cell)
            cell->removeFromParent(true);
    _cells.clear();
    for (auto& item : _views)
        if (item)
            item->removeFromParent(true);
    _views.clear();
    _viewNames.clear();
}

void FightResultPage::initFlatten()
{
    for (auto& cell : _cells)
        if (cell)
            cell->flatten();
    if (staticImageSprite())
        staticImageSprite()->flatten();
}

void FightResultPage::onReplay()
{
    const auto war = resultWar();
    if (war)
        war->jumpRound = 0;
    // A reference of its own: opening the fight view switches pages, and `dispose` would reset
    // `_data` while the report is still being handed over.
    const auto report = _data;
    if (const auto& hub = UIWindow::hub(); hub && hub->ui() && report)
        hub->ui()->createFightView(runtime::Value(report));
}

void FightResultPage::onClose()
{
    // An earlier replay may have left the allowance at 0, so it is restored before the page is
    // left.
    if (const auto war = resultWar())
        war->jumpRound = kDefaultJumpRound;
    jumpToFromPage();
}

void FightResultPage::onStrength()
{
    if (const auto war = resultWar())
        war->jumpRound = kDefaultJumpRound;
    // Goes to a fixed page and ignores both `fightFromPage` and the route table.
    if (const auto& hub = UIWindow::hub(); hub && hub->ui())
        hub->ui()->swapPage("0102");
}

// A page named in the war data wins over the route table. An arena fight with none named gives
// "05"; a type found in neither gives an empty string.
std::string FightResultPage::fromPage(const FightReport& report)
{
    const auto war = resultWar();
    if (war && !war->fightFromPage.empty())
        return war->fightFromPage;
    for (const auto& route : kRoutes)
        if (route.type == report.type)
            return route.page;
    return {};
}

void FightResultPage::jumpToFromPage()
{
    if (!_data)
        return;
    const auto report = _data;
    const auto war = resultWar();
    // A trial with no page named reports its outcome to `xueZhanData` and returns, without a page
    // swap or `popDelay` here. With a page named, a trial takes the ordinary route below.
    if ((!war || war->fightFromPage.empty()) && report->type == FightReport::TYPE_BATTLE_FIGHT) {
        const auto& center = UIWindow::center();
        if (center && center->xueZhanData)
            center->xueZhanData->onBattleEnd(winnerOf(*report) == 1);
        return;
    }
    // Copied before the swap, because disposing this page clears `fightFromPage`.
    const std::string target = fromPage(*report);
    if (const auto& hub = UIWindow::hub(); hub && hub->ui() && !target.empty())
        hub->ui()->swapPage(target);
    // Runs after the swap, and also when there was no page to go to.
    common::VQPopUpManager::popDelay();
}

void FightResultPage::showGuideView()
{
    auto& guide = guide::GuideManager::getInstance();
    // Step 2 is asked for first and wins if both are due; 0 means there is nothing to show.
    const int32_t step = guide.isNeedGuide(2) ? 2 : guide.isNeedGuide(11) ? 11 : 0;
    if (!step || !_closeBtn)
        return;
    // The guide is given global coordinates, so the button's centre, half its width and height in
    // local terms, is converted first.
    const auto at = _closeBtn->localToGlobal({ _closeBtn->width() / 2, _closeBtn->height() / 2 });
    guide.showGuide(step, at.x, at.y, runtime::bind(this, &FightResultPage::onFinishGuide));
}

void FightResultPage::onFinishGuide()
{
    jumpToFromPage();
    // The switch above disposes this page: the next step belongs to the tutorial, not to it.
    runtime::utils::setTimeout([] {
        // Asked when the 200 ms have passed, so it reflects the tutorial's state at that moment.
        // The callback captures nothing and uses only shared objects, since the page may be gone.
        if (!guide::GuideManager::getInstance().isNeedGuide(3))
            return;
        const auto& hub = game::handlers::GameHandle::getInstance();
        if (auto bottom = hub ? hub->getUiFromCache<bottom::BottomView>() : nullptr)
            bottom->showGuideView();
    }, 200);
}

void FightResultPage::addToCache()
{
    UIWindow::addToCache();
    // Only what depends on the report is removed; background, overlay and the replay and close
    // buttons stay for the next use.
    disposeViews();
}

void FightResultPage::createFromCache()
{
    UIWindow::createFromCache();
    if (_dataChanged)
        initAtlas();
}

void FightResultPage::dispose()
{
    if (auto button = _replayBtn.ref()) {
        _replayBtn = nullptr;
        button->removeFromParent(true);
    }
    if (auto button = _closeBtn.ref()) {
        _closeBtn = nullptr;
        button->removeFromParent(true);
    }
    disposeViews();
    _data = nullptr;
    // Forgets the requested return page, so the next fight follows the route table unless a page
    // is named again.
    if (const auto war = resultWar())
        war->fightFromPage.clear();
    UIWindow::dispose();
}

}
