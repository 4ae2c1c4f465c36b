#pragma once

#include <cstdint>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityPage.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// The fragment owners page, "0401": up to three players holding a fragment of the chosen
// skill, as robbery targets, and a row that asks for others. Return goes back to "09".
class CanjuanOwnerListView : public ActivityPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::CanjuanOwnerListView";
    static constexpr const char* ATLAS = "ui_canjuan_owner";
    // The title panel's caption: the shared tab atlas's fragments title.
    static constexpr const char* TITLE = "txt_suipian";
    // The page atlas while the page lives; its rows draw from it.
    static inline runtime::Ref<engine::textures::TextureAtlas> atlas;

    CanjuanOwnerListView();
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    using UIWindow::setData;
    void dispose() override;

    int32_t skillId() const { return _skillId; }
    const components::layout::Handle<components::VQList>& list() const { return _list; }
    const components::layout::Handle<components::VQButton>& returnButton() const { return _returnBtn; }

protected:
    void initialize() override;
    void initUI() override;
    void createFromCache() override;

private:
    static const components::layout::Row<CanjuanOwnerListView> kLayout[];

    void onReturn();
    void imgFlatten();
    void showList();

    int32_t _skillId = 0;
    bool _built = false;
    runtime::Value _data = runtime::Value::null();
    runtime::Ref<data::CanJuanDataManager> _handle;
    components::layout::Handle<components::VQButton> _returnBtn;
    components::layout::Handle<components::VQList> _list;
};

}
