/*
 * Declares a popup that keeps its shown widgets in layout handles, its player and recovery data in
 * Refs, and its timing in four Countdown records of one shape. The row tables are typed for this
 * window, so their entries can bind straight to its private handles. Each of the four update
 * methods takes no arguments, which lets the stepping helpers receive one as a member pointer.
 * Public accessors hand out const references, so a caller can read what is displayed but cannot
 * rebind it.
 */
#pragma once

#include <limits>

#include "lumo/ui/displays/pop/DecoratedPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::pop {

// The player's details ("基础信息"): crew name and VIP badge, level, line-up count, gold,
// silver, stamina and energy with their maxima, and four recovery countdowns that step once a
// second. Closing or disposing it stops the countdowns and lets the next query open a window.
class InfoPopWindow : public DecoratedPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::InfoPopWindow";
    // A new stamina or energy point takes 30 minutes.
    static constexpr int32_t POINT_SECONDS = 1800;

    InfoPopWindow(runtime::Ref<engine::textures::TextureAtlas> atlas, runtime::Ref<net::data::player::TiliRecoverRes> res);
    std::string className() const override { return NAME; }

    void closeWindow() override;
    void dispose() override;

    // Both accessors return a reference to the member itself, valid only while the window lives;
    // copy the Ref to keep the object longer.
    const runtime::Ref<engine::textures::TextureAtlas>& atlas() const { return _vipatlas; }
    const runtime::Ref<net::data::player::TiliRecoverRes>& res() const { return _timeData; }

    template <class T>
    using Handle = components::layout::Handle<T>;
    // The lines as shown, for the player and for tests.
    const Handle<engine::text::TextField>& nameLabel() const { return _teamNameLabel; }
    const Handle<engine::text::TextField>& idLabel() const { return _teamIdLabel; }
    const Handle<engine::display::Image>& vipImage() const { return _vipImage; }
    const Handle<components::VQIconLabel>& goldLabel() const { return _goldLabel; }
    const Handle<components::VQIconLabel>& silverLabel() const { return _silverLabel; }
    // Stamina is "strength" or "streng" in the member names and energy is "breath"; the accessors
    // translate, so check the pairing here before touching a field.
    const Handle<components::VQIconLabel>& staminaLabel() const { return _strengthLabel; }
    const Handle<components::VQIconLabel>& energyLabel() const { return _breathLabel; }
    const Handle<components::VQIconLabel>& levelLabel() const { return _levelLabel; }
    const Handle<components::VQIconLabel>& lineUpLabel() const { return _fightplayerLabel; }
    // The unnumbered field is the line for the next point and the one ending in 2 is the line for
    // full recovery, for stamina and energy alike.
    const Handle<engine::text::TextField>& nextStaminaLine() const { return _strengSubLabel; }
    const Handle<engine::text::TextField>& fullStaminaLine() const { return _strengSubLabel2; }
    const Handle<engine::text::TextField>& nextEnergyLine() const { return _breathSubLabel; }
    const Handle<engine::text::TextField>& fullEnergyLine() const { return _breathSubLabel2; }
    const Handle<components::VQButton>& okButton() const { return _btnOk; }

protected:
    void initialize() override;
    void configUI() override;
    virtual void stareTime();
    void onTrigger(engine::events::TouchEvent& event);
    // These four share the signature of the `tick` parameter below. Being virtual, they reach a
    // subclass's override even when called through such a member pointer.
    virtual void updateNextStrengTime();
    virtual void updateFullStrengTime();
    virtual void updateNextBreathTime();
    virtual void updateFullBreathTime();
    virtual void updateView();
    virtual void showvip(int32_t vip);

private:
    struct Countdown {
        // NaN stands for "not set yet", which zero could not, being a possible time. It compares
        // unequal even to itself, so test it with std::isnan, and do so before converting to an
        // integer, which is undefined for NaN.
        double time = std::numeric_limits<double>::quiet_NaN();
        double startTime = std::numeric_limits<double>::quiet_NaN();
        double endTime = std::numeric_limits<double>::quiet_NaN();
    };
    void step(Countdown& countdown, engine::text::TextField* line, const char* prefix);
    // `next` may be changed but `full` is const: stepping towards one point can consult the full
    // recovery without moving it.
    void stepPoint(Countdown& next, const Countdown& full, engine::text::TextField* line, const char* prefix, void (InfoPopWindow::*tick)());
    void stepFull(Countdown& full, engine::text::TextField* line, const char* prefix, void (InfoPopWindow::*tick)());
    void stopCountdowns();
    void forgetMe();
    runtime::Ref<engine::display::DisplayObject> iconLabel(const std::string& icon, const std::string& text, double paddingY = 0);

    using Row = components::layout::Row<InfoPopWindow>;
    // The bounds are left open here, so the size is known only after the definition; a range-for
    // or sizeof over these tables has to stand below it.
    static const Row kRows[];
    static const Row kVip[];

    Handle<engine::text::TextField> _teamNameLabel;
    Handle<components::VQIconLabel> _goldLabel, _silverLabel, _breathLabel, _strengthLabel, _fightplayerLabel, _levelLabel;
    Handle<engine::display::Image> _vipImage;
    int32_t _vip = 0;
    runtime::Ref<engine::textures::TextureAtlas> _vipatlas;
    runtime::Ref<net::data::player::PlayerData> _data;
    runtime::Ref<net::data::player::TiliRecoverRes> _timeData;
    Handle<engine::text::TextField> _strengSubLabel2, _strengSubLabel, _breathSubLabel, _breathSubLabel2;
    Handle<components::VQButton> _btnOk;
    // Starts as an explicit null, not as a default-constructed Value.
    runtime::Value _limit = runtime::Value::null();
    Handle<engine::text::TextField> _teamIdLabel;
    Countdown _nextTili, _fullTili, _nextBreath, _fullBreath;
};

}
