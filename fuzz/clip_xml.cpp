// Clip documents: the text through the importer into a clip that is then played and released.
// Every atlas of the document gets the same small texture.
#include <cstdint>
#include <string_view>

#include "../tests/support/HeadlessEngine.h"
#include "runtime/Errors.h"
#include "runtime/gpu/CtfContainer.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/xml/XML.h"
#include "vexil/ConvertedMovieClip.h"
#include "vexil/TimelineClipImporter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static testing_support::HeadlessEngine headless(64, 64, true);
    static const auto texture = [] {
        std::vector<uint8_t> rgba(32 * 32 * 4, 0x80);
        auto bytes = runtime::gpu::CtfContainer::encode(rgba.data(), 32, 32, "bgra", false);
        return runtime::make<runtime::utils::ByteArray>(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto xml = runtime::xml::XML::parse(text);
        std::vector<runtime::Ref<runtime::utils::ByteArray>> textures(4, texture);
        auto clip = vexil::TimelineClipImporter::importFromXMLReplace(*xml, textures, true,
            { { "rw001", runtime::make<engine::display::Sprite>() } }, { { "rw002", { -1, 2, 3, 4 } } }, 2, { "rw002" }, 2);
        clip->setLoop(size % 2 == 0);
        for (int i = 0; i < 8; ++i)
            clip->advanceTime(0.3);
        try {
            clip->gotoAndStop(std::string("a"));
        } catch (const runtime::Error&) {
        }
        try {
            clip->gotoAndPlay(static_cast<double>(size % 5), std::string("two"));
        } catch (const runtime::Error&) {
        }
        clip->nextScene();
        clip->prevFrame();
        clip->play();
        // Days of play in one call, as a stalled frame loop could hand over.
        clip->advanceTime(1e6);
        clip->clone()->dispose();
        clip->dispose();
    } catch (const runtime::Error&) {
    }
    return 0;
}
