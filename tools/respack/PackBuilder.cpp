#include "PackBuilder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <thread>
#include <atomic>
#include <cmath>

#include <openssl/evp.h>
#include <unistd.h>

#include "AtlasWriter.h"
#include "ClipWriter.h"
#include "FontWriter.h"
#include "GlyphRenderer.h"
#include "Mp3Writer.h"
#include "TableWriter.h"
#include "Theme.h"
#include "ZipWriter.h"
#include "runtime/Errors.h"
#include "runtime/JSON.h"
#include "runtime/utils/ByteArray.h"

namespace fs = std::filesystem;

namespace respack {

namespace {

using runtime::Value;

std::string md5(const std::vector<uint8_t>& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

[[noreturn]] void fail(const std::string& message)
{
    throw BuildError(message);
}

std::vector<uint8_t> bytesOf(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::string readFile(const std::string& what, const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail(what + ": cannot read " + path.string());
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Value parseJson(const std::string& what, const std::string& text)
{
    try {
        return runtime::JSON::parse(text);
    } catch (const std::exception& e) {
        fail(what + ": " + e.what());
    }
}

std::string text(const std::string& what, const Value& v, bool required = true)
{
    if (v.isString())
        return v.asString();
    if (v.isUndefined() && !required)
        return "";
    fail(what + " must be a text");
}

int integer(const std::string& what, const Value& v)
{
    if (!v.isNumber() || v.toNumber() != static_cast<double>(v.toInt32()))
        fail(what + " must be a whole number");
    return v.toInt32();
}

std::vector<int> integers(const std::string& what, const Value& v, size_t count)
{
    std::vector<int> out;
    if (v.isUndefined())
        return out;
    if (!v.isArray() || v.length() != count)
        fail(what + " must be a list of " + std::to_string(count) + " whole numbers");
    for (size_t i = 0; i < count; ++i)
        out.push_back(integer(what, v[i]));
    return out;
}

// An embedded asset name becomes a C++ symbol and a file name: letters, digits, "_".
void checkIdentifier(const std::string& what, const std::string& name)
{
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])))
        fail(what + ": \"" + name + "\" is not a valid asset name");
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            fail(what + ": \"" + name + "\" is not a valid asset name");
    }
}

struct Build {
    fs::path sourceDir;
    Value manifest;
    std::unique_ptr<GlyphRenderer> glyphs;
    std::string resourceFolder;
    PackFiles files;
    // Paths below the resource folder, as they go into the archive and the version list.
    std::map<std::string, std::vector<uint8_t>> packaged;
    std::map<std::string, std::vector<uint8_t>> embedded;
    std::map<std::string, Value> tables;
    std::string fontFile;
    struct AtlasJob {
        std::string name;
        // The sheet's preview, by which the caption list names it.
        std::string preview;
        std::vector<RegionSpec> regions;
        std::function<void(AtlasImage&)> done;
        std::string format = "compressed";
    };
    std::vector<AtlasJob> atlasJobs;
    // Patterns of the atlases (by path without extension, or "embedded/<name>") kept as
    // plain pixels whatever compression would do to them.
    std::vector<std::string> uncompressed;
    Theme theme;
    BuildOptions options;
    // Sheet preview path -> (width, height, caption boxes), for the tests that look for
    // captions on screen.
    Value captionSheets = Value::newArray();

    void addPackaged(const std::string& what, const std::string& path, std::vector<uint8_t> bytes)
    {
        PackBuilder::checkRelativePath(what, path);
        if (!packaged.emplace(path, std::move(bytes)).second)
            fail(what + ": \"" + path + "\" is written twice");
    }

    void addEmbedded(const std::string& what, const std::string& name, std::vector<uint8_t> bytes)
    {
        checkIdentifier(what, name);
        if (!embedded.emplace(name, std::move(bytes)).second)
            fail(what + ": embedded asset \"" + name + "\" is written twice");
    }

    std::vector<RegionSpec> regions(const std::string& what, const Value& list, const std::vector<int>& defaultSize)
    {
        std::vector<RegionSpec> out;
        if (!list.isArray())
            fail(what + ": \"regions\" must be a list");
        for (size_t i = 0; i < list.length(); ++i) {
            const Value& item = list[i];
            std::string pattern;
            std::vector<int> size = defaultSize, grid, slice3, content;
            if (item.isString()) {
                pattern = item.asString();
            } else if (item.isObject()) {
                pattern = text(what + " region", item["name"]);
                if (item.has("size"))
                    size = integers(what + " region \"" + pattern + "\" size", item["size"], 2);
                grid = integers(what + " region \"" + pattern + "\" grid", item["grid"], 4);
                slice3 = integers(what + " region \"" + pattern + "\" slice3", item["slice3"], 2);
                content = integers(what + " region \"" + pattern + "\" content", item["content"], 4);
            } else {
                fail(what + ": a region must be a text or an object");
            }
            if (size.size() != 2)
                fail(what + " region \"" + pattern + "\": no size and no default size");
            if (!content.empty()
                && (content[0] < 0 || content[1] < 0 || content[2] < 1 || content[3] < 1 || content[0] + content[2] > size[0]
                    || content[1] + content[3] > size[1]))
                fail(what + " region \"" + pattern + "\": content box runs outside the region");
            for (const std::string& name : PackBuilder::expand(pattern))
                out.push_back(RegionSpec { name, size[0], size[1], grid, slice3, {}, content });
        }
        return out;
    }

