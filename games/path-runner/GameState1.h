/*
 * States of one run, which GameManager1 holds and GameStateChanged hands to subscribers.
 */
#pragma once

namespace path_runner {

enum class GameState1 : int { Prepare = 0, Playing = 1, Revive = 2, GameOver = 3 };

}  // namespace path_runner
