/*
 * Declares the result window, which carries a role id and a gain from its constructor to the
 * layout built in configUI. Both numbers are set once there, and the two handles are bound by the
 * layout rows.
 */
#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityPopup.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu::kaorou {

// The congratulation after a pond opening: the member who fished and the potential gained.
class KaoRouKaiChiResultPopWindow : public ActivityPopup {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.kaorou::KaoRouKaiChiResultPopWindow";
    static constexpr const char* TEXT = "您的船员钓到了一头巨大的巨渊兽，潜力值增加了。";

    KaoRouKaiChiResultPopWindow(int32_t roleid, int32_t addQianli);
    std::string className() const override { return NAME; }

    // Target of the pool listener; does nothing while there is no head.
    void onfun();

    const components::layout::Handle<engine::text::TextField>& gainText() const { return _tf; }
    const components::layout::Handle<components::RoleHeadCell>& head() const { return _roleIcon; }

protected:
    void configUI() override;

private:
    static const components::layout::Row<KaoRouKaiChiResultPopWindow> kLayout[];

    // The ok button only closes the window; no request is sent from here.
    void onTrigger() { closeWindow(); }

    int32_t _roleid;
    int32_t _addQianli;
    // Null until configUI has run, so users of head() and gainText() must test them.
    components::layout::Handle<components::RoleHeadCell> _roleIcon;
    components::layout::Handle<engine::text::TextField> _tf;
};

}
