// The fixture server: every server the client meets, on one loopback origin.
//   fixture_server [--port N] [--world DIR] [--release NAME] [--respack DIR] [--fault RULE]...
// Prints its origin as the first line, then one line per request; stops on SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FixtureServer.h"
#include "World.h"

#ifndef FIXTURE_WORLD_DIR
#define FIXTURE_WORLD_DIR "fixtures/server"
#endif

namespace {

const char* USAGE =
    "Usage: fixture_server [options]\n"
    "  --port N         the loopback port (default 0: a free one)\n"
    "  --world DIR      the world's folder (default " FIXTURE_WORLD_DIR ")\n"
    "  --release NAME   the release the version file describes (default: the world's)\n"
    "  --respack DIR    the built resource pack, whose resources are served as static files\n"
    "  --fault RULE     misbehave: TARGET:KIND[=N][:TIMES], repeatable (see docs/FIXTURE_WORLD.md)\n"
    "  --help           this text\n"
    "The origin is printed first; faults can also be set with POST /_fixture/faults.\n";

}

int main(int argc, char** argv)
{
    fixture::FixtureServer::Options options;
    options.worldRoot = FIXTURE_WORLD_DIR;
    options.unmatched = fixture::FixtureServer::Unmatched::NotFound;
    options.controlRoutes = true;
    std::vector<std::string> faults;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        } else if (a == "--port" && hasValue) {
            char* end = nullptr;
            long port = std::strtol(argv[++i], &end, 10);
            if (*end || port < 0 || port > 65535) {
                std::fprintf(stderr, "fixture_server: --port takes 0 to 65535\n");
                return 2;
            }
            options.port = static_cast<int>(port);
        } else if (a == "--world" && hasValue) {
            options.worldRoot = argv[++i];
        } else if (a == "--release" && hasValue) {
            options.release = argv[++i];
        } else if (a == "--respack" && hasValue) {
            options.respackDir = argv[++i];
        } else if (a == "--fault" && hasValue) {
            faults.push_back(argv[++i]);
        } else {
            std::fprintf(stderr, "fixture_server: unknown or incomplete option %s\n%s", a.c_str(), USAGE);
            return 2;
        }
    }
    // The server's threads inherit this mask, so only the wait below sees the signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    options.log = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    try {
        fixture::FixtureServer server(options);
        for (const auto& rule : faults)
            server.addFault(rule);
        std::printf("%s\n", server.origin().c_str());
        std::fflush(stdout);
        std::fprintf(stderr, "fixture_server: world %s, release \"%s\", on %s\n", options.worldRoot.c_str(),
            server.world()->releaseName().c_str(), server.origin().c_str());
        int signal = 0;
        sigwait(&stopSignals, &signal);
        std::fprintf(stderr, "fixture_server: stopping\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fixture_server: %s\n", e.what());
        return 1;
    }
    return 0;
}