    void addSets(const std::string& what, const Value& atlas, std::vector<RegionSpec>& out, const std::vector<int>& defaultSize)
    {
        const Value& names = atlas["sets"];
        if (names.isUndefined())
            return;
        if (!names.isArray())
            fail(what + ": \"sets\" must be a list");
        for (size_t i = 0; i < names.length(); ++i) {
            std::string set = text(what + " set", names[i]);
            const Value& regionsOfSet = manifest["sets"][set];
            if (regionsOfSet.isUndefined())
                fail(what + ": no set \"" + set + "\"");
            auto more = regions(what + " set \"" + set + "\"", regionsOfSet, defaultSize);
            out.insert(out.end(), more.begin(), more.end());
        }
    }

    void atlas(const Value& entry)
    {
        std::string name = text("atlas", entry["name"]);
        std::string what = "atlas \"" + name + "\"";
        PackBuilder::checkRelativePath(what, name);
        std::vector<int> defaultSize = integers(what + " size", entry["size"], 2);
        std::vector<RegionSpec> list = regions(what, entry["regions"], defaultSize);
        addSets(what, entry, list, defaultSize);
        atlasCaptions(what, name, entry["captions"], list);
        const Value& embed = entry["embed"];
        std::string path, xmlPath, embedXml, embedCtf;
        if (entry.has("path") || embed.isUndefined()) {
            path = entry.has("path") ? text(what + " path", entry["path"])
                                     : "resources/" + name.substr(0, name.find('_') == std::string::npos ? 0 : name.find('_')) + "/" + name;
            PackBuilder::checkRelativePath(what, path);
            // A description may be named apart from its texture (the contest's bars).
            xmlPath = entry.has("xml") ? text(what + " xml", entry["xml"]) : path + ".xml";
            PackBuilder::checkRelativePath(what + " xml", xmlPath);
        }
        if (!embed.isUndefined()) {
            embedXml = text(what + " embed xml", embed["xml"]);
            embedCtf = text(what + " embed ctf", embed["ctf"]);
        }
        std::string preview = path.empty() ? "preview/embedded/" + name + ".png" : "preview/" + path + ".png";
        atlasJobs.push_back({ name, preview, std::move(list), [=, this](AtlasImage& image) {
            if (!path.empty()) {
                addPackaged(what, xmlPath, bytesOf(image.xml));
                addPackaged(what, path + ".ctf", image.ctf);
                files["preview/" + path + ".png"] = image.png;
            }
            if (!embedXml.empty()) {
                addEmbedded(what, embedXml, bytesOf(image.xml));
                addEmbedded(what, embedCtf, image.ctf);
                files["preview/embedded/" + name + ".png"] = image.png;
            }
        } });
    }

    // An atlas's caption table: region (or a pattern of regions, "text_ok{,_down}") -> the
    // words its art carries. A name the atlas does not hold is a typo that would leave a
    // blank, so it stops the build.
    void atlasCaptions(const std::string& what, const std::string& atlasName, const Value& table, const std::vector<RegionSpec>& list)
    {
        if (table.isUndefined())
            return;
        if (!table.isObject())
            fail(what + ": \"captions\" must be an object of region -> text");
        for (const auto& [pattern, caption] : table.asObject().entries()) {
            if (!caption.isString())
                fail(what + " caption \"" + pattern + "\" must be a text");
            for (const std::string& region : PackBuilder::expand(pattern)) {
                if (std::none_of(list.begin(), list.end(), [&](const RegionSpec& r) { return r.name == region; }))
                    fail(what + " caption \"" + pattern + "\": the atlas has no region \"" + region + "\"");
                if (!theme.captions.emplace(atlasName + "/" + region, caption.asString()).second)
                    fail(what + " caption \"" + pattern + "\": region \"" + region + "\" is captioned twice");
            }
        }
    }

    void checkCaptions() const
    {
        if (!options.strict || theme.labels)
            return;
        std::string missing;
        size_t count = 0;
        for (const AtlasJob& job : atlasJobs) {
            for (const RegionSpec& r : job.regions) {
                if (theme.lacksCaption(r, theme.kindOf(r, job.name), job.name)) {
                    missing += (count++ ? ", " : "") + job.name + "/" + r.name;
                }
            }
        }
        if (count)
            fail(std::to_string(count) + " regions whose art carries words have no caption: " + missing);
    }

