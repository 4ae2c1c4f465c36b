// Resident memory and the bytes of live GPU textures of the whole client, in process and
// headless against the fixture world, the renderer on the main thread (LP_NUM_THREADS=0, set
// by the bench itself, as the tests run): at the end of each start of every end-to-end
// scenario (veteran_home's is home), and over three rounds of veteran_home, guild and crew_cultivation in one process,
// each on fresh storage against the same world, where nothing may grow from one round to the
// next by more than 2%. Each scenario runs in a
// process of its own, so one's memory never counts in another's.
//
// Prints a line per start, then:
//   memory: home_mb=H home_texture_mb=T home_renderer_code_mb=R heaviest_mb=M (NAME)
//           heaviest_texture_mb=X (NAME) round_mb=A,B,C growth_pct=G
// Goals: home <= 150 MB, the heaviest scenario <= 250 MB, the live textures of the heaviest
// page <= 26.7 MB (a quarter of the 106.8 MB of plain power-of-two sheets), growth <= 2%.
// R, the part of H that is the software renderer's own libraries, is shown, not taken off.
//
// BENCH_MEMORY_ROUND_COUNT=N plays N rounds instead of three (to see the figure level off).
// The rounds' child run by hand (BENCH_MEMORY_ROUNDS=1 bench_memory --gtest_filter=Memory.Round
// --gtest_repeat=N) tells on its error stream, with BENCH_MEMORY_MAPS=1, where each start's
// resident memory lies, and with BENCH_MEMORY_SITES=1, at the end of every round from the
// second, what the round before made and still holds, by call stack (HeapSites.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "HeapSites.h"
#include "lumo/endtoend/EndToEndFixture.h"
#include "runtime/gpu/textures/TextureBase.h"
#include "support/ManualLoop.h"

namespace {

// The renderer draws on the main thread, as the tests run it: set here, before any renderer
// starts (and inherited by the children), so a run by hand measures what the goals are
// for rather than the renderer's worker threads and their memory.
[[maybe_unused]] const bool kRendererOnMainThread = ::setenv("LP_NUM_THREADS", "0", 1) == 0;

double statusMb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::strtod(line.c_str() + std::string(key).size(), nullptr) / 1024;
    return -1;
}

// Resident megabytes by what is mapped: a file's path, "[heap]", "[anonymous]"…
std::map<std::string, double> residentByMapping()
{
    std::ifstream maps("/proc/self/smaps");
    std::string line, name;
    std::map<std::string, double> rss;
    while (std::getline(maps, line)) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 17) {
            size_t path = line.find('/');
            size_t bracket = line.find('[');
            name = path != std::string::npos ? line.substr(path) : bracket != std::string::npos ? line.substr(bracket) : "[anonymous]";
        } else if (line.rfind("Rss:", 0) == 0) {
            rss[name] += std::strtod(line.c_str() + 4, nullptr) / 1024;
        }
    }
    return rss;
}

// With BENCH_MEMORY_MAPS set, where the resident memory lies: the largest mappings.
void printMappings(const std::string& label)
{
    if (!std::getenv("BENCH_MEMORY_MAPS"))
        return;
    std::vector<std::pair<double, std::string>> sorted;
    for (const auto& [name, mb] : residentByMapping())
        sorted.emplace_back(mb, name);
    std::sort(sorted.rbegin(), sorted.rend());
    for (size_t i = 0; i < sorted.size() && i < 12; ++i)
        std::fprintf(stderr, "maps %s %8.1f MB %s\n", label.c_str(), sorted[i].first, sorted[i].second.c_str());
    // What of the heap's resident part is held and what is free but not given back.
    struct mallinfo2 heap = ::mallinfo2();
    std::fprintf(stderr, "maps %s heap: %.1f MB in use, %.1f MB free in its arenas, %.1f MB in mappings of their own\n",
        label.c_str(), double(heap.uordblks) / 1048576, double(heap.fordblks) / 1048576, double(heap.hblkhd) / 1048576);
}

// The resident code and data of the software renderer's libraries (its shader compiler and
// rasteriser), which a phone's GPU driver does not carry in the app.
double rendererCodeMb()
{
    double mb = 0;
    for (const auto& [name, resident] : residentByMapping())
        if (name.find("libLLVM") != std::string::npos || name.find("/dri/") != std::string::npos)
            mb += resident;
    return mb;
}

double textureMb() { return double(runtime::gpu::textures::TextureBase::liveBytes()) / 1e6; }

