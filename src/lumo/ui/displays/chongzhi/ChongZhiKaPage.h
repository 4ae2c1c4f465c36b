#pragma once

#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/chongzhi/CardPageFrame.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::chongzhi {

class ChongZhiKaPage;

// One face value of the card page's grid: a toggle-look button with its value in yuan.
class RadioButton : public engine::display::Sprite {
public:
    using TouchFun = std::function<void(RadioButton&)>;

    RadioButton(const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t count, TouchFun touchFun);
    std::string className() const override { return "lumo.ui.displays.chongzhi::RadioButton"; }

    bool selected() const { return _selected; }
    void setSelected(bool value);
    // Selects the button 50 ms later; nothing once it is gone.
    void setSelectedButton();
    void callUpdateButton() { setSelected(true); }
    void onTouchHandler();
    const components::layout::Handle<components::VQButton>& button() const { return _btn; }
    void dispose() override;

    const int32_t count;

private:
    static const components::layout::Row<RadioButton> kLayout[];

    // The atlas the build reads; not kept after it.
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    components::layout::Handle<components::VQButton> _btn;
    components::layout::Handle<engine::text::TextField> _label;
    bool _selected = false;
    TouchFun _touchFun;
};

// The recharge page of one card channel: a grid of face values and the card's serial and
// password, or, for "ZHIFUBAO", a free amount paid on the Alipay page.
class ChongZhiKaPage : public CardPageFrame {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chongzhi::ChongZhiKaPage";
    static constexpr const char* DIAN_XIN = "TELECOM";
    static constexpr const char* YI_DONG = "SZX";
    static constexpr const char* LIAN_TONG = "UNICOM";
    static constexpr const char* ZHI_FU_BAO = "ZHIFUBAO";
    static constexpr const char* QQ = "QQCARD";
    static constexpr const char* SNDA = "SNDACARD";
    static constexpr const char* WANG_YI = "NETEASE";
    static constexpr const char* SOHU = "SOHU";
    static constexpr const char* JU_REN = "ZHENGTU";
    static constexpr const char* WAN_MEI = "WANMEI";
    static constexpr const char* JIU_YOU = "JIUYOU";
    static constexpr const char* JUN_WANG = "JUNNET";
    static constexpr const char* TIAN_HONG = "TIANHONG";
    static constexpr const char* TIAN_XIA = "TIANXIA";
    static constexpr const char* ZONG_YOU = "ZONGYOU";

    ChongZhiKaPage(std::string cardType, int32_t amount) : CardPageFrame(std::move(cardType)), _count(amount) {}
    std::string className() const override { return NAME; }

    const std::string& cardType() const { return _type; }
    int32_t amount() const { return _count; }
    bool isAlipay() const { return _type == ZHI_FU_BAO; }

    void initUI() override;
    void selectedHandler(RadioButton& btn);
    void textChangedHandler();
    void keyDownHandler(engine::events::Event& event);
    void chongZhiHandler();
    void dispose() override;

    const std::vector<runtime::Ref<RadioButton>>& faceButtons() const { return _faces; }
    const runtime::Ref<RadioButton>& selectedButton() const { return _selectedBtn; }
    // The bottom of the last face button, for the rows below the grid.
    double gridBottom() const;
    double lastFaceY() const;
    // Grid building: the button joins the page's faces, preselected when `chosen`.
    void addFace(const runtime::Ref<RadioButton>& face, bool chosen);

    components::layout::Handle<toolkit::controls::TextInput> _moneyInput, _nameInput, _passwordInput;
    components::layout::Handle<engine::text::TextField> _yuanBaoField;
    components::layout::Handle<components::VQButton> _btn;

    // Where face button i of a grid stands: two columns under the panel's caption.
    static runtime::geom::Point facePosition(size_t i, double left, double top, double width, double height, double u);

private:
    int32_t _count;
    runtime::Ref<RadioButton> _selectedBtn;
    std::vector<runtime::Ref<RadioButton>> _faces;
};

}
