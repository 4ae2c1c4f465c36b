#pragma once

#include <optional>
#include <string>

#include "lumo/ui/displays/family/GuildPopup.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family {

// Another guild's card: level, name, members against its level's limit, notice, its leader's
// line-up and the members with post, level and arena rank. Either button closes it.
class FamilyInfoPopWindow : public GuildPopup {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyInfoPopWindow";
    static constexpr const char* ATLAS = "ui2_family_infopop";

    explicit FamilyInfoPopWindow(runtime::Ref<net::data::banghui::BanghuiDetail> detail);
    std::string className() const override { return NAME; }

    void onDuixing();
    void onQuit();

    std::string levelText() const;
    std::string nameText() const;
    std::string countText() const;
    std::string noticeText() const;
    const components::layout::Handle<components::VQButton>& duixingButton() const { return _duixingBtn; }
    const components::layout::Handle<components::VQButton>& quitButton() const { return _quitBtn; }
    const components::layout::Handle<components::VQList>& list() const { return _familyInfoList; }

    // The card's member count: "人数：" members "/" the level's limit (0 without a level row).
    static std::string memberCount(int32_t members, int32_t limit);
    // The notice, or "暂无公告" when there is none.
    static std::string noticeOf(const std::optional<std::string>& notice);

protected:
    void configUI() override;

private:
    static const components::layout::Row<FamilyInfoPopWindow> kLayout[];

    runtime::Ref<net::data::banghui::BanghuiDetail> _data;
    components::layout::Handle<engine::display::Image> _infoBg, _levelbg, _noticebg, _memberbg, _familyNameBg;
    components::layout::Handle<components::VQButton> _duixingBtn, _quitBtn;
    components::layout::Handle<engine::display::DisplayObject> _diBg;
    components::layout::Handle<components::VQList> _familyInfoList;
    components::layout::Handle<engine::text::TextField> _levelTf, _nameTf, _countTf, _noticeTf;
};

}
