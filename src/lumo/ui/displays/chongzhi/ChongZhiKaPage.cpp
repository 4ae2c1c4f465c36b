/*
 * Builds the recharge form of one channel from layout tables and turns its input into a payment
 * request. initUI builds the frame first, then the body rows; the grid row creates the face
 * buttons and hands them to the page, whose later rows are placed by the last of them. After that
 * _selectedBtn is the shared state: taps reach selectedHandler through each button's callback, and
 * typing an amount reaches textChangedHandler, which can clear the selection. chongZhiHandler
 * reads the typed amount for Alipay, but the selected button's count for a card.
 */
#include "lumo/ui/displays/chongzhi/ChongZhiKaPage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/VipDataManager.h"
#include "lumo/ui/displays/chongzhi/PayChannels.h"
#include "lumo/ui/displays/login/FormFactory.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/utils/Timing.h"
#include "toolkit/controls/TextInput.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/core/ToolkitEventType.h"
#include "toplevel/Lang.h"

namespace lumo::ui::displays::chongzhi {

using namespace components::layout;
using lumo::common::Constants;
using lumo::ui::fonts::FontSize;

// --- RadioButton ---

// The value is centred on the button, measured once its skins are in.
const Row<RadioButton> RadioButton::kLayout[] = {
    { .name = "btn", .kind = Kind::Custom, .tap = &RadioButton::onTouchHandler, .bind = to<&RadioButton::_btn>,
        .make = [](RadioButton&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            const auto& atlas = c.owner<RadioButton>()._atlas;
            auto btn = components::layout::button(atlas, "btn1_upSkin", "btn1_downSkin");
            // The three selected states share one skin, so a chosen button looks the same whether
            // it is idle, pressed or hovered over.
            btn->setSelectedUpSkin(image(atlas, "btn1_selectSkin"));
            btn->setSelectedDownSkin(image(atlas, "btn1_selectSkin"));
            btn->setSelectedHoverSkin(image(atlas, "btn1_selectSkin"));
            // Validation settles the button's size now; the label row reads its width and height
            // straight afterwards.
            btn->validate();
            return btn;
        } },
    { .name = "label", .kind = Kind::Custom, .bind = to<&RadioButton::_label>,
        .make = [](RadioButton& b, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            auto label = text(c["btn"].width(), c["btn"].height(), std::to_string(b.count) + Lang::CHONGZHIKAPAGE_LAB_YUAN,
                FontSize::NORMAL(), 0x646363);
            label->setHAlign("center");
            label->setVAlign("center");
            // The label covers the whole button, so it must let touches through or it would take
            // the taps meant for the button below.
            label->setTouchable(false);
            return label;
        } },
};

// The count and the atlas have to be set before build(), because the makers in kLayout read both
// while it runs. The atlas reference is released as soon as the button and label exist.
RadioButton::RadioButton(const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t count, TouchFun touchFun)
    : count(count), _atlas(atlas), _touchFun(std::move(touchFun))
{
    build(*this, kLayout);
    _atlas = nullptr;
}

// Keeps _selected and the button's look in step. It never calls _touchFun, so the page can change
// a selection from code without re-entering its own handler.
void RadioButton::setSelected(bool value)
{
    if (value == _selected)
        return;
    _selected = value;
    if (_btn)
        _btn->setIsSelected(value);
}

// Only the look is delayed: addFace records the face as the page's selection at once, so the
// amount can be filled in before the timer fires.
void RadioButton::setSelectedButton()
{
    runtime::utils::setTimeout(this, &RadioButton::callUpdateButton, 50);
}

// A tap does not select the button by itself. The callback decides, which lets the page clear the
// former choice first and keep a single selection.
void RadioButton::onTouchHandler()
{
    if (_touchFun)
        _touchFun(*this);
}

// The callback refers to the page, so it is dropped before the sprite is torn down and no later
// tap can call into the page.
void RadioButton::dispose()
{
    _touchFun = nullptr;
    engine::display::Sprite::dispose();
}

// --- the page ---

namespace {

using KaPage = ChongZhiKaPage;
using DisplayRef = runtime::Ref<engine::display::DisplayObject>;

double kaGreyText(const Ctx&) { return FontSize::NORMAL(); }
double kaRedFont(const Ctx&) { return FontSize::getFontSizeFromPC(7); }
// A face's y is relative to the grid, so the grid's own y is added to get the position on the
// page.
double kaLastFaceY(const Ctx& c) { return c["grid"].y() + c.owner<KaPage>().lastFaceY(); }
// This condition and kaCard are exact opposites: a page gets either the money rows or the serial
// and password rows, never both.
bool kaAlipay(const Ctx& c) { return c.owner<KaPage>().isAlipay(); }
bool kaCard(const Ctx& c) { return !c.owner<KaPage>().isAlipay(); }

// Creates an input with the look shared by the money, serial and password fields. The entries in
// `editor` are applied after the common ones, so a field can add its own settings or replace a
// common one. Without the skin image the input keeps its own size.
runtime::Ref<toolkit::controls::TextInput> kaTextInput(KaPage& page, std::initializer_list<std::pair<const char*, runtime::Value>> editor)
{
    const double u = Constants::uiScale();
    auto input = runtime::make<toolkit::controls::TextInput>();
    if (auto skin = image(page.getAtlas(CardPageFrame::ATLAS), "input")) {
        // The scale is set before the width and height are read, so the input takes the scaled
        // size of its skin.
        skin->setScale(u);
        input->setBackgroundSkin(skin);
        input->setWidth(skin->width());
        input->setHeight(skin->height());
    }
    using login::FormFactory;
    FormFactory::setEditor(*input, "fontFamily", runtime::Value("Verdana"));
    FormFactory::setEditor(*input, "fontSize", runtime::Value(FontSize::NORMAL()));
    FormFactory::setEditor(*input, "color", runtime::Value(0x646363));
    FormFactory::setEditor(*input, "editable", runtime::Value(true));
    for (auto& [name, value] : editor)
        FormFactory::setEditor(*input, name, value);
    input->setPaddingLeft(10 * u);
    input->setPaddingTop(5 * u);
    // All the inputs report ENTER to the same handler, which tells them apart by the event's
    // target.
    input->addEventListener(toolkit::core::ToolkitEventType::ENTER, runtime::listener(&page, &KaPage::keyDownHandler));
    return input;
}

DisplayRef kaMakeGrid(KaPage& page, const Ctx&);

// The order of the rows matters, since a row may only be placed by one that already exists. "grid"
// has to precede "money" and "serialLabel", whose positions come from the faces it adds to the
// page. "panel" is not in this table; it comes from the frame that initUI passes as `earlier`.
const Row<KaPage> kKaPageBody[] = {
    { .name = "caption", .region = "label", .x = alignLeft("panel", 20),
        .y = alignTop("panel", 10) },
    { .name = "grid", .kind = Kind::Custom, .x = alignLeft("caption", 30),
        .y = below("caption", 30), .make = kaMakeGrid },
    { .name = "money", .kind = Kind::Custom, .x = alignLeft("caption", 30),
        .y = [](const Ctx& c) { return c.owner<KaPage>().gridBottom() + c["grid"].y() + 20 * c.u; }, .when = kaAlipay,
        .bind = to<&KaPage::_moneyInput>, .make = [](KaPage& page, const Ctx&) -> DisplayRef {
            auto input = kaTextInput(page, { { "softKeyboardType", runtime::Value("number") },
                { "returnKeyLabel", runtime::Value("done") }, { "restrict", runtime::Value("0-9") } });
            // Each change of the text updates the red amount and checks whether the selected face
            // still matches.
            input->addEventListener(engine::events::Event::CHANGE, runtime::listener(&page, &KaPage::textChangedHandler));
            return input;
        } },
    { .name = "yuan", .kind = Kind::Text, .text = "元", .size = kaGreyText, .color = 0x646363, .hAlign = "left",
        .vAlign = "top", .width = 50, .height = 40,
        .x = alignRight("money"),
        .y = alignTop("money", 5), .when = kaAlipay },
    { .name = "serialLabel", .kind = Kind::Custom,
        .x = alignLeft("caption", 30),
        .y = [](const Ctx& c) { return kaLastFaceY(c) + 60 * c.u; }, .when = kaCard,
        .make = [](KaPage&, const Ctx& c) { return CardPageFrame::serialCaption(c); } },
    { .name = "serial", .kind = Kind::Custom,
        .x = rightOf("serialLabel", 5),
        .y = alignTop("serialLabel"), .when = kaCard, .bind = to<&KaPage::_nameInput>,
        .make = [](KaPage& page, const Ctx&) -> DisplayRef {
            // The "next" key fits keyDownHandler, which moves the focus from the serial to the
            // password.
            return kaTextInput(page, { { "returnKeyLabel", runtime::Value("next") },
                { "softKeyboardType", runtime::Value("email") }, { "restrict", runtime::Value("[A-Za-z0-9]") } });
        } },
    { .name = "passwordLabel", .kind = Kind::Text, .text = "充值卡密码", .size = kaGreyText, .color = 0x646363,
        .hAlign = "left", .vAlign = "top", .width = 150, .height = 40,
        .x = alignLeft("serialLabel"),
        .y = below("serial", 20), .when = kaCard },
    { .name = "password", .kind = Kind::Custom, .x = alignLeft("serial"),
        .y = alignTop("passwordLabel"), .when = kaCard, .bind = to<&KaPage::_passwordInput>,
        .make = [](KaPage& page, const Ctx&) -> DisplayRef {
            return kaTextInput(page, { { "returnKeyLabel", runtime::Value("done") },
                { "softKeyboardType", runtime::Value("email") }, { "restrict", runtime::Value("[A-Za-z0-9]") },
                { "displayAsPassword", runtime::Value(true) } });
        } },
    { .name = "amountCaption", .region = "text_chongzhi", .x = alignLeft("caption"),
        .y = [](const Ctx& c) {
            // Only one of the two groups was built, so the caption hangs below the money input on
            // the Alipay page and below the password label on a card page.
            const char* last = c.has("money") ? "money" : "passwordLabel";
            return c[last].y() + c[last].height() + 40 * c.u;
        } },
    { .name = "amount", .kind = Kind::Text, .size = kaRedFont, .color = 0xFF0000, .bold = true, .hAlign = "center",
        .vAlign = "top", .width = 140, .height = 40,
        .x = rightOf("amountCaption"),
        .y = alignTop("amountCaption", -5), .bind = to<&KaPage::_yuanBaoField> },
    { .name = "unit", .region = "text_yuanbao", .x = rightOf("amount"),
        .y = alignTop("amountCaption") },
    { .name = "confirm", .kind = Kind::Button, .region = "btn2_upSkin", .down = "btn2_downSkin",
        .x = wholeCentred,
        .y = below("panel", 60),
        .tap = &KaPage::chongZhiHandler, .bind = to<&KaPage::_btn> },
    { .name = "alipayTip", .kind = Kind::Text, .text = "您将转入支付宝官方页面进行充值", .size = kaGreyText,
        .color = 0x646363, .hAlign = "center", .vAlign = "top", .width = fill, .height = 100,
        .x = px(0), .y = below("confirm", 60),
        .when = kaAlipay },
    { .name = "cardTip", .kind = Kind::Text, .text = "您选择的面额必须与手机充值卡面额保持一致\r以免导致支付不成功或充值卡余额丢失",
        .size = kaGreyText, .color = 0x646363, .hAlign = "center", .vAlign = "top", .width = fill,
        .height = 100, .x = px(0),
        .y = below("confirm", 60), .when = kaCard },
};

// A face value of the channel, in the grid's rows.
const Row<KaPage> kFace[] = {
    { .name = "face", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return KaPage::facePosition(size_t(c.index), 0, 0, c.it().width(), c.it().height(), c.u).x; },
        .y = [](const Ctx& c) { return KaPage::facePosition(size_t(c.index), 0, 0, c.it().width(), c.it().height(), c.u).y; },
        .make = [](KaPage& page, const Ctx& c) -> DisplayRef {
            // The index is within the faces because kaMakeGrid builds this row once per face, and
            // only when the page has a channel.
            return runtime::make<RadioButton>(page.getAtlas(CardPageFrame::ATLAS), page.channel()->faces[size_t(c.index)],
                runtime::bind(&page, [&page](RadioButton& btn) { page.selectedHandler(btn); }));
        } },
};

// Builds the grid and registers each face with the page as it goes. For a page without a channel
// the grid stays empty, no face is selected, and lastFaceY and gridBottom give 0.
DisplayRef kaMakeGrid(KaPage& page, const Ctx&)
{
    auto grid = runtime::make<engine::display::Sprite>();
    auto* channel = page.channel();
    if (!channel)
        return grid;
    // The page's amount need not be a face value. For "SZX" and an amount of 40 the first face
    // that covers it is 50, so index 3 is preselected.
    size_t chosen = preselectedFace(channel->faces, page.amount());
    for (size_t i = 0; i < channel->faces.size(); ++i) {
        // Each pass builds the one-row table again with a new index, which picks both the face
        // value and the cell.
        auto face = build(page, kFace, { .root = grid.get(), .index = int(i) })["face"];
        if (auto made = std::dynamic_pointer_cast<RadioButton>(face))
            page.addFace(made, i == chosen);
    }
    return grid;
}

}