    // Draws every queued atlas on a few threads (each with its own face), then hands the
    // results over in queue order, so output and the first error reported never depend on
    // the threads.
    void runAtlasJobs()
    {
        std::vector<AtlasImage> images(atlasJobs.size());
        std::vector<std::string> errors(atlasJobs.size());
        for (AtlasJob& job : atlasJobs) {
            std::string key = job.preview.substr(std::string("preview/").size());
            key.resize(key.size() - std::string(".png").size());
            for (const std::string& pattern : uncompressed)
                if (Theme::matches(pattern, key))
                    job.format = "bgra";
        }
        std::atomic<size_t> next { 0 };
        auto work = [&] {
            std::unique_ptr<GlyphRenderer> face;
            for (size_t i = next++; i < atlasJobs.size(); i = next++) {
                try {
                    if (!face)
                        face = std::make_unique<GlyphRenderer>(fontFile);
                    images[i] = AtlasWriter::build(atlasJobs[i].name, atlasJobs[i].regions, *face, theme, atlasJobs[i].format);
                    images[i].pixels = Canvas();
                } catch (const std::exception& e) {
                    errors[i] = e.what();
                }
            }
        };
        std::vector<std::thread> threads;
        unsigned count = std::min(4u, std::max(1u, std::thread::hardware_concurrency()));
        for (unsigned t = 1; t < count; ++t)
            threads.emplace_back(work);
        work();
        for (std::thread& t : threads)
            t.join();
        for (size_t i = 0; i < atlasJobs.size(); ++i) {
            if (!errors[i].empty())
                fail(errors[i]);
            atlasJobs[i].done(images[i]);
            Value boxes = Value::newArray();
            for (const CaptionBox& box : images[i].captions) {
                Value row = Value::newArray();
                for (int v : { box.x, box.y, box.width, box.height })
                    row.push(v);
                row.push(box.region);
                for (int v : { box.regionX, box.regionY, box.regionWidth, box.regionHeight })
                    row.push(v);
                row.push(static_cast<int>(box.ink & 0xFFFFFF));
                boxes.push(row);
            }
            Value sheet = Value::newObject();
            sheet.set("sheet", atlasJobs[i].preview);
            sheet.set("width", images[i].width);
            sheet.set("height", images[i].height);
            sheet.set("captions", boxes);
            captionSheets.push(sheet);
        }
        atlasJobs.clear();
    }

    void table(const Value& entry)
    {
        std::string name = text("table", entry["name"]);
        std::string what = "table \"" + name + "\"";
        checkIdentifier(what, name);
        Value source = Value::newObject();
        if (entry.has("source")) {
            std::string file = text(what + " source", entry["source"]);
            PackBuilder::checkRelativePath(what + " source", file);
            source = parseJson(what + " source " + file, readFile(what, sourceDir / file));
            if (!source.isObject())
                fail(what + ": source " + file + " is not a JSON object");
        }
        std::set<std::string> compressed;
        const Value& list = entry["compressed"];
        for (size_t i = 0; i < list.length(); ++i)
            compressed.insert(text(what + " compressed", list[i]));
        std::vector<uint8_t> bytes;
        try {
            bytes = TableWriter::write(source, compressed);
        } catch (const std::exception& e) {
            fail(what + ": " + e.what());
        }
        if (!tables.emplace(name, source).second)
            fail(what + " is listed twice");
        addPackaged(what, "dat/" + name + ".dat", std::move(bytes));
    }

