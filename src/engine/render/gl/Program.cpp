/*
 * Builds a GL program from a set of switches and two shader bodies, then sends it values by
 * Uniform instead of by name. The constructor compiles, links and looks up all locations once, so
 * the Set methods need no string lookups while drawing. A failed compile or link throws a
 * GraphicsError.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

#include "engine/core/Reflection.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/Shaders.h"

namespace kova {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view switches, std::string_view body) {
    // GLSL ES wants the version on the very first line. The switches come next, so that they
    // govern the shared code as well as the body.
    const std::string source = fmt::format("#version 300 es\n{}{}{}", switches, shaders::kShared, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char complaint[1024] = "";
        glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
        throw GraphicsError(fmt::format("The graphics driver refused a shader: {}", complaint));
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion; GL keeps it alive while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

// The names double as the GLSL names that the constructor looks up, so renaming one means renaming
// it in the shaders too.
KOVA_ENUM(Uniform, toWorld, normalToWorld, toClip, eye, color, uvScaleAndOffset, fogRanges, holoDirection, impactPower,
          blend, additive, time, toSun, toSunClip, shadowLift, shadowPixel, sunColor, shadeColor, rimColor, flashColor,
          viewRows, backdropBottom, backdropMiddle, backdropTop);

Program::Program(std::string_view switches, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(glCreateProgram()) {
    Attach(name_, GL_VERTEX_SHADER, switches, vertexSource);
    Attach(name_, GL_FRAGMENT_SHADER, switches, fragmentSource);
    glLinkProgram(name_);

    GLint isLinked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw GraphicsError("The graphics driver cannot link the game's shaders.");

    for (const Uniform uniform : EnumValues<Uniform>()) {
        // A variant that lacks a uniform gets -1, and GL ignores values sent there. Callers can
        // therefore set everything without asking which switches are on.
        locations_.push_back(glGetUniformLocation(name_, EnumName(uniform).c_str()));
    }
    // glUniform calls act on the program in use, so this comes before the sampler units. Those
    // never change and are set just once; other samplers stay at unit 0, GL's default.
    Use();
    glUniform1i(glGetUniformLocation(name_, "secondTexture"), kSecondTextureUnit);
    glUniform1i(glGetUniformLocation(name_, "shadowMap"), kShadowMapUnit);
}

void Program::Use() const { glUseProgram(name_); }

// Like the other overloads, writes to the program in use, so Use has to be called first.
void Program::Set(Uniform uniform, float value) const { glUniform1f(LocationOf(uniform), value); }
void Program::Set(Uniform uniform, Vec2 value) const { glUniform2fv(LocationOf(uniform), 1, &value[0]); }
void Program::Set(Uniform uniform, Vec3 value) const { glUniform3fv(LocationOf(uniform), 1, &value[0]); }
void Program::Set(Uniform uniform, Vec4 value) const { glUniform4fv(LocationOf(uniform), 1, &value[0]); }

void Program::Set(Uniform uniform, const glm::mat3& value) const {
    // No transposing, because glm stores matrices by column, as GL expects.
    glUniformMatrix3fv(LocationOf(uniform), 1, GL_FALSE, &value[0][0]);
}

void Program::Set(Uniform uniform, const Mat4& value) const {
    glUniformMatrix4fv(LocationOf(uniform), 1, GL_FALSE, &value[0][0]);
}

}  // namespace kova
