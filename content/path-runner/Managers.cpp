// The runner's managers, in both scenes: the first copy created stays for the rest of the run.
#include "content/path-runner/PathRunnerContent.h"
#include "games/path-runner/AdManager.h"
#include "games/path-runner/CharacterManager1.h"
#include "games/path-runner/CoinManager.h"
#include "games/path-runner/DailyRewardManager.h"
#include "games/path-runner/FacebookManager.h"
#include "games/path-runner/ScoreManager.h"
#include "games/path-runner/ShareManager.h"
#include "games/path-runner/SoundManager.h"
#include "platform/audio/Audio.h"

namespace path_runner::content {

using namespace platform;
using namespace VarnelGames;

// Gives each manager a GameObject of its own, attaches the component and then sets the fields that
// come from the runner's content. Clips are fetched by name and characters by folder, so
// RegisterAssets and RegisterTemplates have to run first; RegisterContent calls both before it
// registers the scenes.
void AddManagers() {
    GameObject::Create("ScoreManager")->AddComponent<ScoreManager>();
    GameObject::Create("CoinManager")->AddComponent<CoinManager>()->initialCoins = 0;

    GameObject* soundGo = GameObject::Create("SoundManager");
    auto* source = soundGo->AddComponent<AudioSource>();
    // Keeps the source from starting by itself when the scene loads; it is there for SoundManager,
    // which receives it below.
    source->setPlayOnAwake(false);
    auto* sound = soundGo->AddComponent<SoundManager>();
    sound->audioSource = source;
    // Adds the same prefix that RegisterAssets puts before its clip names, so "coin" is looked up
    // as "path-runner/coin". A clip renamed there must be renamed here too.
    const auto clip = [](const char* name) {
        return SoundManager::Sound{AudioClips::Get(std::string("path-runner/") + name), 0};
    };
    sound->button = clip("button");
    sound->coin = clip("coin");
    sound->hitGround = clip("hitGround");
    sound->hitCenterPoint = clip("hitCenterPoint");
    sound->fallDown = clip("fallDown");
    sound->explode = clip("explode");
    sound->rewarded = clip("rewarded");
    sound->unlock = clip("unlock");
    sound->tick = clip("tick");

    GameObject::Create("DailyRewardManager")->AddComponent<DailyRewardManager>();
    GameObject::Create("ShareManager")->AddComponent<ShareManager>()->appUrl =
        "https://casual-games.example/path-runner";
    GameObject::Create("FacebookManager")->AddComponent<FacebookManager>();
    auto* ads = GameObject::Create("AdManager")->AddComponent<AdManager>();
    ads->listShowInterstitialAdConfig = {ShowAdConfig{}};

    auto* characters = GameObject::Create("CharacterManager1")->AddComponent<CharacterManager1>();
    // Collects by folder, so a row added to the character table in RegisterTemplates reaches this
    // list without a change here.
    for (GameObject* c : Templates::LoadAll(kCharactersFolder)) characters->characters.emplace_back(c);
}

}  // namespace path_runner::content
