#pragma once

#include <memory>
#include <string>

#include "lumo/ui/displays/family/GuildPopup.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::family {

class HintInput;

// Founding a guild: the cost and VIP level from the guild table, a name of at most ten GB2312
// bytes, then the request. The player sees the new guild when the entry page hears of it.
class FamilyCreatePopWindow : public GuildPopup {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyCreatePopWindow";
    static constexpr const char* defaultStr = "输入联盟名(最多5个汉字)";

    FamilyCreatePopWindow();
    ~FamilyCreatePopWindow() override;
    std::string className() const override { return NAME; }

    const int32_t maxChar = 10;

    bool validateName(const std::string& name) const;
    void onClick();
    void closeWindow() override;

    const components::layout::Handle<toolkit::controls::TextInput>& inputField() const { return _inputTf; }
    const components::layout::Handle<components::VQButton>& okButton() const { return _btnOk; }
    const std::string& yuanbaoNum() const { return _yuanbaoNum; }
    const std::string& vipNeed() const { return _vipNeed; }

protected:
    void configUI() override;

private:
    static const components::layout::Row<FamilyCreatePopWindow> kLayout[];
    static const components::layout::Row<FamilyCreatePopWindow> kCost[];
    static const components::layout::Row<FamilyCreatePopWindow> kNeeds[];

    std::string _yuanbaoNum;
    std::string _vipNeed;
    components::layout::Handle<toolkit::controls::TextInput> _inputTf;
    components::layout::Handle<components::VQIconLabel> _goldLabel;
    components::layout::Handle<components::VQButton> _btnOk;
    std::unique_ptr<HintInput> _hint;
};

}
