/*
 * Declares the prize window with read access to its three item blocks and its button; the handles
 * behind them are filled when configUI builds kLayout.
 */
#pragma once

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family::chuangguan {

// The name is enough for the handles and accessors below; the .cpp includes the full type before
// it creates blocks.
class ChallengeItemBlock;

// "观战并领奖": what a finished challenge earned, the guild's spoils and the own side's silver
// and stage prize; its button asks for the battle's replay and closes.
class FamilyGuanZhanAndLingJiangPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family.chuangguan::FamilyGuanZhanAndLingJiangPopWindow";

    // Null data is replaced by a default-made prize object, so the layout callbacks can read its
    // counts without a check.
    explicit FamilyGuanZhanAndLingJiangPopWindow(runtime::Ref<net::data::banghui::BangWarPrize> data);
    std::string className() const override { return NAME; }

    void onTrigger();

    const components::layout::Handle<ChallengeItemBlock>& spoilsBlock() const { return _baoxiangItemSp; }
    const components::layout::Handle<ChallengeItemBlock>& silverBlock() const { return _yinbiItemSp; }
    const components::layout::Handle<ChallengeItemBlock>& stageBlock() const { return _junzhouItemSp; }
    const components::layout::Handle<components::VQButton>& watchButton() const { return _guanzhanBtn; }

protected:
    void configUI() override;

private:
    // A static member rather than a file-local table, so that its entries can name the private
    // handles and handler.
    static const components::layout::Row<FamilyGuanZhanAndLingJiangPopWindow> kLayout[];

    // Never null after construction.
    runtime::Ref<net::data::banghui::BangWarPrize> _dataObj;
    // The -1 lasts only until the constructor body reads the bag's pool.
    int32_t _poolid = -1;
    components::layout::Handle<engine::text::TextField> _fPrizeTf, _tPrizeTf;
    components::layout::Handle<ChallengeItemBlock> _baoxiangItemSp, _yinbiItemSp, _junzhouItemSp;
    components::layout::Handle<components::VQButton> _guanzhanBtn;
};

}
