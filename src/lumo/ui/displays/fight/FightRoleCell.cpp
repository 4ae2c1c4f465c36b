/*
 * Draws one row of a fight, slides its faces in and keeps the running HP of its two fighters.
 * Construction lays only the background; setData copies the row's data and builds a side for each
 * fighter present, so it has to come before a slide or a hit can show anything. startMoveAni waits
 * on a timer, then a tween drives the movePro property up to 1000, which placeFaces turns into x
 * positions before the caller's function is told. addDamage works on the copied data and redraws
 * the HP label and the fallen mark.
 */
#include "lumo/ui/displays/fight/FightRoleCell.h"

#include <cmath>

#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/utils/Timing.h"

namespace lumo::ui::displays::fight {

using lumo::common::Constants;
using namespace components::layout::vocabulary;

namespace {

// Resting x of the two faces. With W = 640 and u = 1 they are 180 and 360, so a face 100 units
// wide ends 40 units from the middle on either side.
double leftHome(double W, double u) { return W * 0.5 - 140 * u; }
double rightHome(double W, double u) { return W * 0.5 + 40 * u; }

DisplayRef makeHpLabel(FightRoleCell&, const Ctx& c)
{
    auto label = runtime::make<components::VQIconLabel>(100 * c.u, fonts::FontSize::LITTLE_SMALL(), 0xfffffe,
        fonts::FontManager::labelFont() ? fonts::FontManager::labelFont()->name() : std::string());
    label->setIcon("hp", runtime::Value("ICON"));
    return label;
}

// A fighter without a face gets an empty sprite, so the table row still has an object to place and
// slide.
DisplayRef head(const FightRoleCell& cell, int side)
{
    const auto& data = *cell.data();
    const auto& role = side == 1 ? data.role1 : data.role2;
    return role && role->head ? role->head : runtime::make<engine::display::Sprite>();
}

std::string hpText(const std::optional<double>& hp)
{
    return hp ? runtime::ecma::numberToString(*hp) : "?";
}

}

const FightRoleCell::Row FightRoleCell::kBackground[] = {
    { .name = "bg", .region = "fight_cell_bg", .width = fill, .bind = to<&FightRoleCell::_bg> },
};

// Names and HP labels stay put; only the faces slide, from off-screen when the row slides.
const FightRoleCell::Row FightRoleCell::kLeft[] = {
    { .name = "name1", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .bold = true, .hAlign = "left", .vAlign = "top",
        .width = 250, .height = 50, .x = rw(45), .y = r(20), .bind = to<&FightRoleCell::_role1Name> },
    { .name = "hp1", .kind = Kind::Custom, .x = rw(45 + 23), .y = topFromBottom(40, owner), .bind = to<&FightRoleCell::_role1Hp>, .make = makeHpLabel },
    { .name = "face1", .kind = Kind::Custom, .scale = 1,
        .x = [](const Ctx& c) { return c.owner<FightRoleCell>().slides() ? -100 * c.u : leftHome(c.W, c.u); }, .y = 5,
        .make = [](FightRoleCell& cell, const Ctx&) { return head(cell, 1); } },
};

// Name and HP are placed from the face's resting x, not from where it starts: with W = 640 and u =
// 1 the name stands at 360 + 120 = 480 while a sliding face begins at 640.
const FightRoleCell::Row FightRoleCell::kRight[] = {
    { .name = "name2", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .bold = true, .hAlign = "left", .width = 250,
        .height = 50, .x = [](const Ctx& c) { return rightHome(c.W, c.u) + 120 * c.u; }, .y = r(20),
        .bind = to<&FightRoleCell::_role2Name> },
    { .name = "hp2", .kind = Kind::Custom, .x = alignLeft("name2", 23), .y = topFromBottom(40, owner),
        .bind = to<&FightRoleCell::_role2Hp>, .make = makeHpLabel },
    { .name = "face2", .kind = Kind::Custom, .scale = 1,
        .x = [](const Ctx& c) { return c.owner<FightRoleCell>().slides() ? c.W : rightHome(c.W, c.u); }, .y = 5,
        .make = [](FightRoleCell& cell, const Ctx&) { return head(cell, 2); } },
};

// Registers movePro by name, because the tween in startMoveAniNow reaches it through the string
// "movePro"; the two names have to stay equal. The base control's table is chained in, so its
// properties stay reachable.
const runtime::PropertyTable& FightRoleCell::staticPropertyTable()
{
    using runtime::property;
    static const runtime::PropertyEntry entries[] = {
        property<&FightRoleCell::movePro, &FightRoleCell::setMovePro>("movePro"),
    };
    static const runtime::PropertyTable table { &components::VQToolkitControl::staticPropertyTable(), entries };
    return table;
}

FightRoleCell::FightRoleCell(runtime::Ref<engine::textures::TextureAtlas> atlas, bool tomove)
    : FightRoleCell(std::move(atlas), tomove, true, { kLeft, kRight })
{
}

// The style holds spans, not copies, so the row tables passed in must outlive the cell; static
// tables do.
FightRoleCell::FightRoleCell(runtime::Ref<engine::textures::TextureAtlas> atlas, bool tomove, bool leftMove, Style style)
    : _style(style)
    , _leftMove(leftMove)
    , _atlas(std::move(atlas))
    , _tomove(tomove)
{
    components::layout::build(*this, kBackground, { .atlas = _atlas });
    setTouchable(false);
}

FightRoleCell::~FightRoleCell() = default;

// Counts the background strip alone, so faces waiting off-screen or a fallen mark do not change
// how the page stacks the rows. It is 0 when there is no background.
double FightRoleCell::height()
{
    return _bg ? _bg->height() : 0;
}

void FightRoleCell::setData(const FightRoleData& value)
{
    // A second call would build another set of names, labels and faces over the first.
    if (_data)
        return;
    _data = value;
    drawSide(1);
    drawSide(2);
}

void FightRoleCell::drawSide(int32_t side)
{
    const auto& role = side == 1 ? _data->role1 : _data->role2;
    if (!role)
        return;
    // The face is looked up by name, so a style's table has to call it "face1" or "face2" for it
    // to slide. Name and HP are optional: their handles are checked before the text is set.
    auto built = components::layout::build(*this, side == 1 ? _style.left : _style.right, { .atlas = _atlas });
    (side == 1 ? _roleIcon1 : _roleIcon2) = built[side == 1 ? "face1" : "face2"];
    if (const auto& name = nameText(side))
        name->setText(role->name);
    if (const auto& hp = hpLabel(side))
        hp->setText(hpText(role->hp));
}

void FightRoleCell::startMoveAni(int32_t delayMs, int32_t moveId, std::function<void(int32_t)> funcMoveEnd)
{
    if (!_tomove)
        return;
    _delayMs = delayMs;
    _moveid = moveId;
    _funcMoveEnd = std::move(funcMoveEnd);
    // A start still waiting is cancelled, so two calls in a row give one slide, with the later id
    // and function.
    clearTimeoutMove();
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth();
    // These repeat the starting positions in the tables, so nothing jumps at the first step. Both
    // faces cover the same distance: with W = 640 and u = 1, from -100 to 180 and from 640 to 360,
    // 280 units each.
    fromX1 = -100 * u;
    fromX2 = W;
    toX1 = leftHome(W, u);
    toX2 = rightHome(W, u);
    _timeoutMove = runtime::utils::setTimeout(runtime::bind(this, &FightRoleCell::startMoveAniNow), delayMs);
}

void FightRoleCell::startMoveAniNow()
{
    clearTimeoutMove();
    clearTween();
    _tween = runtime::make<engine::animation::Tween>(selfRef(), SLIDE_SECONDS, engine::animation::Transitions::EASE_IN_OUT);
    _tween->setRoundToInt(false);
    _tween->animate("movePro", 1000);
    _tween->setOnComplete(runtime::bind(this, [this] { onCompleteTweenMove(); }));
    if (auto* juggler = engine::core::Engine::currentJuggler())
        juggler->add(_tween);
}

// Progress in thousandths. With W = 640 and u = 1, 250 gives t = 0.25 and puts the left face at
// -100 + 280 * 0.25 = -30 and the right one at 570.
void FightRoleCell::setMovePro(int32_t value)
{
    if (value == _movePro)
        return;
    _movePro = value;
    placeFaces(_movePro * 0.001, _leftMove);
}

void FightRoleCell::placeFaces(double t, bool left)
{
    if (_roleIcon1 && left)
        _roleIcon1->setX(fromX1 + (toX1 - fromX1) * t);
    if (_roleIcon2)
        _roleIcon2->setX(fromX2 + (toX2 - fromX2) * t);
}

void FightRoleCell::onCompleteTweenMove()
{
    clearTween();
    // Passes true whatever _leftMove says, so a left face that kept its place during the slide is
    // also put at its resting x. The function is called last, when the faces already stand there.
    placeFaces(1, true);
    if (_funcMoveEnd)
        _funcMoveEnd(_moveid);
}

void FightRoleCell::clearTimeoutMove()
{
    if (_timeoutMove != -1)
        runtime::utils::clearTimeout(static_cast<uint32_t>(_timeoutMove));
    _timeoutMove = -1;
}

void FightRoleCell::clearTween()
{
    if (!_tween)
        return;
    // The member is emptied first and the completion function removed, so a dropped tween can no
    // longer report an arrival.
    auto tween = std::move(_tween);
    _tween = nullptr;
    tween->setOnComplete(nullptr);
    if (auto* juggler = engine::core::Engine::currentJuggler())
        juggler->remove(tween.get());
}

void FightRoleCell::addDamage(int32_t toTeam, double damage, int32_t reportType)
{
    if (!_data)
        return;
    auto& role = toTeam == 1 ? _data->role1 : _data->role2;
    if (!role)
        return;
    // In a report of type 5 the right side's HP is not tracked: the value is cleared, the label
    // shows "?" and no fallen mark is drawn.
    const bool bossSide = reportType == 5 && toTeam != 1;
    if (role->curhp && !bossSide) {
        double hp = *role->curhp - damage;
        // A result below 0 or not a number becomes 0: 120 HP less 150 gives 0. A negative damage
        // adds HP, with no upper limit here.
        role->curhp = std::isnan(hp) || hp < 0 ? 0 : hp;
    } else {
        role->curhp.reset();
    }
    if (auto& label = toTeam == 1 ? _role1Hp : _role2Hp)
        label->setText(hpText(role->curhp));
    if (bossSide)
        return;
    auto& mark = toTeam == 1 ? _fail1 : _fail2;
    if (role->curhp && *role->curhp <= 0) {
        // Built only when absent, so further hits on a fallen fighter do not stack marks; if HP
        // rises above 0 again, the mark is dropped below. The class declares kFailMark with its
        // size, which lets this call use the array before its definition.
        if (!mark)
            mark = components::layout::build(*this, kFailMark, { .atlas = _atlas, .index = toTeam })["fail"];
    } else {
        components::layout::drop(mark);
    }
}

// The fallen mark of a side's role, 45 units off the middle on its side, centred on the row.
const FightRoleCell::Row FightRoleCell::kFailMark[] = {
    { .name = "fail", .region = "fight_fail",
        .x = [](const Ctx& c) {
            // The half is a whole number: 641 gives 320. The left mark also subtracts its own
            // width, so its right edge, not its left, is the one 45 units from the middle.
            const int32_t halfW = runtime::ecma::toInt32(c.W) >> 1;
            return c.index == 1 ? halfW - c.it().width() - 45 * c.u : halfW + 45 * c.u;
        },
        .y = wholeCentredIn(owner) },
};

void FightRoleCell::dispose()
{
    for (auto* icon : { &_roleIcon1, &_roleIcon2 })
        components::layout::drop(*icon);
    // Timer and tween are cancelled and the page's function is let go, so a row disposed in the
    // middle of its slide does not report an arrival afterwards.
    clearTimeoutMove();
    clearTween();
    _funcMoveEnd = nullptr;
    _atlas = nullptr;
    components::VQToolkitControl::dispose();
}

}