// Fills the grid row by row, two to a row, with a gap of 20 scaled units. With a width of 100, a
// height of 40, u = 1 and the origin at 0, face 3 is in column 1 of row 1 and stands at (120, 60).
runtime::geom::Point ChongZhiKaPage::facePosition(size_t i, double left, double top, double width, double height, double u)
{
    size_t column = i % 2, row = i / 2;
    return { left + double(column) * (width + 20 * u), top + double(row) * (height + 20 * u) };
}

// Faces must be added in grid order: lastFaceY and gridBottom take the last one added as the
// lowest.
void ChongZhiKaPage::addFace(const runtime::Ref<RadioButton>& face, bool chosen)
{
    _faces.push_back(face);
    if (chosen) {
        face->setSelectedButton();
        _selectedBtn = face;
    }
}

double ChongZhiKaPage::lastFaceY() const { return _faces.empty() ? 0 : _faces.back()->y(); }

// Relative to the grid, like lastFaceY. Nine faces of height 40 at u = 1 put the last in row 4 at
// y = 240, so the bottom is 280.
double ChongZhiKaPage::gridBottom() const { return _faces.empty() ? 0 : _faces.back()->y() + _faces.back()->height(); }

// The frame must be built before the body, whose rows are placed against it, and the texts can
// only be set once build() has bound their handles.
void ChongZhiKaPage::initUI()
{
    UIWindow::initUI();
    common::Loading::hideLoading();
    buildFrame();
    build(*this, kKaPageBody, { .atlas = atlas(), .earlier = &_frame });
    // Shows the value of the preselected face, not the amount the page was opened with: 50 in the
    // case of 40 on "SZX".
    if (_yuanBaoField)
        _yuanBaoField->setText(_selectedBtn ? std::to_string(_selectedBtn->count) : "");
    if (_moneyInput && _selectedBtn)
        _moneyInput->setText(std::to_string(_selectedBtn->count));
}

