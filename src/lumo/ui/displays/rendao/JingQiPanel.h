#pragma once

#include <string>

#include "lumo/ui/displays/rendao/RenDaoPanel.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::rendao {

// The exchange tab: the soul points held (asked once when the panel is built) and one row per
// kind on offer. A confirmed exchange adds its shell to the stored owned list.
class JingQiPanel : public ShellListPanel {
public:
    static constexpr const char* NAME = "lumo.ui.displays.rendao::JingQiPanel";
    // The label and its twelve spaces, where the soul icon sits.
    static constexpr const char* SOUL_LABEL = "当前拥有彩钻            ";

    JingQiPanel();
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    engine::text::TextField* soulLine() const { return _jingqiTf.get(); }

protected:
    runtime::Ref<toolkit::data::ListCollection> rows(const runtime::Ref<engine::textures::TextureAtlas>& atlas) override;
    void setRenderer(components::VQList& list) override;
    const char* verticalAlign() const override;
    void built() override;

private:
    friend struct JingQiParts;
    static const components::layout::Row<JingQiPanel> kSoul[];
    components::layout::Handle<engine::text::TextField> _jingqiTf;
};

}
