#include "games/platform-jump/Player.h"

#include <algorithm>
#include <cmath>

#include "content/kit/Kit.h"
#include "platform/core/IntMath.h"
#include "platform/input/Input.h"
#include "platform/physics3d/Collider.h"
#include "platform/render/Render.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"
#include "shell/GlobalValue.h"
#include "shell/PlayerShare.h"

namespace platform_jump {

using namespace platform;

namespace {
constexpr float kNormalTolerance = 0.00001f;
constexpr float kCentreRadius = 0.1f;
constexpr int kReviveCost = 200;
constexpr float kToppleSeconds = 0.45f;
constexpr float kFigureLength = 0.8f;  // feet to the top of the head

void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void SetText(const Ref<GameObject>& go, const std::string& text) {
    if (!go) return;
    if (auto* t = go->GetComponent<Text>()) t->text = text;
}
}  // namespace

int Player::Status() {
    if (!Store::HasKey(status)) {
        Store::SetInt(status, 1);
        return 1;
    }
    return Store::GetInt(status, 1);
}
void Player::SetStatus(int v) { Store::SetInt(status, v); }

int Player::NextReward(int lastReward, bool centre) {
    if (!centre) return 1;
    // Doubling stops at the largest int: a long run of centre landings must not wrap to a negative reward.
    return MulSaturated(lastReward, 2);
}

int Player::ComboIndex(int reward, int clipCount) {
    if (clipCount <= 0) return -1;
    int k = reward / 2;
    return k >= clipCount ? clipCount - 1 : k;
}

Player::Landing Player::Classify(const std::string& otherName, const std::vector<ContactPoint>& contacts,
                                 bool isCurrentStage) {
    if (otherName == "Ground" || contacts.size() != 1) return Landing::Fall;
    const Vector3 n = contacts[0].normal;
    if (glm::length(n - Vector3(0, 1, 0)) > kNormalTolerance) return Landing::Fall;
    return isCurrentStage ? Landing::SameStage : Landing::Target;
}

Camera* Player::MainCamera() const { return Camera::main(); }

void Player::Start() {
    SetStatus(1);
    _rigidbody = GetComponent<Rigidbody>();
    if (_rigidbody) _rigidbody->setCenterOfMass(Vector3(0, 0, 0));
    if (GameObject* ground = GameObject::Find("Ground")) {
        if (auto* r = ground->GetComponent<MeshRenderer>()) {
            groundRenderer = r;
            r->material();  // the ground's own instance, recoloured per landing
            groundMaterial = r->sharedMaterials().empty() ? nullptr : r->sharedMaterials()[0];
        }
    }
    if (GameObject* cam = GameObject::Find("Main Camera")) CameraAudioSource = cam->GetComponent<AudioSource>();
    GameObject* ac = GameObject::Find("AudioController");
    audioController = ac ? ac->GetComponent<shell::AudioController>() : nullptr;
    if (!audioController) {
        Log::Warn("Player: no AudioController in the scene");
        return;
    }
    audioController->PlayStart();

    _currentStage = Stage;
    SpawnStage();

    if (RelifeButton) RelifeButton->onClick.AddPersistent(this, "OnRelifeButton");
    if (BackStartButton) BackStartButton->onClick.AddPersistent(this, "OnBackStart");
    if (ExitButton) ExitButton->onClick.AddPersistent(this, "OnBackStart");
    if (RestartButton) RestartButton->onClick.AddPersistent(this, "OnRestart");
    if (VideoBtn) {
        VideoBtn->onClick.AddPersistent(this, "OnVideo");
        VideoBtn->gameObject()->SetActive(shell::GlobalValue::VideoAppear() == 1);
    }
    if (CommentBtn) {
        CommentBtn->onClick.AddPersistent(this, "OnComment");
        CommentBtn->gameObject()->SetActive(shell::GlobalValue::CommentAppear() == 1);
    }
    Show(RankPanel, false);
    Show(RelifePanel, false);
    _Coin = Store::GetInt(shell::GlobalValue::coin, 0);

    if (Camera* cam = MainCamera(); cam && _currentStage && _targetStage)
        _cameraRelativePosition =
            cam->transform()->position() -
            (_currentStage->transform()->position() + _targetStage->transform()->position()) / 2.0f;

    if (TotalScoreText) {
        TotalScoreText->text = std::to_string(_score);
        TotalScoreText->gameObject()->SetActive(true);
    }
    gameOver = false;
    relifeTimer = -1;
}

void Player::Update() {
    if (relifeTimer >= 0) {
        if (Store::GetInt(shell::GlobalValue::coin, 0) != _Coin) ShowBalance();
        relifeTimer -= Time::deltaTime();
        if (timeOutText) timeOutText->text = std::to_string(static_cast<int>(relifeTimer + 1));
    } else if (relifeTimer != -1) {
        relifeTimer = -1;
        Show(RelifePanel, false);
        ShowGameOver();
    }

    // A figure at rest stays awake: a body that falls asleep on its stage loses the contact that the
    // landing rules read, and the next jump would take off without the engine seeing it leave.
    if (_rigidbody && !gameOver) _rigidbody->WakeUp();
    if (!_enableInput) _charging = false;  // a press held while input was off charges nothing
    if (_enableInput) {
        if (Input::GetMouseButtonDown(0)) {
            _charging = true;
            if (audioController) audioController->timer = 0;
            _startTime = Time::time();
            Show(Particle, true);
            if (_rigidbody) _rigidbody->setFreezeRotation(false);
            transform()->setLocalRotation(Quat::identity);
        }
        if (_charging && Input::GetMouseButtonUp(0)) {
            _charging = false;
            _launched = true;
            OnJump(Time::time() - _startTime);
            Show(Particle, false);
            if (Body) Tweens::Scale(Body.get(), 0.2f, 0.2f);
            if (Head) Tweens::LocalMoveY(Head.get(), 0.55f, 0.2f);
            if (_currentStage) {
                Tweens::LocalMoveY(_currentStage->transform(), -0.25f, 0.2f);
                Tweens::ScaleY(_currentStage->transform(), 0.5f, 0.2f);
            }
            if (CameraAudioSource) CameraAudioSource->Stop();
            _enableInput = false;
        }
        if (_charging && Input::GetMouseButton(0)) {
            PlayClickBox();
            Transform* stage = _currentStage ? _currentStage->transform() : nullptr;
            if (stage && stage->localScale().y >= 0.35f) {
                const float dt = Time::deltaTime();
                if (Body) Body->setLocalScale(Body->localScale() + Vector3(0.01f, -0.01f, 0.01f) * dt);
                if (Head) Head->setLocalPosition(Head->localPosition() - Vector3(0, 0.01f * dt, 0));
                stage->setLocalScale(stage->localScale() - Vector3(0, 0.06f * dt, 0));
                stage->setLocalPosition(stage->localPosition() - Vector3(0, 0.06f * dt, 0));
                // The figure goes down with the stage's top, so the contact holds while charging (a
                // collision end would speed the clock up and take the input away).
                transform()->setPosition(transform()->position() - Vector3(0, 0.09f * dt, 0));
            }
        }
    }
    if (_isUpdateScoreAnimation) UpdateScoreAnimation();
}

void Player::OnJump(float elapse) {
    if (_rigidbody) _rigidbody->AddForce(Vector3(0, 6, 0) + _direction * elapse * Factor, ForceMode::Impulse);
    if (_direction == Vector3(1, 0, 0)) Tweens::LocalRotateBy(transform(), Vector3(0, 0, -360), 1.2f);
    else if (_direction == Vector3(0, 0, 1)) Tweens::LocalRotateBy(transform(), Vector3(360, 0, 0), 1.2f);
}

// Only a jump takes the figure off and brings it down: a contact that the engine drops and finds again
// while the figure stands, or the figure put back by a revive, is neither a flight nor a landing.
void Player::OnCollisionExit(const Collision&) {
    if (!_launched) return;
    Time::setTimeScale(1.8f);
    _enableInput = false;
}

void Player::OnCollisionEnter(const Collision& c) {
    Time::setTimeScale(1);
    if (!_launched) return;
    _launched = false;
    GameObject* other = c.gameObject;
    const std::string name = other ? other->name() : std::string();
    const bool isCurrent = other && _currentStage && other == _currentStage.get();
    const Landing landing = Classify(name, c.contacts, isCurrent);
    // A flat landing ends the flight where it touched down: the figure stands, it does not slide on
    // off the far edge with the jump's horizontal speed.
    if (landing != Landing::Fall && _rigidbody) _rigidbody->setVelocity(Vector3(0, 0, 0));
    switch (landing) {
        case Landing::Target:
            _currentStage = other;
            AddScore(c.contacts);
            RandomDirection();
            SpawnStage();
            ChangeGround();
            MoveCamera();
            if (_rigidbody) _rigidbody->setFreezeRotation(true);
            _enableInput = true;
            return;
        case Landing::SameStage:
            if (_rigidbody) _rigidbody->setFreezeRotation(true);
            _enableInput = true;
            return;
        case Landing::Fall:
            if (!gameOver) {
                Topple();
                StartRoutine(OnGameOver());
                gameOver = true;
            }
            return;
    }
}

void Player::AddScore(const std::vector<ContactPoint>& contacts) {
    if (contacts.empty() || !_currentStage) return;
    const Vector3 p = contacts[0].point;
    const Vector3 centre = _currentStage->transform()->position();
    const float d = glm::length(Vector2(p.x - centre.x, p.z - centre.z));
    const bool hitCentre = d < kCentreRadius;
    _lastReward = NextReward(_lastReward, hitCentre);
    if (hitCentre && PerfectEffect)
        if (GameObject* fx = Instantiate(PerfectEffect.get())) fx->transform()->setLocalPosition(Vector3(p.x, 0, p.z));
    _score = AddSaturated(_score, _lastReward);
    if (TotalScoreText) TotalScoreText->text = std::to_string(_score);
    ShowScoreAnimation();
    if (audioController) {
        int k = ComboIndex(_lastReward, static_cast<int>(audioController->ComboClip.size()));
        if (k >= 0) audioController->PlayCombo(k);
    }
}

void Player::RandomDirection() {
    _direction = Random::Range(0, 2) == 0 ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
    transform()->setRight(_direction);
}

void Player::SpawnStage() {
    if (!Stage || !_currentStage) return;
    GameObject* stage = Instantiate(Stage.get());
    if (!stage) return;
    stage->setName(Stage->name());
    stage->transform()->setPosition(_currentStage->transform()->position() +
                                    _direction * Random::Range(1.1f, MaxDistance));
    const float r = Random::Range(0.5f, 1.0f);
    stage->transform()->setLocalScale(Vector3(r, 0.5f, r));
    stageList.emplace_back(stage);
    _targetStage = stage;
}

void Player::MoveCamera() {
    Camera* cam = MainCamera();
    if (!cam || !_currentStage || !_targetStage) return;
    Vector3 mid = (_currentStage->transform()->position() + _targetStage->transform()->position()) / 2.0f;
    Tweens::Move(cam->transform(), mid + _cameraRelativePosition, 1.0f);
}

void Player::ChangeGround() {
    if (!groundRenderer || !groundMaterial) return;
    Color c = groundMaterial->color;
    if (Status() == 1) {
        c = Color(c.r + colorFade / 255.0f, c.g, c.b, 1);
        if (c.r >= 1) {
            c.r = 1;
            SetStatus(2);
        }
    } else if (Status() == 2) {
        c = Color(c.r - colorFade / 255.0f, c.g, c.b, 1);
        if (c.r <= 0) {
            c.r = 0;
            SetStatus(1);
        }
    }
    groundMaterial->color = c;
}

void Player::PlayClickBox() {
    if (!audioController) return;
    audioController->timer += Time::deltaTime();
    const auto& clips = audioController->ClickBoxClip;
    if (!CameraAudioSource || CameraAudioSource->isPlaying() || clips.size() < 2) return;
    const ClipPtr& start = clips[0];
    CameraAudioSource->PlayOneShot(start && audioController->timer <= start->length() ? start : clips[1]);
}

void Player::ShowScoreAnimation() {
    if (SingleScoreText) {
        // Appended, not "+" + string: GCC 12 misjudges the size in that operator's inlined insert
        // (-Wstringop-overflow) although the text is a few characters.
        std::string popup = "+";
        popup += std::to_string(_lastReward);
        SingleScoreText->text = std::move(popup);
    }
    _isUpdateScoreAnimation = true;
    _scoreAnimationStartTime = Time::time();
}

void Player::UpdateScoreAnimation() {
    const float t = Time::time() - _scoreAnimationStartTime;
    if (t > 1) _isUpdateScoreAnimation = false;
    Camera* cam = MainCamera();
    if (!SingleScoreText || !cam) return;
    const Vector3 at = cam->WorldToScreenPoint(transform()->position());
    auto* rect = static_cast<RectTransform*>(SingleScoreText->transform());
    rect->setAnchoredPosition(Vector2(at.x, at.y) + Vector2(0, 200) + Vector2(0, 400 * std::min(t, 1.0f)));
    SingleScoreText->color = Color(0, 0, 0, 1 - std::clamp(t, 0.0f, 1.0f));
}

// ---- fall, revive and result ----

// A miss reads as a fall: the figure tips over onto the ground while the fall routine waits, away
// from the stage it jumped from (on along the jump) when that side has room for its length, else
// back, else across the line of stages toward the camera, so it never tips into a stage. The jump's
// somersault stops where it is.
void Player::Topple() {
    Tweens::Kill(transform());
    if (_rigidbody) {
        _rigidbody->setFreezeRotation(true);
        _rigidbody->setAngularVelocity(Vector3(0, 0, 0));
    }
    const bool alongZ = _direction == Vector3(0, 0, 1);
    const auto along = [alongZ](const Vector3& v) { return alongZ ? v.z : v.x; };
    const auto extent = [&](const Ref<GameObject>& stage, float& lo, float& hi) {
        auto* r = stage ? stage->GetComponent<MeshRenderer>() : nullptr;
        if (!r) return false;
        const Bounds b = r->bounds();
        lo = along(b.min());
        hi = along(b.max());
        return true;
    };
    const float at = along(transform()->position());
    float lo0 = at, hi0 = at, lo1 = at, hi1 = at;
    const bool haveCurrent = extent(_currentStage, lo0, hi0), haveTarget = extent(_targetStage, lo1, hi1);
    const bool forwardFree = !haveTarget || at > hi1 || lo1 - at >= kFigureLength;
    const bool backFree = !haveCurrent || at < lo0 || at - hi0 >= kFigureLength;
    // Head on along the jump, head back, or head toward the camera across the line.
    Vector3 lying;
    if (forwardFree) lying = alongZ ? Vector3(90, 0, 0) : Vector3(0, 0, -90);
    else if (backFree) lying = alongZ ? Vector3(-90, 0, 0) : Vector3(0, 0, 90);
    else lying = alongZ ? Vector3(0, 0, 90) : Vector3(-90, 0, 0);
    Tweens::LocalRotate(transform(), lying, kToppleSeconds);
}

Routine Player::OnGameOver() {
    _enableInput = false;
    if (audioController) audioController->PlayFail();
    co_await WaitForSeconds{2};
    shell::GlobalValue::ReloadRecord();
    if (shell::GlobalValue::RecordSlot(1) != 0) ShowGameOver();
    else ShowRelife();
}

void Player::ShowRelife() {
    if (TotalScoreText && TotalScoreText->gameObject()->activeSelf()) TotalScoreText->gameObject()->SetActive(false);
    Time::setTimeScale(1);
    // The way of paying is set before the panel shows: its layout arranges the rows shown as it shows,
    // and its own frame-by-frame pass starts only a frame later.
    const size_t way = shell::GlobalValue::VideoAppear() == 1 ? 1 : 0;
    if (RelifeButton)
        if (auto* image = RelifeButton->GetComponent<Image>()) image->sprite = relifeBtnSprite[way];
    for (size_t w = 0; w < relifeWayParts.size(); ++w)
        for (const Ref<GameObject>& part : relifeWayParts[w])
            if (part) part->SetActive(w == way);
    Show(RelifePanel, true);
    StartRoutine(AdTimer());
    ShowBalance();
    relifeTimer = 5;
    shell::GlobalValue::ReloadRecord();
    shell::GlobalValue::SetRecordSlot(1, 1);
}

// The stored balance, which the tap reads: coins paid by the result screen or a reward since the run
// started are in it, and a reward stored while the offer shows is shown at once.
void Player::ShowBalance() {
    _Coin = Store::GetInt(shell::GlobalValue::coin, 0);
    if (gameReliveCoin) gameReliveCoin->text = std::to_string(_Coin);
    // Coins short of the price: the button is dimmed and the balance turns from the scene's gold to the
    // warning colour, as the tap would only bring the host's toast.
    const bool shortOfCoins = shell::GlobalValue::VideoAppear() != 1 && _Coin < kReviveCost;
    if (RelifeButton)
        if (auto* image = RelifeButton->GetComponent<Image>())
            image->color = shortOfCoins ? Color(0.62f, 0.62f, 0.62f) : Color::white();
    if (gameReliveCoin) gameReliveCoin->color = shortOfCoins ? Color(1, 0.5f, 0.45f) : kit::colors::gold;
}

Routine Player::AdTimer() {
    if (shell::AudioController::instance) shell::AudioController::instance->PlayTimerSound();
    float v = 1;
    while (v > 0) {
        if (adTimerImage) adTimerImage->setFillAmount(v);
        co_await WaitForSeconds{0.036f};
        v -= 0.01f;
    }
    if (shell::AudioController::instance) shell::AudioController::instance->StopTimerSound();
}

void Player::OnRelifeButton() {
    if (shell::GlobalValue::VideoAppear() == 1) {
        if (service) service->CallVideo(15);
        return;
    }
    const int coin = Store::GetInt(shell::GlobalValue::coin, 0);
    if (coin < kReviveCost) {
        if (service) service->CallShowToast("金币不足!");
        return;
    }
    _Coin = AddSaturated(coin, -static_cast<long long>(kReviveCost));
    Store::SetInt(shell::GlobalValue::coin, _Coin);
    Show(RelifePanel, false);
    Relife();
    relifeTimer = -1;
}

void Player::Relife() {
    Show(RankPanel, false);
    if (TotalScoreText) TotalScoreText->gameObject()->SetActive(true);
    // Back on the stage stood on before the fall, its top at y 0 (the first stage when only the target
    // was spawned); the stage's own centre would put the figure inside the cube.
    GameObject* back = nullptr;
    if (stageList.size() == 1) back = Stage.get();
    else if (stageList.size() > 1) back = stageList[stageList.size() - 2].get();
    if (back) {
        const Vector3 p = back->transform()->position();
        transform()->setPosition(Vector3(p.x, 0, p.z));
    }
    if (_rigidbody) {
        _rigidbody->setVelocity(Vector3(0, 0, 0));
        _rigidbody->setAngularVelocity(Vector3(0, 0, 0));
    }
    transform()->setLocalRotation(Quat::identity);
    StartRoutine(EnableInputSoon());
}

Routine Player::EnableInputSoon() {
    co_await WaitForSeconds{0.1f};
    _enableInput = true;
    gameOver = false;
}

void Player::ShowGameOver() {
    if (service) service->CallShowAds();
    if (TotalScoreText && TotalScoreText->gameObject()->activeSelf()) TotalScoreText->gameObject()->SetActive(false);
    Show(RankPanel, true);
    SetText(RankScore, std::to_string(_score));
    if (AwardText) AwardText->text = "获得" + std::to_string(_score) + "金币";
    if (!getedAward) {
        getedAward = true;
        shell::GlobalValue::AddToKey(shell::GlobalValue::coin, _score);
    }
    TheBestScore = Store::GetInt("TheBestScore", 0);
    SetText(TotalRankScore, "历史最高得分: " + std::to_string(TheBestScore));
    if (_score > TheBestScore) {
        TheBestScore = _score;
        Store::SetInt("TheBestScore", TheBestScore);
    }
    ShowBeyond();
    shell::GlobalValue::ReloadRecord();
    if (shell::GlobalValue::RecordSlot(1) > 0) shell::GlobalValue::SetRecordSlot(1, 0);
}

void Player::ShowBeyond() {
    RankPercent = _score == 0 ? 0.0f : shell::PlayerShare::Percent(static_cast<float>(_score));
    if (RankText) RankText->text = shell::PlayerShare::Text(RankPercent);
}

void Player::OnBackStart() {
    getedAward = false;
    SceneManager::LoadScene("StartJump");
}

void Player::OnRestart() {
    getedAward = false;
    SceneManager::LoadScene("JumpJump");
}

void Player::OnVideo() {
    if (service) service->CallVideo(1);
}

void Player::OnComment() {
    if (service) service->CallComment(1);
}

void Player::DeclareMethods(Methods& m) {
    m.Add("Relife", &Player::Relife);
    m.Add("OnRelifeButton", &Player::OnRelifeButton);
    m.Add("OnBackStart", &Player::OnBackStart);
    m.Add("OnRestart", &Player::OnRestart);
    m.Add("OnVideo", &Player::OnVideo);
    m.Add("OnComment", &Player::OnComment);
}

}  // namespace platform_jump
