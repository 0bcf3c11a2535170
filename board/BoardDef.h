#pragma once
// What the level scene builds a board over: the scene it talks to, the sound player, and the level's models
// and counters, which the game manager owns. The board keeps the references, not the definition.

#include "board/LevelCounters.h"

class BoardScene;
class LevelScreen;
class LevelTarget;
class SoundPlayer;

struct BoardDef {
    BoardScene& scene;
    SoundPlayer& sounds;
    LevelScreen& screen;         // the level model
    LevelScreen* hidden;         // the model of the level's hidden text, or null
    LevelTarget& target;
    LevelCounters counters;
};
