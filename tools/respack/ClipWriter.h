#pragma once

// Writes placeholder clip documents ("-clipData.xml"): one atlas, a movie clip whose frames
// show the clip's pictures (atlas regions with their one-point border) and its placeholder
// sprites (empty, named for the callers that put their own pictures in their place), all
// moving together by a simple motion.
#include <string>
#include <vector>

namespace respack {

struct ClipSpec {
    std::string name;
    int frames = 1;
    std::string motion = "still";
    // A picture's size without its border.
    int width = 100;
    int height = 100;
    double frameRate = 24;
    std::vector<std::string> images;
    std::vector<std::string> sprites;
    // Where the pictures' centre stands in the clip's own space. Clips whose callers shift
    // their pivot expect their art that far from the origin.
    double originX = 0;
    double originY = 0;
};

class ClipWriter {
public:
    // Every region of the clip's atlas carries this border around its picture; the importer
    // cuts it away.
    static constexpr int BORDER = 1;

    // "still", "slide" (across its own width), "grow" (from half to one and a half times its
    // size), "fade" (to nothing), "turn" (one whole turn); about the pictures' centre, which is
    // the clip's origin unless the clip gives another.
    static const std::vector<std::string>& motions();

    // The document for the clip's atlas, given as the atlas XML the atlas writer wrote for the
    // images (regions of (width + 2) x (height + 2)). Throws std::invalid_argument naming the
    // clip for an unknown motion, no pictures, a part named twice, or frames outside
    // 1 to 600.
    static std::string document(const ClipSpec& clip, const std::string& atlasXml);
};

}