// Moves the selection to the tapped face. A tap on the face already selected changes nothing, so a
// choice cannot be switched off by tapping it again.
void ChongZhiKaPage::selectedHandler(RadioButton& btn)
{
    if (_selectedBtn.get() == &btn)
        return;
    if (_selectedBtn)
        _selectedBtn->setSelected(false);
    // The callback gives a plain reference; the search finds the shared reference to the same
    // button, so that _selectedBtn shares its ownership.
    for (auto& face : _faces) {
        if (face.get() == &btn)
            _selectedBtn = face;
    }
    btn.setSelected(true);
    if (_yuanBaoField)
        _yuanBaoField->setText(std::to_string(btn.count));
    // _selectedBtn is already the new face here. If setting the text raises a change event,
    // textChangedHandler finds a matching amount and keeps the selection.
    if (isAlipay() && _moneyInput)
        _moneyInput->setText(std::to_string(btn.count));
}

// Follows typing in the money input. The text is shown as it stands, and the selected face is
// released once the amount differs from it.
void ChongZhiKaPage::textChangedHandler()
{
    if (!_moneyInput)
        return;
    const std::string& typed = _moneyInput->text();
    if (_yuanBaoField)
        _yuanBaoField->setText(typed);
    TypedAmount amount = typedAmount(typed);
    // With 50 selected, typing "500" or emptying the field clears the choice, since an empty text
    // counts as 0. Typing a face value does not select its button; the order uses the typed amount
    // anyway.
    if (_selectedBtn && (amount.empty ? 0 : amount.value) != _selectedBtn->count) {
        _selectedBtn->setSelected(false);
        _selectedBtn = nullptr;
    }
}

