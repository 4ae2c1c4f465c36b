/*
 * Builds small widgets from texture atlases and rates or checks short typed text. The number and
 * item makers read atlases held by GameUI, which must be loaded before they are called, while the
 * button and radio makers take theirs from the caller. Nothing is kept between calls except the
 * two patterns.
 */
#include "lumo/ui/common/VQCommonUI.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Assets.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "runtime/Errors.h"
#include "runtime/RegExp.h"
#include "runtime/Strings.h"
#include "toolkit/controls/Radio.h"

namespace lumo::ui::common {

using components::VQButton;
using components::VQToolkitControl;
using engine::display::Image;
using lumo::common::Constants;
using lumo::common::VQUtil;

namespace {

VQCommonUI::Atlas requireAtlas(const VQCommonUI::Atlas& atlas, const char* function)
{
    if (!atlas)
        throw runtime::ArgumentError(std::string(function) + ": an atlas is required");
    return atlas;
}

// A null atlas ends in the same error as a missing name, so callers get an image or an exception,
// never null.
runtime::Ref<Image> requireImage(const VQCommonUI::Atlas& atlas, const std::string& name)
{
    auto image = atlas ? VQUtil::getImage(name, runtime::Value(atlas)) : nullptr;
    if (!image)
        throw runtime::ArgumentError("The atlas has no texture \"" + name + "\"");
    return image;
}

}

runtime::Ref<engine::display::Sprite> VQCommonUI::getNumberImage(int32_t number, std::string_view prefix)
{
    const double u = Constants::uiScale();
    auto sprite = runtime::make<engine::display::Sprite>();
    double x = 0;
    for (char c : std::to_string(number)) {
        auto image = requireImage(GameUI::atlas_number, std::string(prefix) + c);
        // Scaled before its width is read below, so that the step follows the drawn size. At scale
        // 1, digits 20 wide land at 0, 23 and 46.
        image->setScale(u);
        image->setX(x);
        sprite->addChild(image);
        x += image->width() + 3 * u;
    }
    return sprite;
}

// Adds points for length, letters, digits and other characters, plus one bonus; an empty password
// gets 0 and the highest total is 95. For example, abc123 gets 10 for its six characters, 10 for a
// single letter case, 20 for three digits and a bonus of 2, which makes 42.
uint32_t VQCommonUI::getPasswordCounter(std::string_view password)
{
    if (password.empty())
        return 0;
    // Counted in UTF-16 code units, as the input field counts characters.
    const std::u16string units = runtime::str::toUtf16(password);
    int32_t lower = 0, upper = 0, digits = 0, others = 0;
    // An underscore adds to the length but to none of the four classes. Anything else outside
    // ASCII letters and digits counts as other, so a character stored as a surrogate pair counts
    // twice.
    for (char16_t c : units) {
        if (c >= u'a' && c <= u'z')
            ++lower;
        else if (c >= u'A' && c <= u'Z')
            ++upper;
        else if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c != u'_')
            ++others;
    }
    const size_t length = units.size();
    const bool letters = lower + upper > 0;
    const bool bothCases = lower > 0 && upper > 0;

    uint32_t score = length < 5 ? 5 : length < 8 ? 10 : 25;
    score += !letters ? 0 : bothCases ? 20 : 10;
    score += digits == 0 ? 0 : digits < 3 ? 10 : 20;
    score += others == 0 ? 0 : others == 1 ? 10 : 25;
    // The last row that holds gives the bonus.
    uint32_t bonus = 0;
    // The conditions grow stricter, so a later match overwrites the smaller bonus; the bonuses are
    // not added together.
    if (digits > 0 && letters)
        bonus = 2;
    if (digits > 0 && letters && others > 0)
        bonus = 3;
    if (digits > 0 && bothCases && others > 0)
        bonus = 5;
    return score + bonus;
}

bool VQCommonUI::validateMobile(std::string_view text)
{
    // Passes 11 digits starting with 13, 15 or 18, with one optional 0 in front; the anchors
    // reject anything around them. The pattern is built once, on the first call.
    static const auto pattern = runtime::make<runtime::RegExp>("^0?1((3[0-9]{1})|(5[0-9]{1})|(8[0-9]{1})){1}[0-9]{8}$");
    return pattern->test(text);
}

