#pragma once

// What a frame of the engine costs beside the floor: the GL calls in which the driver does its
// heavy work, counted apart (and the quads and draw calls they carry), and a raw loop that
// draws a given number of textured quads in a given number of calls straight through GL.
// Include in one source of a benchmark: it defines the wrapped GL entry points.

#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define RAW_QUADS_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define RAW_QUADS_TOGGLE_COLLECT() ((void)0)
#endif

namespace raw_quads {

// Under callgrind started with collection off, whether what runs now is counted; the wrapped
// calls are left out, as they are of the CPU times. Outside callgrind the toggles do nothing.
inline bool collecting = false;

inline void setCollecting(bool on)
{
    if (on != collecting) {
        RAW_QUADS_TOGGLE_COLLECT();
        collecting = on;
    }
}

// CPU time of the calling thread, in milliseconds.
inline double threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// CPU time inside the wrapped calls, and what the draw calls carried, since the start.
inline double glCpuMs = 0;
inline uint64_t drawnQuads = 0;
inline uint64_t drawCalls = 0;

template <class... Args>
void timedGl(const char* name, void*& entry, Args... args)
{
    if (!entry)
        entry = dlsym(RTLD_NEXT, name);
    const bool counted = collecting;
    setCollecting(false);
    const double start = threadCpuMs();
    reinterpret_cast<void (*)(Args...)>(entry)(args...);
    glCpuMs += threadCpuMs() - start;
    setCollecting(counted);
}

// Waits, outside any measure, until the software renderer has drawn what was sent. Its threads
// share the measured core; left running, they take turns with the next frame's work and evict
// its caches, which a GPU's drawing never does, and that charges the frame for the renderer.
inline void settle()
{
    glFinish();
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}

extern "C" {
void glClear(GLbitfield mask)
{
    static void* entry = nullptr;
    raw_quads::timedGl("glClear", entry, mask);
}
void glBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void* data)
{
    static void* entry = nullptr;
    raw_quads::timedGl("glBufferSubData", entry, target, offset, size, data);
}
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    static void* entry = nullptr;
    raw_quads::drawnQuads += static_cast<uint64_t>(count / 6);
    raw_quads::drawCalls += 1;
    raw_quads::timedGl("glDrawElements", entry, mode, count, type, indices);
}
void glFlush()
{
    static void* entry = nullptr;
    raw_quads::timedGl("glFlush", entry);
}
void glFinish()
{
    static void* entry = nullptr;
    raw_quads::timedGl("glFinish", entry);
}
}

namespace raw_quads {

// The floor's program: eight floats a vertex (position, premultiplied colour, texture
// coordinates), one texture; a compile error shows in the link log.
inline GLuint linkQuadProgram()
{
    static const char* vertex = R"(#version 300 es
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
    static const char* fragment = R"(#version 300 es
precision mediump float;
uniform sampler2D atlas;
in vec4 vColour;
in vec2 vTexCoords;
out vec4 fragment;
void main() { fragment = texture(atlas, vTexCoords) * vColour; }
)";
    GLuint program = glCreateProgram();
    for (auto [kind, text] : { std::pair { GL_VERTEX_SHADER, vertex }, { GL_FRAGMENT_SHADER, fragment } }) {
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

// Floats a vertex in the floor's buffers, as the engine's batches upload them: position,
// premultiplied colour, texture coordinates.
constexpr int kQuadFloatsPerVertex = 8;

// What the floor draws with: a framebuffer of its own, the program, one texture, and a vertex
// buffer with room for `maxQuads` quads and their indices. bind() keeps the GL state the engine
// keeps and sets the floor's; restore() puts the engine's back.
class QuadTarget {
public:
    QuadTarget(int width, int height, int maxQuads, int textureWidth, int textureHeight, const uint8_t* rgba)
        : mWidth(width), mHeight(height), mMax(std::max(maxQuads, 1))
    {
        save();
        glGenFramebuffers(1, &mFramebuffer);
        glGenRenderbuffers(1, &mRenderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, mRenderbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, mRenderbuffer);
        mProgram = linkQuadProgram();
        glUseProgram(mProgram);
        glUniform2f(glGetUniformLocation(mProgram, "stageSize"), static_cast<float>(width), static_cast<float>(height));
        glUniform1i(glGetUniformLocation(mProgram, "atlas"), 0);
        glGenTextures(1, &mTexture);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, mTexture);
        glBindSampler(0, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, textureWidth, textureHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

        std::vector<uint32_t> indices(static_cast<size_t>(mMax) * 6);
        for (uint32_t q = 0; q < static_cast<uint32_t>(mMax); ++q) {
            const uint32_t v = q * 4;
            uint32_t* i = &indices[q * 6];
            i[0] = v, i[1] = v + 1, i[2] = v + 2, i[3] = v + 1, i[4] = v + 3, i[5] = v + 2;
        }
        glGenVertexArrays(1, &mVertexArray);
        glBindVertexArray(mVertexArray);
        glGenBuffers(2, mBuffers);
        glBindBuffer(GL_ARRAY_BUFFER, mBuffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mMax) * 4 * kQuadFloatsPerVertex * sizeof(float), nullptr,
            GL_DYNAMIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mBuffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
        constexpr GLsizei stride = kQuadFloatsPerVertex * sizeof(float);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
        for (GLuint a = 0; a < 3; ++a)
            glEnableVertexAttribArray(a);
        restore();
    }
    ~QuadTarget()
    {
        glDeleteBuffers(2, mBuffers);
        glDeleteVertexArrays(1, &mVertexArray);
        glDeleteTextures(1, &mTexture);
        glDeleteProgram(mProgram);
        glDeleteFramebuffers(1, &mFramebuffer);
        glDeleteRenderbuffers(1, &mRenderbuffer);
    }
    QuadTarget(const QuadTarget&) = delete;
    QuadTarget& operator=(const QuadTarget&) = delete;

    int maxQuads() const { return mMax; }

    void bind()
    {
        save();
        glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
        glViewport(0, 0, mWidth, mHeight);
        glUseProgram(mProgram);
        glBindVertexArray(mVertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, mBuffers[0]);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, mTexture);
        glBindSampler(0, 0);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    // Clears, uploads `quads` quads of `vertices` and draws them in `calls` calls (at most one
    // a quad), then flushes.
    void draw(const float* vertices, int quads, int calls)
    {
        quads = std::clamp(quads, 0, mMax);
        calls = std::clamp(calls, 1, std::max(quads, 1));
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(quads) * 4 * kQuadFloatsPerVertex * sizeof(float),
            vertices);
        int drawn = 0;
        for (int call = 0; call < calls; ++call) {
            const int n = (quads - drawn) / (calls - call);
            glDrawElements(GL_TRIANGLES, n * 6, GL_UNSIGNED_INT, reinterpret_cast<const void*>(static_cast<uintptr_t>(drawn) * 24));
            drawn += n;
        }
        glFlush();
    }

    void restore()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, mSaved[0]);
        glBindVertexArray(mSaved[1]);
        glUseProgram(mSaved[2]);
        glBindBuffer(GL_ARRAY_BUFFER, mSaved[3]);
        glBindTexture(GL_TEXTURE_2D, mSaved[4]);
        glBindSampler(0, mSaved[5]);
        glViewport(mViewport[0], mViewport[1], mViewport[2], mViewport[3]);
        glBlendFunc(mSaved[6], mSaved[7]);
    }

