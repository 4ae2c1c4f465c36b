/*
 * Runs a page on which one of three captains is picked. The page starts transparent, builds its
 * pieces in initUI() and fades in while a ship crosses again and again. A touch that ends on a
 * portrait stores the role id and starts a chain of fades, each step begun by the completion
 * callback of the one before, until the page hides itself and hands the id on. Pieces in the
 * layout table look up others by name, so a row has to stand after those it measures.
 */
#include "lumo/ui/displays/create/SelectPlayerPage.h"

#include <cmath>

#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/PlayerCreateManager.h"
#include "runtime/Bind.h"

namespace lumo::ui::displays::create {

using engine::display::Image;
using engine::display::Sprite;
using lumo::common::Constants;

namespace {

constexpr const char* kSelectAtlas = "ui_selectPlayer";

}

SelectPlayerPage::SelectPlayerPage() : UIWindow(-1) {}

// Slots start at 0 and are filled only by usable entries, so a short list, a bad entry or a value
// that is no list leaves zeros and never shifts the other captains.
std::array<int32_t, 3> SelectPlayerPage::readRoleIds(const runtime::Value& list)
{
    std::array<int32_t, 3> ids {};
    if (!list.isArray())
        return ids;
    const auto& items = list.asArray();
    for (size_t i = 0; i < ids.size() && i < items.size(); ++i) {
        const runtime::Value& item = items[i];
        // Numeric strings count as numbers, so "12" gives 12, while other types become NaN and are
        // refused. Zero, negatives, fractions such as 2.5 and values above INT32_MAX leave the
        // slot at 0; the range is tested before the cast because converting a double that does not
        // fit is undefined.
        double id = item.isNumber() ? item.toNumber() : item.isString() ? item.toNumber() : NAN;
        if (std::isfinite(id) && id > 0 && id <= INT32_MAX && id == std::floor(id))
            ids[i] = static_cast<int32_t>(id);
    }
    return ids;
}

void SelectPlayerPage::initialize()
{
    UIWindow::initialize();
    addAtlas(kSelectAtlas);
    loadAtlas();
    // Transparent until show() fades the page in, so the pieces do not pop up while they are
    // built.
    setAlpha(0);
}

namespace {

using namespace lumo::ui::components::layout::vocabulary;

// A picture of the page's atlas at the UI scale, measured before the piece placed by it is
// made (the title is placed by the captains' pieces under it).
double measuredWidth(const Ctx& c, const char* region)
{
    // The image is made only to be measured and is never added to the page; a picture that cannot
    // be made counts as 0 wide.
    auto picture = components::layout::image(c.owner<SelectPlayerPage>().getAtlas(kSelectAtlas), region);
    if (!picture)
        return 0;
    picture->setScale(c.u);
    return picture->width();
}
double measuredHeight(const Ctx& c, const char* region)
{
    auto picture = components::layout::image(c.owner<SelectPlayerPage>().getAtlas(kSelectAtlas), region);
    if (!picture)
        return 0;
    picture->setScale(c.u);
    return picture->height();
}

// The three captains' panels side by side, 20 units apart, the row centred.
template <int Index>
double panelLeft(const Ctx& c)
{
    const double panelWidth = measuredWidth(c, "player_bg");
    // Three panels and two gaps of 20 make the row, hence the 40. With W 1000, panels 200 wide and
    // c.u 1 the panels start at 180, 400 and 620.
    double left = (c.W - 3 * panelWidth - 40 * c.u) / 2;
    for (int i = 0; i < Index; ++i)
        left += panelWidth + 20 * c.u;
    return left;
}
template <int I>
double nameX(const Ctx& c)
{
    // The name rows come before the panel rows, so the panel's width is measured here and not read
    // from the built piece.
    return panelLeft<I>(c) + (measuredWidth(c, "player_bg") - c.it().width()) / 2;
}
constexpr const char* kPanels[] = { "panel0", "panel1", "panel2" };
constexpr const char* kBoxes[] = { "box0", "box1", "box2" };
template <int I>
double descX(const Ctx& c)
{
    // The panel is a child of its box, so the position on the page comes from the box and only the
    // size from the panel.
    return c[kBoxes[I]].x() + (c[kPanels[I]].width() - c.it().width()) / 2;
}
template <int I>
double descY(const Ctx& c)
{
    return c[kBoxes[I]].y() + c[kPanels[I]].height() + 20 * c.u;
}

}

const components::layout::Row<SelectPlayerPage> SelectPlayerPage::kLayout[] = {
    { .name = "bg", .region = "bg", .scale = components::layout::px(1), .width = fill,
        .height = fill },
    { .name = "sea", .region = "sea_bg", .scale = [](const Ctx& c) { return c.W / c.it().width(); },
        .y = centredBy(20) },
    // The ship sails along the sea's far line, 257/274 of its height down.
    { .name = "ship", .region = "qingfeng", .x = share(1),
        .y = [](const Ctx& c) { return c["sea"].y() + c["sea"].height() * 257 / 274 - c.it().height(); } },
    // The title, the names, the panels and the descriptions stand together in the middle, 80
    // units of gaps between them.
    { .name = "title", .region = "text_title", .x = centred,
        .y = [](const Ctx& c) {
            // The first captain's pieces stand for all three. With H 1000, a title 60 high, name
            // 40, portrait 400, description 100 and c.u 1 the stack is 680 high and the title
            // starts at 160.
            return (c.H - (c.it().height() + measuredHeight(c, "player_1_name") + measuredHeight(c, "player_1")
                       + measuredHeight(c, "player_1_desc") + 80 * c.u)) / 2;
        } },
    { .name = "name0", .region = "player_1_name", .x = nameX<0>, .y = below("title", 30) },
    { .name = "name1", .region = "player_2_name", .x = nameX<1>, .y = below("title", 30) },
    { .name = "name2", .region = "player_3_name", .x = nameX<2>, .y = below("title", 30) },
    // Each captain's container holds its panel and its portrait, placed as its design gives it.
    { .name = "box0", .kind = Kind::Sprite, .x = panelLeft<0>, .y = below("name0", 20) },
    { .name = "panel0", .region = "player_bg", .parent = "box0" },
    { .name = "player0", .region = "player_1", .x = -70, .y = -40, .parent = "box0", .touchable = true },
    { .name = "box1", .kind = Kind::Sprite, .x = panelLeft<1>, .y = below("name0", 20) },
    { .name = "panel1", .region = "player_bg", .parent = "box1" },
    { .name = "player1", .region = "player_2", .x = 16, .y = 62, .parent = "box1", .touchable = true },
    { .name = "box2", .kind = Kind::Sprite, .x = panelLeft<2>, .y = below("name0", 20) },
    { .name = "panel2", .region = "player_bg", .parent = "box2" },
    { .name = "player2", .region = "player_3", .x = -5, .y = 35, .parent = "box2", .touchable = true },
    { .name = "desc0", .region = "player_1_desc", .x = descX<0>, .y = descY<0> },
    { .name = "desc1", .region = "player_2_desc", .x = descX<1>, .y = descY<1> },
    { .name = "desc2", .region = "player_3_desc", .x = descX<2>, .y = descY<2> },
};

void SelectPlayerPage::initUI()
{
    UIWindow::initUI();
    auto ids = readRoleIds(lumo::common::dat::DatTool::getDatObj("Role", "RoleCreate"));
    PLAYER_ID_1 = ids[0];
    PLAYER_ID_2 = ids[1];
    PLAYER_ID_3 = ids[2];

    auto atlas = getAtlas(kSelectAtlas);
    const auto built = components::layout::build(*this, kLayout, { .atlas = atlas });
    _ship = std::dynamic_pointer_cast<Image>(built["ship"]);
    // The ship's tween goes straight to the juggler and not through the bag, so its removal is
    // registered here by hand. The weak pointer keeps this clean-up from holding the ship alive.
    bag().add([ship = std::weak_ptr<Image>(_ship)] {
        if (auto* juggler = engine::core::Engine::currentJuggler(); juggler && !ship.expired())
            juggler->removeTweens(ship.lock().get());
    });
    // Made now but given a parent only when a captain is tapped.
    _check = components::layout::image(atlas, "check");
    if (_check)
        _check->setScale(Constants::uiScale());
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        _players[i] = std::dynamic_pointer_cast<Image>(built["player" + n]);
        _playerBgs[i] = std::dynamic_pointer_cast<Image>(built["panel" + n]);
        _containers[i] = std::dynamic_pointer_cast<Sprite>(built["box" + n]);
        // A captain the table gives no id for is not offered.
        const bool offered = ids[i] != 0;
        // Row names are put together from a piece and the index, "box" and "1" giving "box1", so
        // renaming a row in the table breaks this lookup. Hiding a box hides the panel and
        // portrait inside it.
        for (const char* piece : { "name", "box", "desc" }) {
            if (auto made = built[piece + n])
                made->setVisible(offered);
        }
        if (_players[i]) {
            _players[i]->setTouchable(offered);
            _players[i]->addEventListener(engine::events::TouchEvent::TOUCH,
                runtime::listener(this, &SelectPlayerPage::onTouchPlayerHandler));
        }
    }
    startMovingShip();
    show();
}

