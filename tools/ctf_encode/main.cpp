// Builds a compressed texture container (docs/formats.md) from a PNG or JPEG image.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/display/ImageCodec.h"
#include "runtime/gpu/CtfContainer.h"

namespace {

// Returns the exit status as well, so main can refuse a bad command line with one statement; 2
// keeps that apart from the 1 given for a file that cannot be read, decoded, encoded or written.
int usage()
{
    std::fputs("Usage: ctf_encode [--format bgra|compressed|compressedAlpha] [--no-mipmaps] in.png out.ctf\n", stderr);
    return 2;
}

}

int main(int argc, char** argv)
{
    std::string format = "compressedAlpha";
    bool mipmaps = true;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // As the last argument, --format has no value to take, so it falls through to the "--"
        // test below and ends in usage().
        if (a == "--format" && i + 1 < argc)
            format = argv[++i];
        else if (a == "--no-mipmaps")
            mipmaps = false;
        else if (a.rfind("--", 0) == 0)
            return usage();
        else
            files.push_back(a);
    }
    if (files.size() != 2 || (format != "bgra" && format != "compressed" && format != "compressedAlpha"))
        return usage();
    std::ifstream in(files[0], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "ctf_encode: cannot read %s\n", files[0].c_str());
        return 1;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    std::string error;
    if (!runtime::display::ImageCodec::decodeRgba(bytes.data(), bytes.size(), rgba, width, height, error)) {
        std::fprintf(stderr, "ctf_encode: %s: %s\n", files[0].c_str(), error.c_str());
        return 1;
    }
    std::vector<uint8_t> ctf;
    try {
        ctf = runtime::gpu::CtfContainer::encode(rgba.data(), width, height, format, mipmaps);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ctf_encode: %s: %s\n", files[0].c_str(), e.what());
        return 1;
    }
    // Opened after the encoding has succeeded, so an input that fails leaves an existing output
    // file untouched.
    std::ofstream out(files[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(ctf.data()), static_cast<std::streamsize>(ctf.size()));
    // A failed open also leaves the stream in a failed state, so it is reported here too.
    if (!out) {
        std::fprintf(stderr, "ctf_encode: cannot write %s\n", files[1].c_str());
        return 1;
    }
    return 0;
}