    // Fills a per-item atlas path: {id}, {id%N}, {name}, {name.N} (N-th "_" part of name).
    static std::string fill(const std::string& what, const std::string& pattern, const std::string& id, const std::string& name)
    {
        std::string out;
        for (size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] != '{') {
                out += pattern[i];
                continue;
            }
            size_t end = pattern.find('}', i);
            if (end == std::string::npos)
                fail(what + ": unclosed { in \"" + pattern + "\"");
            std::string key = pattern.substr(i + 1, end - i - 1);
            i = end;
            if (key == "id") {
                out += id;
            } else if (key.rfind("id%", 0) == 0) {
                long n = std::strtol(key.c_str() + 3, nullptr, 10);
                char* stop = nullptr;
                long value = std::strtol(id.c_str(), &stop, 10);
                if (n <= 0 || id.empty() || *stop)
                    fail(what + ": {" + key + "} needs a numeric id, got \"" + id + "\"");
                out += std::to_string(value % n);
            } else if (key == "name") {
                out += name;
            } else if (key.rfind("name.", 0) == 0) {
                size_t part = std::strtoul(key.c_str() + 5, nullptr, 10);
                size_t start = 0;
                for (size_t k = 0; k < part && start != std::string::npos; ++k) {
                    start = name.find('_', start);
                    if (start != std::string::npos)
                        ++start;
                }
                if (start == std::string::npos)
                    fail(what + ": \"" + name + "\" has no part " + std::to_string(part));
                out += name.substr(start, name.find('_', start) - start);
            } else {
                fail(what + ": unknown placeholder {" + key + "}");
            }
        }
        return out;
    }

    void itemTextures()
    {
        // atlas path -> regions, in first-seen order, merged across records.
        std::map<std::string, std::vector<RegionSpec>> atlases;
        std::vector<std::string> order;
        const Value& rules = manifest["itemTextures"];
        for (size_t i = 0; i < rules.length(); ++i) {
            const Value& rule = rules[i];
            std::string tableName = text("item texture rule", rule["table"]);
            std::string field = text("item texture rule of " + tableName, rule["field"]);
            std::string what = "item textures of " + tableName + " " + field;
            std::string pattern = text(what + " atlas", rule["atlas"]);
            std::vector<int> size = integers(what + " size", rule["size"], 2);
            if (size.empty())
                fail(what + ": no size");
            // The art's own box inside the texture, centred: a whole number of pixels each side, so
            // the picture stands at the texture's centre as real art of that size would.
            std::vector<int> content = integers(what + " content", rule["content"], 2);
            for (size_t k = 0; k < content.size(); ++k) {
                if (content[k] < 1 || content[k] > size[k] || (size[k] - content[k]) % 2 != 0)
                    fail(what + ": content " + std::to_string(content[0]) + "x" + std::to_string(content[1])
                        + " must lie centred in the size " + std::to_string(size[0]) + "x" + std::to_string(size[1])
                        + " (1 to its side, an even margin)");
            }
            // The names each record's atlas holds: its texture name unless the rule lists more.
            std::vector<std::string> regionPatterns;
            if (rule.has("regions")) {
                if (!rule["regions"].isArray() || rule["regions"].length() == 0)
                    fail(what + ": \"regions\" must be a list of name patterns");
                for (size_t k = 0; k < rule["regions"].length(); ++k)
                    regionPatterns.push_back(text(what + " region", rule["regions"][k]));
            } else {
                regionPatterns.push_back("{name}");
            }
            auto table = tables.find(tableName);
            if (table == tables.end())
                fail(what + ": no table \"" + tableName + "\" (tables are listed before item textures)");
            Value records = table->second;
            std::string recordName = text(what + " record", rule["record"], false);
            if (!recordName.empty()) {
                Value inner = records[recordName]; // not assigned in place: it lives inside records
                records = inner;
            }
            if (!records.isObject())
                fail(what + ": no record object \"" + recordName + "\"");
            // The record's field whose words the picture carries (a name picture says its
            // record's name), or none.
            std::string captionField = text(what + " caption", rule["caption"], false);
            // The kind its pictures are drawn as, where their names give none (an item's picture).
            Kind kind = Kind::Icon;
            if (std::string named = text(what + " kind", rule["kind"], false); !named.empty()) {
                try {
                    kind = Theme::kindNamed(named);
                } catch (const std::invalid_argument& e) {
                    fail(what + ": " + e.what());
                }
            }
            auto fieldOf = [](const Value& record, const std::string& path) {
                Value v = record;
                size_t start = 0;
                while (start <= path.size()) {
                    size_t dot = path.find('.', start);
                    Value next = v[path.substr(start, dot == std::string::npos ? std::string::npos : dot - start)];
                    v = next;
                    if (dot == std::string::npos)
                        break;
                    start = dot + 1;
                }
                return v;
            };
            for (const auto& [id, record] : records.asObject().entries()) {
                Value v = fieldOf(record, field);
                if (!v.isString() || v.asString().empty())
                    continue;
                const std::string& texture = v.asString();
                std::string words;
                if (!captionField.empty()) {
                    Value c = fieldOf(record, captionField);
                    if (!c.isString() || c.asString().empty())
                        fail(what + " record " + id + ": no \"" + captionField + "\" text for its picture's words");
                    words = c.asString();
                }
                std::string path = "texture/" + fill(what, pattern, id, texture);
                PackBuilder::checkRelativePath(what + " record " + id, path);
                auto [it, fresh] = atlases.try_emplace(path);
                if (fresh)
                    order.push_back(path);
                for (const std::string& regionPattern : regionPatterns) {
                    std::string region = fill(what, regionPattern, id, texture);
                    if (region.empty())
                        fail(what + " record " + id + ": an empty region name");
                    if (!captionField.empty()) {
                        // Two records naming one picture with different words would misname one of them.
                        auto [at, added] = theme.captions.emplace(path + "/" + region, words);
                        if (!added && at->second != words)
                            fail(what + " record " + id + ": picture \"" + region + "\" of " + path + " would say \"" + at->second
                                + "\" for one record and \"" + words + "\" for another");
                    }
                    auto same = std::find_if(it->second.begin(), it->second.end(), [&](const RegionSpec& r) { return r.name == region; });
                    if (same == it->second.end())
                        it->second.push_back(RegionSpec { region, size[0], size[1], {}, {}, kind, content });
                    else if (same->width != size[0] || same->height != size[1])
                        fail(what + " record " + id + ": region \"" + region + "\" of " + path + " is listed with two sizes");
                    else if (same->content != content)
                        fail(what + " record " + id + ": region \"" + region + "\" of " + path + " is listed with two content boxes");
                }
            }
        }
        for (const std::string& path : order) {
            atlasJobs.push_back({ path, "preview/" + path + ".png", atlases[path], [=, this](AtlasImage& image) {
                addPackaged("item atlas " + path, path + ".xml", bytesOf(image.xml));
                addPackaged("item atlas " + path, path + ".ctf", image.ctf);
                files["preview/" + path + ".png"] = image.png;
            } });
        }
    }

    // A placeholder clip: its document at <path>-clipData.xml and its atlas texture at
    // <atlas>.ctf (the clip's path unless given).
    void clip(const Value& entry)
    {
        std::string path = text("clip", entry["path"]);
        std::string what = "clip \"" + path + "\"";
        PackBuilder::checkRelativePath(what, path);
        std::string atlasPath = entry.has("atlas") ? text(what + " atlas", entry["atlas"]) : path;
        PackBuilder::checkRelativePath(what + " atlas", atlasPath);
        ClipSpec spec;
        spec.name = entry.has("name") ? text(what + " name", entry["name"]) : path.substr(path.rfind('/') + 1);
        spec.frames = integer(what + " frames", entry["frames"]);
        if (entry.has("motion"))
            spec.motion = text(what + " motion", entry["motion"]);
        if (entry.has("size")) {
            auto size = integers(what + " size", entry["size"], 2);
            if (size[0] < 1 || size[1] < 1 || size[0] > AtlasWriter::MAX_SIDE - 4 || size[1] > AtlasWriter::MAX_SIDE - 4)
                fail(what + ": a picture's sides are 1 to " + std::to_string(AtlasWriter::MAX_SIDE - 4));
            spec.width = size[0];
            spec.height = size[1];
        }
        if (entry.has("frameRate")) {
            if (!entry["frameRate"].isNumber() || !(entry["frameRate"].toNumber() > 0) || entry["frameRate"].toNumber() > 1000)
                fail(what + ": frameRate must be a number above 0");
            spec.frameRate = entry["frameRate"].toNumber();
        }
        if (entry.has("origin")) {
            const Value& origin = entry["origin"];
            auto side = [&](size_t i) {
                const Value& v = origin.isArray() && origin.length() == 2 ? origin[i] : Value();
                if (!v.isNumber() || !(std::abs(v.toNumber()) <= AtlasWriter::MAX_SIDE))
                    fail(what + ": origin must be two numbers within " + std::to_string(AtlasWriter::MAX_SIDE) + " of 0");
                return v.toNumber();
            };
            spec.originX = side(0);
            spec.originY = side(1);
        }
        auto names = [&](const char* key) {
            std::vector<std::string> out;
            const Value& list = entry[key];
            if (!list.isUndefined() && !list.isArray())
                fail(what + ": \"" + key + "\" must be a list of names");
            for (size_t i = 0; i < list.length(); ++i)
                out.push_back(text(what + " " + key, list[i]));
            return out;
        };
        spec.images = entry.has("images") ? names("images") : std::vector<std::string> { spec.name };
        spec.sprites = names("sprites");
        // Checked now, so a fault stops the build before any atlas is drawn.
        try {
            ClipWriter::document(spec, "<TextureAtlas/>");
        } catch (const std::invalid_argument& e) {
            fail(what + ": " + e.what());
        }
        std::vector<RegionSpec> regions;
        for (const std::string& image : spec.images)
            regions.push_back(RegionSpec { image, spec.width + 2 * ClipWriter::BORDER, spec.height + 2 * ClipWriter::BORDER, {}, {}, Kind::Effect, {} });
        atlasJobs.push_back({ atlasPath.substr(atlasPath.rfind('/') + 1), "preview/" + atlasPath + ".png", std::move(regions), [=, this](AtlasImage& image) {
            addPackaged(what, path + "-clipData.xml", bytesOf(ClipWriter::document(spec, image.xml)));
            addPackaged(what, atlasPath + ".ctf", image.ctf);
            files["preview/" + atlasPath + ".png"] = image.png;
        } });
    }

    void sound(const Value& entry)
    {
        std::string path = text("sound", entry["path"]);
        std::string what = "sound \"" + path + "\"";
        double tone = entry["tone"].isUndefined() ? 0 : entry["tone"].toNumber();
        int ms = integer(what + " ms", entry["ms"]);
        try {
            addPackaged(what, path, Mp3Writer::tone(tone, ms));
        } catch (const std::invalid_argument& e) {
            fail(what + ": " + e.what());
        }
    }

    void font(const Value& entry)
    {
        FontSpec spec;
        spec.face = text("font", entry["face"]);
        std::string what = "font \"" + spec.face + "\"";
        checkIdentifier(what, spec.face);
        spec.size = integer(what + " size", entry["size"]);
        spec.chars = text(what + " chars", entry["chars"], !entry.has("charsFile"));
        // The characters of the game's texts, kept in one file the general fonts share; line
        // breaks and tabs only lay the file out.
        if (entry.has("charsFile")) {
            std::string file = text(what + " charsFile", entry["charsFile"]);
            PackBuilder::checkRelativePath(what + " charsFile", file);
            for (char c : readFile(what + " charsFile", sourceDir / file)) {
                if (c != '\n' && c != '\r' && c != '\t')
                    spec.chars += c;
            }
        }
        FontImage image;
        try {
            image = FontWriter::build(spec, *glyphs);
        } catch (const std::invalid_argument& e) {
            fail(e.what());
        }
        const Value& embed = entry["embed"];
        if (!embed.isUndefined()) {
            addEmbedded(what, text(what + " embed xml", embed["xml"]), bytesOf(image.xml));
            addEmbedded(what, text(what + " embed ctf", embed["ctf"]), image.ctf);
        }
        if (entry.has("path")) {
            std::string path = text(what + " path", entry["path"]);
            addPackaged(what, path + ".xml", bytesOf(image.xml));
            addPackaged(what, path + ".ctf", image.ctf);
        }
        files["preview/fonts/" + spec.face + ".png"] = image.png;
    }

    void archive()
    {
        std::string zipName = text("archive", manifest["archive"]);
        PackBuilder::checkRelativePath("archive", zipName);
        ZipWriter zip;
        std::set<std::string> folders;
        Value list = Value::newArray();
        for (const auto& [path, bytes] : packaged) {
            std::string full = resourceFolder + "/" + path;
            for (size_t slash = full.find('/'); slash != std::string::npos; slash = full.find('/', slash + 1))
                folders.insert(full.substr(0, slash + 1));
            // Sound and texture data does not shrink; storing it keeps the unpacking cheap.
            bool store = path.size() > 4 && (path.ends_with(".mp3"));
            zip.add(full, bytes, store ? ZipWriter::Method::Stored : ZipWriter::Method::Deflated);
            files["unpacked/" + full] = bytes;
            Value item = Value::newObject();
            item.set("path", path);
            item.set("md5", md5(bytes));
            item.set("size", static_cast<int32_t>(bytes.size()));
            list.push(item);
        }
        for (const std::string& folder : folders)
            zip.addDirectory(folder);
        files["app/" + zipName] = zip.finish();
        Value all = Value::newObject();
        all.set("version", list);
        files["server/version.json"] = bytesOf(runtime::JSON::stringify(all, 2) + "\n");
        Value none = Value::newObject();
        none.set("version", Value::newArray());
        files["server/version_empty.json"] = bytesOf(runtime::JSON::stringify(none, 2) + "\n");
    }

    void embeddedSources()
    {
        std::string header =
            "// Generated by tools/respack from fixtures/respack/manifest.json; do not edit.\n"
            "// Data built into the client: the start-up images, the built-in atlas and the fonts.\n"
            "#pragma once\n\n#include <cstddef>\n#include <cstdint>\n#include <string_view>\n\n"
            "namespace lumo::embedded {\n\n"
            "struct Asset {\n    const char* name;\n    const uint8_t* data;\n    size_t size;\n};\n\n"
            "// The asset of that name, or null.\nconst Asset* find(std::string_view name);\n"
            "// Every asset, sorted by name.\nconst Asset* assets();\nsize_t assetCount();\n\n}\n";
        std::string asmText, decls, table;
        size_t index = 0;
        for (const auto& [name, bytes] : embedded) {
            std::string digest = md5(bytes).substr(0, 12);
            // The digest is part of the symbol, so the source (and the compiler's cache key)
            // changes whenever the data does.
            std::string symbol = "lumo_embedded_" + std::to_string(index++) + "_" + digest;
            files["embedded/data/" + name + ".bin"] = bytes;
            asmText += "    \".balign 16\\n\"\n    \".hidden " + symbol + "\\n\"\n    \".globl " + symbol + "\\n\"\n    \"" + symbol
                + ":\\n\"\n    \".incbin \\\"data/" + name + ".bin\\\"\\n\"\n";
            decls += "extern \"C\" const uint8_t " + symbol + "[];\n";
            table += "    { \"" + name + "\", " + symbol + ", " + std::to_string(bytes.size()) + "u },\n";
        }
        std::string source =
            "// Generated by tools/respack from fixtures/respack/manifest.json; do not edit.\n"
            "// The data files are read by the assembler (.incbin) from the folder beside this file.\n"
            "#include \"EmbeddedPack.h\"\n\n#include <algorithm>\n\n"
            "__asm__(\n    \".section .rodata\\n\"\n" + asmText + "    \".previous\\n\");\n\n" + decls +
            "\nnamespace lumo::embedded {\n\nnamespace {\n\nconst Asset ASSETS[] = {\n" + table + "};\n\n}\n\n"
            "const Asset* find(std::string_view name)\n{\n"
            "    auto it = std::lower_bound(std::begin(ASSETS), std::end(ASSETS), name,\n"
            "        [](const Asset& a, std::string_view n) { return std::string_view(a.name) < n; });\n"
            "    return it != std::end(ASSETS) && it->name == name ? &*it : nullptr;\n}\n\n"
            "const Asset* assets()\n{\n    return ASSETS;\n}\n\n"
            "size_t assetCount()\n{\n    return std::size(ASSETS);\n}\n\n}\n";
        if (embedded.empty())
            fail("the manifest embeds nothing");
        files["embedded/EmbeddedPack.h"] = bytesOf(header);
        files["embedded/EmbeddedPack.cpp"] = bytesOf(source);
    }

    void run()
    {
        fontFile = text("fontFile", manifest["fontFile"]);
        try {
            glyphs = std::make_unique<GlyphRenderer>(fontFile);
        } catch (const std::exception& e) {
            fail(std::string("fontFile: ") + e.what());
        }
        try {
            theme = Theme::fromManifest(manifest["art"]);
        } catch (const std::invalid_argument& e) {
            fail(e.what());
        }
        if (options.labels)
            theme.labels = *options.labels;
        resourceFolder = text("resourceFolder", manifest["resourceFolder"]);
        PackBuilder::checkRelativePath("resourceFolder", resourceFolder);
        const Value& config = manifest["appConfig"];
        if (!config.isObject())
            fail("appConfig must be an object");
        files["app/appConfig.json"] = bytesOf(runtime::JSON::stringify(config, 2) + "\n");

        for (const char* key : { "tables", "atlases", "itemTextures", "clips", "sounds", "fonts", "uncompressed" }) {
            if (!manifest[key].isUndefined() && !manifest[key].isArray())
                fail(std::string(key) + " must be a list");
        }
        for (size_t i = 0; i < manifest["uncompressed"].length(); ++i)
            uncompressed.push_back(text("uncompressed", manifest["uncompressed"][i]));
        if (!manifest["sets"].isUndefined() && !manifest["sets"].isObject())
            fail("sets must be an object");
        for (size_t i = 0; i < manifest["tables"].length(); ++i)
            table(manifest["tables"][i]);
        for (size_t i = 0; i < manifest["atlases"].length(); ++i)
            atlas(manifest["atlases"][i]);
        itemTextures();
        for (size_t i = 0; i < manifest["clips"].length(); ++i)
            clip(manifest["clips"][i]);
        checkCaptions();
        runAtlasJobs();
        for (size_t i = 0; i < manifest["sounds"].length(); ++i)
            sound(manifest["sounds"][i]);
        for (size_t i = 0; i < manifest["fonts"].length(); ++i)
            font(manifest["fonts"][i]);
        archive();
        embeddedSources();
        Value captions = Value::newObject();
        captions.set("labels", theme.labels);
        captions.set("sheets", captionSheets);
        files["preview/captions.json"] = bytesOf(runtime::JSON::stringify(captions) + "\n");
    }
};

}

