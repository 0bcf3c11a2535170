#pragma once
// The tool and combination effects sheet: the hammer that strikes a cell, the star of its blow, a soft beam
// for the line sweeps, a white ring for shock waves (tinted by the movies) and the six-colour glow of the
// colour bomb's effects. The movies of tools/make_effect_layouts.py are made of these and of the piece sheet.

#include "tools/art/SheetPacker.h"

namespace art {

class ToolEffectSheet {
public:
    static void fill(SheetPacker& sheet);
};

}  // namespace art
