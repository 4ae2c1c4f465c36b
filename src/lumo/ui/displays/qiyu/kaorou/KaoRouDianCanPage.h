/*
 * Declares the state and entry points of a feast page built around a food carousel. Crew figures
 * come in through the constructor and updateRoleCell, later state through setData, and the chosen
 * food through setFoodPos. The results stay in plain integers and in handles to widgets, which the
 * const accessors expose for reading. Static functions keep the carousel's arithmetic apart from
 * any instance, so slots and gains can be worked out without a page.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/kaorou/FeastPage.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu::kaorou {

// The feast's ordering page: the chosen member's head, a carousel of five foods of rising
// grade, the two orders, the free orders or the price of the next, today's coupons and
// fishing chances, and the pond. Every figure is redrawn from the server's feast state.
class KaoRouDianCanPage : public FeastPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.kaorou::KaoRouDianCanPage";
    static constexpr const char* ATLAS = "ui2_kaorou_diancan";
    // Also the starting value of _freeCount, so freeCount() reports 4 on a page that has not yet
    // been given another figure.
    static constexpr int32_t TOTAL_FREE_COUNT = 4;
    static constexpr int32_t NIUPAI_PRICE = 100;
    // Nine is 2 * GRADES - 1, and CENTRE is the middle index, with slots 0 to 3 on one side and 5
    // to 8 on the other. The three numbers are separate literals: changing the number of grades
    // does not move the other two, so they must be changed together.
    static constexpr int32_t SLOTS = 9;
    static constexpr int32_t CENTRE = 4;
    static constexpr int32_t GRADES = 5;
    static constexpr const char* TIRED = "该船员太累，需要休息！请更换其他船员哦~";

    // `data`: the crew selection record {roleid, potentialOfTea, totalPotentialOfTea}.
    explicit KaoRouDianCanPage(const runtime::Value& data);
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    void updateRoleCell(const runtime::Value& data);
    void setFoodPos(int32_t pos);
    void dispose() override;

    // The carousel slot of a grade: grades outside 0 to 4 are taken as the nearest.
    static int32_t slotOf(int32_t pos);
    // The potential a grade's food gives.
    static int32_t gainOf(int32_t pos);

    void onniupailistener();
    void ondianCanlistener();
    void onkaiChilistener();
    void onHeadListener(engine::events::TouchEvent& event);
    void faceLoadComplete();

    int32_t roleId() const { return _roleid; }
    int32_t curPos() const { return _curPos; }
    int32_t freeCount() const { return _freeCount; }
    int32_t pendingGain() const { return _preAddQianli; }
    // This and the accessors below that return references expose the page's own members, so a
    // caller must not keep such a reference after the page is gone. A Ref or Handle behind one may
    // still be empty.
    const std::array<runtime::Ref<engine::display::Image>, SLOTS>& foods() const { return _foodVec; }
    const runtime::Ref<engine::display::Image>& foodName() const { return _foodNameImg; }
    const std::vector<runtime::Ref<engine::animation::Tween>>& tweens() const { return _tweens; }
    const components::layout::Handle<engine::text::TextField>& gainText() const { return _qianliTf; }
    const components::layout::Handle<engine::text::TextField>& potentialText() const { return _qianliBiTf; }
    const components::layout::Handle<engine::text::TextField>& freeText() const { return _freeCountTf; }
    const components::layout::Handle<engine::text::TextField>& couponText() const { return _todayJuanTf; }
    const components::layout::Handle<engine::text::TextField>& chancesText() const { return _todayCount; }
    const components::layout::Handle<components::VQButton>& pondButton() const { return _kaichiBtn; }
    const components::layout::Handle<components::VQIconLabel>& priceLabel() const { return _yinbiTf; }
    const components::layout::Handle<components::VQButton>& steakButton() const { return _niupaiBtn; }
    const components::layout::Handle<components::VQButton>& orderButton() const { return _diancanBtn; }
    const components::layout::Handle<components::RoleHeadCell>& head() const { return _targetHeader; }

    // Slot places: {x, alpha, scale} in pixels at the current stage, and the row's y.
    struct Slot {
        // The fields have no default values, so a Slot has to be brace-initialised before it is
        // read.
        double x, alpha, scale;
    };
    static Slot slotPlace(int32_t slot);

protected:
    void initUI() override;

private:
    // The tables are static members and not file-level arrays, because a member's initialiser may
    // name the page's private handles. One copy serves all instances.
    static const components::layout::Row<KaoRouDianCanPage> kLayout[];
    static const components::layout::Row<KaoRouDianCanPage> kHead[];
    // Befriends every specialisation at once, so code written per slot number can reach the
    // private arrays below.
    template <int Slot>
    friend struct FoodSlot;
    friend struct DianCanParts;

    void showPotential();
    void showState(const std::string& key, const runtime::Value& data);
    void placeHead();
    double foodRowY() const;

    // These three mirror the fields of the record given to the constructor and read 0 until they
    // are set.
    int32_t _roleid = 0;
    int32_t _potentialOfTea = 0;
    int32_t _totalPotentialOfTea = 0;
    components::layout::Handle<engine::display::DisplayObject> _bgimg1;
    components::layout::Handle<components::RoleHeadCell> _targetHeader;
    components::layout::Handle<components::VQButton> _niupaiBtn;
    components::layout::Handle<components::VQButton> _diancanBtn;
    components::layout::Handle<components::VQIconLabel> _yuanbaoTf;
    components::layout::Handle<components::VQIconLabel> _yinbiTf;
    components::layout::Handle<components::VQButton> _kaichiBtn;
    components::layout::Handle<engine::text::TextField> _qianliTf;
    components::layout::Handle<engine::text::TextField> _qianliBiTf;
    components::layout::Handle<engine::text::TextField> _freeCountTf;
    components::layout::Handle<engine::text::TextField> _todayJuanTf;
    components::layout::Handle<engine::text::TextField> _todayCount;
    // The braces start all nine entries as empty references. Valid indexes are 0 to SLOTS - 1,
    // that is 0 to 8, here and in the array of names.
    std::array<runtime::Ref<engine::display::Image>, SLOTS> _foodVec {};
    std::array<runtime::Ref<engine::display::Image>, SLOTS> _foodNameVec {};
    runtime::Ref<engine::display::Image> _foodNameImg;
    std::vector<runtime::Ref<engine::animation::Tween>> _tweens;
    int32_t _freeCount = TOTAL_FREE_COUNT;
    int32_t _dianCanPrize = 0;
    // Starts at 4, a value that is in range both as a slot (0 to 8) and as a grade (0 to 4).
    int32_t _curPos = CENTRE;
    int32_t _preAddQianli = 0;
};

}
