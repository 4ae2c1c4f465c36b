/*
 * Translates a pair of shader byte codes, links them and shares the GL program among GpuPrograms
 * whose sources are equal. upload() translates both, calls link() and only then replaces its
 * members, so a failed translation or link leaves the earlier program in place. link() looks in
 * the context's map first. The map holds weak references, so the GL program is deleted when the
 * last owner lets go.
 */
#include "runtime/gpu/GpuProgram.h"

#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>

#include "runtime/Errors.h"
#include "runtime/gpu/GpuContextState.h"
#include "runtime/gpu/ShaderTranslator.h"
#include "runtime/utils/ByteArray.h"

namespace runtime::gpu {

namespace {

// Returns 0 and fills log on failure, with the shader already deleted; otherwise the caller must
// delete the shader. The log is cut to the buffer's size.
GLuint compile(GLenum kind, const std::string& source, std::string& log)
{
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetShaderInfoLog(shader, sizeof buffer, nullptr, buffer);
        log = buffer;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}

GpuProgram::GpuProgram(std::shared_ptr<GpuContextState> state) : mState(std::move(state)), mSamplerWords(8, 0) {}

GpuProgram::~GpuProgram() { release(); }

LinkedProgram::~LinkedProgram()
{
    // Once the context is gone use() is false and no GL call is made.
    if (name && state->use()) {
        glDeleteProgram(name);
        state->programs.erase(name);
    }
}

void GpuProgram::release() { mLinked = nullptr; }

void GpuProgram::dispose() { release(); }

void GpuProgram::upload(const Ref<utils::ByteArray>& vertexProgram, const Ref<utils::ByteArray>& fragmentProgram)
{
    if (!vertexProgram || !fragmentProgram)
        throw TypeError("Parameter vertexProgram and fragmentProgram must be non-null.", 2007);
    upload(vertexProgram->bytes(), fragmentProgram->bytes());
}

void GpuProgram::upload(const std::vector<uint8_t>& vertexProgram, const std::vector<uint8_t>& fragmentProgram)
{
    if (!mState->use())
        throw Error("The object was disposed by an earlier call of dispose() on it.", 3694);
    TranslatedShader vertex = translateShader(vertexProgram.data(), vertexProgram.size());
    // Byte code that translates well may still be of the wrong kind, so both are tested and
    // reported apart.
    if (!vertex.ok || vertex.fragment)
        throw Error("Vertex program: " + (vertex.ok ? std::string("not a vertex program") : vertex.error), 3621);
    TranslatedShader fragment = translateShader(fragmentProgram.data(), fragmentProgram.size());
    if (!fragment.ok || !fragment.fragment)
        throw Error("Fragment program: " + (fragment.ok ? std::string("not a fragment program") : fragment.error), 3621);

    // Linking comes before release(): if the new sources equal the old, the old program is still
    // held and is found again. Releasing first could delete it and force a new link.
    std::shared_ptr<LinkedProgram> linked = link(vertex.source, fragment.source);
    release();
    mLinked = std::move(linked);
    mVertexSource = std::move(vertex.source);
    mFragmentSource = std::move(fragment.source);
    // Kept per GpuProgram, since programs sharing one linked program may differ in their sampler
    // flags.
    mSamplerWords.assign(fragment.samplers.begin(), fragment.samplers.end());
}

std::shared_ptr<LinkedProgram> GpuProgram::link(const std::string& vertexSource, const std::string& fragmentSource)
{
    // The zero byte marks where the vertex source ends. Without it "ab" with "c" and "a" with "bc"
    // would give the same key.
    std::string key = vertexSource + '\0' + fragmentSource;
    auto& programs = mState->linkedPrograms;
    // An entry may outlive its program; lock() then gives null and the sources are linked anew.
    if (auto found = programs.find(key); found != programs.end())
        if (auto shared = found->second.lock())
            return shared;
    std::string log;
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, log);
    if (!vs)
        throw Error("Vertex program did not compile: " + log, 3621);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fs) {
        glDeleteShader(vs);
        throw Error("Fragment program did not compile: " + log, 3621);
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL keeps an attached shader until its program is deleted, so the names can be given up now,
    // whether or not the link succeeded.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetProgramInfoLog(program, sizeof buffer, nullptr, buffer);
        glDeleteProgram(program);
        throw Error(std::string("Program did not link: ") + buffer, 3621);
    }
    // From here the LinkedProgram owns the GL name. Its seen constants versions start at 0 and the
    // context's at 1, so they differ before the first upload.
    auto linked = std::make_shared<LinkedProgram>();
    linked->state = mState;
    linked->name = program;
    mState->programs.insert(program);
    // The location is -1 if the linked program does not use the constants.
    linked->vcLocation = glGetUniformLocation(program, "vc");
    linked->fcLocation = glGetUniformLocation(program, "fc");
    // glUniform1i acts on the program in use, so this one is put in use for a moment. The previous
    // one is put back to keep the device's record of the bound program true.
    GLint previous = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
    glUseProgram(program);
    for (int i = 0; i < 8; ++i) {
        // Ties each sampler to the unit of its own number, fs3 to unit 3. Samplers the program
        // does not use have location -1 and are skipped.
        std::string name = "fs" + std::to_string(i);
        GLint location = glGetUniformLocation(program, name.c_str());
        if (location >= 0)
            glUniform1i(location, i);
    }
    glUseProgram(static_cast<GLuint>(previous));
    // Entries of programs gone are dropped as new ones come, so the map stays small.
    std::erase_if(programs, [](const auto& entry) { return entry.second.expired(); });
    programs[key] = linked;
    return linked;
}

}
