#pragma once

// What a player sees of a shot beyond its pixels matching a golden: no two texts drawn over
// each other, no picture over a text or a button's words, no text over a button not its own, no
// tutorial ring off the control it calls to, no text past its field or the panel that clips it, nothing
// off the stage, every text standing out from the pixels behind it, no picture out of its place
// over another's, no blank lying over what was drawn before it, no button that shows nothing, no
// control mostly hidden under a panel that still takes taps, no bar whose fill is not seen.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class DisplayObject;
}
namespace runtime::display {
class BitmapData;
}

namespace layout_check {

// A button's words: the pictures it shows beside its skin. A highlight: the tutorial's ring
// round the control to tap.
// A blank: an opaque picture of one plain colour with nothing drawn on it.
// A blank control: a button with no text and no mark on its pictures (its skin's middle plain).
// A covered control: a button or a place that takes taps, under half or more of it a picture
// that is not its own, which a tap still reaches.
// A bar without fill: a bar above its least value whose fill changes none of its pixels.
enum class Kind { TextsOverlap, PictureOverText, TextPastItsBox, OffStage, LowContrast, TextOverButton, HighlightOffTarget, PictureOverPicture,
    BlankOverContent, BlankControl, CoveredTakesTap, BarWithoutFill };
std::string_view kindName(Kind kind);

struct Fault {
    Kind kind;
    // Who is at fault, as a reader finds it: the owning class, the named path and the element's
    // own class (and its text); "over | under" for two elements. Stable between runs.
    std::string element;
    // Where and how much, for the reader only (boxes, the contrast measured).
    std::string detail;
};

// A fault that is the design: `over` and `under` are parts of the element descriptions (empty
// matches anything; `under` is unused for faults of one element). An element allowed off the
// stage may lie at most `reach` units past its edge, and an allowed overlap reach at most that
// far into what it overlaps (its narrower side; 0: any distance), so that the one piece placed
// so on purpose does not hide its neighbours going further.
struct Allowed {
    Kind kind;
    std::string_view over;
    std::string_view under;
    std::string_view reason;
    double reach = 0;
};

// The faults the game has on purpose.
std::span<const Allowed> allowedFaults();

// Draws the stage again into `into` (the shot's size) without `left`, so that what a picture
// paints over another is told from its clear margins.
using Redraw = std::function<void(engine::display::DisplayObject& left, runtime::display::BitmapData& into)>;

// Walks the tree under `stage` once, in painting order; `shot` is the stage as drawn, at any
// size of the stage's proportions. Without `redraw` a picture paints its whole box. Faults
// matching `allowed` are left out.
std::vector<Fault> check(engine::display::DisplayObject& stage, double stageWidth, double stageHeight,
    const runtime::display::BitmapData& shot, std::span<const Allowed> allowed = allowedFaults(), const Redraw& redraw = {});

// The words of the pack's caption pictures (its preview/captions.json), by sheet size: where
// they lie in the sheet, the rectangle of their region there, and their colour.
struct PackCaptions {
    struct Words {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        double rx0 = 0, ry0 = 0, rx1 = 0, ry1 = 0;
        std::string region;
        uint32_t ink = 0;
    };
    bool labelled = false;
    std::map<std::pair<int, int>, std::vector<Words>> bySheet;

    // The built pack's list, read once; empty when the pack has none.
    static const PackCaptions& load();
};

// What the text check leaves out, measured as it measures texts: the words of each caption
// picture on the stage and the typed text or hint of each input, against the shot's pixels
// behind them. Faults matching `allowed` are left out.
std::vector<Fault> checkPictureContrast(engine::display::DisplayObject& stage, double stageWidth, double stageHeight,
    const runtime::display::BitmapData& shot, const PackCaptions& captions, std::span<const Allowed> allowed = allowedFaults());

// One scenario's faults against its committed list (tests/lumo/endtoend/layout-faults/<name>.txt,
// lines "shot<TAB>kind<TAB>element"): the list holds the faults known today, so a new fault fails
// and a listed one that no longer occurs is reported for removal.
class ScenarioFaults {
public:
    // `folder` under tests/lumo/endtoend/ holds the list: another screen's faults are listed apart.
    explicit ScenarioFaults(std::string scenario, std::string folder = "layout-faults");

    void add(const std::string& shot, const std::string& page, std::vector<Fault> faults);

    // "shot, page: kind element (detail)" of each fault not on the list.
    std::vector<std::string> unlisted() const;
    // The listed lines no shot showed.
    std::vector<std::string> gone() const;
    // Every fault by shot, as JSON for the gallery.
    void writeReport(const std::string& path) const;
    // Replaces the committed list with what was found (to record the list once, on purpose).
    void writeList() const;

    static std::string listPath(const std::string& scenario, const std::string& folder = "layout-faults");

private:
    struct Found {
        std::string shot, page;
        Fault fault;
    };
    std::string scenario;
    std::string folder;
    std::set<std::string> listed;
    std::vector<std::string> shotOrder;
    std::vector<Found> found;
    static std::string key(const std::string& shot, const Fault& fault);
};

}
