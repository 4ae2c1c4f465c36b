// Headless sprite benchmark: N images from one atlas (or from several textures interleaved)
// move, turn and fade every frame. Beside the engine it runs the floor: a raw loop that writes
// every sprite's four vertices into one vertex buffer and draws them with one call. It prints
// the median frame time, the draw calls and heap allocations per frame, and the CPU time per
// sprite of the raw loop and of the engine.
//
//   bench_bunnymark [--sprites N] [--frames F] [--textures K] [--size PX] [--finish] [--move-only]
//                   [--atlas-only] [--default-heap] [--engine-only]
//
// --finish waits for the GPU inside each timed frame, so the engine compares with the raw loop
// (which waits the same way); --move-only only moves the sprites (no turning, no fading);
// --size draws the sprites PX pixels wide (32 by default); --atlas-only skips the interleaved
// textures (one draw call per sprite, slow at large N); --default-heap leaves the C library's
// heap thresholds as they are instead of keeping freed memory as the game does, to show what
// returning it to the kernel every frame costs; --engine-only skips the raw loop, so that a
// profiler or an instruction counter sees the engine's frames alone.
//
// Without --finish a frame's time is what it takes to hand the frame to the driver, which
// rasterises on threads of its own and queues frames it has not drawn yet; each run waits for
// its queue at its end, so no run's frames are drawn in the next one's time. "all threads" is
// the process's CPU per frame, the rasterising threads' included.
//
// CPU times are the main thread's own (not the driver's rasterising threads, nor time spent
// waiting), less what it spends inside the GL calls that do the driver's heavy work (clear,
// upload, draw, flush, finish): this program wraps those calls, the engine's included, to count
// it apart. The engine's CPU per sprite is the rest of its frame over N: the enter-frame
// broadcast with the benchmark's own listener, the juggler, the tree walk and the batching; the
// listener's share (moving the sprites through their setters, as a game's code would) is
// printed apart from the rest, the engine's own work.

#include <GLES3/gl3.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "CountAllocations.h"
#include "../tests/support/HeadlessEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/textures/Texture.h"
#include "runtime/Listener.h"
#include "runtime/MainLoop.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/system/Heap.h"

namespace {
double threadCpuMs();
template <class... Args>
void timedGl(const char* name, void*& entry, Args... args);
}

// The GL calls in which the driver does its heavy work, defined here so that every caller in
// this program (the engine's code is linked in) goes through the count.
extern "C" {
void glClear(GLbitfield mask)
{
    static void* entry = nullptr;
    timedGl("glClear", entry, mask);
}
void glBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void* data)
{
    static void* entry = nullptr;
    timedGl("glBufferSubData", entry, target, offset, size, data);
}
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    static void* entry = nullptr;
    timedGl("glDrawElements", entry, mode, count, type, indices);
}
void glFlush()
{
    static void* entry = nullptr;
    timedGl("glFlush", entry);
}
void glFinish()
{
    static void* entry = nullptr;
    timedGl("glFinish", entry);
}
}

