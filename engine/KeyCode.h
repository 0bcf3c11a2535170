#pragma once
// The engine's key codes. The back key (shared with Escape) is 6 and Backspace is 7, the values the game
// tests for; the others are what the desktop host maps.

namespace engine {

enum class KeyCode : int {
    None = 0,
    Back = 6,
    Escape = 6,
    Backspace = 7,
    Tab = 8,
    Enter = 9,
    Space = 10,
    Left = 11,
    Right = 12,
    Up = 13,
    Down = 14,
    Menu = 15,
};

}  // namespace engine
