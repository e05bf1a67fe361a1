/*
 * Turns a DrawList into OpenGL ES draw calls. One vertex and one fragment source are built into
 * four programs, with or without a texture and with or without greying, and each batch picks its
 * own by its state. The constructor needs a current context and sets the vertex layout and
 * blending once; after that a list is loaded, then its batches are drawn from the same two
 * buffers. The vertex shader maps stage pixels to clip space and turns y over, as the stage counts
 * down from the top.
 */
#include "platform/render/GlPipeline.h"

#include <GLES3/gl3.h>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace gw {
namespace {

// The tint must stay the first output: the fast path of llvmpipe 22 multiplies by whichever is.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
uniform vec2 stageSize;
out vec4 tint;
out vec2 uv;
void main() {
    tint = color;
    uv = texel;
    gl_Position = vec4(position / stageSize * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
})";

// High precision, because a software driver pays to convert to and from half floats.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform highp sampler2D page;
in vec4 tint;
in vec2 uv;
out vec4 pixel;
void main() {
    pixel = tint;
#ifdef TEXTURED
    pixel *= texture(page, uv);
#endif
#ifdef GREYED
    pixel.rgb = vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114)));
#endif
})";

// A compile error is not looked at here, since it makes the link fail, where `link` checks. The
// shader is only marked for deletion and lives on while it is attached to the program.
void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint link(bool textured, bool greyed) {
    // The version line has to come first in a GLSL source, so the defines go after it and the
    // shader's body last.
    const std::string prologue = std::string("#version 300 es\n") + (textured ? "#define TEXTURED\n" : "") +
                                 (greyed ? "#define GREYED\n" : "");
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, prologue + kVertexShader);
    attach(program, GL_FRAGMENT_SHADER, prologue + kFragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("the graphics driver does not accept OpenGL ES 3.0 shaders");
    return program;
}

// While a buffer is bound, GL reads its pointer arguments as byte offsets into that buffer.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void describe(GLuint attribute, int components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalized, so a colour of 255 reaches the shader as 1.0; floats pass unchanged.
    // The call also ties the attribute to the array buffer bound now, so the buffer must be bound
    // first.
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          bufferOffset(offset));
}

template <typename T>
void stream(GLenum target, const std::vector<T>& items) {
    // Replaces the whole store, so earlier draws can keep the old contents while the new ones are
    // written.
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

} // namespace

GlPipeline::GlPipeline() {
    for (const bool textured : {false, true}) {
        for (const bool greyed : {false, true}) {
            const GLuint id = link(textured, greyed);
            programs_[textured][greyed] = {id, glGetUniformLocation(id, "stageSize")};
        }
    }

    // The two buffers stay bound for the life of the context.
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    describe(0, 2, GL_FLOAT, offsetof(Vertex, x));
    describe(1, 2, GL_FLOAT, offsetof(Vertex, u));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    glDisable(GL_DITHER);
    // Colours already carry their alpha, so the source is not scaled again: 128, 128, 128, 128
    // over white gives 128 + 255 * 127 / 255 = 255.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlPipeline::load(const DrawList& list) {
    stageWidth_ = static_cast<float>(list.stageWidth);
    stageHeight_ = static_cast<float>(list.stageHeight);
    stream(GL_ARRAY_BUFFER, list.vertices);
    stream(GL_ELEMENT_ARRAY_BUFFER, list.indices);
}

// The sampler uniform is left at its initial 0, so the page has to be bound to texture unit 0.
void GlPipeline::draw(const Batch& batch) const {
    const Program& program = programs_[batch.state.page != nullptr][batch.state.greyed];
    glUseProgram(program.id);
    glUniform2f(program.stageSize, stageWidth_, stageHeight_);
    (batch.state.opaque ? glDisable : glEnable)(GL_BLEND);
    // The offset counts bytes, not indices: a batch whose firstIndex is 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   bufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
}

} // namespace gw