namespace {

using engine::display::Image;
using engine::textures::Texture;
using runtime::Ref;
using runtime::geom::Rectangle;

constexpr int kStageWidth = 640;
constexpr int kStageHeight = 960;
constexpr int kWarmUpFrames = 30;
constexpr int kCell = 32;
constexpr uint32_t kAtlasColours[] = { 0xFFE0E0E0, 0xFFE08080, 0xFF80E080, 0xFF8080E0 };

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// CPU time of the calling thread, in milliseconds.
double threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// CPU time of every thread of the process (the driver's rasterising threads included).
double processCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// CPU time spent inside the wrapped GL calls so far.
double gGlCpuMs = 0;

// Runs the driver's own entry point `name`, counting its CPU time in gGlCpuMs.
template <class... Args>
void timedGl(const char* name, void*& entry, Args... args)
{
    if (!entry)
        entry = dlsym(RTLD_NEXT, name);
    const double start = threadCpuMs();
    reinterpret_cast<void (*)(Args...)>(entry)(args...);
    gGlCpuMs += threadCpuMs() - start;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Options {
    int sprites = 2000;
    int frames = 120;
    int textures = 4;
    double size = kCell;
    bool finish = false;
    bool moveOnly = false;
    bool atlasOnly = false;
    bool defaultHeap = false;
    bool engineOnly = false;
};

// One sprite's motion, the same for the engine and the raw loop.
struct Motion {
    double x, y, vx, vy, rotation, spin, phase, alpha;

    void step(bool moveOnly)
    {
        x += vx;
        y += vy;
        if (x < 0 || x > kStageWidth)
            vx = -vx;
        if (y < 0 || y > kStageHeight)
            vy = -vy;
        if (moveOnly)
            return;
        rotation += spin;
        phase += 0.05;
        // Kept below 1 so that every sprite stays tinted and the state never flips.
        alpha = 0.6 + 0.35 * std::sin(phase);
    }
};

std::vector<Motion> makeMotions(int count)
{
    std::vector<Motion> motions;
    motions.reserve(count);
    uint32_t seed = 12345;
    auto random = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    for (int i = 0; i < count; ++i) {
        const double x = random() * kStageWidth;
        const double y = random() * kStageHeight;
        const double vx = random() * 8 - 4;
        const double vy = random() * 8 - 4;
        const double spin = random() * 0.2 - 0.1;
        motions.push_back({ x, y, vx, vy, 0, spin, random() * 6.28, 1 });
    }
    return motions;
}

Ref<runtime::display::BitmapData> atlasBitmap()
{
    auto bitmap = runtime::make<runtime::display::BitmapData>(2 * kCell, 2 * kCell, true, 0);
    for (int i = 0; i < 4; ++i)
        bitmap->fillRect(Rectangle((i % 2) * kCell + 2, (i / 2) * kCell + 2, 26, 28), kAtlasColours[i]);
    return bitmap;
}

// One texture per colour; with several textures the sprites take them in turn, so
// neighbours in the tree never share a batch.
std::vector<Ref<Texture>> makeTextures(int count, bool atlas)
{
    std::vector<Ref<Texture>> textures;
    if (atlas) {
        auto sheet = Texture::fromBitmapData(atlasBitmap(), false);
        for (int i = 0; i < 4; ++i) {
            Rectangle region((i % 2) * kCell, (i / 2) * kCell, kCell, kCell);
            textures.push_back(Texture::fromTexture(sheet, &region));
        }
        return textures;
    }
    for (int i = 0; i < count; ++i) {
        auto bitmap = runtime::make<runtime::display::BitmapData>(kCell, kCell, true, 0xFF000000u | (0x404040u * (i + 1)));
        textures.push_back(Texture::fromBitmapData(bitmap, false));
    }
    return textures;
}

// --- the raw loop ---

constexpr const char* kRawVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec2 texCoords;
uniform vec2 stageSize;
out vec4 vColour;
out vec2 vTexCoords;
void main() {
    gl_Position = vec4(position.x * 2.0 / stageSize.x - 1.0, 1.0 - position.y * 2.0 / stageSize.y, 0.0, 1.0);
    vColour = colour;
    vTexCoords = texCoords;
}
)";

constexpr const char* kRawFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D atlas;
in vec4 vColour;
in vec2 vTexCoords;
out vec4 fragment;
void main() { fragment = texture(atlas, vTexCoords) * vColour; }
)";

// The raw loop's program; a compile error shows in the link log.
GLuint linkRawProgram()
{
    GLuint program = glCreateProgram();
    for (auto [kind, text] : { std::pair { GL_VERTEX_SHADER, kRawVertexShader }, { GL_FRAGMENT_SHADER, kRawFragmentShader } }) {
        GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[512] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        std::fprintf(stderr, "raw loop program: %s\n", log);
        std::exit(1);
    }
    return program;
}

struct RawResult {
    double frameMs;
    double loopNsPerSprite;
    double glMs;
    double processMs;
};

