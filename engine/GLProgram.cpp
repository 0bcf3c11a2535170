/*
 * Builds shader programs from files or from source text and stores their sources. Both create
 * functions meet in initWithByteArrays, which turns down a source without the text main; a missing
 * file gives an empty source and so fails there too. The built-in sources share the varyings
 * v_fragmentColor and v_texCoord, so either vertex shader pairs with the fragment shader.
 */
#include "engine/GLProgram.h"

#include "engine/FileUtils.h"
#include "engine/MissingAssets.h"

namespace engine {

namespace {

bool isBuildable(const std::string& source) {
    // A plain text search, not a parse; an empty source fails it.
    return source.find("main") != std::string::npos;
}

// Reads a shader file; records it as missing when it is not there.
std::string sourceOf(const std::string& file) {
    const FileUtils& files = FileUtils::instance();
    // An empty name gives an empty source without being recorded as missing.
    if (file.empty()) {
        return {};
    }
    if (!files.isFileExist(file)) {
        MissingAssets::instance().record(file);
        return {};
    }
    return files.getStringFromFile(file);
}

}  // namespace

GLProgram* GLProgram::createWithFilenames(const std::string& vertex_file, const std::string& fragment_file) {
    const std::string vertex = sourceOf(vertex_file);
    const std::string fragment = sourceOf(fragment_file);
    GLProgram* program = createWithByteArrays(vertex, fragment);
    // Null when either source was turned down; the file names are kept only on a program that was
    // built.
    if (program != nullptr) {
        program->vertex_file_ = vertex_file;
        program->fragment_file_ = fragment_file;
    }
    return program;
}

GLProgram* GLProgram::createWithByteArrays(const std::string& vertex_source, const std::string& fragment_source) {
    auto* program = new GLProgram();
    return autoreleaseIfInit(program, program->initWithByteArrays(vertex_source, fragment_source));
}

bool GLProgram::initWithByteArrays(const std::string& vertex_source, const std::string& fragment_source) {
    // Both are tested before either is stored, so a refused program keeps its fields untouched.
    if (!isBuildable(vertex_source) || !isBuildable(fragment_source)) {
        return false;
    }
    vertex_source_ = vertex_source;
    fragment_source_ = fragment_source;
    return true;
}

const std::string& GLProgram::positionTextureColorVertex() {
    static const std::string source =
        "attribute vec4 a_position;\n"
        "attribute vec2 a_texCoord;\n"
        "attribute vec4 a_color;\n"
        "uniform mat4 u_mvpMatrix;\n"
        "varying vec4 v_fragmentColor;\n"
        "varying vec2 v_texCoord;\n"
        "void main() {\n"
        "    gl_Position = u_mvpMatrix * a_position;\n"
        "    v_fragmentColor = a_color;\n"
        "    v_texCoord = a_texCoord;\n"
        "}\n";
    return source;
}

// Takes no matrix, so the positions must already be in clip space.
const std::string& GLProgram::positionTextureColorNoMvpVertex() {
    static const std::string source =
        "attribute vec4 a_position;\n"
        "attribute vec2 a_texCoord;\n"
        "attribute vec4 a_color;\n"
        "varying vec4 v_fragmentColor;\n"
        "varying vec2 v_texCoord;\n"
        "void main() {\n"
        "    gl_Position = a_position;\n"
        "    v_fragmentColor = a_color;\n"
        "    v_texCoord = a_texCoord;\n"
        "}\n";
    return source;
}

// The vertex colour multiplies the texel, so opaque white leaves the texture as it is.
const std::string& GLProgram::positionTextureColorFragment() {
    static const std::string source =
        "varying vec4 v_fragmentColor;\n"
        "varying vec2 v_texCoord;\n"
        "uniform sampler2D u_texture;\n"
        "void main() {\n"
        "    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);\n"
        "}\n";
    return source;
}

void GLProgram::bindStandardAttributes() {
    bindAttribLocation(kAttributeNamePosition, kVertexAttribPosition);
    bindAttribLocation(kAttributeNameColor, kVertexAttribColor);
    bindAttribLocation(kAttributeNameTexCoord, kVertexAttribTexCoord);
}

int GLProgram::getAttribLocation(const std::string& name) const {
    // An unknown name gives -1, as glGetAttribLocation does.
    const auto found = attributes_.find(name);
    return found != attributes_.end() ? found->second : -1;
}

bool GLProgram::link() {
    linked_ = true;
    return true;
}

// The pointer leads into the program's own table, so it must not outlive the program; null means
// no uniform of that name is stored.
const GLProgram::UniformValue* GLProgram::getUniform(const std::string& name) const {
    const auto found = uniforms_.find(name);
    return found != uniforms_.end() ? &found->second : nullptr;
}

}  // namespace engine