namespace {

// A feature's part may add kind rows (after the manifest's, so the manifest's win), kind
// overrides and captions; a region given a kind or caption twice stops the build.
void addArtRows(const std::string& what, const Value& manifest, const Value& art)
{
    if (!art.isObject())
        fail(what + ": art must be an object");
    if (manifest["art"].isUndefined())
        manifest.set("art", Value::newObject());
    Value target = manifest["art"];
    for (const auto& [key, value] : art.asObject().entries()) {
        if (key == "kinds") {
            if (!value.isArray())
                fail(what + ": art kinds must be a list");
            if (target["kinds"].isUndefined())
                target.set("kinds", Value::newArray());
            for (size_t i = 0; i < value.length(); ++i)
                target["kinds"].push(value[i]);
        } else if (key == "overrides" || key == "captions" || key == "insets") {
            if (!value.isObject())
                fail(what + ": art " + key + " must be an object");
            if (target[key].isUndefined())
                target.set(key, Value::newObject());
            for (const auto& [name, row] : value.asObject().entries()) {
                if (target[key].has(name))
                    fail(what + ": art " + key + " \"" + name + "\" is named twice");
                target[key].set(name, row);
            }
        } else {
            fail(what + ": art \"" + key + "\" cannot be added by a part");
        }
    }
}

// Each feature keeps its resources in a file of its own beside the manifest, so features
// added side by side never edit one list. Files join in name order: the pack is the same
// whichever order the folder lists them in.
void addFragments(const Value& manifest, const fs::path& dir)
{
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string what = "manifest part " + file.filename().string();
        Value part = parseJson(what, readFile(what, file));
        if (!part.isObject())
            fail(what + " is not a JSON object");
        for (const auto& [key, value] : part.asObject().entries()) {
            if (key == "sets") {
                if (!value.isObject())
                    fail(what + ": sets must be an object");
                if (manifest["sets"].isUndefined())
                    manifest.set("sets", Value::newObject());
                for (const auto& [set, regions] : value.asObject().entries()) {
                    if (manifest["sets"].has(set))
                        fail(what + ": set \"" + set + "\" is named twice");
                    manifest["sets"].set(set, regions);
                }
                continue;
            }
            if (key == "art") {
                addArtRows(what, manifest, value);
                continue;
            }
            static constexpr std::string_view lists[] = { "tables", "atlases", "itemTextures", "clips", "sounds", "fonts" };
            if (std::find(std::begin(lists), std::end(lists), key) == std::end(lists))
                fail(what + ": \"" + key + "\" cannot be added by a part");
            if (!value.isArray())
                fail(what + ": " + key + " must be a list");
            if (manifest[key].isUndefined())
                manifest.set(key, Value::newArray());
            if (!manifest[key].isArray())
                fail(std::string(key) + " must be a list");
            for (size_t i = 0; i < value.length(); ++i)
                manifest[key].push(value[i]);
        }
    }
}

}

