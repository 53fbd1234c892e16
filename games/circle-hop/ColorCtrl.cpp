/*
 * Keeps the course in one general colour and lets single hoops stand out from it. Start collects
 * the sprite renderers of hoops, lines and gates from Looper, so the course must be built by then.
 * PaintAll stores the colour in GameManager and pushes it to the three lists, while a delayed
 * routine gives one hoop a differing palette colour.
 */
#include "games/circle-hop/ColorCtrl.h"

#include "games/circle-hop/GameManager.h"
#include "games/circle-hop/Looper.h"

namespace circle_hop::Pellory {

using namespace platform;

namespace {
// Called with depth 1, it reaches three levels below the item: children, grandchildren and
// great-grandchildren. Anything deeper is not collected and so is not painted.
void Collect(Transform* t, int depth, std::vector<Ref<SpriteRenderer>>& out) {
    for (Transform* c : t->children()) {
        if (auto* sr = c->gameObject()->GetComponent<SpriteRenderer>()) out.emplace_back(sr);
        if (depth < 3) Collect(c, depth + 1, out);
    }
}
}  // namespace

void ColorCtrl::Awake() { looper = GetComponent<Looper>(); }

void ColorCtrl::Start() {
    gameManager = GameManager::instance.get();
    if (looper) {
        circlesColor = DefineSpriteRenList(looper->ListCircles());
        linesColor = DefineSpriteRenList(looper->ListLines());
        linesVertColor = DefineSpriteRenList(looper->ListLinesVertical());
    }
    // Comes after the lists are filled, since painting reaches only the renderers in them.
    if (!colors.empty()) PaintAll(colors[0]);
}

void ColorCtrl::DeclareMethods(Methods& m) { m.Add("OneCirclePaint", &ColorCtrl::OneCirclePaint); }

std::vector<Ref<SpriteRenderer>> ColorCtrl::DefineSpriteRenList(const std::vector<Ref<Transform>>& list) {
    std::vector<Ref<SpriteRenderer>> out;
    for (const auto& item : list) {
        if (!item) continue;
        if (auto* sr = item->gameObject()->GetComponent<SpriteRenderer>()) out.emplace_back(sr);
        Collect(item.get(), 1, out);
    }
    return out;
}

void ColorCtrl::PaintAll(Color color) {
    // Set first because Paint takes the colour from here and not from an argument.
    if (gameManager) gameManager->generalColor = color;
    Paint(circlesColor);
    Paint(linesColor);
    Paint(linesVertColor);
}

void ColorCtrl::Paint(const std::vector<Ref<SpriteRenderer>>& listSpiteR) {
    if (!gameManager) return;
    for (const auto& sr : listSpiteR)
        if (sr) sr->color = gameManager->generalColor;
}

bool ColorCtrl::DrawOffColour(Color& out) const {
    // Drawing evenly among the differing entries is what redrawing until one differs amounts to, and it
    // ends with a palette of one colour too (then the hoop keeps its colour).
    std::vector<size_t> differing;
    const Color general = gameManager ? gameManager->generalColor : Color::white();
    for (size_t i = 0; i < colors.size(); ++i)
        if (!GameManager::SameColor32(colors[i], general)) differing.push_back(i);
    if (differing.empty()) return false;
    // If entry 1 of four is the general colour, differing holds 0, 2 and 3; a draw of 1 then picks
    // colors[2].
    out = colors[differing[static_cast<size_t>(Random::Range(0, static_cast<int>(differing.size())))]];
    return true;
}

Routine ColorCtrl::WaitAndCircleColorChange(float waitTime, Ref<GameObject> circle) {
    co_await WaitForSeconds{waitTime};
    Color c;
    // Both checks come after the wait: the hoop may be gone by then, and the draw must avoid the
    // general colour of that moment, not the one at the start.
    if (!circle || !DrawOffColour(c)) co_return;
    for (Transform* child : circle->transform()->children())
        if (auto* sr = child->gameObject()->GetComponent<SpriteRenderer>()) sr->color = c;
}

void ColorCtrl::OneCirclePaint(GameObject* circle) { StartRoutine(WaitAndCircleColorChange(2, circle)); }

}  // namespace circle_hop::Pellory