// GL state the engine's context keeps that the raw loop changes.
struct SavedGlState {
    GLint framebuffer, vertexArray, program, arrayBuffer, texture, sampler, viewport[4], blendSource, blendDestination;

    SavedGlState()
    {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetIntegerv(GL_SAMPLER_BINDING, &sampler);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetIntegerv(GL_BLEND_SRC_RGB, &blendSource);
        glGetIntegerv(GL_BLEND_DST_RGB, &blendDestination);
    }
    ~SavedGlState()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glBindVertexArray(vertexArray);
        glUseProgram(program);
        glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindSampler(0, sampler);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glBlendFunc(blendSource, blendDestination);
    }
};

// Eight floats per vertex, as the engine's batch uploads them: position, premultiplied colour,
// texture coordinates.
constexpr int kRawFloatsPerVertex = 8;

RawResult runRaw(const Options& options)
{
    SavedGlState saved;
    const int n = options.sprites;

    GLuint framebuffer, renderbuffer;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kStageWidth, kStageHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
    glViewport(0, 0, kStageWidth, kStageHeight);

    GLuint program = linkRawProgram();
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "stageSize"), kStageWidth, kStageHeight);
    glUniform1i(glGetUniformLocation(program, "atlas"), 0);

    // The engine's bitmaps hold ARGB words; GL takes RGBA bytes.
    auto bitmap = atlasBitmap();
    std::vector<uint8_t> rgba;
    for (int i = 0; i < bitmap->width() * bitmap->height(); ++i) {
        const uint32_t p = bitmap->pixels()[i];
        rgba.insert(rgba.end(), { uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24) });
    }
    GLuint texture;
    glGenTextures(1, &texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(0, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap->width(), bitmap->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    std::vector<uint32_t> indices(static_cast<size_t>(n) * 6);
    for (uint32_t q = 0; q < static_cast<uint32_t>(n); ++q) {
        const uint32_t v = q * 4;
        uint32_t* i = &indices[q * 6];
        i[0] = v, i[1] = v + 1, i[2] = v + 2, i[3] = v + 1, i[4] = v + 3, i[5] = v + 2;
    }
    std::vector<float> vertices(static_cast<size_t>(n) * 4 * kRawFloatsPerVertex);

    GLuint vertexArray, buffers[2];
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), nullptr, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
    constexpr GLsizei stride = kRawFloatsPerVertex * sizeof(float);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    for (GLuint a = 0; a < 3; ++a)
        glEnableVertexAttribArray(a);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<Motion> motions = makeMotions(n);
    const double size = options.size;
    const double half = size / 2;
    auto frame = [&] {
        const auto start = Clock::now();
        const double processStart = processCpuMs();
        const double cpuStart = threadCpuMs();
        float* out = vertices.data();
        for (int s = 0; s < n; ++s) {
            Motion& m = motions[s];
            m.step(options.moveOnly);
            const double c = options.moveOnly ? 1.0 : std::cos(m.rotation);
            const double si = options.moveOnly ? 0.0 : std::sin(m.rotation);
            const float a = static_cast<float>(m.alpha);
            const float u0 = (s % 2) * 0.5f, v0 = ((s / 2) % 2) * 0.5f;
            for (int corner = 0; corner < 4; ++corner) {
                const double lx = (corner & 1) ? half : -half;
                const double ly = (corner & 2) ? half : -half;
                out[0] = static_cast<float>(m.x + c * lx - si * ly);
                out[1] = static_cast<float>(m.y + si * lx + c * ly);
                out[2] = out[3] = out[4] = out[5] = a;
                out[6] = u0 + ((corner & 1) ? 0.5f : 0.0f);
                out[7] = v0 + ((corner & 2) ? 0.5f : 0.0f);
                out += kRawFloatsPerVertex;
            }
        }
        const double cpuBuilt = threadCpuMs();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data());
        glDrawElements(GL_TRIANGLES, n * 6, GL_UNSIGNED_INT, nullptr);
        glFlush();
        const double cpuSubmitted = threadCpuMs();
        if (options.finish)
            glFinish();
        const auto end = Clock::now();
        return RawResult { msSince(start, end), (cpuBuilt - cpuStart) * 1e6 / n, cpuSubmitted - cpuBuilt,
            processCpuMs() - processStart };
    };

    for (int f = 0; f < kWarmUpFrames; ++f)
        frame();
    std::vector<double> frameMs, loopNs, glMs, processMs;
    for (int f = 0; f < options.frames; ++f) {
        RawResult r = frame();
        frameMs.push_back(r.frameMs);
        loopNs.push_back(r.loopNsPerSprite);
        glMs.push_back(r.glMs);
        processMs.push_back(r.processMs);
    }

    // Unless every frame waits, the driver queues frames and rasterises them later: without
    // this wait the raw loop's last frames would be drawn, and counted, in the engine's.
    glFinish();
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &renderbuffer);
    return { median(frameMs), median(loopNs), median(glMs), median(processMs) };
}

