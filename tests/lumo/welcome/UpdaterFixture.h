/*
 * Gives each updater test its own temporary folders, an HTTP server and reset singletons, so that
 * a client can check, download and unpack without leaving the test's folders. SetUp points the
 * runtime paths and the request URLs there, publish puts files and a matching version list on the
 * server, and read and exists look at what arrived in the storage folder. The paths, URLs and
 * trace sink are shared by the whole process, so a client has to be built after SetUp has run.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "com/toolbox/crypto/MD5.h"
#include "lumo/welcome/Constants_Welcome.h"
#include "lumo/welcome/LocalParams_Welcome.h"
#include "lumo/welcome/VQAppConfig.h"
#include "runtime/JSON.h"
#include "runtime/Log.h"
#include "runtime/desktop/NativeApplication.h"
#include "runtime/filesystem/File.h"
#include "runtime/utils/ByteArray.h"
#include "support/HttpServer.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"
#include "toplevel/RequestConfig.h"

namespace welcome_test {

// Storage and application folders of their own, a resource server on loopback, and the
// start-up singletons fresh.
class UpdaterTest : public testing_support::ManualLoopTest {
protected:
    void SetUp() override
    {
        ManualLoopTest::SetUp();
        runtime::setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
        storage = dir / "storage";
        app = dir / "app";
        runtime::filesystem::File(storage).createDirectory();
        runtime::filesystem::File(app).createDirectory();
        runtime::filesystem::File::setApplicationStorageDirectoryPath(storage);
        runtime::filesystem::File::setApplicationDirectoryPath(app);
        // Tests lean on this number: it picks the "flag_1.0.3" key of a reply and is what an
        // announced package is compared with.
        runtime::desktop::NativeApplication::nativeApplication()->setVersionNumber("1.0.3");
        lumo::welcome::LocalParams_Welcome::resetInstance();
        lumo::welcome::VQAppConfig::resetInstance();
        RequestConfig::resetInstance();
        // Assigned after the reset, so that nothing the reset does can replace them.
        RequestConfig::versionUrl = server.url("/version.json");
        RequestConfig::staticUrl = server.url("/files/");
    }
    // The sink holds a pointer to this fixture, so it must go before the fixture does; a later
    // trace would write into a destroyed vector.
    void TearDown() override { runtime::setTraceSink(nullptr); }

    // Serves `files` under /files/ and a version list naming them.
    std::string publish(const std::map<std::string, std::string>& files, std::function<void(runtime::Value&)> edit = {})
    {
        runtime::Value list = runtime::Value::newArray();
        // A std::map iterates in path order, so the list is sorted by path whatever order the test
        // wrote. Tests that check the download order count on this.
        for (auto& [path, content] : files) {
            server.serve("GET", "/files/" + path, content);
            runtime::Value entry = runtime::Value::newObject();
            entry.set("path", path);
            entry.set("md5", com::toolbox::crypto::MD5::hashBinary(*runtime::utils::ByteArray::fromString(content)));
            entry.set("size", int32_t(content.size()));
            list.push(entry);
        }
        runtime::Value reply = runtime::Value::newObject();
        reply.set("version", list);
        // Runs after digests and sizes are filled in from the real content and before the text is
        // made, so a test can falsify one field and leave the rest matching. The returned text is
        // what the server sends, fit for comparing with the stored list.
        if (edit)
            edit(reply);
        std::string text = runtime::JSON::stringify(reply);
        server.serve("GET", "/version.json", text);
        return text;
    }

    std::string read(const std::string& relative) { return testing_support::TempDir::read(storage + "/" + relative); }
    bool exists(const std::string& relative) { return runtime::filesystem::File(storage + "/" + relative).exists(); }

    // With `manualMs` the manual clock moves that much a turn (see advanceUntil); without,
    // the loop runs on the spot for at most 100 seconds of wall time.
    bool waitFor(const std::function<bool()>& done, double manualMs = 0)
    {
        if (manualMs > 0)
            return testing_support::advanceUntil(done, manualMs, 100000);
        return loop().runUntil(done, 100000);
    }

    testing_support::TempDir dir;
    std::string storage;
    std::string app;
    testing_support::HttpServer server;
    std::vector<std::string> traces;
};

}
