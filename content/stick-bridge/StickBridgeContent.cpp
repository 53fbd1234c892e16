/*
 * Registers what the scene "TGame3" uses by name: sprites, clips, word tables and the cherry
 * template. RegisterContent runs the three registration steps and then passes on the scene's
 * builder. The language step turns rows of texts into one key-to-text table per language, while
 * the template step supplies a function that builds a cherry whenever one is wanted.
 */
#include "content/stick-bridge/StickBridgeContent.h"

#include <map>
#include <string>

#include "content/kit/Kit.h"
#include "content/stick-bridge/StickBridgeKit.h"
#include "games/stick-bridge/Cherry.h"
#include "games/stick-bridge/GameManager.h"
#include "games/stick-bridge/MyLanguageManager.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"

namespace stick_bridge::content {

using namespace platform;

// The builder is passed by address and not called here, so the names it looks up are registered
// before the scene can be built.
void RegisterContent() {
    RegisterAssets();
    RegisterLanguages();
    RegisterTemplates();
    SceneManager::Register("TGame3", &BuildTGame3);
}

void RegisterAssets() {
    kit::Shape({.name = "stick-bridge/Sound", .shape = SpriteShape::Circle, .color = Color(0.25f, 0.72f, 0.40f)});
    // Muted is a hollow ring, so the state reads by shape as well as by colour.
    kit::Shape({.name = "stick-bridge/mute", .shape = SpriteShape::Ring, .color = Color(0.45f, 0.45f, 0.50f)});
    kit::Shape({.name = "stick-bridge/hand_up", .shape = SpriteShape::RoundedRect, .color = Color(1, 0.86f, 0.72f)});
    kit::Shape({.name = "stick-bridge/hand_down", .shape = SpriteShape::Circle, .color = Color(1, 0.70f, 0.50f)});
    kit::Shape({.name = "stick-bridge/cherry", .shape = SpriteShape::Circle, .color = Color(0.86f, 0.10f, 0.18f)});
    // The one shape given no colour here, so it keeps the kit's default.
    kit::Shape({.name = "stick-bridge/hill", .shape = SpriteShape::Triangle});
    kit::Shape({.name = "stick-bridge/apple", .shape = SpriteShape::Circle, .color = Color(0.90f, 0.22f, 0.20f)});

    // Eight steps over 2.4 s, or 0.3 s each if shared evenly. The menu clip uses the same steps
    // over 3.2 s from a higher base tone.
    kit::Clip({.name = "stick-bridge/ingame",
               .wave = platform::Waveform::Triangle,
               .frequency = 262,
               .duration = 2.4f,
               .volume = 0.25f,
               .arpeggio = {1, 1.26f, 1.5f, 1.26f, 1.12f, 1.33f, 1.68f, 1.33f}});
    kit::Clip({.name = "stick-bridge/menu",
               .wave = platform::Waveform::Sine,
               .frequency = 392,
               .duration = 3.2f,
               .volume = 0.25f,
               .arpeggio = {1, 1.26f, 1.5f, 1.26f, 1.12f, 1.33f, 1.68f, 1.33f}});
    // A rising sweep from 880 to 1320. The "grow" clip also rises, while "fall" drops from 600 to
    // 120.
    kit::Clip({.name = "stick-bridge/collect",
               .wave = platform::Waveform::Square,
               .frequency = 880,
               .frequencyEnd = 1320,
               .duration = 0.15f,
               .volume = 0.35f,
               .arpeggio = {}});
    kit::Clip({.name = "stick-bridge/grow",
               .wave = platform::Waveform::Saw,
               .frequency = 180,
               .frequencyEnd = 520,
               .duration = 1.2f,
               .volume = 0.25f,
               .arpeggio = {}});
    kit::Clip({.name = "stick-bridge/fall",
               .wave = platform::Waveform::Sine,
               .frequency = 600,
               .frequencyEnd = 120,
               .duration = 0.6f,
               .volume = 0.5f,
               .arpeggio = {}});
    kit::Clip({.name = "stick-bridge/midpoint",
               .wave = platform::Waveform::Triangle,
               .frequency = 660,
               .duration = 0.18f,
               .volume = 0.4f,
               .secondFrequency = 990,
               .arpeggio = {}});
}

void RegisterLanguages() {
    // Hero, Shop, Score, Best, GameOver, Buy per language code.
    struct Row {
        // The code is only used to find the table's name; it is not stored in the table.
        const char* code;
        const char* texts[6];
    };
    // The columns must keep the order of kKeys, since text i is filed under key i. A new word
    // needs a column in every row, a new key, and the count 6 raised in both arrays and in the
    // loop.
    static const Row kRows[] = {
        {"en", {"Hero", "Shop", "Score", "Best", "Game Over", "Buy"}},
        {"ko", {"영웅", "상점", "점수", "최고", "게임 오버", "구매"}},
        {"tr", {"Kahraman", "Mağaza", "Skor", "En İyi", "Oyun Bitti", "Satın Al"}},
        {"ru", {"Герой", "Магазин", "Счёт", "Рекорд", "Игра окончена", "Купить"}},
        {"de", {"Held", "Laden", "Punkte", "Bestwert", "Spiel vorbei", "Kaufen"}},
        {"es", {"Héroe", "Tienda", "Puntos", "Mejor", "Fin del juego", "Comprar"}},
        {"ar", {"بطل", "متجر", "النتيجة", "الأفضل", "انتهت اللعبة", "شراء"}},
        {"fr", {"Héros", "Boutique", "Score", "Meilleur", "Partie terminée", "Acheter"}},
        {"pt", {"Herói", "Loja", "Pontos", "Melhor", "Fim de jogo", "Comprar"}},
        {"th", {"ฮีโร่", "ร้านค้า", "คะแนน", "ดีที่สุด", "จบเกม", "ซื้อ"}},
        {"hi", {"हीरो", "दुकान", "स्कोर", "सर्वश्रेष्ठ", "खेल खत्म", "खरीदें"}},
    };
    static const char* kKeys[6] = {"Dornel.Hero", "Dornel.Shop",     "Dornel.Score",
                                   "Dornel.Best", "Dornel.GameOver", "Dornel.Buy"};
    // Builds a fresh table for each row, so no words carry over between languages. For "de", i = 1
    // stores "Laden" under "Dornel.Shop".
    for (const Row& r : kRows) {
        std::map<std::string, std::string> table;
        for (int i = 0; i < 6; ++i) table[kKeys[i]] = r.texts[i];
        const std::string name = MyLanguageManager::TableOf(r.code);
        // A code for which TableOf gives an empty name is skipped. The table is moved, so it must
        // not be read after this line.
        if (!name.empty()) Localization::Register(name, std::move(table));
    }
}

void RegisterTemplates() {
    // Authored for a stand's (w, 10, 1) scale: about half a unit across and 0.4 high in the world.
    Templates::Register("stick-bridge/Cherry", [] {
        // The scale is relative to the stand that becomes the parent. Height is 10 * 0.04 = 0.4;
        // width is w * 0.14, so a stand with w = 3.5 gives 0.49. A wider stand stretches the
        // cherry.
        GameObject* go = WorldSprite(nullptr, {.name = "Cherry",
                                               .scale = {0.14f, 0.04f, 1},
                                               .sprite = "stick-bridge/cherry",
                                               .order = 4,
                                               .tag = "Cherry"});
        // A trigger reports overlaps without pushing, so whatever touches the cherry passes
        // through it.
        Box(go, {.trigger = true});
        go->AddComponent<Cherry>();
        return go;
    });
}

}  // namespace stick_bridge::content
