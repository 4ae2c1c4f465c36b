/*
 * Maps blend mode names to pairs of GPU blend factors, with one table for straight and one for
 * premultiplied alpha. Both are filled from a constant list on first use. Registering adds or
 * overwrites entries, lookup hands out references into the tables, and the singleton reset brings
 * the built-in set back. The tables are shared by all callers and take no lock.
 */
#include "engine/display/BlendMode.h"

#include <map>

#include "runtime/Errors.h"
#include "runtime/Singletons.h"

namespace engine::display {

namespace {

using Table = std::map<std::string, BlendMode::Factors, std::less<>>;

struct Row {
    const char* mode;
    const char* straightSource;
    const char* straightDestination;
    const char* pmaSource;
    const char* pmaDestination;
};

constexpr Row kFactors[] = {
    { "none", "one", "zero", "one", "zero" },
    { "normal", "sourceAlpha", "oneMinusSourceAlpha", "one", "oneMinusSourceAlpha" },
    { "add", "sourceAlpha", "destinationAlpha", "one", "one" },
    { "multiply", "destinationColor", "oneMinusSourceAlpha", "destinationColor", "oneMinusSourceAlpha" },
    { "screen", "sourceAlpha", "one", "one", "oneMinusSourceColor" },
    { "erase", "zero", "oneMinusSourceAlpha", "zero", "oneMinusSourceAlpha" },
};

std::array<Table, 2> builtIn()
{
    std::array<Table, 2> t;
    for (const Row& row : kFactors) {
        t[0][row.mode] = { row.straightSource, row.straightDestination };
        t[1][row.mode] = { row.pmaSource, row.pmaDestination };
    }
    return t;
}

// [0] straight alpha, [1] premultiplied alpha.
std::array<Table, 2>& tables()
{
    static std::array<Table, 2> sBlendFactors = builtIn();
    return sBlendFactors;
}

// A registered mode outlives the case that registered it otherwise. The built-in entries are
// rewritten in place, not replaced: callers keep references to them.
RUNTIME_SINGLETON_RESET([] {
    const std::array<Table, 2> initial = builtIn();
    for (size_t i = 0; i < initial.size(); ++i) {
        // Erasing frees the entry, so a reference to a registered mode's factors must not be held
        // across a reset.
        std::erase_if(tables()[i], [&](const auto& entry) { return !initial[i].contains(entry.first); });
        for (const auto& [mode, factors] : initial[i])
            tables()[i][mode] = factors;
    }
});

}

const BlendMode::Factors& BlendMode::getBlendFactors(std::string_view mode, bool premultipliedAlpha)
{
    const Table& table = tables()[premultipliedAlpha ? 1 : 0];
    // The table's std::less<> lets it be searched by string_view without building a string.
    auto it = table.find(mode);
    if (it == table.end())
        throw runtime::ArgumentError("Invalid blend mode");
    return it->second;
}

void BlendMode::registerMode(const std::string& name, const std::string& sourceFactor,
    const std::string& destinationFactor, bool premultipliedAlpha)
{
    Table& chosen = tables()[premultipliedAlpha ? 1 : 0];
    Table& other = tables()[premultipliedAlpha ? 0 : 1];
    // For a known name this changes the stored pair in place, so references already handed out see
    // the new factors. Registering "normal" for straight alpha leaves its premultiplied pair
    // alone.
    chosen[name] = { sourceFactor, destinationFactor };
    if (!other.contains(name))
        other[name] = { sourceFactor, destinationFactor };
}

}
