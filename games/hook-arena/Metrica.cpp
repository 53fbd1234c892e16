/*
 * Keeps one recorder alive across scenes and overwrites lastEvent and lastParams with each event.
 * level_start zeroes the clock that Update advances and level_finish reads, so a round's time is
 * right only if the two are called in that order.
 */
#include "games/hook-arena/Metrica.h"

namespace hook_arena {

using namespace platform;

Metrica* Metrica::Find() {
    // An object marked for destruction can still be listed, so it is skipped here; otherwise a
    // caller could get a recorder that is about to go.
    for (Metrica* m : GameObject::FindObjectsOfType<Metrica>())
        if (!m->isPendingDestroy() && !m->gameObject()->isPendingDestroy()) return m;
    return nullptr;
}

void Metrica::Start() {
    // Kept across loads; a copy from a later visit to the entry scene gives way to the first.
    for (Metrica* m : GameObject::FindObjectsOfType<Metrica>())
        if (m != this && !m->gameObject()->isPendingDestroy()) {
            // If two start together, the first to run marks itself and the other then ignores it,
            // so one remains.
            Destroy(gameObject());
            return;
        }
    DontDestroyOnLoad(gameObject());
}

void Metrica::Update() { gameTimer += Time::deltaTime(); }

Metrica::Params Metrica::LevelParams(const std::string& level_name, int level_count) const {
    return {{"level_name", level_name},
            {"level_count", level_count},
            {"level_diff", std::string("easy")},
            {"level_loop", 1},
            {"level_random", 1},
            {"level_type", std::string("normal")},
            {"game_mode", std::string("classic")}};
}

void Metrica::level_start(int, const std::string& level_name, int level_count) {
    gameTimer = 0;
    lastEvent = "level_start";
    lastParams = LevelParams(level_name, level_count);
}

void Metrica::level_finish(int, const std::string& level_name, int level_count, const std::string& winlose,
                           int progress, int continues) {
    lastEvent = "level_finish";
    lastParams = LevelParams(level_name, level_count);
    lastParams["result"] = winlose;
    // A win counts as 100 whatever was passed; any other result keeps the given number, such as
    // 40.
    lastParams["progress"] = winlose == "win" ? 100 : progress;
    // The cast drops the fraction, so 59.9 seconds is recorded as 59.
    lastParams["time"] = static_cast<int>(gameTimer);
    lastParams["continue"] = continues;
}

void Metrica::skin_unlock(const std::string& skin_type, const std::string& skin_name, const std::string& skin_rarity,
                          const std::string& unlock_type) {
    lastEvent = "skin_unlock";
    // Replaces the whole map, so no level keys from an earlier event remain.
    lastParams = {
        {"skin_type", skin_type}, {"skin_name", skin_name}, {"skin_rarity", skin_rarity}, {"unlock_type", unlock_type}};
}

}  // namespace hook_arena
