#pragma once

#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityPopup.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::qiyu::caiquan {

// A stake that is not held: an item leads to the campaign, money to the cash shop.
class CaiQuanFailedTipWindow : public ActivityPopup {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.caiquan::CaiQuanFailedTipWindow";
    static constexpr const char* TYPE_ITEM = "item";
    static constexpr const char* TYPE_YUANBAO = "yuanbao";

    explicit CaiQuanFailedTipWindow(std::string type);
    std::string className() const override { return NAME; }

    void onClose() { closeWindow(); }
    // Closes, then opens the page where the stake can be had.
    void onAction();

    // Title, text and the page the action opens; empty for an unknown type.
    struct Tip {
        const char* type;
        const char* title;
        const char* text;
        const char* page;
    };
    static const Tip* tipOf(const std::string& type);
    const components::layout::Handle<engine::text::TextField>& textField() const { return _text; }

protected:
    void configUI() override;

private:
    static const components::layout::Row<CaiQuanFailedTipWindow> kLayout[];

    std::string type_;
    components::layout::Handle<engine::text::TextField> _text;
};

}
