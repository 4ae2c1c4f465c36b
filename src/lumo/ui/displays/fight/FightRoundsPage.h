#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "engine/Forward.h"
#include "lumo/Forward.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::displays::fight {

class FightRoleCell;

// What the fight page and the story fight share: the rows of every round built at once, one
// round shown at a time (stacked, sliding in), the start gate (the round's rows arrived and the
// battle loaded, in either order), each hit written into its row, and the next round's rows
// after a round. The pages say what opens a round and what follows the last one.
class FightRoundsPage : public UIWindow {
public:
    using Cells = std::vector<std::vector<runtime::Ref<FightRoleCell>>>;
    using Icons = std::vector<std::vector<runtime::Ref<engine::display::DisplayObject>>>;

    explicit FightRoundsPage(int32_t bgType);
    ~FightRoundsPage() override;

    // The four opening effects: the fight start, then one banner for each of three rounds.
    static runtime::ValueArray effectList();

    const runtime::Ref<net::data::fight::FightReport>& fightReport() const { return _data; }
    const Cells& cells() const { return _cells; }
    const Icons& leftTeamCells() const { return _leftTeamCells; }
    const Icons& rightTeamCells() const { return _rightTeamCells; }
    const runtime::Ref<engine::display::Sprite>& rolePanel() const { return _rolePanel; }
    const runtime::Ref<skills::Battle>& battle() const { return _battle; }
    const runtime::Ref<skills::effects::EffectSet>& effectSet() const { return _effectSet; }
    bool battleLoaded() const { return _batlleLoadOK; }
    bool roundArrived(int32_t round) const { return round >= 0 && round < 3 && _aryMoveEndOK[static_cast<size_t>(round)]; }
    int32_t moveRound() const { return _moveRound; }
    // The rounds that have rows: at most three, and no more than the report's rounds and its
    // result's count.
    int32_t builtRounds() const { return static_cast<int32_t>(_cells.size()); }
    int32_t poolid() const { return _poolid; }

protected:
    // Rows of every playable round; `hideBossHp` shows the right side's HP as "?".
    void initRoundCell(bool withMomentum, bool hideBossHp);
    void createRoleCellByRound(int32_t round);
    void onCellMoveEnd(int32_t id);
    void rowsArrived(int32_t round);
    // The battle over the built rounds, drawing in `container`.
    void createBattle(const runtime::Ref<engine::display::DisplayObjectContainer>& container);
    void battleLoadOk();
    void battleSkillOverHandler(int32_t round, int32_t index);
    void battRoundOverHandler(int32_t round);
    void showmemberRound2();
    void showmemberRound3();
    void resetGate();
    // Stops and frees the battle (none afterwards).
    void clearBattle();
    void clearEffectSet();
    void disposeRows();
    // An empty layer on top of the page in place of the one held, which leaves disposed; or,
    // for `ensureLayer`, only where none is held.
    void freshLayer(runtime::Ref<engine::display::Sprite>& held);
    void ensureLayer(runtime::Ref<engine::display::Sprite>& held);
    // Writes one attack's hits into `round`'s rows (of type `Cell`), last hit first; a hit
    // beyond the round's rows has no row to show it.
    template <class Cell, class One>
    void writeHits(int32_t round, const One& one)
    {
        const auto& rows = _cells[static_cast<size_t>(round)];
        for (auto it = one.toList.rbegin(); it != one.toList.rend(); ++it) {
            const auto& hit = *it;
            if (!hit || hit->pos < 0 || static_cast<size_t>(hit->pos) >= rows.size())
                continue;
            static_cast<Cell&>(*rows[static_cast<size_t>(hit->pos)]).addDamage(one.toTeam, hit->damage, damageType());
        }
    }

    // Every row of `round` has arrived.
    virtual void roundRowsArrived(int32_t round) = 0;
    // The battle's resources are in.
    virtual void battleReady() = 0;
    // The report's last round with rows is over.
    virtual void lastRoundOver() = 0;
    // The report type given to the rows with each hit.
    virtual int32_t damageType() const = 0;
    virtual runtime::Ref<engine::textures::TextureAtlas> rowAtlas() = 0;
    // Takes the rows of the round before off the panel as `round`'s rows come in.
    virtual void clearShownRows(int32_t round);

    runtime::Ref<net::data::fight::FightReport> _data;
    int32_t _poolid = -1;
    Cells _cells;
    Icons _leftTeamCells;
    Icons _rightTeamCells;
    runtime::Ref<engine::display::Sprite> _rolePanel;
    runtime::Ref<skills::Battle> _battle;
    runtime::Ref<skills::effects::EffectSet> _effectSet;
    std::array<bool, 3> _aryMoveEndOK { false, false, false };
    bool _batlleLoadOK = false;
    int32_t _totalMoveCount = 0;
    int32_t _moveEndNum = 0;
    int32_t _moveRound = 0;
};

}
