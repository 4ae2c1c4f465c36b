/*
 * Declares the throw window, whose two constructor flags decide which guild request a tapped
 * button sends. The three tap handlers differ only in the code they pass on to onAction, and the
 * countdown member drives the time field until the window closes.
 */
#pragma once

#include "lumo/ui/displays/family/GuildPopup.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/family/FamilyCountdown.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family {

// The throw: rock, scissors or paper within 30 seconds, as the new defender, as a challenger,
// or again after a draw. Time running out asks for the duel state instead.
class FamilyCaiQuanPopWindow : public GuildPopup {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyCaiQuanPopWindow";
    // These codes go unchanged into the guild requests, so they must match what the receiver of
    // the request expects.
    static constexpr int32_t ROCK = 1, SCISSORS = 2, PAPER = 3;

    FamilyCaiQuanPopWindow(bool attacker, bool pingshou);
    std::string className() const override { return NAME; }

    void onRock();
    void onScissors();
    void onPaper();
    void closeWindow() override;

    bool attacker() const { return _attacker; }
    bool pingshou() const { return _pingshou; }
    const components::layout::Handle<engine::text::TextField>& timeField() const { return _timeTf; }
    const components::layout::Handle<components::VQButton>& rockButton() const { return btnRock_; }
    const components::layout::Handle<components::VQButton>& scissorsButton() const { return btnScissors_; }
    const components::layout::Handle<components::VQButton>& paperButton() const { return btnPaper_; }

protected:
    void configUI() override;

private:
    static const components::layout::Row<FamilyCaiQuanPopWindow> kLayout[];
    void onAction(int32_t chuquan);
    void timeUp();

    bool _attacker;
    bool _pingshou;
    // Set by the first closeWindow and not cleared again, so a window object closes once.
    bool _closed = false;
    components::layout::Handle<components::VQButton> btnRock_, btnScissors_, btnPaper_;
    components::layout::Handle<engine::text::TextField> _timeTf;
    // Declared last and therefore destroyed first, while the time field that its callback writes
    // to still exists.
    FamilyCountdown _countdown { *this, FamilyCountdown::Order::SubtractThenShow };
};

}
