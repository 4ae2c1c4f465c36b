#pragma once

// Builds the placeholder resource pack from a manifest (fixtures/respack/manifest.json; its
// layout is in docs/formats.md). Every resource name comes from the manifest or from the
// table sources it lists; the builder only applies the layout rules.
//
// build() makes the whole pack in memory, so a faulty manifest stops before any file is
// touched; write() then puts each file in place through a temporary file and a rename,
// leaving files whose bytes did not change alone (their times too, so nothing downstream
// rebuilds).
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace respack {

// A manifest or source fault; the message names the entry.
class BuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using PackFiles = std::map<std::string, std::vector<uint8_t>>;

struct BuildOptions {
    // Draws every region as its name on a box, whatever the manifest says (for finding a
    // region on screen); unset: the manifest's "art" "labels" flag decides.
    std::optional<bool> labels;
    // Fails the build, naming every such region, when the theme would leave blank a region
    // whose art carries words (Theme::lacksCaption); label mode draws names and is not checked.
    bool strict = false;
};

class PackBuilder {
public:
    // Reads the manifest and the sources beside it; returns the pack's files by path
    // relative to the output folder. Throws BuildError.
    static PackFiles build(const std::string& manifestFile, const BuildOptions& options = {});
    // Writes the files below `outDir` (created when missing) and removes files that are not
    // in `files` from the folders it writes. Returns how many files changed.
    static size_t write(const PackFiles& files, const std::string& outDir);

    // "a_{1..3}{,_down}" -> a_1, a_1_down, a_2, ... (left to right, as the shell expands).
    static std::vector<std::string> expand(const std::string& pattern);
    // Refuses (BuildError naming `what`) a path that is empty, absolute, holds a backslash,
    // an empty, "." or ".." component, or a control character.
    static void checkRelativePath(const std::string& what, const std::string& path);
};

}
