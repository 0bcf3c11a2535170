/*
 * Checks the shader program objects: when building one fails, what it records about attributes and
 * uniforms, and how the cache shares programs by name. Shader files are written to a temporary
 * asset root first, then programs are created from them or straight from source text. The results
 * are read back from the program object, and nothing is drawn.
 */
#include "engine/GLProgram.h"

#include "engine/GLProgramCache.h"
#include "engine/MissingAssets.h"
#include "engine/Sprite.h"

#include "tests/support/EngineTest.h"
#include "tests/support/TempAssetRoot.h"

namespace {

using namespace engine;

// Declares just `resolution`. The uniform test also sets two names that do not appear here and
// reads them back, so values are recorded by name without being matched against the source.
const char* const kFragment = "uniform vec2 resolution;\nvoid main() { gl_FragColor = vec4(1.0); }\n";

class GLProgramTest : public EngineTest {
protected:
    // Each test gets its own root, so a shader file has to be written in the test that uses it.
    TempAssetRoot assets;
};

TEST_F(GLProgramTest, AProgramThatCannotBeBuiltIsNull) {
    assets.write("shader/gray.vsh", GLProgram::positionTextureColorVertex());
    assets.write("shader/gray.fsh", kFragment);
    assets.write("shader/empty.fsh", "");
    // Shows that the two good files do build together, so each null below comes from the one file
    // that was changed.
    EXPECT_NE(GLProgram::createWithFilenames("shader/gray.vsh", "shader/gray.fsh"), nullptr);
    EXPECT_EQ(GLProgram::createWithFilenames("shader/gray.vsh", "shader/none.fsh"), nullptr);
    EXPECT_EQ(GLProgram::createWithFilenames("shader/none.vsh", "shader/gray.fsh"), nullptr);
    EXPECT_EQ(GLProgram::createWithFilenames("shader/gray.vsh", "shader/empty.fsh"), nullptr);
    // A file that was asked for and not found is also noted, under the name relative to the asset
    // root.
    EXPECT_TRUE(MissingAssets::instance().contains("shader/none.fsh"));
    // The blur: the standard vertex program and the text of a fragment file, empty when it is missing.
    EXPECT_EQ(GLProgram::createWithByteArrays(GLProgram::positionTextureColorNoMvpVertex(), ""), nullptr);
}

TEST_F(GLProgramTest, AttributesAndUniformsAreRecordedAndANodeHoldsItsProgram) {
    assets.write("shader/gray.vsh", GLProgram::positionTextureColorVertex());
    assets.write("shader/gray.fsh", kFragment);
    GLProgram* program = GLProgram::createWithFilenames("shader/gray.vsh", "shader/gray.fsh");
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->getFragmentSource(), kFragment);
    EXPECT_EQ(program->getFragmentFile(), "shader/gray.fsh");
    // Comes before `link`, since in OpenGL a binding of attribute names to locations takes effect
    // at the next link.
    program->bindStandardAttributes();
    EXPECT_TRUE(program->link());
    program->updateUniforms();
    EXPECT_EQ(program->getAttribLocation(GLProgram::kAttributeNamePosition), 0);
    EXPECT_EQ(program->getAttribLocation(GLProgram::kAttributeNameColor), 1);
    EXPECT_EQ(program->getAttribLocation(GLProgram::kAttributeNameTexCoord), 2);
    // An unknown attribute gives -1, as glGetAttribLocation does, and so cannot be mistaken for
    // location 0.
    EXPECT_EQ(program->getAttribLocation("a_other"), -1);
    EXPECT_TRUE(program->isLinked());
    EXPECT_TRUE(program->areUniformsUpdated());

    program->setUniform("resolution", Vec2(200, 200));
    program->setUniform("blurRadius", 1.0f);
    program->setUniform("sampleNum", 3);
    // `getUniform` returns a pointer to a variant, null for a name that was never set. std::get
    // throws when another type is stored, so these lines also check that a float stays a float and
    // an int stays an int.
    EXPECT_EQ(std::get<Vec2>(*program->getUniform("resolution")), Vec2(200, 200));
    EXPECT_EQ(std::get<float>(*program->getUniform("blurRadius")), 1.0f);
    EXPECT_EQ(std::get<int>(*program->getUniform("sampleNum")), 3);
    EXPECT_EQ(program->getUniform("none"), nullptr);

    Sprite* sprite = Sprite::create();
    EXPECT_EQ(sprite->getGLProgram(), nullptr);
    sprite->setGLProgram(program);
    EXPECT_EQ(sprite->getGLProgram(), program);
}

TEST_F(GLProgramTest, TheCacheHoldsTheStandardProgramsAndAddedOnesByName) {
    GLProgramCache& cache = GLProgramCache::instance();
    GLProgram* standard = cache.getGLProgram(GLProgramCache::kPositionTextureColorNoMvp);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->getVertexSource(), GLProgram::positionTextureColorNoMvpVertex());
    // The cache hands out its standard programs with the attributes already bound; no binding call
    // is made here.
    EXPECT_EQ(standard->getAttribLocation(GLProgram::kAttributeNameTexCoord), 2);
    // A second request returns the same object, so whatever is set on a cached program is seen by
    // everyone who uses it.
    EXPECT_EQ(cache.getGLProgram(GLProgramCache::kPositionTextureColorNoMvp), standard);
    EXPECT_NE(cache.getGLProgram(GLProgramCache::kPositionTextureColor), nullptr);
    EXPECT_EQ(cache.getGLProgram("gray"), nullptr);

    GLProgram* gray = GLProgram::createWithByteArrays(GLProgram::positionTextureColorVertex(), kFragment);
    cache.addGLProgram(gray, "gray");
    EXPECT_EQ(cache.getGLProgram("gray"), gray);
    // Adding null under a taken name empties the entry, and the lookup then answers as it did
    // before the name was added.
    cache.addGLProgram(nullptr, "gray");
    EXPECT_EQ(cache.getGLProgram("gray"), nullptr);
}

}  // namespace
