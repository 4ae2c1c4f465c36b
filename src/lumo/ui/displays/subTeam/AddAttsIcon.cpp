#include "lumo/ui/displays/subTeam/AddAttsIcon.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/layout/Elements.h"

namespace lumo::ui::displays::subTeam {

using lumo::common::Constants;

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
    setDoLight(false);
}

std::string AddAttsIcon::findLineName(const std::string& type)
{
    const GemLine* g = gemLine(type);
    return g && g->line ? g->line : "";
}

void AddAttsIcon::setDoLight(bool value)
{
    _lit = value;
    for (auto* part : { &_icon, &_line }) {
        if (*part) {
            (*part)->removeFromParent(true);
            *part = nullptr;
        }
    }
    if (!_atlas)
        return;
    const double u = Constants::uiScale();
    _icon = components::layout::image(_atlas, value ? _type : _type + "_h", true);
    if (_lineName.empty())
        _lineName = findLineName(_type);
    if (!_lineName.empty())
        _line = components::layout::image(_atlas, value ? _lineName : _lineName + "_h");
    if (_line)
        _line->setScale(u);
    if (!_icon)
        return;
    _icon->setScale(u);
    if (const GemLine* g = gemLine(_type); _line && g) {
        _line->setX(g->byIconWidth * _icon->width() + g->byLineWidth * _line->width());
        _line->setY(g->byIconHeight * _icon->height());
        addChild(_line);
    }
    addChild(_icon);
}

void AddAttsIcon::dispose()
{
    if (_icon) {
        _icon->removeFromParent(true);
        _icon = nullptr;
    }
    Sprite::dispose();
}

}
