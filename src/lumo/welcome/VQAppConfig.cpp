/*
 * Serves string settings from appConfig.json in the application directory through one shared
 * instance. The first getter call reads the file, later ones use the parsed object, and a reset
 * makes the next instance read it again.
 */
#include "lumo/welcome/VQAppConfig.h"

#include "lumo/common/CommonReset.h"
#include "runtime/Errors.h"
#include "runtime/JSON.h"
#include "runtime/Log.h"
#include "runtime/Singletons.h"
#include "runtime/filesystem/AtomicWrite.h"
#include "runtime/filesystem/File.h"

namespace lumo::welcome {

VQAppConfig& VQAppConfig::getInstance()
{
    if (!_inst)
        _inst = common::makeGuarded(_internalCreated, [] { return std::make_unique<VQAppConfig>(); });
    return *_inst;
}

VQAppConfig::VQAppConfig()
{
    if (!_internalCreated)
        throw runtime::Error("please use VQAppConfig.getInstance() instead!");
}

void VQAppConfig::readConfig()
{
    // Undefined means not read yet; a failed read stores an empty object, so this instance does
    // not retry it.
    if (!_objConfig.isUndefined())
        return;
    auto file = runtime::filesystem::File::applicationDirectory()->resolvePath("appConfig.json");
    // A missing file is parsed as this empty object rather than treated as an error.
    std::string text = "{}";
    try {
        if (file->exists())
            text = runtime::filesystem::readWholeFile(file->nativePath());
        runtime::Value parsed = runtime::JSON::parse(text);
        if (!parsed.isObject())
            throw runtime::Error("not an object");
        // Stored only after the check: a top-level array such as [1] ends in the catch instead.
        _objConfig = parsed;
    } catch (const runtime::Error& error) {
        runtime::trace("appConfig.json is unreadable, using {}: " + error.message());
        _objConfig = runtime::Value::newObject();
    }
}

std::string VQAppConfig::text(const char* key)
{
    readConfig();
    return _objConfig.has(key) ? _objConfig[key].toString() : std::string();
}

std::string VQAppConfig::cid() { return text("cid"); }
std::string VQAppConfig::iosupdateurl() { return text("iosupdateurl"); }
std::string VQAppConfig::countlykey() { return text("countlykey"); }

// References obtained earlier from getInstance() dangle after this.
void VQAppConfig::resetInstance() { _inst.reset(); }

}

namespace {
RUNTIME_SINGLETON_RESET([] { lumo::welcome::VQAppConfig::resetInstance(); });
}