// --- the engine ---

struct EngineResult {
    double frameMs;
    double cpuMs;
    // Of which the benchmark's own enter-frame listener: what a game's code would do.
    double listenerMs;
    double glMs;
    double drawCalls;
    double allocations;
    uint64_t maxAllocations;
    double processMs;
};

struct Bunny {
    Ref<Image> image;
    Motion motion;
};

EngineResult runEngine(engine::core::Engine& engine, const Options& options, const std::vector<Ref<Texture>>& textures)
{
    auto& root = static_cast<engine::display::Sprite&>(*engine.root());
    root.removeChildren(0, -1, true);

    std::vector<Bunny> bunnies;
    bunnies.reserve(options.sprites);
    const double scale = options.size / kCell;
    for (const Motion& motion : makeMotions(options.sprites)) {
        auto image = runtime::make<Image>(textures[bunnies.size() % textures.size()]);
        image->setPivotX(kCell / 2);
        image->setPivotY(kCell / 2);
        image->setScaleX(scale);
        image->setScaleY(scale);
        image->setX(motion.x);
        image->setY(motion.y);
        root.addChild(image);
        bunnies.push_back({ image, motion });
    }

    const bool moveOnly = options.moveOnly;
    double listenerMs = 0;
    auto step = runtime::Listener::fn([&bunnies, moveOnly, &listenerMs] {
        const double start = threadCpuMs();
        for (Bunny& b : bunnies) {
            b.motion.step(moveOnly);
            Image& image = *b.image;
            image.setX(b.motion.x);
            image.setY(b.motion.y);
            if (!moveOnly) {
                image.setRotation(b.motion.rotation);
                image.setAlpha(b.motion.alpha);
            }
        }
        listenerMs = threadCpuMs() - start;
    });
    root.addEventListener("enterFrame", step);

    auto& loop = runtime::MainLoop::instance();
    loop.runFrames(kWarmUpFrames);

    std::vector<double> frameMs, cpuMs, glMs, stepMs, processMs;
    std::vector<uint64_t> allocations;
    uint64_t drawCalls = 0;
    for (int f = 0; f < options.frames; ++f) {
        const uint64_t before = allocationCount();
        const auto start = Clock::now();
        const double processStart = processCpuMs();
        const double cpuStart = threadCpuMs();
        const double glStart = gGlCpuMs;
        loop.runFrames(1);
        const double glUsed = gGlCpuMs - glStart;
        const double cpuSubmitted = threadCpuMs() - glUsed;
        if (options.finish)
            engine.context()->finish();
        const auto end = Clock::now();
        allocations.push_back(allocationCount() - before);
        frameMs.push_back(msSince(start, end));
        cpuMs.push_back(cpuSubmitted - cpuStart);
        glMs.push_back(glUsed);
        stepMs.push_back(listenerMs);
        processMs.push_back(processCpuMs() - processStart);
        drawCalls += engine.support()->drawCount();
    }
    root.removeEventListener("enterFrame", step);
    // The frames still queued are this run's, not the next's (see runRaw).
    engine.context()->finish();

    uint64_t totalAllocations = 0;
    for (uint64_t a : allocations)
        totalAllocations += a;
    return { median(frameMs), median(cpuMs), median(stepMs), median(glMs), static_cast<double>(drawCalls) / options.frames,
        static_cast<double>(totalAllocations) / options.frames, *std::max_element(allocations.begin(), allocations.end()),
        median(processMs) };
}

