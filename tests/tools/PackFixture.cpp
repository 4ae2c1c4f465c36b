#include "PackFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "PackBuilder.h"
#include "runtime/JSON.h"
#include "support/ManualLoop.h"

namespace pack_test {

using runtime::Value;

std::string manifestPath()
{
    return testing_support::sourcePath("fixtures/respack/manifest.json");
}

const Value& manifest()
{
    static Value parsed = [] {
        std::ifstream in(manifestPath(), std::ios::binary);
        return runtime::JSON::parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }();
    return parsed;
}

std::string packPath(const std::string& relative)
{
    return std::string(LUMO_RESPACK_DIR) + "/" + relative;
}

std::vector<uint8_t> packFile(const std::string& relative)
{
    std::ifstream in(packPath(relative), std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing from the pack: " << relative;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const Value& entry(const char* list, const char* key, const std::string& value)
{
    const Value& items = manifest()[list];
    for (size_t i = 0; i < items.length(); ++i) {
        if (items[i][key].isString() && items[i][key].asString() == value)
            return items[i];
    }
    ADD_FAILURE() << "no " << list << " entry with " << key << " " << value;
    static Value none;
    return none;
}

namespace {

void addRegions(const Value& list, const Value& defaultSize, std::vector<Region>& out)
{
    for (size_t i = 0; i < list.length(); ++i) {
        const Value& item = list[i];
        std::string pattern = item.isString() ? item.asString() : item["name"].asString();
        const Value& size = item.isObject() && item.has("size") ? item["size"] : defaultSize;
        for (const std::string& name : respack::PackBuilder::expand(pattern))
            out.push_back({ name, size[size_t(0)].toInt32(), size[size_t(1)].toInt32() });
    }
}

}

std::vector<Region> regionsOf(const Value& atlas)
{
    std::vector<Region> out;
    addRegions(atlas["regions"], atlas["size"], out);
    const Value& sets = atlas["sets"];
    for (size_t i = 0; i < sets.length(); ++i)
        addRegions(manifest()["sets"][sets[i].asString()], atlas["size"], out);
    return out;
}

}