std::vector<std::string> scenarioNames()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(testing_support::sourcePath("fixtures/e2e")))
        if (entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The figures a child process prints, one line each: "figure NAME RSS_MB TEXTURE_MB RENDERER_MB".
struct Figure {
    std::string name;
    double rss = 0, texture = 0, renderer = 0;
};

class Memory : public endtoend_test::EndToEndTest {
protected:
    void playReporting(const std::string& scenario, const std::string& label)
    {
        onStartEnd = [&](size_t start) {
            std::printf("figure %s:%zu %.1f %.1f %.1f\n", label.c_str(), start + 1, statusMb("VmRSS:"), textureMb(),
                rendererCodeMb());
            printMappings(label + ":" + std::to_string(start + 1));
            std::fflush(stdout);
        };
        std::string failed = play(scenario + ".json", GoldenOf([](const std::string&) { return std::nullopt; }));
        onStartEnd = nullptr;
        if (!failed.empty())
            std::fprintf(stderr, "bench_memory: %s: %s\n", label.c_str(), failed.c_str());
        ASSERT_EQ(failed, "");
    }
};

std::vector<Figure> runChild(const std::string& filter, const std::string& more = {})
{
    std::string command = "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "' --gtest_filter='" + filter
        + "' " + more + " 2>/dev/null";
    std::vector<Figure> figures;
    FILE* child = ::popen(command.c_str(), "r");
    if (!child)
        return figures;
    char line[512];
    while (std::fgets(line, sizeof line, child)) {
        char name[256];
        Figure f;
        if (std::sscanf(line, "figure %255s %lf %lf %lf", name, &f.rss, &f.texture, &f.renderer) == 4) {
            f.name = name;
            std::printf("%-28s rss_mb=%6.1f texture_mb=%6.1f renderer_code_mb=%5.1f\n", name, f.rss, f.texture, f.renderer);
            std::fflush(stdout);
            figures.push_back(f);
        }
    }
    ::pclose(child);
    return figures;
}

}

// One scenario in this process; the parent below starts one process per scenario.
TEST_F(Memory, Scenario)
{
    const char* name = std::getenv("BENCH_MEMORY_SCENARIO");
    if (!name)
        GTEST_SKIP();
    playReporting(name, name);
}

// One round; the parent repeats it three times in one process, each on a new world (one
// scenario changes what the next round's would find) and fresh storage for every scenario.
TEST_F(Memory, Round)
{
    if (!std::getenv("BENCH_MEMORY_ROUNDS"))
        GTEST_SKIP();
    static int round = 0;
    ++round;
    if (round == 1)
        heap_sites::start(1);
    std::string older;
    for (const char* scenario : { "veteran_home", "guild", "crew_cultivation" }) {
        playReporting(scenario, "round" + std::to_string(round) + "/" + scenario);
        // The next begins with a first start, as each scenario does. The storage before
        // the one just left goes, so the rounds do not fill the disk: the last client's
        // own threads may still be writing into the one just left.
        if (!older.empty())
            std::filesystem::remove_all(older);
        older = storage;
        startAfresh(testing_support::respackPath("app"));
    }
    // The round before has had a whole round to let go: what of it is still live, it keeps.
    if (round > 1)
        heap_sites::report("round" + std::to_string(round), uint16_t(round - 1), 30);
    // The next round's world is made before its body runs: it counts as the next round's.
    heap_sites::setEpoch(uint16_t(round + 1));
}

TEST(MemoryBench, EveryScenarioAndThreeRounds)
{
    if (std::getenv("BENCH_MEMORY_SCENARIO") || std::getenv("BENCH_MEMORY_ROUNDS"))
        GTEST_SKIP();
    double home = -1, homeTexture = -1, homeRenderer = -1, heaviest = 0, heaviestTexture = 0;
    std::string heaviestName, heaviestTextureName;
    for (const std::string& name : scenarioNames()) {
        ::setenv("BENCH_MEMORY_SCENARIO", name.c_str(), 1);
        for (const Figure& f : runChild("Memory.Scenario")) {
            if (f.name.rfind("veteran_home:", 0) == 0) {
                home = f.rss;
                homeTexture = f.texture;
                homeRenderer = f.renderer;
            }
            if (f.rss > heaviest) {
                heaviest = f.rss;
                heaviestName = f.name;
            }
            if (f.texture > heaviestTexture) {
                heaviestTexture = f.texture;
                heaviestTextureName = f.name;
            }
        }
    }
    ::unsetenv("BENCH_MEMORY_SCENARIO");
    ::setenv("BENCH_MEMORY_ROUNDS", "1", 1);
    // A round's figure: the most any of its starts held.
    std::map<int, double> rounds;
    const char* count = std::getenv("BENCH_MEMORY_ROUND_COUNT");
    int roundCount = std::clamp(count ? std::atoi(count) : 3, 2, 50);
    for (const Figure& f : runChild("Memory.Round", "--gtest_repeat=" + std::to_string(roundCount)))
        rounds[std::atoi(f.name.c_str() + 5)] = std::max(rounds[std::atoi(f.name.c_str() + 5)], f.rss);
    ::unsetenv("BENCH_MEMORY_ROUNDS");
    double growth = 0;
    std::string list;
    for (auto it = rounds.begin(); it != rounds.end(); ++it) {
        list += (list.empty() ? "" : ",") + std::to_string(int(it->second + 0.5));
        if (it != rounds.begin())
            growth = std::max(growth, (it->second / std::prev(it)->second - 1) * 100);
    }
    std::printf("memory: home_mb=%.0f home_texture_mb=%.1f home_renderer_code_mb=%.0f heaviest_mb=%.0f (%s) "
                "heaviest_texture_mb=%.1f (%s) round_mb=%s growth_pct=%.1f\n",
        home, homeTexture, homeRenderer, heaviest, heaviestName.c_str(), heaviestTexture, heaviestTextureName.c_str(),
        list.c_str(), growth);
}
