/*
 * Declares the page view of one BattleOpenInfo record, built on XueZhanRecordView. The static text
 * builders take plain numbers, so they can be called without a cell. The layout table is static
 * and shared between instances, while the title field and the two buttons are kept per cell in
 * handles.
 */
#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/displays/qiyu/XueZhanView.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// The trial tower's entry: today's runs, the single-run gates, the anchors held and the
// forecast rank, a start button and the ranking button.
class XueZhanIndexCell : public XueZhanRecordView<net::data::battle::BattleOpenInfo> {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::XueZhanIndexCell";
    static constexpr const char* ATLAS = "ui_xuezhan_index";
    static constexpr int32_t RUNS_A_DAY = 3;

    XueZhanIndexCell(runtime::Ref<engine::textures::TextureAtlas> parentAtlas, runtime::Ref<net::data::battle::BattleOpenInfo> data);
    std::string className() const override { return NAME; }

    static std::string countText(int32_t enter);
    static std::string rankText(int32_t paihang);

    // The accessors return the handles by const reference, so a caller can follow one to its
    // control but cannot point it at another.
    const components::layout::Handle<components::VQButton>& pkButton() const { return _pkBtn; }
    const components::layout::Handle<components::VQButton>& rankButton() const { return _rankBtn; }
    const components::layout::Handle<engine::text::TextField>& titleField() const { return _titleField; }

protected:
    void initUI() override;

private:
    static const components::layout::Row<XueZhanIndexCell> kLayout[];

    void onPkHandler();
    void showRankViewHandler();

    components::layout::Handle<engine::text::TextField> _titleField;
    components::layout::Handle<components::VQButton> _pkBtn;
    components::layout::Handle<components::VQButton> _rankBtn;
};

}