// Only prepares the tween; the caller starts it, which leaves room to set a completion callback
// first.
runtime::Ref<engine::animation::Tween> SelectPlayerPage::fade(Sprite& target, double alpha, double seconds)
{
    auto tween = runtime::make<engine::animation::Tween>(target.selfRef(), seconds, "linear");
    tween->fadeTo(alpha);
    return tween;
}

void SelectPlayerPage::show()
{
    bag().tween(fade(*this, 1, 3));
}

void SelectPlayerPage::startMovingShip()
{
    auto* juggler = engine::core::Engine::currentJuggler();
    if (!_ship || !juggler)
        return;
    _shipTween = runtime::make<engine::animation::Tween>(_ship, 16, "linear");
    // The goal is the ship's own width plus 30 units left of the edge, so it is fully out of
    // sight: 200 wide at scale 1 it ends at -230.
    _shipTween->moveTo(-30 * Constants::uiScale() - _ship->width(), _ship->y());
    _shipTween->setOnComplete(runtime::bind(this, &SelectPlayerPage::resetShip));
    juggler->add(_shipTween);
}

void SelectPlayerPage::resetShip()
{
    _shipTween = nullptr;
    if (!_ship)
        return;
    // Back to the right edge for the next crossing. Each crossing ends by calling this method,
    // which is what keeps the ship going.
    _ship->setX(Constants::StageWidth());
    startMovingShip();
}

