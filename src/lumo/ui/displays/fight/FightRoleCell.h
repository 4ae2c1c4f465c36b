#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::fight {

// One fighter of a side in a fight row. An HP without a value is shown as "?" (a raid boss).
struct FightRoleRecord {
    std::string name;
    std::optional<double> hp;
    std::optional<double> curhp;
    // The face icon; the row adopts it and disposes it with itself.
    runtime::Ref<engine::display::DisplayObject> head;
};

// What a row shows: the two fighters at one position of a round, and the round's momentum,
// which the row only carries for the page.
struct FightRoleData {
    int32_t qishi1 = 0;
    int32_t qishi2 = 0;
    std::optional<FightRoleRecord> role1;
    std::optional<FightRoleRecord> role2;
};

// One row of a fight screen: the left fighter against the right one at the same position, each
// with face, name and HP. The faces slide in from the screen edges; hits lower the HP and mark
// a side defeated at 0.
class FightRoleCell : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.fight::FightRoleCell";
    static constexpr double SLIDE_SECONDS = 0.6;

    FightRoleCell(runtime::Ref<engine::textures::TextureAtlas> atlas, bool tomove);
    ~FightRoleCell() override;
    std::string className() const override { return NAME; }

    // The row's data is set once; later calls are ignored.
    void setData(const FightRoleData& value);
    const std::optional<FightRoleData>& data() const { return _data; }
    // Does nothing (and never calls back) on a row that does not slide.
    void startMoveAni(int32_t delayMs, int32_t moveId, std::function<void(int32_t)> funcMoveEnd);
    void addDamage(int32_t toTeam, double damage, int32_t reportType);
    int32_t movePro() const { return _movePro; }
    void setMovePro(int32_t value);
    double height() override;
    void dispose() override;

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQIconLabel>& hpLabel(int32_t side) const { return side == 1 ? _role1Hp : _role2Hp; }
    const Handle<engine::text::TextField>& nameText(int32_t side) const { return side == 1 ? _role1Name : _role2Name; }
    const components::layout::Handle<engine::display::DisplayObject>& failMark(int32_t side) const { return side == 1 ? _fail1 : _fail2; }
    bool slides() const { return _tomove; }
    const runtime::Ref<engine::display::DisplayObject>& roleIcon(int32_t side) const
    {
        return side == 1 ? _roleIcon1 : _roleIcon2;
    }

    Handle<engine::display::Image> _bg;
    Handle<engine::text::TextField> _role1Name;
    Handle<engine::text::TextField> _role2Name;
    Handle<components::VQIconLabel> _role1Hp;
    Handle<components::VQIconLabel> _role2Hp;
    // A ground a row style may lay under each HP where the strip's band does not suit its colour.
    Handle<engine::display::Image> _role1HpGround;
    Handle<engine::display::Image> _role2HpGround;

    static const runtime::PropertyTable& staticPropertyTable();
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

protected:
    using Row = components::layout::Row<FightRoleCell>;
    // What a kind of row draws for each side; the slide and the damage stay the same.
    struct Style {
        std::span<const Row> left;
        std::span<const Row> right;
    };
    // `leftMove` false: the left face keeps its place while the row slides (it is set at the end).
    FightRoleCell(runtime::Ref<engine::textures::TextureAtlas> atlas, bool tomove, bool leftMove, Style style);

private:
    static const Row kBackground[];
    static const Row kLeft[];
    static const Row kRight[];
    static const Row kFailMark[1];

    void startMoveAniNow();
    void onCompleteTweenMove();
    void clearTimeoutMove();
    void clearTween();
    void placeFaces(double t, bool left);
    // A side's name, HP and face, when the row has a fighter there.
    void drawSide(int32_t side);

    Style _style;
    bool _leftMove = true;

protected:

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    bool _tomove;
    std::optional<FightRoleData> _data;
    runtime::Ref<engine::display::DisplayObject> _roleIcon1;
    runtime::Ref<engine::display::DisplayObject> _roleIcon2;
    components::layout::Handle<engine::display::DisplayObject> _fail1;
    components::layout::Handle<engine::display::DisplayObject> _fail2;
    int32_t _delayMs = 0;
    int32_t _moveid = 0;
    int64_t _timeoutMove = -1;  // the pending delayed start; -1: none
    runtime::Ref<engine::animation::Tween> _tween;
    int32_t _movePro = 0;
    double fromX1 = 0, toX1 = 0, fromX2 = 0, toX2 = 0;
    std::function<void(int32_t)> _funcMoveEnd;
};

}
