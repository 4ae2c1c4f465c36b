/*
 * Draws a gem and its connecting line in a lit or an unlit version. A static table gives the
 * line's picture and offset for each gem type, and the layout rows read it through the gem that
 * owns them. setDoLight() is the one place that builds: it stores the state, drops the old images
 * and lays out new ones.
 */
#include "lumo/ui/displays/subTeam/AddAttsIcon.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"

namespace lumo::ui::displays::subTeam {

namespace {

// Gem types, their lines and where each line starts from its gem: x by the gem's width (or
// back by the line's), y by the gem's height.
struct GemLine {
    const char* type;
    const char* line;
    double byIconWidth;
    double byLineWidth;
    double byIconHeight;
};
constexpr GemLine kGemLines[] = {
    { "atk2", "l_1", 0.7, 0, 0.85 },
    { "def2", "l_2", 0, -0.55, 0.85 },
    { "hp2", "l_3", 0.9, 0, 0.9 },
    { "mp2", "l_4", 0, -0.5, 0.85 },
    { "atk", "l_5", 0, -0.35, 0.85 },
    { "def", "l_6", 0.75, 0, 0.9 },
    { "hp", "l_7", 0.8, 0, 0.85 },
    { "mp", nullptr, 0, 0, 0 },
};

const GemLine* gemLine(const std::string& type)
{
    for (const auto& g : kGemLines) {
        if (type == g.type)
            return &g;
    }
    return nullptr;
}

}

AddAttsIcon::AddAttsIcon(runtime::Ref<engine::textures::TextureAtlas> atlas, std::string type, const std::string&)
    : _type(std::move(type))
    , _atlas(std::move(atlas))
{
    // Builds the unlit look straight away; _type and _atlas are already set by the initialisers.
    setDoLight(false);
}

std::string AddAttsIcon::findLineName(const std::string& type)
{
    const GemLine* g = gemLine(type);
    return g && g->line ? g->line : "";
}

using namespace components::layout::vocabulary;

namespace {

AddAttsIcon& gemOf(const Ctx& c) { return c.owner<AddAttsIcon>(); }
// The unlit picture has the suffix "_h": "atk2" when lit, "atk2_h" when not.
std::string shown(const AddAttsIcon& gem, const std::string& region) { return gem.lit() ? region : region + "_h"; }

}

// The line is measured by the gem but drawn beneath it.
const components::layout::Row<AddAttsIcon> AddAttsIcon::kLayout[] = {
    { .name = "line", .regionOf = [](const Ctx& c) { return shown(gemOf(c), gemOf(c)._lineName); },
        .x = [](const Ctx& c) {
            // The dereference rests on the row's condition, which requires a table entry for the
            // type.
            const GemLine& g = *gemLine(gemOf(c).type());
            return g.byIconWidth * c["icon"].width() + g.byLineWidth * c.it().width();
        },
        .y = [](const Ctx& c) { return gemLine(gemOf(c).type())->byIconHeight * c["icon"].height(); },
        .when = [](const Ctx& c) { return !gemOf(c)._lineName.empty() && gemLine(gemOf(c).type()); }, .late = true,
        .bind = to<&AddAttsIcon::_line> },
    { .name = "icon", .regionOf = [](const Ctx& c) { return shown(gemOf(c), gemOf(c).type()); }, .touchable = true,
        .bind = to<&AddAttsIcon::_icon> },
};

void AddAttsIcon::setDoLight(bool value)
{
    // Set before the build, because the rows read lit() to choose their pictures.
    _lit = value;
    components::layout::drop(_icon);
    components::layout::drop(_line);
    if (!_atlas)
        return;
    if (_lineName.empty())
        _lineName = findLineName(_type);
    components::layout::build(*this, kLayout, { .atlas = _atlas });
}

}
