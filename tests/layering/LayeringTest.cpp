#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ManualLoop.h"

// Every target may include all of src/, so a header-only class of a higher layer would
// compile when included from below. This test reads the includes instead.
namespace {

namespace fs = std::filesystem;

enum class Layer { Runtime, Toolbox, Engine, Toolkit, Zipreader, Lumo, Game };

const char* nameOf(Layer layer)
{
    switch (layer) {
    case Layer::Runtime:
        return "runtime";
    case Layer::Toolbox:
        return "toolbox";
    case Layer::Engine:
        return "engine";
    case Layer::Toolkit:
        return "toolkit";
    case Layer::Zipreader:
        return "zipreader";
    case Layer::Lumo:
        return "lumo";
    case Layer::Game:
        return "game";
    }
    return "?";
}

// The folders of each layer, as in docs/ARCHITECTURE.md, by path below src/.
const std::pair<const char*, Layer> kFolders[] = {
    { "runtime/", Layer::Runtime },
    { "com/toolbox/", Layer::Toolbox },
    { "engine/", Layer::Engine },
    { "toolkit/", Layer::Toolkit },
    { "com/zipreader/", Layer::Zipreader },
    { "lumo/", Layer::Lumo },
    { "com/larkspur/", Layer::Lumo },
    { "vexil/", Layer::Lumo },
    { "platforms/", Layer::Lumo },
    { "toplevel/", Layer::Lumo },
    { "app/", Layer::Game },
};

std::optional<Layer> layerOf(const std::string& path)
{
    for (const auto& [folder, layer] : kFolders) {
        if (path.rfind(folder, 0) == 0)
            return layer;
    }
    return std::nullopt;
}

// What a layer may include: itself and what it depends on, directly or not.
bool mayInclude(Layer from, Layer to)
{
    if (from == to || from == Layer::Game)
        return true;
    switch (to) {
    case Layer::Runtime:
        return true;
    case Layer::Toolbox:
        return from == Layer::Engine || from == Layer::Toolkit || from == Layer::Lumo;
    case Layer::Engine:
        return from == Layer::Toolkit || from == Layer::Lumo;
    case Layer::Toolkit:
    case Layer::Zipreader:
        return from == Layer::Lumo;
    default:
        return false;
    }
}

// The UI headers that the network client and the common services may include, each listed in
// docs/ARCHITECTURE.md: the guild battle report is a wire record that lives in the UI package,
// and the font sizes, UI atlases and UI cache are services of the common subsystem that live
// in UI folders. Everything else of the UI is reached through hooks.
bool isAllowedUiHeader(const std::string& path)
{
    const char* allowed[] = {
        "lumo/ui/displays/family/familyFight/FF",
        "lumo/ui/fonts/",
        "lumo/ui/uiatlas/",
        "lumo/ui/common/UICacheManager.",
    };
    return std::any_of(std::begin(allowed), std::end(allowed),
        [&](const char* prefix) { return path.rfind(prefix, 0) == 0; });
}

// Why `from` (a path below src/) may not include `target` (the included file, below src/),
// or nothing when it may.
std::optional<std::string> violation(const std::string& from, const std::string& target)
{
    std::optional<Layer> a = layerOf(from);
    std::optional<Layer> b = layerOf(target);
    if (!a || !b)
        return std::nullopt;
    if (!mayInclude(*a, *b))
        return std::string(nameOf(*a)) + " includes " + nameOf(*b);
    bool below = from.rfind("lumo/net/", 0) == 0 || from.rfind("lumo/common/", 0) == 0;
    if (below && target.rfind("lumo/ui/", 0) == 0 && !isAllowedUiHeader(target))
        return std::string("the network client and the common services call the UI through hooks");
    bool widget = from.rfind("lumo/ui/components/", 0) == 0 || from.rfind("lumo/ui/common/", 0) == 0;
    if (widget && target.rfind("lumo/ui/displays/", 0) == 0)
        return std::string("widgets and the shell's services lie below the pages and reach them through hooks");
    return std::nullopt;
}

struct Include {
    std::string from;
    std::string target;
    int line;
};

// The project headers each source file includes, as paths below src/.
std::vector<Include> includesBelow(const fs::path& src)
{
    static const std::regex directive(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".c" && ext != ".hpp"))
            continue;
        std::string from = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::smatch m;
            if (!std::regex_search(line, m, directive))
                continue;
            fs::path named = m[1].str();
            // From the source root as the build's include path has it, else beside the file.
            fs::path target = src / named;
            if (!fs::exists(target))
                target = entry.path().parent_path() / named;
            if (!fs::exists(target))
                continue; // a system or library header
            found.push_back({ from, fs::relative(fs::weakly_canonical(target), fs::weakly_canonical(src)).generic_string(), number });
        }
    }
    return found;
}

}

