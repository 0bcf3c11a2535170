#pragma once
// Shader programs by name: the engine's standard programs, made on the first ask, and any program the game
// adds (a program built once and shared by every node that shows it).

#include "engine/GLProgram.h"
#include "engine/RefPtr.h"

#include <map>
#include <string>

namespace engine {

class GLProgramCache {
public:
    // The standard programs: position-texture-colour, with and without the model-view-projection transform.
    static constexpr const char* kPositionTextureColor = "ShaderPositionTextureColor";
    static constexpr const char* kPositionTextureColorNoMvp = "ShaderPositionTextureColor_noMVP";
    // The game's gray shader: a node whose program was added under this name is drawn in shades of gray
    // (the renderer's gray filter), whatever the program's sources say.
    static constexpr const char* kGrayProgram = "gray";

    static GLProgramCache& instance();

    // The program under the name: one added, else a standard one; null for any other name.
    GLProgram* getGLProgram(const std::string& name);
    // Adds or replaces; a null program removes the name. The program keeps the name it was added under
    // (`GLProgram::getCacheName`), also after it is replaced here.
    void addGLProgram(GLProgram* program, const std::string& name);
    // Forgets every program; nodes keep the programs they hold.
    void clear() { programs_.clear(); }

private:
    GLProgramCache() = default;

    std::map<std::string, RefPtr<GLProgram>> programs_;
};

}  // namespace engine
