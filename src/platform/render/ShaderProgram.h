// A linked GLSL program built from vertex and fragment source, with the compiler's message kept
// when building fails.  Needs a current OpenGL context.
#pragma once

#include <epoxy/gl.h>
#include <string>

namespace sb::render {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // False with Error() naming the stage and the driver's log.
    bool Build(const char* vertexSource, const char* fragmentSource);
    const std::string& Error() const { return error_; }

    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
    std::string error_;
};

}  // namespace sb::render
