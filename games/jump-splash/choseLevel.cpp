/*
 * Draws one of four palettes at random on Start, records it as "color" plus its index, which
 * `SkinInUse` parses, and paints the two shared materials with its first colour. `randomColor`
 * then recolours decals from that same palette. Update separately shows open selector entries from
 * the store; the stored selection picks a sprite, not the palette.
 */
#include "games/jump-splash/choseLevel.h"

#include "platform/render/Renderer.h"
#include "platform/store/Store.h"

namespace jump_splash {

using namespace platform;

void choseLevel::Start() {
    const int k = Random::Range(0, 4);
    color = "color" + std::to_string(k);
    mainColor = gameManager::ByIndex(k);
    if (textureMaterial) textureMaterial->SetColor("_Color", mainColor[0]);
    if (splashMaterial) splashMaterial->SetColor("_Color", mainColor[0]);
    checkLevelList();
}

void choseLevel::randomColor(GameObject* decal, int i) {
    if (i < 0 || i > 3) return;
    const Color c = mainColor[static_cast<size_t>(i)];
    Transform* first = decal && decal->transform()->childCount() > 0 ? decal->transform()->GetChild(0) : nullptr;
    if (auto* r = first ? first->GetComponent<Renderer>() : nullptr) r->material()->SetColor("_Color", c);
    if (splashMaterial) splashMaterial->SetColor("_Color", c);
}

// Update works on this copy, so later changes to `level` show only after this runs again.
void choseLevel::checkLevelList() { levels = level; }

void choseLevel::Update() {
    // Entry 0 is open unless "level0" says otherwise; the others open on a stored 1.
    static const char* const kKeys[4] = {"level0", "level1", "level2", "level3"};
    const int select = Store::GetInt("levelSelect", 0);
    for (size_t i = 0; i < levels.size() && i < 4; ++i) {
        const int stored = Store::GetInt(kKeys[i], 0);
        // With nothing stored, entry 0 counts as open and entries 1 to 3 do not; those are skipped
        // and keep their current look.
        const bool open = i == 0 ? stored == 0 : stored == 1;
        if (!open) continue;
        Entry& e = levels[i];
        if (e.image) {
            e.image->sprite = levelSprites[i][select == static_cast<int>(i) ? 1 : 0];
            e.image->gameObject()->setTag("level");
        }
        if (e.lock) e.lock->SetActive(false);
    }
}

}  // namespace jump_splash
