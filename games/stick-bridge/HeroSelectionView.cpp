/*
 * Lets the player browse the heroes, buy locked ones with apples and take one into the game.
 * currentPlayer is the hero being looked at, while the store's "Player" is the one chosen; they
 * differ during browsing and OnBack settles which one counts. Locks live in playersData and under
 * one store key per hero, with 1 for locked and 0 for owned. The arrow handlers change the index
 * first, because the model, arrows, lock and price are all refreshed from it.
 */
#include "games/stick-bridge/HeroSelectionView.h"

#include "games/stick-bridge/DataManager.h"
#include "games/stick-bridge/Movement.h"
#include "games/stick-bridge/UIManager1.h"
#include "platform/core/IntMath.h"
#include "platform/store/Store.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace stick_bridge {

using namespace platform;

namespace {
// Gives keys such as "Player0" and "Player1"; the bare "Player" key holds the chosen index
// instead.
std::string HeroKey(int i) { return "Player" + std::to_string(i); }
}  // namespace

void HeroSelectionView::Awake() {
    if (GameObject* cam = GameObject::Find("Main Camera")) service = cam->GetComponent<shell::Service>();
    // SetAllPlayerData appends, so the list has to be empty beforehand or its indexes would no
    // longer match the heroes.
    playersData.clear();
    SetAllPlayerData();
}

void HeroSelectionView::DeclareMethods(Methods& m) {
    m.Add("OnRightArrow", &HeroSelectionView::OnRightArrow);
    m.Add("OnLeftArrow", &HeroSelectionView::OnLeftArrow);
    m.Add("OnBuyPlyer", &HeroSelectionView::OnBuyPlyer);
    m.Add("OnBack", &HeroSelectionView::OnBack);
    m.Add("OnSelectHero", &HeroSelectionView::OnSelectHero);
}

void HeroSelectionView::SetAllPlayerData() {
    const int n = static_cast<int>(players.size());
    // "PlayerData" only marks that the locks were written once; its value is not read. On later
    // loads a hero with no key of its own, such as one added to the list since, reads as 1 and
    // starts locked.
    if (Store::HasKey("PlayerData")) {
        for (int i = 0; i < n; ++i) playersData.push_back(Store::GetInt(HeroKey(i), 1));
        return;
    }
    Store::SetInt("PlayerData", 0);
    for (int i = 0; i < n; ++i) {
        // On first use hero 0 is free and the rest are locked, so three heroes store 0, 1, 1.
        const int locked = i == 0 ? 0 : 1;
        Store::SetInt(HeroKey(i), locked);
        playersData.push_back(locked);
    }
}

int HeroSelectionView::StoredPlayer() const {
    const int p = Store::GetInt("Player", 0);
    // A stored index this scene has no hero for falls back to the first hero.
    return p >= 0 && p < static_cast<int>(players.size()) ? p : 0;
}

void HeroSelectionView::ShowOnly(int index) {
    for (size_t i = 0; i < players.size(); ++i)
        if (players[i]) players[i]->SetActive(static_cast<int>(i) == index);
}

// Returns null for an index out of range, an empty slot or a model without an Animator, so callers
// must allow for null.
Animator* HeroSelectionView::AnimatorOf(int index) const {
    if (index < 0 || index >= static_cast<int>(players.size()) || !players[static_cast<size_t>(index)]) return nullptr;
    return players[static_cast<size_t>(index)]->GetComponentInChildren<Animator>();
}

// An index outside playersData counts as not locked. A true result therefore also proves the index
// valid, which OnBuyPlyer relies on when it writes to playersData.
bool HeroSelectionView::Locked(int index) const {
    return index >= 0 && index < static_cast<int>(playersData.size()) && playersData[static_cast<size_t>(index)] == 1;
}

// Shows the chosen hero and hands its Animator to the caller. It uses only the store and players,
// so it does not depend on Awake having filled playersData.
Animator* HeroSelectionView::InitializeForFirstTime() {
    currentPlayer = StoredPlayer();
    ShowOnly(currentPlayer);
    return AnimatorOf(currentPlayer);
}

