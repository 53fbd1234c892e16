/*
 * Holds the state of the game and drives its start, reset and end. ResetGame calls the reset of
 * each collaborator, StartGame does the same and then enters the game state, and GameOver leads
 * either to the offer of one more chance or to the final screen. Collaborators are reached through
 * their static instances and skipped when unset.
 */
#include "games/ball-shooter/BGameManager.h"

#include "games/ball-shooter/BGUIManager.h"
#include "games/ball-shooter/BGameOverGUI.h"
#include "games/ball-shooter/BallsContainer.h"
#include "games/ball-shooter/GraphicEffectsContainer.h"
#include "games/ball-shooter/MainBall.h"
#include "games/ball-shooter/RowsManager.h"
#include "games/ball-shooter/ScoreHandler.h"
#include "games/ball-shooter/ShootHandler.h"
#include "games/ball-shooter/SoundsManager.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace ball_shooter {

using namespace platform;

void BGameManager::Awake() {
    Application::setTargetFrameRate(60);
    instance = this;
}

void BGameManager::Start() {
    // VideoRelife and CoinRelife exclude each other: a VideoAppear of 1 shows the first, any other
    // value the second.
    bool videoOn = shell::GlobalValue::VideoAppear() == 1;
    if (video) video->SetActive(videoOn);
    if (VideoRelife) VideoRelife->SetActive(videoOn);
    if (CoinRelife) CoinRelife->SetActive(!videoOn);
    if (comment) comment->SetActive(shell::GlobalValue::CommentAppear() == 1);
}

void BGameManager::ResetGame() {
    oneMoreChanceUsed = false;
    // ScoreIndex is static, so loading the scene again would not clear it.
    BGameOverGUI::ScoreIndex = 0;
    if (ScoreHandler::instance) ScoreHandler::instance->reset();
    if (RowsManager::instance) RowsManager::instance->Reset();
    if (ShootHandler::instance) ShootHandler::instance->Reset();
    if (BallsContainer::instance) BallsContainer::instance->Reset();
    if (GraphicEffectsContainer::instance) GraphicEffectsContainer::instance->Reset();
    if (MainBall::instance) MainBall::instance->Reset();
}

void BGameManager::StartGame() {
    ResetGame();
    gameState = GameState::game;
}

void BGameManager::GameOver() {
    gameState = GameState::gameover;
    if (SoundsManager::instance) SoundsManager::instance->PlayGameOverAudio();
    // While the chance is unused, the game over stops at the offer, with no ad call and no score
    // stored. GameOver does not set the flag itself, and ResetGame clears it for the next game.
    if (!oneMoreChanceUsed) {
        if (BGUIManager::instance) BGUIManager::instance->ShowOneMoreChanceGUI();
        return;
    }
    if (maincamera) maincamera->CallShowAds();
    if (BGUIManager::instance) BGUIManager::instance->ShowGameOverGUI();
}

void BGameManager::DeclareMethods(Methods& m) {
    m.Add("GameOver", &BGameManager::GameOver);
    m.Add("ResetGame", &BGameManager::ResetGame);
    m.Add("StartGame", &BGameManager::StartGame);
}

}  // namespace ball_shooter
