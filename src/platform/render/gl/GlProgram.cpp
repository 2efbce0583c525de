/*
 * Compiles a vertex and a fragment shader, links them into one GL program and owns its id, which
 * stays 0 until a build succeeds.
 */
#include "platform/render/gl/GlProgram.h"

#include <epoxy/gl.h>

#include "platform/core/Log.h"

namespace sawari {

namespace {
// Returns 0 on failure, a value GL never gives to a real shader, so the caller can test the result
// as a flag.
unsigned Compile(const char* name, GLenum stage, const char* source) {
    unsigned s = glCreateShader(stage);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Debug::LogError("Shader ", name, ": ", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
    unsigned vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    unsigned fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // An attached shader is only marked for deletion, so the program keeps both until it is
    // deleted itself.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        Debug::LogError("Shader ", name, " does not link: ", log);
        glDeleteProgram(id_);
        id_ = 0;
        return false;
    }
    return true;
}

void GlProgram::Use() const {
    glUseProgram(id_);
}

// Asks GL on each call; an unknown or unused name gives -1, which the glUniform calls ignore.
int GlProgram::Uniform(const char* name) const {
    return glGetUniformLocation(id_, name);
}

}  // namespace sawari
