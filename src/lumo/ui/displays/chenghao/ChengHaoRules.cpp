/*
 * Holds the rules by which title views pick a picture, a badge frame and a bonus text, and builds
 * the label that shows the bonus.
 */
#include "lumo/ui/displays/chenghao/ChengHaoRules.h"

#include <algorithm>
#include <cmath>

#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::chenghao {

runtime::Ref<components::VQIconLabel> momentumLabel(double width, uint32_t colour)
{
    auto label = runtime::make<components::VQIconLabel>(width, fonts::FontSize::getFontSizeFromPC(5), colour, "Verdana");
    label->setIcon("qishi", runtime::Value("ICON"));
    return label;
}

bool ChengHaoRules::isRankKind(const std::string& type)
{
    return type == "WITH_WORLDBOSS" || type == "WITH_XINGYUWAR" || type == "LASTHIT";
}

std::string ChengHaoRules::iconOf(int32_t id, const std::string& iconName)
{
    if (id >= 1002 && id <= 1006)
        return "ChengJiu_1001_icon";
    if (id >= 1007 && id <= 1010)
        return "ChengJiu_1007_icon";
    return iconName;
}

int32_t ChengHaoRules::frameRank(int32_t id, const std::string& type, int32_t level)
{
    if (!isRankKind(type))
        return std::clamp(level, 1, 6);
    if (id >= 1001 && id <= 1006)
        return 1007 - id;
    // Ranks run down as ids go up: 1001 to 1006 give 6 to 1 above, 1007 to 1010 give 6 to 3 here.
    if (id >= 1007 && id <= 1010)
        return 1013 - id;
    return 0;
}

std::string ChengHaoRules::bonusText(double rate, int32_t level)
{
    // Tested first because a comparison with NaN is false, which would send it on to the last
    // return as a plain number.
    if (std::isnan(rate))
        return "";
    if (rate < 1)
        return runtime::ecma::numberToString(rate * 100 * level) + "%";
    // A rate of 1 or more is an amount: 5 at level 3 is "15", without a percent sign.
    return runtime::ecma::numberToString(rate * level);
}

}
