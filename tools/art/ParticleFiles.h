#pragma once
// The particle system files the board and the level scene play (the coin flight's sparkles, the charge's
// trail, the rainbow ball's stars, the clear bursts, the line sweep, the tool's gathering glow): each an
// emitter as an XML property list in the particle designers' keys, naming a texture picture beside it.

#include <string>
#include <vector>

namespace art {

class ParticleFiles {
public:
    struct Text {
        std::string path;  // under the asset root
        std::string text;
    };

    static std::vector<Text> files();
};

}  // namespace art
