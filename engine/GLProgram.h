#pragma once
// A shader program: its vertex and fragment sources, the attribute locations bound to it and the uniform
// values set on it, recorded for a renderer. Building needs both sources, each with a main function; a
// program that cannot be built (a missing file, an empty text) is never made.

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <map>
#include <string>
#include <variant>

namespace engine {

class GLProgram : public Ref {
public:
    using UniformValue = std::variant<int, float, Vec2>;

    // The engine's standard attributes: their names in the sources and the locations they are bound to.
    static constexpr const char* kAttributeNamePosition = "a_position";
    static constexpr const char* kAttributeNameColor = "a_color";
    static constexpr const char* kAttributeNameTexCoord = "a_texCoord";
    static constexpr int kVertexAttribPosition = 0;
    static constexpr int kVertexAttribColor = 1;
    static constexpr int kVertexAttribTexCoord = 2;

    // Null when a file is missing or a source cannot be built (recorded as missing for files).
    static GLProgram* createWithFilenames(const std::string& vertex_file, const std::string& fragment_file);
    // Null when a source cannot be built.
    static GLProgram* createWithByteArrays(const std::string& vertex_source, const std::string& fragment_source);

    // The standard position-texture-colour vertex program, with and without the model-view-projection
    // transform, and its fragment program.
    static const std::string& positionTextureColorVertex();
    static const std::string& positionTextureColorNoMvpVertex();
    static const std::string& positionTextureColorFragment();

    const std::string& getVertexSource() const { return vertex_source_; }
    const std::string& getFragmentSource() const { return fragment_source_; }
    // The files it was read from ("" when made from texts).
    const std::string& getVertexFile() const { return vertex_file_; }
    const std::string& getFragmentFile() const { return fragment_file_; }

    void bindAttribLocation(const std::string& name, int location) { attributes_[name] = location; }
    // Binds the standard attributes to their locations.
    void bindStandardAttributes();
    // -1 for an attribute never bound.
    int getAttribLocation(const std::string& name) const;
    const std::map<std::string, int>& getAttributes() const { return attributes_; }

    // Always succeeds once built; a renderer links for real.
    bool link();
    bool isLinked() const { return linked_; }
    // Marks the standard uniforms as set (a renderer fills them per draw).
    void updateUniforms() { uniforms_updated_ = true; }
    bool areUniformsUpdated() const { return uniforms_updated_; }

    void setUniform(const std::string& name, const UniformValue& value) { uniforms_[name] = value; }
    // Null for a uniform never set.
    const UniformValue* getUniform(const std::string& name) const;
    const std::map<std::string, UniformValue>& getUniforms() const { return uniforms_; }

    // The name the program was last added to the program cache under ("" when never); the renderer picks
    // its filter by it.
    const std::string& getCacheName() const { return cache_name_; }
    void setCacheName(const std::string& name) { cache_name_ = name; }

private:
    GLProgram() = default;
    bool initWithByteArrays(const std::string& vertex_source, const std::string& fragment_source);

    std::string vertex_source_;
    std::string fragment_source_;
    std::string vertex_file_;
    std::string fragment_file_;
    std::map<std::string, int> attributes_;
    std::map<std::string, UniformValue> uniforms_;
    bool linked_ = false;
    bool uniforms_updated_ = false;
    std::string cache_name_;
};

}  // namespace engine
