// Builds the placeholder resource pack: respack --manifest FILE --out DIR [--labels] [--strict]
#include <cstdio>
#include <string>

#include "PackBuilder.h"

// Returns 0 on success, 1 when building or writing throws a std::exception, and 2 for bad
// arguments.
int main(int argc, char** argv)
{
    std::string manifest, out;
    bool quiet = false;
    respack::BuildOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option given last without its value fails this test and drops through to the final
        // else, as an unknown word does.
        if (a == "--manifest" && i + 1 < argc)
            manifest = argv[++i];
        else if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--quiet")
            quiet = true;
        else if (a == "--labels")
            options.labels = true;
        else if (a == "--strict")
            options.strict = true;
        else {
            // An empty manifest path is what brings up the usage text below, even if a valid one
            // was read earlier.
            manifest.clear();
            break;
        }
    }
    if (manifest.empty() || out.empty()) {
        std::fputs("Usage: respack --manifest FILE --out DIR [--labels] [--strict] [--quiet]\n"
                   "  --labels  draw every region as its name on a box (to find a region on screen)\n"
                   "  --strict  fail when a region whose art carries words has no caption\n", stderr);
        return 2;
    }
    try {
        // The whole pack is built before write() is called, so a build that throws never gets as
        // far as the output directory.
        respack::PackFiles files = respack::PackBuilder::build(manifest, options);
        size_t changed = respack::PackBuilder::write(files, out);
        if (!quiet)
            std::printf("respack: %zu files, %zu changed, in %s\n", files.size(), changed, out.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "respack: %s\n", e.what());
        return 1;
    }
    return 0;
}