// ENTER in the serial moves on to the password; in the password or the money input it closes the
// keyboard. It does not send the order, which takes the confirm button.
void ChongZhiKaPage::keyDownHandler(engine::events::Event& event)
{
    auto* target = event.target();
    if (_nameInput && target == _nameInput.get()) {
        if (_passwordInput)
            _passwordInput->setFocus();
    } else if ((_passwordInput && target == _passwordInput.get()) || (_moneyInput && target == _moneyInput.get())) {
        login::FormFactory::closeKeyboard();
    }
}

// Checks the input and sends the order. The first failed check shows its notice and ends the call,
// so nothing is sent and the page stays as it is.
void ChongZhiKaPage::chongZhiHandler()
{
    auto notice = [](const char* text) {
        if (hub())
            hub()->addSystemNotice(text);
    };
    auto data = center();
    if (isAlipay()) {
        // Alipay takes any whole amount from 1 up, read from the input rather than from a face
        // button. A missing input counts as empty text. The page stays open after the request.
        TypedAmount amount = typedAmount(_moneyInput ? _moneyInput->text() : std::string());
        if (amount.empty)
            return notice(Lang::CHONGZHIKAPAGE_RECHARGE_5);
        if (amount.value < 1)
            return notice(Lang::CHONGZHIKAPAGE_RECHARGE_6);
        if (data && data->vipData)
            data->vipData->requestZhifubaoChongZhi(amount.value);
        return;
    }
    std::string serial = _nameInput ? _nameInput->text() : std::string();
    std::string password = _passwordInput ? _passwordInput->text() : std::string();
    // The card's texts are checked before the face value, so a missing serial is reported ahead of
    // a missing choice.
    if (const char* wrong = cardInputNotice(serial, password))
        return notice(wrong);
    if (!_selectedBtn)
        return notice(Lang::CHONGZHIKAPAGE_RECHARGE_5);
    // A kaCard refused for want of an order was not sent: the page keeps what was typed.
    if (!data || !data->vipData || !data->vipData->requestYiBaoChongZhi(_selectedBtn->count, serial, password, _type))
        return;
    closeWindow();
}

// Releases the inputs, the amount field and the page's references to its buttons before the base
// class disposes of the rest. _selectedBtn and _faces share ownership of the buttons, so both have
// to let go.
void ChongZhiKaPage::dispose()
{
    for (auto* handle : { &_nameInput, &_moneyInput, &_passwordInput })
        drop(*handle);
    drop(_yuanBaoField);
    _selectedBtn = nullptr;
    _faces.clear();
    CardPageFrame::dispose();
}

}
