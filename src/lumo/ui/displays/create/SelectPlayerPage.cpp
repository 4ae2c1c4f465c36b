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
#include "lumo/ui/data/PlayerCreateManager.h"
#include "runtime/Bind.h"

namespace lumo::ui::displays::create {

using engine::display::Image;
using engine::display::Sprite;
using lumo::common::Constants;

namespace {

constexpr const char* kSelectAtlas = "ui_selectPlayer";
// Where each portrait stands in its container, in design units.
constexpr double kPortraitOffsets[3][2] = { { -70, -40 }, { 16, 62 }, { -5, 35 } };

}

SelectPlayerPage::SelectPlayerPage() : UIWindow(-1) {}

std::array<int32_t, 3> SelectPlayerPage::readRoleIds(const runtime::Value& list)
{
    std::array<int32_t, 3> ids {};
    if (!list.isArray())
        return ids;
    const auto& items = list.asArray();
    for (size_t i = 0; i < ids.size() && i < items.size(); ++i) {
        const runtime::Value& item = items[i];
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
    setAlpha(0);
}

void SelectPlayerPage::initUI()
{
    UIWindow::initUI();
    const double w = Constants::StageWidth();
    const double h = Constants::StageHeight;
    const double u = Constants::uiScale();
    auto ids = readRoleIds(lumo::common::dat::DatTool::getDatObj("Role", "RoleCreate"));
    PLAYER_ID_1 = ids[0];
    PLAYER_ID_2 = ids[1];
    PLAYER_ID_3 = ids[2];

    auto atlas = getAtlas(kSelectAtlas);
    auto image = [&](const std::string& name) {
        auto picture = lumo::common::VQUtil::getImage(name, runtime::Value(atlas));
        picture->setScale(u);
        return picture;
    };
    auto bg = lumo::common::VQUtil::getImage("bg", runtime::Value(atlas));
    bg->setWidth(w);
    bg->setHeight(h);
    addChild(bg);
    auto sea = lumo::common::VQUtil::getImage("sea_bg", runtime::Value(atlas));
    sea->setScale(w / sea->width());
    sea->setY((h - sea->height()) / 2 + 20 * u);
    addChild(sea);
    _ship = image("qingfeng");
    _ship->setX(w);
    _ship->setY(sea->y() + sea->height() * 257 / 274 - _ship->height());
    addChild(_ship);
    bag().add([ship = std::weak_ptr<Image>(_ship)] {
        if (auto* juggler = engine::core::Engine::currentJuggler(); juggler && !ship.expired())
            juggler->removeTweens(ship.lock().get());
    });

    auto title = image("text_title");
    title->setX((w - title->width()) / 2);
    std::array<runtime::Ref<Image>, 3> names, descriptions;
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i + 1);
        names[i] = image("player_" + n + "_name");
        _players[i] = image("player_" + n);
        descriptions[i] = image("player_" + n + "_desc");
        _playerBgs[i] = image("player_bg");
    }
    _check = image("check");

    title->setY((h - (title->height() + names[0]->height() + _players[0]->height() + descriptions[0]->height() + 80 * u)) / 2);
    const double panelWidth = _playerBgs[0]->width();
    double panelX = (w - 3 * panelWidth - 40 * u) / 2;
    for (int i = 0; i < 3; ++i) {
        auto& panel = _playerBgs[i];
        panel->setX(panelX);
        panelX += panelWidth + 20 * u;
        names[i]->setY(title->y() + title->height() + 30 * u);
        panel->setY(names[0]->y() + names[0]->height() + 20 * u);
        descriptions[i]->setY(panel->y() + panel->height() + 20 * u);
        names[i]->setX(panel->x() + (panel->width() - names[i]->width()) / 2);
        descriptions[i]->setX(panel->x() + (panel->width() - descriptions[i]->width()) / 2);

        auto& box = _containers[i] = runtime::make<Sprite>();
        box->setX(panel->x());
        box->setY(panel->y());
        panel->setX(0);
        panel->setY(0);
        box->addChild(panel);
        _players[i]->setX(kPortraitOffsets[i][0] * u);
        _players[i]->setY(kPortraitOffsets[i][1] * u);
        box->addChild(_players[i]);
    }

    addChild(title);
    for (int i = 0; i < 3; ++i) {
        // A captain the table gives no id for is not offered.
        bool offered = ids[i] != 0;
        names[i]->setVisible(offered);
        descriptions[i]->setVisible(offered);
        _containers[i]->setVisible(offered);
        addChild(names[i]);
    }
    for (auto& box : _containers)
        addChild(box);
    for (auto& description : descriptions)
        addChild(description);
    for (int i = 0; i < 3; ++i) {
        _players[i]->setTouchable(ids[i] != 0);
        _players[i]->addEventListener(engine::events::TouchEvent::TOUCH,
            runtime::listener(this, &SelectPlayerPage::onTouchPlayerHandler));
    }
    startMovingShip();
    show();
}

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
    _shipTween->moveTo(-30 * Constants::uiScale() - _ship->width(), _ship->y());
    _shipTween->setOnComplete(runtime::bind(this, &SelectPlayerPage::resetShip));
    juggler->add(_shipTween);
}

void SelectPlayerPage::resetShip()
{
    _shipTween = nullptr;
    if (!_ship)
        return;
    _ship->setX(Constants::StageWidth());
    startMovingShip();
}

void SelectPlayerPage::onTouchPlayerHandler(engine::events::TouchEvent& event)
{
    auto* touch = event.getTouch(this);
    if (!touch || touch->phase() != engine::events::TouchPhase::ENDED)
        return;
    int chosen = -1;
    for (int i = 0; i < 3; ++i)
        if (event.currentTarget() == _players[i].get())
            chosen = i;
    if (chosen < 0)
        return;
    if (auto* juggler = engine::core::Engine::currentJuggler())
        juggler->removeTweens(_ship.get());
    _shipTween = nullptr;
    _check->setX((_playerBgs[0]->width() - _check->width()) / 2);
    _check->setY(_playerBgs[0]->height() / 2);
    _containers[chosen]->addChild(_check);
    constexpr int others[3][2] = { { 1, 2 }, { 0, 2 }, { 0, 1 } };
    showEffect(_containers[others[chosen][0]].get(), _containers[others[chosen][1]].get(), _containers[chosen].get());
    const int32_t ids[] = { PLAYER_ID_1, PLAYER_ID_2, PLAYER_ID_3 };
    playerId = ids[chosen];
}

void SelectPlayerPage::showEffect(Sprite* a, Sprite* b, Sprite* c)
{
    runtime::WeakRef<Sprite> chosen = std::static_pointer_cast<Sprite>(c->selfRef());
    for (Sprite* other : { a, b }) {
        auto tween = fade(*other, 0, 1);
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
    if (!visible())
        return;
    setVisible(false);
    if (const auto& data = center())
        data->playerCreateData->onSelectedPlayer(playerId);
}

void SelectPlayerPage::dispose()
{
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
