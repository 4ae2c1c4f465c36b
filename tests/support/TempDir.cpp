#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

namespace testing_support {

TempDir::TempDir()
{
    // The process id in the name tells a folder of a running test from one a killed run left
    // behind: scripts/clean-test-dirs removes only the latter, where a removal by the bare
    // prefix took the resource tree from under a scenario still playing on a shared machine.
    std::string base = std::filesystem::temp_directory_path().string() + "/lumo-test-" + std::to_string(::getpid()) + "-XXXXXX";
    if (!::mkdtemp(base.data()))
        throw std::runtime_error("TempDir: mkdtemp failed");
    mPath = base;
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(mPath, ec);
}

void TempDir::write(const std::string& path, const std::string& content)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string TempDir::read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<uint8_t> TempDir::readBytes(const std::string& path)
{
    // One read of the whole size: test code is unoptimised, and a byte-wise stream iterator
    // made reading the resource pack most of its tests' time.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

}
