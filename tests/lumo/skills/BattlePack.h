#pragma once

// The files a battle's requirements name, written as the placeholder pack holds them: clip
// documents showing every placeholder name, atlases of named regions. Shared by the skill tests
// and the battle benchmark, so free of the test framework.

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../../vexil/ClipDocFixtures.h"
#include "lumo/skills/battle/BattleResNeed.h"

namespace skills_test {

// Every placeholder a skill clip may name.
inline const std::vector<std::string>& placeholderNames()
{
    static const std::vector<std::string> kNames { "rw001", "rw002", "rw01", "rw02", "rw011", "rw012", "rw022", "hk",
        "wenzi", "wenzi1", "shanbi", "honhdi", "hei", "hei2", "rw0011", "rw00111" };
    return kNames;
}

inline bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Frames of a placeholder clip, long enough for the frame numbers of every skill of its folder.
inline int clipFrames(const std::string& path)
{
    if (path.find("/danskills/") != std::string::npos)
        return 64;
    if (endsWith(path, "_effect-clipData.xml"))
        return 56;
    if (endsWith(path, "_cycle-clipData.xml") || endsWith(path, "bgloop-clipData.xml"))
        return 4;
    if (endsWith(path, "_hit-clipData.xml"))
        return 2;
    if (endsWith(path, "roleenemy-clipData.xml"))
        return 19;
    if (path.find("/smartskills/") != std::string::npos)
        return 20;
    return 10;
}

// Regions of an atlas description that is not a clip document.
inline std::vector<std::string> atlasRegions(const std::string& base, const std::set<int>& faces)
{
    if (base.find("effectnames") != std::string::npos)
        return { "baoji", "gedang", "shanbi" };
    if (base.find("smartskillnames") != std::string::npos)
        return { "CommonAttack", "FTJZT", "LDYWQ", "BFSTP", "LBPJ", "JFZJ", "HQ", "JCSZ", "FLP", "ZWZ", "ZF", "QD", "DRJ",
            "HYX", "FLHY", "QLQJ", "JZSJ", "HLTT", "PLZJ", "JCJS" };
    if (base.find("textTotalDamage") != std::string::npos)
        return { "totaldamage" };
    if (endsWith(base, "biping/biping"))
        return { "vs", "xue", "qihai", "tiao" };
    std::vector<std::string> names;
    if (base.find("Face/icon/") != std::string::npos)
        for (int face : faces)
            names.push_back("Face_" + std::to_string(face) + "_icon");
    if (base.find("Face/body/Face_") != std::string::npos)
        names.push_back(base.substr(base.rfind('/') + 1) + "_body");
    return names;
}

// Writes the files a battle's requirements name under `root` + "/vqResources/", as the
// placeholder pack would hold them. Without `atlases`, atlas requirements are left to the pack.
struct PackWriter {
    std::string root;
    std::set<int> faces { 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010 };
    bool atlases = true;
    std::set<std::string> written;

    void writeFile(const std::string& relative, const std::string& content)
    {
        const std::filesystem::path path = root + "/vqResources/" + relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    void writeNeeds(const lumo::skills::battle::ResNeedList& needs)
    {
        for (const auto& need : needs) {
            std::string base = need.resUrl;
            if (need.type == lumo::skills::battle::BattleResNeed::TYPE_ATLAS) {
                if (!atlases || need.resUrl.empty())
                    continue;
                base = "texture/" + need.resUrl;
            } else {
                for (const char* tail : { "-clipData.xml", ".xml", "-atlas0.ctf", ".ctf" })
                    if (endsWith(base, tail)) {
                        base.resize(base.size() - std::string(tail).size());
                        break;
                    }
            }
            if (!written.insert(base).second)
                continue;
            writePair(base, need);
        }
    }

    void writePair(const std::string& base, const lumo::skills::battle::BattleResNeed& need)
    {
        auto regions = atlasRegions(base, faces);
        const bool clip = need.type != lumo::skills::battle::BattleResNeed::TYPE_ATLAS && regions.empty();
        if (clip) {
            writeClip(base, clipFrames(base + "-clipData.xml"));
            // The full-screen intro names its texture after its atlas.
            writeFile(base + "-atlas0.ctf", clip_test::clipAtlas(placeholderNames().size()).ctf);
            return;
        }
        std::vector<common_test::Region> list;
        for (const auto& name : regions)
            list.push_back({ name, 24, 24, 0xFF000000u | static_cast<uint32_t>(std::hash<std::string> {}(name) & 0xFFFFFF) });
        if (list.empty())
            list.push_back({ "none", 4, 4, 0xFF000000 });
        auto files = common_test::makeAtlas(list);
        writeFile(base + ".ctf", files.ctf);
        writeFile(base + (endsWith(base, "biping/biping") ? "-clipData.xml" : ".xml"), files.xml);
    }

    void writeClip(const std::string& base, int frames)
    {
        clip_test::ClipSpec spec;
        spec.names = placeholderNames();
        spec.frames = frames;
        writeFile(base + "-clipData.xml", clip_test::clipXml(spec));
        writeFile(base + ".ctf", clip_test::clipAtlas(spec.names.size()).ctf);
        written.insert(base);
    }
};

}
