#pragma once
// The game on one save folder, for the fuzz targets and the save loop: a fresh engine and game manager
// started on the folder at a fixed clock, and every owner of saved state saving at once.

#include <map>
#include <string>

namespace fuzz {

// A day in 2023, so that timers and the daily files come out the same in every run.
constexpr double kFixedClock = 1700000000;

// A fresh engine and a fresh game manager, started on the folder as the home screen starts it.
void startGame(const std::string& folder);
// Every owner of saved state writes its file.
void saveEverything();
// Ends the game manager and the engine's scenes.
void endGame();

// "" when both hold the same files with the same contents, else what differs first.
std::string firstDifference(const std::map<std::string, std::string>& before,
                            const std::map<std::string, std::string>& after);

}  // namespace fuzz