bool flag(int argc, char** argv, const char* name)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return true;
    return false;
}

int intOption(int argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    return fallback;
}

}

int main(int argc, char** argv)
{
    if (flag(argc, argv, "--help")) {
        std::printf("usage: %s [--sprites N] [--frames F] [--textures K] [--size PX] [--finish] [--move-only] "
                    "[--atlas-only] [--default-heap] [--engine-only]\n",
            argv[0]);
        return 0;
    }
    Options options;
    options.finish = flag(argc, argv, "--finish");
    options.moveOnly = flag(argc, argv, "--move-only");
    options.atlasOnly = flag(argc, argv, "--atlas-only");
    options.defaultHeap = flag(argc, argv, "--default-heap");
    options.engineOnly = flag(argc, argv, "--engine-only");
    options.sprites = intOption(argc, argv, "--sprites", options.sprites);
    options.frames = intOption(argc, argv, "--frames", options.frames);
    options.textures = intOption(argc, argv, "--textures", options.textures);
    options.size = intOption(argc, argv, "--size", kCell);
    if (!options.defaultHeap)
        runtime::system::keepHeap();

    testing_support::HeadlessEngine headless(kStageWidth, kStageHeight, true);
    auto& engine = headless.engine;
    if (!engine->context()) {
        std::fprintf(stderr, "no GPU context: %s\n", engine->fatalError().c_str());
        return 1;
    }

    std::string mode = options.moveOnly ? "moving" : "moving, turning and fading";
    if (options.finish)
        mode += ", waiting for the GPU";
    if (options.defaultHeap)
        mode += ", default heap";
    RawResult raw {};
    if (!options.engineOnly) {
        raw = runRaw(options);
        std::printf("bunnymark raw loop (one batch, %s): %d sprites of %g px, %d frames: median %.3f ms/frame; "
                    "CPU %.1f ns/sprite; GL %.3f ms CPU; all threads %.3f ms CPU\n",
            mode.c_str(), options.sprites, options.size, options.frames, raw.frameMs, raw.loopNsPerSprite, raw.glMs,
            raw.processMs);
    }

    engine->start();
    struct Variant {
        const char* name;
        std::vector<Ref<Texture>> textures;
    } variants[] = {
        { "one atlas", makeTextures(4, true) },
        { "textures interleaved", makeTextures(options.textures, false) },
    };
    for (const Variant& variant : variants) {
        if (options.atlasOnly && &variant != &variants[0])
            continue;
        const EngineResult r = runEngine(*engine, options, variant.textures);
        const double cpuNs = r.cpuMs * 1e6 / options.sprites;
        const double listenerNs = r.listenerMs * 1e6 / options.sprites;
        char ratio[40] = "";
        if (!options.engineOnly)
            std::snprintf(ratio, sizeof ratio, " (%.2fx the raw loop)", r.frameMs / raw.frameMs);
        std::printf("bunnymark (%s, %s): %d sprites of %g px, %d frames: median %.3f ms/frame%s, "
                    "%.1f draw calls/frame, %.2f heap allocations/frame (max %llu); engine CPU %.1f ns/sprite "
                    "(the benchmark's listener %.1f, the engine's own work %.1f); GL %.3f ms CPU; all threads %.3f ms CPU\n",
            variant.name, mode.c_str(), options.sprites, options.size, options.frames, r.frameMs, ratio, r.drawCalls,
            r.allocations, static_cast<unsigned long long>(r.maxAllocations), cpuNs, listenerNs, cpuNs - listenerNs,
            r.glMs, r.processMs);
    }
    engine->dispose();
    return 0;
}