PackFiles PackBuilder::build(const std::string& manifestFile, const BuildOptions& options)
{
    Build b;
    b.options = options;
    b.sourceDir = fs::path(manifestFile).parent_path();
    b.manifest = parseJson("manifest " + manifestFile, readFile("manifest", manifestFile));
    if (!b.manifest.isObject())
        fail("manifest " + manifestFile + " is not a JSON object");
    addFragments(b.manifest, b.sourceDir / "manifest.d");
    b.run();
    return std::move(b.files);
}

void PackBuilder::checkRelativePath(const std::string& what, const std::string& path)
{
    auto refuse = [&](const char* why) { fail(what + ": name \"" + path + "\" " + why); };
    if (path.empty())
        refuse("is empty");
    if (path[0] == '/')
        refuse("is absolute");
    if (path.find('\\') != std::string::npos)
        refuse("holds a backslash");
    if (path.find(':') != std::string::npos)
        refuse("holds a colon");
    for (unsigned char c : path) {
        if (c < 0x20 || c == 0x7F)
            refuse("holds a control character");
    }
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..")
            refuse("escapes its folder or has an empty part");
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
}

std::vector<std::string> PackBuilder::expand(const std::string& pattern)
{
    size_t open = pattern.find('{');
    if (open == std::string::npos)
        return { pattern };
    size_t close = pattern.find('}', open);
    if (close == std::string::npos)
        fail("unclosed { in \"" + pattern + "\"");
    std::string body = pattern.substr(open + 1, close - open - 1);
    std::vector<std::string> choices;
    size_t dots = body.find("..");
    if (dots != std::string::npos && body.find(',') == std::string::npos) {
        char* end = nullptr;
        long from = std::strtol(body.c_str(), &end, 10);
        long to = std::strtol(body.c_str() + dots + 2, &end, 10);
        if (*end || to < from || to - from > 10000)
            fail("bad range {" + body + "} in \"" + pattern + "\"");
        for (long i = from; i <= to; ++i)
            choices.push_back(std::to_string(i));
    } else {
        size_t start = 0;
        while (true) {
            size_t comma = body.find(',', start);
            choices.push_back(body.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    std::vector<std::string> out;
    std::string head = pattern.substr(0, open);
    std::vector<std::string> rests = expand(pattern.substr(close + 1));
    if (choices.size() * rests.size() > 100000)
        fail("\"" + pattern + "\" expands to more than 100000 names");
    for (const std::string& choice : choices) {
        for (const std::string& rest : rests)
            out.push_back(head + choice + rest);
    }
    return out;
}

size_t PackBuilder::write(const PackFiles& files, const std::string& outDir)
{
    std::error_code ec;
    // Only a folder that respack made (holding no files when first written) is ever swept of
    // stale files; the marker says so.
    bool fresh = true;
    if (fs::exists(outDir)) {
        for (auto it = fs::recursive_directory_iterator(outDir, ec); fresh && !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            fresh = fs::is_directory(it->symlink_status());
    }
    fs::create_directories(outDir, ec);
    fs::path root = fs::weakly_canonical(fs::absolute(outDir));
    const fs::path marker = root / ".respack";
    if (fresh)
        std::ofstream(marker) << "Written by tools/respack; files it no longer lists are removed.\n";
    size_t changed = 0;
    for (const auto& [relative, bytes] : files) {
        checkRelativePath("output", relative);
        fs::path target = root / relative;
        // Names are checked above; this also refuses a link inside the folder leading out.
        fs::create_directories(target.parent_path(), ec);
        fs::path parent = fs::weakly_canonical(target.parent_path());
        auto rel = parent.lexically_relative(root);
        if (rel.empty() || rel.native().rfind("..", 0) == 0)
            fail("output \"" + relative + "\" would be written outside " + root.string());
        {
            std::ifstream old(target, std::ios::binary);
            if (old) {
                std::vector<uint8_t> current((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
                if (current == bytes)
                    continue;
            }
        }
        fs::path temp = parent / ("." + target.filename().string() + ".tmp" + std::to_string(::getpid()));
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            out.close();
            if (!out) {
                fs::remove(temp, ec);
                fail("cannot write " + temp.string());
            }
        }
        fs::rename(temp, parent / target.filename(), ec);
        if (ec) {
            fs::remove(temp, ec);
            fail("cannot rename into " + target.string());
        }
        ++changed;
    }
    // Files an earlier manifest listed and this one does not would linger in the tree; only
    // the folders the pack writes are swept, and links are removed, never followed.
    if (!fs::is_regular_file(fs::symlink_status(marker)))
        return changed;
    std::set<std::string> tops;
    for (const auto& [relative, bytes] : files)
        tops.insert(relative.substr(0, relative.find('/')));
    std::vector<fs::path> stale;
    for (const std::string& top : tops) {
        if (top.empty() || !fs::is_directory(fs::symlink_status(root / top)))
            continue;
        for (auto it = fs::recursive_directory_iterator(root / top, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            fs::file_status st = it->symlink_status();
            std::string relative = it->path().lexically_relative(root).generic_string();
            if (!fs::is_directory(st) && !files.count(relative))
                stale.push_back(it->path());
        }
    }
    for (const fs::path& p : stale) {
        if (fs::remove(p, ec))
            ++changed;
    }
    return changed;
}

}
