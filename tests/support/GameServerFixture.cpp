/*
 * Turns the fixture's options into those of the server it owns, which lives as long as the
 * fixture.
 */
#include "support/GameServerFixture.h"

#include "support/ManualLoop.h"

namespace testing_support {

GameServerFixture::GameServerFixture() : GameServerFixture(Options {}) { }

GameServerFixture::GameServerFixture(Options options)
{
    fixture::FixtureServer::Options serverOptions;
    // Without a world the release is ignored too, and these server options keep their defaults.
    if (options.world) {
        serverOptions.worldRoot = sourcePath("fixtures/server");
        serverOptions.release = options.release;
        serverOptions.respackDir = respackPath("");
    }
    mServer = std::make_unique<fixture::FixtureServer>(serverOptions);
}

GameServerFixture::~GameServerFixture() = default;

std::string GameServerFixture::refusedUrl()
{
    return "http://127.0.0.1:" + std::to_string(fixture::unusedLoopbackPort()) + "/";
}

}
