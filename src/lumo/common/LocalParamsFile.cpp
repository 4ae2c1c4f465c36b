#include "lumo/common/LocalParamsFile.h"

#include <cstdio>

#include "runtime/Errors.h"
#include "runtime/JSON.h"
#include "runtime/Log.h"
#include "runtime/filesystem/AtomicWrite.h"
#include "runtime/filesystem/File.h"

namespace lumo::common {

using runtime::Value;
using runtime::filesystem::File;

std::string LocalParamsFile::path()
{
    return File::applicationStorageDirectory()->resolvePath(FILE_NAME)->nativePath();
}

Value LocalParamsFile::load(const Value& defaults)
{
    const std::string file = path();
    if (File(file).exists()) {
        std::string why;
        try {
            std::string text = runtime::filesystem::readWholeFile(file);
            if (text.rfind("\xEF\xBB\xBF", 0) == 0)
                text.erase(0, 3);
            Value parsed = runtime::JSON::parse(text);
            if (parsed.isObject())
                return parsed;
            why = "not an object";
        } catch (const runtime::Error& e) {
            why = e.what();
        }
        moveAside(file, why);
    }
    save(defaults);
    return defaults;
}

bool LocalParamsFile::save(const Value& params)
{
    try {
        runtime::filesystem::writeFileAtomically(path(), runtime::JSON::stringify(params));
        return true;
    } catch (const runtime::Error& e) {
        runtime::trace(std::string("[LocalParams] localParams.json not written: ") + e.what());
        return false;
    }
}

void LocalParamsFile::moveAside(const std::string& file, const std::string& why)
{
    std::string target = file + ".broken";
    for (int n = 1; File(target).exists(); ++n)
        target = file + ".broken." + std::to_string(n);
    if (std::rename(file.c_str(), target.c_str()) == 0)
        runtime::trace("[LocalParams] localParams.json unreadable (" + why + "), kept as " + target);
    else
        runtime::trace("[LocalParams] localParams.json unreadable (" + why + ") and could not be moved aside");
}

}
