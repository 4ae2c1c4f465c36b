#pragma once

#include <cstdint>
#include <memory>

#include "engine/animation/IAnimatable.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/components/UIWindow.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::index {

class PanBox;

// The home screen, page "01": the crew head strip, the feature buttons the server switches
// allow, the reward count badge, the slide-out sign-in pair, the ship sailing behind the
// scene and the dial menu.
class FirstPage : public UIWindow, public engine::animation::IAnimatable {
public:
    static constexpr const char* NAME = "lumo.ui.displays.index::FirstPage";

    FirstPage();
    std::string className() const override { return NAME; }

    void initUI() override;
    // One frame of the ship: a step left, a jitter up or down, back to the right edge once
    // it has left on the left.
    void advanceTime(double time) override;
    virtual void showGainTip(const runtime::Value& data);
    virtual void hideGainTip();
    // Shows the secret-shop button exactly for 1; without the button nothing happens.
    virtual void setLianyuedaoBtnVisible(int32_t value);
    virtual void imgLoadComplete();
    // A chat line arrived while the page shows; the home screen shows nothing of it.
    virtual void onMessageChat(const runtime::Ref<net::data::message::MessageChat>& msg);
    void addToCache() override;
    void dispose() override;

    // What the page shows, for its owner and tests.
    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQList>& list() const { return _list; }
    const Handle<engine::display::Image>& chuan() const { return _chuan; }
    const Handle<engine::display::Image>& leftCap() const { return _leftCap; }
    const Handle<PanBox>& panBox() const { return _panBox; }
    const Handle<components::VQButton>& rendaoBtn() const { return _rendaoBtn; }
    const Handle<components::VQButton>& lianyuedaoBtn() const { return _lianyuedaoBtn; }
    const Handle<components::VQButton>& getRewardBtn() const { return _getRewardBtn; }
    const Handle<components::VQButton>& fbBtn() const { return _fbBtn; }
    const Handle<components::VQButton>& activityBtn() const { return _activityBtn; }
    const Handle<components::VQButton>& sevenSignBtn() const { return _sevenSignBtn; }
    const Handle<components::VQButton>& monthSignBtn() const { return _monthSignBtn; }
    const Handle<engine::display::Sprite>& gainTip() const { return _gainTip; }
    const Handle<engine::display::Sprite>& activityPanel() const { return _activityPanel; }
    int32_t poolid() const { return _poolid; }
    bool sailing() const;

protected:
    void initialize() override;
    void createFromCache() override;

    virtual void swapToRenDaoPage();
    virtual void swapToLianYueDaoPage();
    virtual void swapToFBPage();
    virtual void btnTouchEventHandle(engine::events::TouchEvent& event);
    void onCapTouch(engine::events::TouchEvent& event);
    virtual void onActivity();
    virtual void showSevenSign();
    virtual void showMonthSign();

private:
    class Ship;
    using Row = components::layout::Row<FirstPage>;

    // The scene, the feature buttons and the sign-in panel, in the order the page builds them.
    static const Row kScene[];
    static const Row kFeatures[];
    static const Row kSignPanel[];
    static const Row kGainTip[];

    void onTeamRes(const runtime::Value& data);
    void onRewardItems(const runtime::Value& data);
    void fillList();
    void startSailing();
    void stopSailing();
    void reservePool();
    void releasePool();

    runtime::Ref<engine::textures::TextureAtlas> _indexAtlas;
    Handle<components::VQList> _list;
    Handle<engine::display::Image> _leftCap;
    runtime::Ref<data::RoleDataManger> _handle;
    runtime::Value _data = runtime::Value::null();
    int32_t _poolid = -1;
    Handle<engine::display::Image> _chuan;
    int32_t _chuanWidth = 0;
    double _speed;
    int32_t _direction;
    Handle<PanBox> _panBox;
    Handle<components::VQButton> _rendaoBtn;
    Handle<components::VQButton> _lianyuedaoBtn;
    Handle<components::VQButton> _getRewardBtn;
    Handle<components::VQButton> _fbBtn;
    Handle<components::VQButton> _activityBtn;
    // The feature buttons as made, which the reward count badge stands by.
    components::layout::Built _features;
    Handle<engine::display::Sprite> _gainTip;
    int32_t _gainCount = 0;
    Handle<engine::display::Sprite> _activityPanel;
    components::layout::Built _signPanel;
    Handle<components::VQButton> _sevenSignBtn;
    Handle<components::VQButton> _monthSignBtn;
    // The juggler's handle on this page: bound to its lifetime, so a page that is gone is
    // never advanced.
    runtime::Ref<Ship> _ship;
    bool _openLT = false;
};

}
