#include "games/hook-arena/guiRankSystem.h"

#include "games/hook-arena/Controll.h"
#include "games/hook-arena/SceneManager_hook.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hook_arena {

using namespace platform;

namespace {
constexpr int kRows = 10;
void SetChildText(GameObject* row, const char* child, const std::string& s) {
    Transform* t = row ? row->transform()->Find(child) : nullptr;
    if (auto* text = t ? t->gameObject()->GetComponent<Text>() : nullptr) text->text = s;
}
// The first 11 characters of a nickname (UTF-8 aware).
std::string Cut(const std::string& s, size_t chars) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (count == chars) return s.substr(0, i);
            ++count;
        }
    return s;
}
size_t Length(const std::string& s) {
    size_t count = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}
// What the row shows of `name` (the board's cut of `full`): whole when it fits the label's box at its
// smallest size, else as many characters as fit before an ellipsis; a cut name always ends in one.
std::string Fitted(const Text& label, const std::string& name, const std::string& full) {
    // A tenth kept spare: on the scaled-down board, glyphs drawn at a few pixels run a little wider than
    // their measure, and a name that overruns its box would wrap onto a second line.
    const float room = static_cast<const RectTransform*>(label.transform())->size().x * 0.9f;
    const int size = label.resizeTextForBestFit ? std::min(label.resizeTextMinSize, label.fontSize) : label.fontSize;
    const bool cut = name.size() < full.size();
    if (!cut && Text::Measure(name, size).x <= room) return name;
    for (size_t chars = Length(name); chars > 1; --chars) {
        const std::string shown = Cut(name, chars) + "…";
        if (Text::Measure(shown, size).x <= room) return shown;
    }
    return Cut(name, 1) + "…";
}
}  // namespace

Vector3 guiRankSystem::Slot(int rank) const { return Vector3(0, 240 - 40.0f * (rank - 1), 0); }

void guiRankSystem::Start() {
    colSet = false;
    GetPlayer();
}

void guiRankSystem::Update() {
    // Until the first refresh the rows stand where the scene put them: named from the first frame on,
    // as soon as the fighters exist, rather than blank for a second.
    // Names are given when the fighters spawn and never change: written once.
    if (!colSet) {
        GetPlayer();
        colSet = SetColor();
    }
    timer += Time::deltaTime();
    if (timer <= 1) return;
    GetPlayer();
    timer = 0;
    GetData();
}

void guiRankSystem::GetPlayer() {
    if (SceneManager_hook* m = SceneManager_hook::_instance.get()) units = m->players;
}

bool guiRankSystem::SetColor() {
    bool any = false;
    for (int i = 0; i < kRows && i < static_cast<int>(unitsGUI.size()) && i < static_cast<int>(units.size()); ++i) {
        GameObject* fighter = units[i].get();
        auto* c = fighter ? fighter->GetComponent<Controll>() : nullptr;
        if (!c) continue;
        std::string n = c->names;
        if (Length(n) > 10) n = Cut(n, 11);
        Transform* t = unitsGUI[i] ? unitsGUI[i]->transform()->Find("t_playerName") : nullptr;
        if (Text* label = t ? t->gameObject()->GetComponent<Text>() : nullptr)
            label->text = Fitted(*label, n, c->names);
        any = true;
    }
    return any;
}

void guiRankSystem::GetData() {
    SceneManager_hook* m = SceneManager_hook::_instance.get();
    if (!m) return;
    if (unitsScore.size() < kRows) unitsScore.resize(kRows, 0);
    if (unitsTemp.size() < kRows) unitsTemp.resize(kRows);
    for (int i = 0; i < kRows; ++i) {
        bool alive = i < static_cast<int>(units.size()) && units[i];
        unitsScore[i] = alive && i < static_cast<int>(m->scores.size()) ? m->scores[i] : 0;
    }
    bool picked[kRows] = {};
    static const Color colours[] = {Color(0.85f, 0.15f, 0.15f), Color(0.15f, 0.65f, 0.25f), Color(0.15f, 0.35f, 0.85f)};
    for (int k = 1; k <= kRows; ++k) {
        tempScore = -1;
        for (int i = 0; i < kRows; ++i) {
            if (picked[i]) continue;
            if (unitsScore[i] > tempScore) {
                tempScore = unitsScore[i];
                tempUnit = i;
                unitsTemp[k - 1] = i < static_cast<int>(units.size()) ? units[i] : Ref<GameObject>();
            }
        }
        picked[tempUnit] = true;
        GameObject* row = tempUnit < static_cast<int>(unitsGUI.size()) ? unitsGUI[tempUnit].get() : nullptr;
        if (!row) continue;
        row->transform()->setLocalPosition(Slot(k));
        SetChildText(row, "t_playerKills", std::to_string(tempScore));
        SetChildText(row, "t_num", std::to_string(k));
        if (Transform* img = row->transform()->Find("Image (1)"))
            if (auto* image = img->gameObject()->GetComponent<Image>())
                image->color = k <= 3 ? colours[k - 1] : Color::black();
    }
}

}  // namespace hook_arena
