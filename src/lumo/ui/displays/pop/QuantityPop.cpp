#include "lumo/ui/displays/pop/QuantityPop.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/PopParts.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

const std::vector<QuantityPop::QuantityButton>& QuantityPop::quantityButtons()
{
    // The atlas spells the +10 button's disabled skin "disbaled".
    static const std::vector<QuantityButton> table = {
        { Step::Add, "btn_add", "btn_add_down", "btn_add_disabled" },
        { Step::AddMax, "btn_add_max", "btn_add_max_down", "btn_add_max_disbaled" },
        { Step::Cut, "btn_cut", "btn_cut_down", "btn_cut_disabled" },
        { Step::CutMax, "btn_cut_max", "btn_cut_max_down", "btn_cut_max_disabled" },
    };
    return table;
}

QuantityPop::QuantityPop(runtime::Value data) : VQPopupWindow(true), _data(std::move(data))
{
    _height = 470 * Constants::uiScale();
}

void QuantityPop::initialize()
{
    addAtlas("ui_buy_pop");
    VQPopupWindow::initialize();
}

runtime::Ref<components::VQButton> QuantityPop::quantityButton(Step step) const
{
    switch (step) {
    case Step::Add:
        return btn_add;
    case Step::AddMax:
        return btn_add_max;
    case Step::Cut:
        return btn_cut;
    case Step::CutMax:
        return btn_cut_max;
    }
    return nullptr;
}

void QuantityPop::configUI()
{
    VQPopupWindow::configUI();
    double u = Constants::uiScale();
    setTitle(titleText());
    _popAtlas = getAtlas("ui_buy_pop");
    _desc = parts::text(_width - 40 * u, 100 * u, descText(), fonts::FontSize::NORMAL(), 0xFFFFFE, true);
    _desc->setVAlign("top");
    _desc->setMx(20);
    _desc->setMy(80);
    _desc->setTouchable(false);
    addChild(_desc);
    bg_num = parts::image("bg_num", _popAtlas);
    bg_num->setScale(u);
    bg_num->setMy(140);
    bg_num->setX(parts::toInt(_width - bg_num->width()) >> 1);
    addChild(bg_num);
    _numTxt = parts::text(bg_num->width(), bg_num->height(), std::to_string(_count), fonts::FontSize::H2(), 0xFFFFFE, true);
    _numTxt->setMy(142);
    _numTxt->setX(bg_num->x());
    _numTxt->setTouchable(false);
    addChild(_numTxt);
    if (hasQuantityButtons()) {
        for (auto& row : quantityButtons()) {
            auto button = runtime::make<components::VQButton>();
            button->setDefaultSkin(parts::image(row.up, _popAtlas));
            button->setDownSkin(parts::image(row.down, _popAtlas));
            button->setDisabledSkin(parts::image(row.disabled, _popAtlas));
            button->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &QuantityPop::onTrigger));
            addChild(button);
            switch (row.step) {
            case Step::Add:
                btn_add = button;
                button->setX(bg_num->x() + bg_num->width() + 10 * u);
                button->setY(bg_num->y() - 10 * u);
                break;
            case Step::AddMax:
                btn_add_max = button;
                break;
            case Step::Cut:
                btn_cut = button;
                break;
            case Step::CutMax:
                btn_cut_max = button;
                break;
            }
        }
        btn_add_max->setX(btn_add->x() + 90 * u);
        btn_cut->setX(bg_num->x() - 90 * u);
        btn_cut_max->setX(btn_cut->x() - 90 * u);
        for (auto* button : { &btn_add_max, &btn_cut, &btn_cut_max })
            (*button)->setY(btn_add->y());
    }
    configExtra();
    _buyBtn = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _exitBtn = createButton("text_close", "btn_upSkin1", "btn_upSkin1_down");
    _buyBtn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &QuantityPop::onTrigger));
    _exitBtn->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &QuantityPop::onTrigger));
    _buyBtn->setMy(250);
    _buyBtn->setX(_width - _buyBtn->width() - 60 * u);
    _exitBtn->setMx(65);
    _exitBtn->setMy(250);
}

void QuantityPop::onTrigger(engine::events::Event& event)
{
    auto self = selfRef();
    auto* target = event.currentTarget();
    if (_buyBtn && target == _buyBtn.get()) {
        confirm();
        return;
    }
    for (auto& row : quantityButtons()) {
        auto button = quantityButton(row.step);
        if (button && target == button.get()) {
            press(row.step);
            return;
        }
    }
    closeWindow();
}

void QuantityPop::press(Step step)
{
    switch (step) {
    case Step::Add:
        if (!allows(_count + 1))
            return;
        _count += 1;
        break;
    case Step::AddMax:
        _count = allows(_count + 10) ? _count + 10 : most();
        break;
    case Step::Cut:
        if (_count >= 2)
            _count -= 1;
        break;
    case Step::CutMax:
        _count = _count >= 11 ? _count - 10 : 1;
        break;
    }
    refresh();
}

void QuantityPop::refresh()
{
    if (_numTxt)
        _numTxt->setText(std::to_string(_count));
    refreshExtra();
}

int32_t QuantityPop::shownCount() const
{
    return _numTxt ? runtime::ecma::toInt32(runtime::ecma::toNumber(_numTxt->text())) : _count;
}

void QuantityPop::dispose()
{
    _data = runtime::Value();
    for (auto* button : { &_buyBtn, &_exitBtn, &btn_add, &btn_add_max, &btn_cut, &btn_cut_max })
        parts::drop(*button);
    parts::drop(_desc);
    parts::drop(_numTxt);
    _popAtlas = nullptr;
    VQPopupWindow::dispose();
}

}
