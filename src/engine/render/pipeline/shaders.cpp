#include "engine/render/pipeline/shaders.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace {

constexpr const char* kVertex = R"(#version 300 es
uniform vec2 halfCanvas;
uniform float upward;
uniform float rowScale;  // of a texture whose rows are not all on the card
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 pointUv;
layout(location = 2) in vec4 pointColor;
layout(location = 3) in float pointGrey;
out vec2 uv;
out vec4 color;
flat out float grey;
void main() {
    gl_Position = vec4((position / halfCanvas - 1.0) * vec2(1.0, upward), 0.0, 1.0);
    uv = vec2(pointUv.x, (1.0 - pointUv.y) * rowScale);  // textures are stored top row first
    color = pointColor;
    grey = pointGrey;
})";

constexpr const char* kFragmentInputs = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
flat in float grey;
out vec4 result;
)";

// The bias keeps art drawn at twice its size on the sharp level until it is really shown small.
constexpr const char* kSprite = R"(
void main() {
    vec4 texel = texture(picture, uv, -1.0);
    result = (grey < 0.0 ? texel.aaaa : texel) * color;
    result.rgb = grey > 0.0 ? vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))) : result.rgb;
})";

// The same where no point drains the colour or keeps only the shape: software GL runs a shader for every pixel, and
// most of the picture needs only this.
constexpr const char* kPlainSprite = R"(
void main() {
    result = texture(picture, uv, -1.0) * color;
})";

constexpr const char* kMask = R"(
void main() {
    if (texture(picture, uv, -1.0).a < 0.5) discard;
    result = vec4(0.0);
})";

// Bulging glass, colour fringes, scan lines and dark corners.
constexpr const char* kCrt = R"(
void main() {
    vec2 centred = uv * 2.0 - 1.0;
    centred *= 1.0 + 0.035 * centred.yx * centred.yx;
    vec2 at = centred * 0.5 + 0.5;
    vec2 fringe = vec2(0.001, 0.0);
    vec3 light = vec3(texture(picture, at + fringe).r, texture(picture, at).g, texture(picture, at - fringe).b);
    light *= 0.95 + 0.15 * sin(at.y * 192.0 * 6.2832);
    light *= 1.0 - 0.18 * dot(centred, centred);
    light *= 1.0 - smoothstep(0.995, 1.0, max(abs(centred.x), abs(centred.y)));
    result = vec4(light, 1.0);
})";

// A still picture copied pixel for pixel, from a texture that is never filtered: neither a bias nor a colour is needed.
// Fetching each pixel's own texel by its place in the framebuffer instead costs software GL a tenth more.
constexpr const char* kCopy = R"(
void main() {
    result = texture(picture, uv);
})";

const char* FragmentBody(Shading shading, bool greys) {
    if (shading == Shading::Sprite) return greys ? kSprite : kPlainSprite;
    return shading == Shading::Crt ? kCrt : kMask;
}

void Attach(GLuint program, GLenum stage, std::initializer_list<const char*> pieces) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, static_cast<GLsizei>(pieces.size()), pieces.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

unsigned Link(const char* fragmentBody) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, {kVertex});
    Attach(program, GL_FRAGMENT_SHADER, {kFragmentInputs, fragmentBody});
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw std::runtime_error(fmt::format("Cannot build a shader: {}", reason.data()));
}

}  // namespace

unsigned BuildProgram(Shading shading, bool greys) {
    return Link(FragmentBody(shading, greys));
}

unsigned BuildCopyProgram() {
    return Link(kCopy);
}
