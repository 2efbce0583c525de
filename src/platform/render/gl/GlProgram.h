#pragma once
// A linked GLSL program with its uniform locations looked up once.
#include <string>

namespace sawari {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False (and logged) when a stage does not compile or the program does not link.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    void Use() const;
    int Uniform(const char* name) const;
    unsigned id() const { return id_; }

private:
    unsigned id_ = 0;
};

}  // namespace sawari