bool VQCommonUI::validateMail(std::string_view text)
{
    // A match needs a dot followed by a word character somewhere behind the @, so a bare host name
    // fails.
    static const auto pattern = runtime::make<runtime::RegExp>(R"(\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+(w+([.-]\w+))*)");
    return pattern->test(text);
}

runtime::Ref<VQButton> VQCommonUI::getButton(const Atlas& atlas, std::string_view skin, std::string_view downSkin,
    std::string_view icon, std::string_view downIcon)
{
    requireAtlas(atlas, "getButton");
    return components::layout::button(atlas, skin, downSkin, icon, downIcon);
}

runtime::Ref<VQToolkitControl> VQCommonUI::getItemCell(std::string_view iconName)
{
    using components::layout::Ctx;
    // The picture's row keeps a bare pointer into this string, so it must outlive the build call.
    // A string_view alone need not end in a null character.
    const std::string icon(iconName);
    // Checked before the cell is made, so a missing texture leaves nothing half built.
    for (const auto& name : { std::string("head_5"), std::string("icon_item"), icon })
        requireImage(GameUI::atlas_icon, name);
    // Shared by the frame and the picture, so the two stay aligned.
    auto onIcon = [](const Ctx& c) { return Constants::icon_offsetX * c.rw; };
    auto belowIcon = [](const Ctx& c) { return Constants::icon_offsetY * c.r; };
    const components::layout::Row<VQToolkitControl> rows[] = {
        { .name = "bg", .region = "head_5" },
        { .name = "frame", .region = "icon_item", .x = onIcon, .y = belowIcon },
        { .name = "icon", .region = icon.c_str(), .x = onIcon, .y = belowIcon },
    };
    auto cell = runtime::make<VQToolkitControl>();
    components::layout::build(*cell, rows, { .atlas = GameUI::atlas_icon });
    return cell;
}

// These cells differ only in the texture name, and throw as getItemCell does when a texture is
// missing.
runtime::Ref<VQToolkitControl> VQCommonUI::getYuanBaoCell() { return getItemCell("yuanbao"); }
runtime::Ref<VQToolkitControl> VQCommonUI::getYuanBaoCellLittle() { return getItemCell("yuanbao_l"); }
runtime::Ref<VQToolkitControl> VQCommonUI::getYuanBaoCellBig() { return getItemCell("yuanbao_b"); }
runtime::Ref<VQToolkitControl> VQCommonUI::getYuanBaoCellLarge() { return getItemCell("yuanbao_la"); }
runtime::Ref<VQToolkitControl> VQCommonUI::getYinBiCell() { return getItemCell("yinbi"); }
runtime::Ref<VQToolkitControl> VQCommonUI::getYinBiCellSmall() { return getItemCell("yinbi_s"); }
runtime::Ref<VQToolkitControl> VQCommonUI::getYinBiCellBig() { return getItemCell("yinbi_b"); }

runtime::Ref<toolkit::controls::Radio> VQCommonUI::getQERadio(const Atlas& atlas)
{
    requireAtlas(atlas, "getQERadio");
    const double u = Constants::uiScale();
    auto radio = runtime::make<toolkit::controls::Radio>();
    // The dot is all that shows; the wider transparent skin is what takes the touch.
    auto area = runtime::make<Image>(lumo::common::Assets::BlackTexture());
    area->setScaleX(25);
    area->setScaleY(8);
    area->setAlpha(0);
    area->setTouchable(true);
    radio->setDefaultSkin(area);
    // One image serves both states, so selecting the radio leaves the touch area unchanged.
    radio->setDefaultSelectedSkin(area);
    radio->setIconPosition(toolkit::controls::Button::ICON_POSITION_MANUAL);
    const runtime::Value source(atlas);
    auto normal = VQUtil::getImage("radio_normal", source);
    auto selected = VQUtil::getImage("radio_selected", source);
    for (const auto& dot : { normal, selected }) {
        // Unlike in requireImage, a missing dot is let through and leaves that icon null.
        if (dot)
            dot->setScale(u);
    }
    radio->setDefaultIcon(normal);
    radio->setDefaultSelectedIcon(selected);
    return radio;
}

}
