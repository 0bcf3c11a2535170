#pragma once
// The clear-particle sheet, whose picture is the particle batch's texture "pic/hetu/hetu_particle.png": a
// small shard, drop or star per obstacle and piece colour ("particle_jelly1.png", "particle_f3.png", ...),
// tinted by the particle files' colours.

#include "tools/art/SheetPacker.h"

namespace art {

class ParticleSheet {
public:
    static void fill(SheetPacker& sheet);
};

}  // namespace art