void HeroSelectionView::OnEnable() {
    currentPlayer = StoredPlayer();
    EnableDisableArrow();
    SetLock();
    if (buy) buy->text = DataManager::buy();
    if (lockParent) lockParent->SetActive(false);
    if (appleLabel) appleLabel->text = std::to_string(shell::GlobalValue::Apple());
}

void HeroSelectionView::EnableDisableArrow() {
    // Both arrows follow the index, so two heroes opened at the last still show the way back.
    const int n = static_cast<int>(players.size());
    if (leftArrow) leftArrow->SetActive(currentPlayer > 0);
    if (rightArrow) rightArrow->SetActive(currentPlayer < n - 1);
}

void HeroSelectionView::SetLock() {
    if (lockParent) lockParent->SetActive(Locked(currentPlayer));
}

void HeroSelectionView::SetPlayerPrice() {
    if (playerPriceLabel && currentPlayer >= 0 && currentPlayer < static_cast<int>(playerPrice.size()))
        playerPriceLabel->text = std::to_string(playerPrice[static_cast<size_t>(currentPlayer)]);
}

void HeroSelectionView::OnRightArrow() {
    // Stops at the last hero: with three heroes and index 2, 2 + 1 >= 3 returns before anything
    // changes.
    if (currentPlayer + 1 >= static_cast<int>(players.size())) return;
    ++currentPlayer;
    ShowOnly(currentPlayer);
    EnableDisableArrow();
    SetLock();
    SetPlayerPrice();
}

void HeroSelectionView::OnLeftArrow() {
    if (currentPlayer <= 0) return;
    --currentPlayer;
    ShowOnly(currentPlayer);
    EnableDisableArrow();
    SetLock();
    SetPlayerPrice();
}

void HeroSelectionView::OnBuyPlyer() {
    const int price = currentPlayer >= 0 && currentPlayer < static_cast<int>(playerPrice.size())
                          ? playerPrice[static_cast<size_t>(currentPlayer)]
                          : 0;
    const int apples = shell::GlobalValue::Apple();
    if (Locked(currentPlayer) && price < apples) {
        // The price is widened before it is negated, so even the lowest int cannot overflow. With
        // 80 apples and a price of 50, 30 remain.
        shell::GlobalValue::SetApple(platform::AddSaturated(apples, -static_cast<long long>(price)));
        if (appleLabel) appleLabel->text = std::to_string(shell::GlobalValue::Apple());
        playersData[static_cast<size_t>(currentPlayer)] = 0;
        // The list and the store change together; the list serves this scene and the store the
        // next Awake.
        Store::SetInt(HeroKey(currentPlayer), 0);
        if (lockParent) lockParent->SetActive(false);
        return;
    }
    if (service) service->CallShowToast("苹果不足！");
}

void HeroSelectionView::OnBack() {
    gameObject()->SetActive(false);
    UIManager1* ui = UIManager1::instance.get();
    if (ui) ui->ShowHome(true);
    Movement* movement = ui ? ui->parentObject.get() : nullptr;
    // A hero that is still locked cannot be taken along: the model and the movement's animator
    // return to the stored hero, and "Player" stays as it was. currentPlayer keeps the locked
    // index until OnEnable resets it.
    if (Locked(currentPlayer)) {
        const int stored = StoredPlayer();
        ShowOnly(stored);
        if (movement) movement->playerAnimation = AnimatorOf(stored);
        return;
    }
    Log::Info("stick-bridge: hero ", currentPlayer, " lock ", Locked(currentPlayer) ? 1 : 0);
    Store::SetInt("Player", currentPlayer);
    // The movement must get the Animator of the model now shown, or it would go on driving that of
    // a hidden hero.
    if (movement) movement->playerAnimation = AnimatorOf(currentPlayer);
}

}  // namespace stick_bridge
