/*
 * Counts the drops entering the glass and, at kWinDrops, fixes the star rating, plays the win
 * effects and schedules nextScene two seconds later. nextScene saves the result under the keys
 * that LockedLevels reads, then shows the level-complete panel. The manager supplies the ink left,
 * the face sprites and the panel; without it drops still count and progress is still saved.
 */
#include "games/water-glass/GlassFill.h"

#include <algorithm>
#include <cmath>

#include "games/water-glass/GameManager2.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/Audio.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Store.h"
#include "shell/Service.h"

namespace water_glass {

using namespace platform;

namespace {
// The face is the first child of the trigger's parent; an empty sprite name leaves it unchanged.
void SetFace(Transform* trigger, const std::string& sprite) {
    Transform* parent = trigger ? trigger->parent() : nullptr;
    if (!parent || parent->childCount() == 0 || sprite.empty()) return;
    if (auto* sr = parent->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>()) sr->setSprite(sprite);
}
}  // namespace

void GlassFill::DeclareMethods(Methods& m) { m.Add("nextScene", &GlassFill::nextScene); }

void GlassFill::Start() { gm = GameManager2::Instance.get(); }

int GlassFill::StarsFor(int p, int keep) {
    // The bounds are strict: 76 gives three stars, 75 gives two and 25 gives `keep`.
    if (p > 75) return 3;
    if (p > 50) return 2;
    if (p > 25) return 1;
    return keep;
}

void GlassFill::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->CompareTag("DynamicParticle")) return;
    GameManager2* m = gm.get();
    if (trigCont == 0 && m) SetFace(transform(), m->SurpriseGlass);
    // The new tag fails the check above, so a drop that enters again is not counted twice.
    other->gameObject()->setTag("InGlassWater");
    if (auto* rb = other->attachedRigidbody()) {
        rb->setGravityScale(0.3f);
        rb->setVelocity(rb->velocity() / 4.0f);
    }
    ++trigCont;
    // Equality makes the win fire once, since the count rises by one a drop and goes on rising
    // afterwards.
    if (trigCont == kWinDrops) {
        Star = StarsFor(m ? m->InkPercent() : 0, Star);
        Log::Info(Star, "star");
        if (m) SetFace(transform(), m->JovelGlass);
        if (GameObject* cam = GameObject::Find("Main Camera")) {
            if (auto* src = cam->GetComponent<AudioSource>()) src->Play();
            for (Transform* ch : cam->transform()->children())
                if (auto* ps = ch->gameObject()->GetComponent<ParticleSystem>()) ps->Play();
        }
        if (m) m->isTimel = true;
        Invoke("nextScene", 2);
    } else if (trigCont == 91) {
        Log::Info("two star");
    } else if (trigCont == 111) {
        Log::Info("three star");
    }
}

void GlassFill::nextScene() {
    const std::string name = SceneManager::GetActiveScene().name;
    int n = 0;
    // At most nine digits keep stoi within int; any other name leaves n at 0.
    if (!name.empty() && name.size() <= 9 && std::all_of(name.begin(), name.end(), ::isdigit)) n = std::stoi(name);
    // Winning "24" opens "25" and stores the stars under "Star24".
    Store::SetInt(std::to_string(n + 1), 1);
    Store::SetInt("Star" + std::to_string(n), Star);
    GameManager2* m = gm.get();
    if (GameObject* panel = m ? m->LevComp.get() : nullptr) {
        panel->SetActive(true);
        Transform* t = panel->transform();
        for (int i = 0; i < 3 && i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(i < Star);
    }
    if (GameObject* cam = GameObject::Find("Main Camera"))
        if (auto* s = cam->GetComponent<shell::Service>()) s->CallShowAds();
}

}  // namespace water_glass
