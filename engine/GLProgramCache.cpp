/*
 * Keeps shader programs by name and builds the two standard ones on the first request for them. A
 * lookup tries the map first, so a program added under a standard name is served in place of the
 * standard one. Erasing a standard name does not disable it: the next lookup builds a new program.
 */
#include "engine/GLProgramCache.h"

namespace engine {

namespace {

GLProgram* standardProgram(const std::string& name) {
    const std::string* vertex = nullptr;
    if (name == GLProgramCache::kPositionTextureColor) {
        vertex = &GLProgram::positionTextureColorVertex();
    } else if (name == GLProgramCache::kPositionTextureColorNoMvp) {
        vertex = &GLProgram::positionTextureColorNoMvpVertex();
    } else {
        return nullptr;
    }
    GLProgram* program = GLProgram::createWithByteArrays(*vertex, GLProgram::positionTextureColorFragment());
    program->bindStandardAttributes();
    program->link();
    program->updateUniforms();
    return program;
}

}  // namespace

GLProgramCache& GLProgramCache::instance() {
    static GLProgramCache cache;
    return cache;
}

GLProgram* GLProgramCache::getGLProgram(const std::string& name) {
    const auto found = programs_.find(name);
    if (found != programs_.end()) {
        return found->second.get();
    }
    // Only a program that was made is stored, so asking for an unknown name leaves no null entry
    // behind.
    GLProgram* program = standardProgram(name);
    if (program != nullptr) {
        program->setCacheName(name);
        programs_[name] = program;
    }
    return program;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& name) {
    if (program == nullptr) {
        programs_.erase(name);
    } else {
        program->setCacheName(name);
        programs_[name] = program;
    }
}

}  // namespace engine
