#pragma once

#include <utility>

#include "engine/events/TouchEvent.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/displays/title/TitleBarParts.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::title {

// A title bar over `Base`: built by `Bar::buildLayout`, fed the stored player record when built
// and on every return to the stage, pushed each new one into `Bar::showPlayer`, and a touch
// on it asks for the recovery times.
template <class Bar, class Base>
class TitleBar : public Base {
public:
    void initUI() override
    {
        Base::initUI();
        static_cast<Bar&>(*this).buildLayout();
        this->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &TitleBar::onTouch));
        this->setData(game::dataCenter::ClientDataType::PLAYER_DATA.name, titlebar::currentPlayerData());
    }

    virtual void onTouch(engine::events::TouchEvent& event) { titlebar::onTouch(*this, event); }

    void dispose() override
    {
        this->removeEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &TitleBar::onTouch));
        _data = nullptr;
        Base::dispose();
    }

protected:
    template <class... Args>
    explicit TitleBar(Args&&... args) : Base(std::forward<Args>(args)...)
    {
        this->on(game::dataCenter::ClientDataType::PLAYER_DATA, &TitleBar::routePlayer);
    }

    void initialize() override
    {
        Base::initialize();
        this->addAtlas("ui_title");
        this->loadAtlas();
    }

    void reAddToStage() override
    {
        this->setData(game::dataCenter::ClientDataType::PLAYER_DATA.name, titlebar::currentPlayerData());
    }

    runtime::Ref<net::data::player::PlayerData> _data;

private:
    // Reaches the bar only once it is whole: the route is bound while the base is built.
    void routePlayer(const runtime::Ref<net::data::player::PlayerData>& player) { static_cast<Bar&>(*this).showPlayer(player); }
};

}
