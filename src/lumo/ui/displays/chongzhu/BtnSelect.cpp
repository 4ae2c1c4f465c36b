/*
 * Builds a two-skin toggle with a measured label and reports each selection through a callback.
 * The constructor stores the label before the layout is built, because the label's width, height
 * and position are measured from it. setIsSelect then only shows or hides the selected skin; the
 * default one stays visible.
 */
#include "lumo/ui/displays/chongzhu/BtnSelect.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::chongzhu {

using namespace components::layout::vocabulary;
using components::layout::px;
using fonts::FontSize;
using lumo::common::VQUtil;

double BtnSelect::labelWidth(const Ctx& c)
{
    return VQUtil::getTextWidth(c.owner<BtnSelect>()._name, FontSize::NORMAL(), false);
}

double BtnSelect::labelHeight(const Ctx& c)
{
    auto& self = c.owner<BtnSelect>();
    return VQUtil::getTextHeight(labelWidth(c), self._name, FontSize::NORMAL(), false);
}

const components::layout::Row<BtnSelect> BtnSelect::kLayout[] = {
    { .name = "default", .region = "btn_select", .touchable = true, .bind = to<&BtnSelect::_defaultSkin> },
    { .name = "selected", .region = "btn_selected", .hidden = true, .bind = to<&BtnSelect::_selectedSkin> },
    // The label sits right of the skin, centred on it in whole pixels.
    { .name = "desc", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x442E13,
        .width = [](const Ctx& c) { return double(runtime::ecma::toInt32(labelWidth(c))); },
        .height = [](const Ctx& c) { return double(runtime::ecma::toInt32(labelHeight(c))); },
        .x = rightOf("default"),
        .y = [](const Ctx& c) {
            // With the skin at y 0 and 50 high and a label of 30.6, the 19.4 left over is cut to
            // 19 and halved to 9.
            return double(runtime::ecma::toInt32(c["default"].y() + c["default"].height() - labelHeight(c)) >> 1);
        },
        .bind = to<&BtnSelect::_descTf> },
};

BtnSelect::BtnSelect(std::string label, const runtime::Ref<engine::textures::TextureAtlas>& atlas)
    : _name(std::move(label))
{
    components::layout::build(*this, kLayout, { .atlas = atlas });
    if (_descTf)
        _descTf->setText(_name);
}

void BtnSelect::setIsSelect(bool value)
{
    _isSelect = value;
    if (_selectedSkin)
        _selectedSkin->setVisible(value);
    // State and skin have already changed here, so the handler finds the button selected.
    // Deselecting calls nothing.
    if (value && selectedHandler)
        selectedHandler(_name);
}

void BtnSelect::dispose()
{
    // Dropped first, so a disposed button no longer holds on to what the handler captured.
    selectedHandler = nullptr;
    removeChildren(0, -1, true);
    Sprite::dispose();
}

}