private:
    void save()
    {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &mSaved[0]);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &mSaved[1]);
        glGetIntegerv(GL_CURRENT_PROGRAM, &mSaved[2]);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &mSaved[3]);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &mSaved[4]);
        glGetIntegerv(GL_SAMPLER_BINDING, &mSaved[5]);
        glGetIntegerv(GL_VIEWPORT, mViewport);
        glGetIntegerv(GL_BLEND_SRC_RGB, &mSaved[6]);
        glGetIntegerv(GL_BLEND_DST_RGB, &mSaved[7]);
    }

    int mWidth, mHeight, mMax;
    GLuint mFramebuffer = 0, mRenderbuffer = 0, mProgram = 0, mTexture = 0, mVertexArray = 0, mBuffers[2] = {};
    GLint mSaved[8] = {}, mViewport[4] = {};
};

// The floor: quads written into one vertex buffer each frame and drawn in as many calls as the
// engine made, on a framebuffer of its own. GL state the engine keeps is saved and restored.
class RawLoop {
public:
    RawLoop(int width, int height, int maxQuads)
        : mWidth(width), mHeight(height), mTarget(width, height, maxQuads, 64, 64, std::vector<uint8_t>(64 * 64 * 4, 0xC0).data()),
          mVertices(static_cast<size_t>(mTarget.maxQuads()) * 4 * kQuadFloatsPerVertex)
    {
    }

    // One frame of `quads` moving quads in `calls` draw calls; the CPU it took less the heavy
    // GL calls, in microseconds.
    double frame(int quads, int calls)
    {
        quads = std::clamp(quads, 0, mTarget.maxQuads());
        mTarget.bind();
        const double glBefore = glCpuMs;
        const double start = threadCpuMs();
        ++mTick;
        float* out = mVertices.data();
        for (int q = 0; q < quads; ++q) {
            const double x = std::fmod(q * 37.0 + mTick * 2.0, mWidth), y = std::fmod(q * 53.0 + mTick, mHeight);
            const double angle = (q + mTick) * 0.01, c = std::cos(angle), s = std::sin(angle);
            for (int corner = 0; corner < 4; ++corner) {
                const double lx = (corner & 1) ? 16 : -16, ly = (corner & 2) ? 16 : -16;
                out[0] = static_cast<float>(x + c * lx - s * ly);
                out[1] = static_cast<float>(y + s * lx + c * ly);
                out[2] = out[3] = out[4] = out[5] = 0.8f;
                out[6] = (corner & 1) ? 1.0f : 0.0f;
                out[7] = (corner & 2) ? 1.0f : 0.0f;
                out += kQuadFloatsPerVertex;
            }
        }
        mTarget.draw(mVertices.data(), quads, calls);
        const double used = (threadCpuMs() - start) - (glCpuMs - glBefore);
        settle();
        mTarget.restore();
        return used * 1000;
    }

private:
    int mWidth, mHeight;
    QuadTarget mTarget;
    std::vector<float> mVertices;
    int mTick = 0;
};

}
