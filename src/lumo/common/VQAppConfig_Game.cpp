#include "lumo/common/VQAppConfig_Game.h"

#include "lumo/common/CommonReset.h"
#include <memory>

#include "runtime/Errors.h"
#include "runtime/JSON.h"
#include "runtime/Log.h"
#include "runtime/filesystem/File.h"
#include "runtime/filesystem/FileStream.h"

namespace lumo::common {

VQAppConfig_Game& VQAppConfig_Game::getInstance()
{
    return resettableInstance(_internalCreated, [] { return std::make_unique<VQAppConfig_Game>(); });
}

VQAppConfig_Game::VQAppConfig_Game()
{
    if (!_internalCreated)
        throw runtime::Error("please use VQAppConfig.getInstance() instead!");
}

std::optional<std::string> VQAppConfig_Game::cid() { return read("cid"); }

std::optional<std::string> VQAppConfig_Game::iosupdateurl() { return read("iosupdateurl"); }

std::optional<std::string> VQAppConfig_Game::read(const char* key)
{
    if (_objConfig.isNullish())
        readConfig();
    if (!_objConfig.isObject() || !_objConfig.has(key))
        return std::nullopt;
    return _objConfig[key].toString();
}

void VQAppConfig_Game::readConfig()
{
    std::string text = "{}";
    try {
        auto file = runtime::filesystem::File::applicationDirectory()->resolvePath("appConfig.json");
        if (file->exists()) {
            runtime::filesystem::FileStream stream;
            stream.open(file, "read");
            text = stream.readMultiByte(stream.bytesAvailable(), "utf-8");
            stream.close();
        }
        _objConfig = runtime::JSON::parse(text);
    } catch (const runtime::Error& e) {
        // A broken build file must not stop the game: it answers as an empty one.
        runtime::trace(std::string("[VQAppConfig_Game] appConfig.json ignored: ") + e.what());
        _objConfig = runtime::Value::newObject();
    }
}

}
