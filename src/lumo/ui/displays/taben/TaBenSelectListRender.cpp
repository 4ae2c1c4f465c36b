#include "lumo/ui/displays/taben/TaBenSelectListRender.h"

#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/TaBenIcon.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/displays/skill/SkillGrades.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/controls/List.h"

namespace lumo::ui::displays::taben {

using components::layout::Ctx;
using components::layout::Kind;
using components::layout::r;
using components::layout::to;
using fonts::FontSize;
using lumo::common::Constants;
using runtime::Value;

namespace {

constexpr uint32_t TEXT_COLOUR = 0xFFFFFE;

}

// The row's parts, remade for every item.
struct SelectRowParts {
    using Row = TaBenSelectListRender::Row;
    static const Value& item(const Ctx& c) { return c.owner<TaBenSelectListRender>()._data; }
    static std::string text(const Ctx& c, const char* key)
    {
        const Value& value = item(c)[key];
        return value.isNullish() ? std::string() : value.toString();
    }
    static runtime::Ref<engine::display::DisplayObject> line(const Ctx& c, double w, double h, const std::string& content,
        int32_t size, const char* vAlign)
    {
        auto field = components::layout::text(w * c.u, h * c.u, content, size, TEXT_COLOUR);
        field->setHAlign("left");
        field->setVAlign(vAlign);
        field->setTouchable(false);
        return field;
    }
    static bool graded(const Ctx& c) { return skill::engravingGrade(item(c)["apt"]) != nullptr; }
};

const TaBenSelectListRender::Row TaBenSelectListRender::kRow[] = {
    { .name = "bg", .region = "taben_cell_bg", .y = 45, .touchable = true, .touch = &TaBenSelectListRender::tapRow,
        .bind = to<&TaBenSelectListRender::_bg> },
    { .name = "skillName", .kind = Kind::Custom, .x = 10, .y = 0,
        .make = [](TaBenSelectListRender&, const Ctx& c) {
            return SelectRowParts::line(c, 300, 40, SelectRowParts::text(c, "skillName"), FontSize::H2(), "top");
        } },
    { .name = "name", .kind = Kind::Custom, .x = 140, .y = 60,
        .make = [](TaBenSelectListRender&, const Ctx& c) {
            return SelectRowParts::line(c, 450, 36, SelectRowParts::text(c, "name"), FontSize::NORMAL(), "center");
        } },
    { .name = "aptCaption", .kind = Kind::Custom, .x = 140, .y = 90,
        .make = [](TaBenSelectListRender&, const Ctx& c) {
            return SelectRowParts::line(c, 300, 40, "品质：", FontSize::LITTLE_SMALL(), "center");
        } },
    { .name = "desc", .kind = Kind::Custom, .x = 140, .y = 125,
        .make = [](TaBenSelectListRender&, const Ctx& c) {
            return SelectRowParts::line(c, 320, 40, "描述：" + SelectRowParts::text(c, "desc"), FontSize::LITTLE_SMALL(), "center");
        } },
    { .name = "icon", .kind = Kind::Custom, .x = 10, .y = 55,
        .make = [](TaBenSelectListRender&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            const Value& it = SelectRowParts::item(c);
            return runtime::make<components::TaBenIcon>(it["skill_id"].toInt32(), it["poolid"].toInt32(), 1.0,
                SelectRowParts::text(c, "apt"), SelectRowParts::text(c, "type"), false, "right");
        } },
    { .name = "aptIcon", .kind = Kind::Custom, .x = 200, .y = 90, .when = SelectRowParts::graded,
        .make = [](TaBenSelectListRender&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            return components::layout::image(GameUI::atlas_icon, skill::engravingGrade(SelectRowParts::item(c)["apt"])->aptIcon);
        } },
    { .name = "check", .kind = Kind::Custom, .x = 370, .y = 70, .bind = to<&TaBenSelectListRender::_check>,
        .make = [](TaBenSelectListRender&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            auto box = runtime::make<components::PointRadioBox>(SelectRowParts::item(c)["atlas"].as<engine::textures::TextureAtlas>());
            box->setTouchable(false);
            return box;
        } },
    { .name = "price", .kind = Kind::Custom, .x = 380, .y = [](const Ctx& c) { return c["icon"].y() - 40 * c.u; },
        .make = [](TaBenSelectListRender&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            auto font = fonts::FontManager::labelFont();
            auto label = runtime::make<components::VQIconLabel>(150 * c.u, FontSize::LITTLE_SMALL(), TEXT_COLOUR,
                font ? font->name() : std::string());
            label->setIcon("keying_icon", SelectRowParts::item(c)["atlas"]);
            const auto* grade = skill::engravingGrade(SelectRowParts::item(c)["apt"]);
            label->setText(grade ? grade->blueprints : std::string_view("0"));
            label->setTouchable(false);
            return label;
        } },
};

void TaBenSelectListRender::setData(const Value& data)
{
    unflatten();
    removeChildren(0, -1, true);
    _isSelected = false;
    _data = data;
    auto atlas = data.isObject() ? data["atlas"].as<engine::textures::TextureAtlas>() : nullptr;
    if (!atlas)
        return;
    components::layout::Options options;
    options.atlas = atlas;
    components::layout::build(*this, kRow, options);
    if (_data["itemSelected"].toBoolean())
        setIsSelected(true);
    flatten();
}

void TaBenSelectListRender::setIsSelected(bool selected)
{
    unflatten();
    _isSelected = selected;
    if (_data.isObject())
        _data.set("itemSelected", selected);
    if (_check)
        _check->setSelected(selected);
    flatten();
}

void TaBenSelectListRender::onTouch(engine::events::TouchEvent&)
{
    auto* list = owner();
    if (!list)
        return;
    list->setSelectedIndex(list->selectedIndex() == _index ? -1 : _index);
}

double TaBenSelectListRender::width()
{
    return _bg ? _bg->width() : 480 * Constants::uiScale();
}

double TaBenSelectListRender::height()
{
    return 180 * Constants::RationScreenHeight;
}

void TaBenSelectListRender::dispose()
{
    removeChildren(0, -1, true);
    VQListRender::dispose();
}

}