void SelectPlayerPage::onTouchPlayerHandler(engine::events::TouchEvent& event)
{
    // Begin, move and hover phases are passed over; only a lifted finger chooses.
    auto* touch = event.getTouch(this);
    if (!touch || touch->phase() != engine::events::TouchPhase::ENDED)
        return;
    int chosen = -1;
    // The listener sits on each portrait, so comparing the current target with the stored images
    // yields the captain's index.
    for (int i = 0; i < 3; ++i)
        if (event.currentTarget() == _players[i].get())
            chosen = i;
    if (chosen < 0)
        return;
    // The next crossing is started only from this tween's completion, so taking the tween out ends
    // the loop as well.
    if (auto* juggler = engine::core::Engine::currentJuggler())
        juggler->removeTweens(_ship.get());
    _shipTween = nullptr;
    // These are coordinates inside a box, not on the page, so one calculation serves all three
    // captains: a panel 200 wide and a mark 50 wide give x 75.
    _check->setX((_playerBgs[0]->width() - _check->width()) / 2);
    _check->setY(_playerBgs[0]->height() / 2);
    _containers[chosen]->addChild(_check);
    // Row i lists the two captains other than i.
    constexpr int others[3][2] = { { 1, 2 }, { 0, 2 }, { 0, 1 } };
    showEffect(_containers[others[chosen][0]].get(), _containers[others[chosen][1]].get(), _containers[chosen].get());
    const int32_t ids[] = { PLAYER_ID_1, PLAYER_ID_2, PLAYER_ID_3 };
    // Read later by onEffectHideEnd(), once both fades have run.
    playerId = ids[chosen];
}

void SelectPlayerPage::showEffect(Sprite* a, Sprite* b, Sprite* c)
{
    // Held weakly because the box may be gone by the time the fades finish; the callback then does
    // nothing.
    runtime::WeakRef<Sprite> chosen = std::static_pointer_cast<Sprite>(c->selfRef());
    for (Sprite* other : { a, b }) {
        auto tween = fade(*other, 0, 1);
        // Both fades carry this callback, so one choice calls onEffectEnd() twice and starts two
        // fades of the chosen box.
        tween->setOnComplete(runtime::bind(this, [this, chosen] {
            if (auto target = chosen.lock())
                onEffectEnd(target.get());
        }));
        bag().tween(tween);
    }
}

void SelectPlayerPage::onEffectEnd(Sprite* target)
{
    auto tween = fade(*target, 0, 1);
    tween->setOnComplete(runtime::bind(this, &SelectPlayerPage::onEffectHideEnd));
    bag().tween(tween);
}

void SelectPlayerPage::onEffectHideEnd()
{
    // The first call to arrive hides the page and the second stops here, which is why the manager
    // hears of one choice once. Setting the page invisible before the call is part of that guard.
    if (!visible())
        return;
    setVisible(false);
    if (const auto& data = center())
        data->playerCreateData->onSelectedPlayer(playerId);
}

void SelectPlayerPage::dispose()
{
    // Portraits and panels are children of the boxes, so they are taken out before the boxes, and
    // all of them before the base class disposes the page. The references are cleared so that the
    // accessors give null afterwards.
    for (auto* list : { &_players, &_playerBgs }) {
        for (auto& image : *list) {
            if (image)
                image->removeFromParent(true);
            image = nullptr;
        }
    }
    for (auto& box : _containers) {
        if (box)
            box->removeFromParent(true);
        box = nullptr;
    }
    UIWindow::dispose();
}

}