TEST(Layering, TheRulesFollowTheLayerTable)
{
    struct Case {
        const char* from;
        const char* target;
        bool allowed;
    };
    const Case cases[] = {
        { "engine/display/Sprite.h", "runtime/Object.h", true },
        { "engine/core/Engine.cpp", "com/toolbox/utils/ShaderAssembler.h", true },
        { "runtime/Object.h", "engine/display/Sprite.h", false },
        { "engine/display/Sprite.cpp", "toolkit/core/ToolkitControl.h", false },
        { "toolkit/controls/Button.cpp", "lumo/common/Debug.h", false },
        { "com/toolbox/utils/ShaderAssembler.cpp", "lumo/common/Debug.h", false },
        { "com/zipreader/ZipReader.cpp", "engine/core/Engine.h", false },
        { "engine/core/Engine.cpp", "com/zipreader/ZipReader.h", false },
        { "lumo/welcome/Updater.cpp", "com/zipreader/ZipReader.h", true },
        { "toplevel/Game.cpp", "lumo/ui/GameUI.h", true },
        { "platforms/PlatformConstants.h", "toolkit/core/ToolkitControl.h", true },
        { "lumo/common/Debug.cpp", "app/DemoPage.h", false },
        { "app/main.cpp", "lumo/net/client/VQClient.h", true },
        { "lumo/net/client/handlers/RoleProcessor.cpp", "lumo/ui/displays/team/DisciplePage.h", false },
        { "lumo/common/Loading.cpp", "lumo/ui/common/Loading.h", false },
        { "lumo/common/VQUtil.cpp", "lumo/ui/fonts/FontSize.h", true },
        { "lumo/common/ItemIcons.cpp", "lumo/ui/common/UICacheManager.h", true },
        { "lumo/common/ItemIcons.cpp", "lumo/ui/common/UICacheManager2.h", false },
        { "lumo/net/client/handlers/BanghuiProcessor.cpp", "lumo/ui/displays/family/familyFight/FFFightReport.h", true },
        { "lumo/net/client/handlers/PlayerProcessor.cpp", "lumo/game/GlobalVars.h", true },
        { "lumo/ui/displays/team/DisciplePage.h", "lumo/net/client/UiHooks.h", true },
        { "lumo/game/GameHandle.cpp", "lumo/ui/GameUI.h", true },
        { "lumo/ui/components/listRender/HeadListRender.cpp", "lumo/ui/displays/team/TeamPage.h", false },
        { "lumo/ui/components/VQPopupWindow.h", "lumo/ui/displays/pop/PopParts.h", false },
        { "lumo/ui/common/UICacheManager2.cpp", "lumo/ui/displays/guide/GuideManager.h", false },
        { "lumo/ui/common/VQCommonUI.cpp", "lumo/ui/components/VQButton.h", true },
        { "lumo/ui/components/VQPopupWindow.h", "lumo/ui/components/UIWindow.h", true },
        { "lumo/ui/displays/pop/InfoPopWindow.cpp", "lumo/ui/components/VQPopupWindow.h", true },
        { "lumo/ui/displays/team/TeamPage.h", "lumo/ui/displays/pop/PopParts.h", true },
        { "lumo/ui/GameUI.cpp", "lumo/ui/displays/team/TeamPage.h", true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(!violation(c.from, c.target), c.allowed) << c.from << " -> " << c.target;
}

TEST(Layering, NoSourceIncludesAHigherLayerOrTheUiFromBelowIt)
{
    fs::path src = testing_support::sourcePath("src");
    ASSERT_TRUE(fs::is_directory(src)) << src;
    std::vector<Include> includes = includesBelow(src);
    EXPECT_GT(includes.size(), 100u);
    std::vector<std::string> problems;
    for (const Include& inc : includes) {
        if (auto why = violation(inc.from, inc.target))
            problems.push_back("src/" + inc.from + ":" + std::to_string(inc.line) + ": " + inc.target + " (" + *why + ")");
    }
    std::sort(problems.begin(), problems.end());
    std::string report;
    for (const std::string& p : problems)
        report += p + "\n";
    EXPECT_TRUE(problems.empty()) << report;
}
