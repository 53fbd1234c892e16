#include "games/snake-blocks/PlayerMovment.h"

#include <cmath>

#include "content/kit/Kit.h"
#include "games/snake-blocks/CameraMove.h"
#include "games/snake-blocks/NormalBlock.h"
#include "platform/core/IntMath.h"
#include "platform/input/Input.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/store/Store.h"
#include "shell/GlobalValue.h"
#include "shell/PlayerShare.h"
#include "shell/Service.h"
#include "shell/StoreHelper.h"

namespace snake_blocks {

using namespace platform;

namespace {
// The part counter rides ahead of the head, beyond the far edge of a block the head is pressing, so it
// never covers that block's number (at 1.8 it sat right on it).
constexpr float kTextAhead = 2.9f;
// Lifted above the blocks' top faces, so a row coming in passes under the counter, never over it.
constexpr float kTextLift = 1.2f;
constexpr float kSkin = 0.01f;       // gap kept to a wall when a drag is stopped at it
constexpr float kBreakReach = 0.1f;  // ahead of the head's front: a block it rests against, not quite touching

void SetText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}
CameraMove* CameraOf(const Ref<GameObject>& cam) { return cam ? cam->GetComponent<CameraMove>() : nullptr; }
}  // namespace

void PlayerMovment::DeclareMethods(Methods& m) {
    m.Add("_StartGame", &PlayerMovment::_StartGame);
    m.Add("_OnMouseDown", &PlayerMovment::_OnMouseDown);
    m.Add("_MouseUp", &PlayerMovment::_MouseUp);
    m.Add("_OnMouseDrag", &PlayerMovment::_OnMouseDrag);
    m.Add("SpendCoinOrWatchAdToContinue", &PlayerMovment::SpendCoinOrWatchAdToContinue);
    m.Add("Back", &PlayerMovment::Back);
    m.Add("BackToMap", &PlayerMovment::BackToMap);
    m.Add("OpenShop", &PlayerMovment::OpenShop);
    m.Add("ExitShop", &PlayerMovment::ExitShop);
    m.Add("_BuyThis", &PlayerMovment::_BuyThis);
    m.Add("_SelectedPicture", &PlayerMovment::_SelectedPicture);
    m.Add("_RemoveFirstIndex", &PlayerMovment::_RemoveFirstIndex);
    m.Add("AddBodyPartByInt", &PlayerMovment::AddBodyPartByInt);
    m.Add("_PlaythisSound", &PlayerMovment::_PlaythisSound);
    m.Add("_Continue", &PlayerMovment::_Continue);
    m.Add("_UpdateCoin", &PlayerMovment::_UpdateCoin);
    m.Add("_Move", &PlayerMovment::_Move);
    m.Add("showCountDown", &PlayerMovment::showCountDown);
    m.Add("_ConfirmBuy", &PlayerMovment::_ConfirmBuy);
}

void PlayerMovment::Start() {
    // Looked up and kept, as the scene has them; nothing here uses them further.
    (void)GameObject::Find("Canvas/MainMenu");
    (void)GameObject::Find("Canvas/Gameplay1");
    transform()->setLocalPosition(Vector3(0, 1, 0));
    _LoadData();
    shell::GlobalValue::ReloadRecord();
    relifeTimer = -1;
    GameObject* cam = GameObject::Find("Main Camera");
    service = cam ? cam->GetComponent<shell::Service>() : nullptr;
}

AudioSource* PlayerMovment::Source() const { return GetComponent<AudioSource>(); }

void PlayerMovment::_PlaythisSound(int index) {
    AudioSource* src = Source();
    if (!src || index < 0 || index >= static_cast<int>(_Sound.size())) return;
    if (ClipPtr clip = AudioClips::Get(_Sound[static_cast<size_t>(index)])) src->PlayOneShot(clip);
}

void PlayerMovment::ShowPanel(const Ref<GameObject>& panel, bool on) {
    if (panel) panel->SetActive(on);
}

void PlayerMovment::FollowHead() {
    if (CameraMove* cm = CameraOf(_Camera)) cm->_Ball = head() ? head()->gameObject() : nullptr;
}

void PlayerMovment::ShowTextOnHead() {
    Transform* h = head();
    if (!_Text || !h) return;
    _Text->transform()->SetParent(h, false);
    _Text->transform()->setLocalPosition(Vector3(0, kTextLift, kTextAhead));
    // Parked on the manager while a head was lost, it took that head's scale: back to the head's own.
    _Text->transform()->setLocalScale(Vector3(1, 1, 1));
    if (auto* tm = _Text->GetComponent<TextMesh>()) tm->text = std::to_string(BodyPart.size());
}

void PlayerMovment::_StartGame() {
    _PlaythisSound(0);
    transform()->setLocalPosition(Vector3(0, -7.91f, 0));
    for (int i = 0; i < beginsize - 1; ++i) AddBodyPart();
    FollowHead();
    ShowTextOnHead();
    ShowPanel(_StartMainMenu, false);
    ShowPanel(_Relife, false);
    ShowPanel(_GameOver, false);
    if (Transform* h = head()) {
        h->gameObject()->SetActive(true);
        if (auto* sr = h->gameObject()->GetComponentInChildren<SpriteRenderer>(true)) sr->setEnabled(true);
        if (auto* mr = h->gameObject()->GetComponent<MeshRenderer>()) mr->setEnabled(false);
    }
    if (_Text) _Text->SetActive(true);
    _isPlay = _isStart = true;
    _StopBlock = nullptr;
    _Score = 0;
    SetText(_ScoreText, "0");
    _TimeCountSpeed = 0;
    if (CameraMove* cm = CameraOf(_Camera)) cm->_isStop = false;
}

void PlayerMovment::AddBodyPart() {
    if (!bodayprefab || BodyPart.empty() || !BodyPart.back()) return;
    Transform* last = BodyPart.back().get();
    GameObject* part = Instantiate(bodayprefab.get(), last->position(), last->rotation(), transform());
    if (!part) return;
    BodyPart.push_back(part->transform());
    if (_Text)
        if (auto* tm = _Text->GetComponent<TextMesh>()) tm->text = std::to_string(BodyPart.size());
    CheckPlayerSprite();
}

void PlayerMovment::CheckPlayerSprite() {
    for (size_t i = 0; i < BodyPart.size(); ++i) {
        Transform* t = BodyPart[i].get();
        if (!t) continue;
        const std::string& sprite = i == 0                     ? _SelectedHeadSprite
                                    : i + 1 == BodyPart.size() ? _SelectedTailSprtie
                                                               : _SelectedBodySprtie;
        for (Transform* ch : t->children())
            if (auto* sr = ch->gameObject()->GetComponent<SpriteRenderer>()) sr->setSprite(sprite);
        // Only the head collides.
        if (auto* col = t->gameObject()->GetComponent<SphereCollider>()) col->setEnabled(i == 0);
    }
}

float PlayerMovment::PartRadius() const {
    auto* col = bodayprefab ? bodayprefab->GetComponent<SphereCollider>() : nullptr;
    return col ? col->radius() : 0.5f;
}

void PlayerMovment::FixedUpdate() {
    if (_isPlay) {
        const float dt = Time::fixedDeltaTime();
        _TimeCountSpeed = std::min(_TimeCountSpeed + 0.2f * dt, 40.0f);
        if (!BodyPart.empty()) Move();
        if (Input::GetKey(KeyCode::Q)) AddBodyPart();
        if (_increseCount > 0) {
            _TimeCount += Time::smoothDeltaTime();
            if (_TimeCount >= 0.01f) {
                AddBodyPart();
                --_increseCount;
                _TimeCount = 0;
            }
        }
    } else if (_isStart && !(_Relife && _Relife->activeSelf()) && !(_GameOver && _GameOver->activeSelf())) {
        shell::GlobalValue::ReloadRecord();
        if (shell::GlobalValue::RecordSlot(kReviveSlot) == 0) {
            ShowRelife();
            shell::GlobalValue::SetRecordSlot(kReviveSlot, 1);
        } else {
            ShowGameOver();
            shell::GlobalValue::SetRecordSlot(kReviveSlot, 0);
        }
    }
}

void PlayerMovment::Move() {
    Transform* h = head();
    if (!h) return;
    const float dt = Time::fixedDeltaTime();
    const float v = speed + _TimeCountSpeed / 5;
    h->setPosition(h->position() + Vector3(0, 0, v * dt));
    h->setRotation(Quat::identity);
    // The head is moved by its transform; the solver only pushes it out of blocks and walls, so any
    // velocity it picked up there is dropped.
    if (auto* rb = h->gameObject()->GetComponent<Rigidbody>()) {
        rb->setVelocity(Vector3(0));
        rb->setAngularVelocity(Vector3(0));
    }

    const float radius = PartRadius();
    for (size_t i = 1; i < BodyPart.size(); ++i) {
        Transform* p = BodyPart[i - 1].get();
        curBodyPart = BodyPart[i];
        PrevBodypart = BodyPart[i - 1];
        Transform* cur = curBodyPart.get();
        if (!p || !cur) continue;
        dis = Vec::Distance(p->position(), cur->position());
        if (dis < radius) continue;
        const float t = v * dt * dis / mindistance;
        const Vector3 target(p->position().x, h->position().y, p->position().z);
        cur->setPosition(Vec::Lerp(cur->position(), target, t));
        cur->setRotation(Quat::Lerp(cur->rotation(), p->rotation(), t));
    }

    if (_Touch) {
        Camera* cam = Camera::main();
        if (!cam) return;
        const Vector3 world = cam->ScreenToWorldPoint(Input::mousePosition() + Vector3(0, 0, screenPoint.z));
        const float x = (world + offset).x;
        const Vector3 from = h->position();
        Vector3 to = Vec::Lerp(from, Vector3(x, from.y, from.z), 0.9f);
        // A sideways step can be longer than a wall is thick: stop it where the head would touch one.
        auto* col = h->gameObject()->GetComponent<SphereCollider>();
        const float dx = to.x - from.x;
        if (col && std::fabs(dx) > 1e-5f) {
            const float r = col->radius() * std::fabs(h->lossyScale().x);
            RaycastHit hit;
            if (Physics::SphereCast(from, r, Vector3(dx > 0 ? 1.f : -1.f, 0, 0), hit, std::fabs(dx),
                                    Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore))
                to.x = from.x + (dx > 0 ? 1.f : -1.f) * std::max(0.0f, hit.distance - kSkin);
        }
        h->setPosition(to);
    }
}

void PlayerMovment::_OnMouseDown() {
    if (_Touch) return;
    Transform* h = head();
    Camera* cam = Camera::main();
    if (!h || !cam) return;
    screenPoint = cam->WorldToScreenPoint(h->position());
    const Vector3 pointer = Input::mousePosition();
    offset = h->position() - cam->ScreenToWorldPoint(Vector3(pointer.x, pointer.y, screenPoint.z));
    _Touch = true;
}

void PlayerMovment::_MouseUp() { _Touch = false; }

void PlayerMovment::AddBodyPartByInt(int count) { _increseCount = count; }

void PlayerMovment::_RemoveFirstIndex() {
    if (BodyPart.size() > 1) {
        Transform* h = head();
        if (h && _Effect) {
            GameObject* fx = Instantiate(_Effect.get(), h->position(), _Effect->transform()->rotation());
            Destroy(fx, 0.3f);
        }
        _TempHead = h ? h->gameObject() : nullptr;
        BodyPart.erase(BodyPart.begin());
        if (_Text && h && _Text->transform()->parent() == h) _Text->transform()->SetParent(transform(), true);
        if (_TempHead) {
            _TempHead->SetActive(false);  // out of the physics at once, not only at the end of the frame
            Destroy(_TempHead.get());
        }
        FollowHead();
        if (Transform* nh = head()) nh->setRotation(Quat::identity);
        ShowTextOnHead();
        CheckPlayerSprite();
        CancelInvoke();
        Invoke("_Move", 0.1f);
        ++_Score;
        SetText(_ScoreText, std::to_string(_Score));
    } else {
        ++_Score;
        const std::string s = std::to_string(_Score);
        SetText(_ScoreText, s);
        SetText(showRelifeScore, s);
        SetText(_ScoreTextOnOver, s);
        _UpdateCoin();
        if (Transform* h = head()) {
            if (auto* sr = h->gameObject()->GetComponentInChildren<SpriteRenderer>(true)) sr->setEnabled(false);
            h->gameObject()->SetActive(false);
        }
        _isPlay = false;
        if (CameraMove* cm = CameraOf(_Camera)) cm->_isStop = true;
    }
    _PlaythisSound(0);
}

void PlayerMovment::_Move() {
    if (CameraMove* cm = CameraOf(_Camera)) cm->_isStop = false;
}

void PlayerMovment::ShowRelife() {
    Time::setTimeScale(1);
    // The panel's first frame already shows only the way of paying that the tap takes.
    const size_t way = shell::GlobalValue::VideoAppear() == 1 ? 1 : 0;
    if (RelifeBtn)
        if (auto* img = RelifeBtn->GetComponent<Image>()) img->sprite = relifeBtnSprite[way];
    for (size_t w = 0; w < relifeWayParts.size(); ++w)
        for (const Ref<GameObject>& part : relifeWayParts[w])
            if (part) part->SetActive(w == way);
    ShowPanel(_Relife, true);
    if (countDown_) StopRoutine(countDown_);
    countDown_ = StartRoutine(showCountDown());
    relifeTimer = 5;
    SetText(showRelifeHighScore, "历史最高分 : " + std::to_string(Store::GetInt("_HighScore", 0)));
    SetText(showRelifeCoin, std::to_string(_Coin));
    ShowAffordable();
}

Routine PlayerMovment::showCountDown() {
    AudioSource* src = Source();
    if (src && _Sound.size() > 2)
        if (ClipPtr clip = AudioClips::Get(_Sound[2])) src->PlayOneShot(clip);
    float i = 1;
    do {
        if (adTimerImage) adTimerImage->setFillAmount(i);
        co_await WaitForSeconds{0.036f};
        i -= 0.01f;
    } while (i > 0);
    if (AudioSource* s = Source()) {
        s->Stop();
        s->setClip(nullptr);
    }
}

void PlayerMovment::Update() {
    // The coin labels show the coins held: a balance stored since they were set (a reward paid for a
    // video or a rating while this scene shows) is shown, and counted, at once.
    if (Store::GetInt("Coin", 0) != coinShown_) _UpdateCoin();
    if (relifeTimer >= 0) {
        relifeTimer -= Time::deltaTime();
        SetText(timeOutText, std::to_string(static_cast<int>(relifeTimer + 1)));
    } else if (relifeTimer != -1) {
        relifeTimer = -1;
        shell::GlobalValue::ReloadRecord();
        shell::GlobalValue::SetRecordSlot(kReviveSlot, 0);
        ShowGameOver();
    }
}

void PlayerMovment::SpendCoinOrWatchAdToContinue() {
    if (shell::GlobalValue::VideoAppear() == 1) {
        if (service) service->CallVideo(8);
    } else if (_Coin < kRevivePrice) {
        if (service) service->CallShowToast("金币不足!");
    } else {
        _Coin = AddSaturated(_Coin, -kRevivePrice);
        Store::SetInt("Coin", _Coin);
        _UpdateCoin();
        _Continue();
        relifeTimer = -1;
    }
}

void PlayerMovment::_Continue() {
    // Only while the revive is on offer: a video answer that arrives after the countdown ran out (the
    // result already shown and paid) must not bring the snake back a second time.
    if (!_Relife || !_Relife->activeSelf()) return;
    // The head stays where it died, against the block that stopped it (and, at a seam, its neighbour):
    // they break now, or a count above the parts given would end the revive at once.
    BreakBlocksAtHead();
    _StopBlock = nullptr;
    for (int i = 0; i < beginsize - 1; ++i) AddBodyPart();
    FollowHead();
    ShowTextOnHead();
    ShowPanel(_StartMainMenu, false);
    ShowPanel(_Relife, false);
    if (countDown_) StopRoutine(countDown_);
    countDown_ = {};
    ShowPanel(_GameOver, false);
    if (Transform* h = head()) {
        h->gameObject()->SetActive(true);
        if (auto* sr = h->gameObject()->GetComponentInChildren<SpriteRenderer>(true)) sr->setEnabled(true);
    }
    if (_Text) _Text->SetActive(true);
    _isPlay = _isStart = true;
    _TimeCountSpeed = 0;
    if (CameraMove* cm = CameraOf(_Camera)) cm->_isStop = false;
}

void PlayerMovment::BreakBlocksAtHead() {
    std::vector<NormalBlock*> blocks;
    if (_StopBlock) blocks.push_back(_StopBlock.get());
    // Any other standing block in the head's column right ahead: at a seam the head presses two.
    if (Transform* h = head()) {
        const Vector3 at = h->position();
        const float r = PartRadius() * std::fabs(h->lossyScale().x);
        for (NormalBlock* b : GameObject::FindObjectsOfType<NormalBlock>()) {
            auto* box = b->GetComponent<BoxCollider>();
            if (!box || !box->enabled() || !b->gameObject()->activeInHierarchy()) continue;
            const Bounds w = box->bounds();
            // Sideways too by the reach: contacts come within a small margin of the head's sphere, so a
            // block it only grazes at a seam still takes its parts.
            if (w.min().x < at.x + r + kBreakReach && w.max().x > at.x - r - kBreakReach &&
                w.min().z < at.z + r + kBreakReach && w.max().z > at.z - r)
                blocks.push_back(b);
        }
    }
    for (NormalBlock* b : blocks)
        if (auto* box = b->GetComponent<BoxCollider>(); box && box->enabled()) b->Break();
}

void PlayerMovment::ShowGameOver() {
    ShowPanel(_GameOver, true);
    if (_Relife && _Relife->activeSelf()) _Relife->SetActive(false);
    ShowBeyond();
    const int earned = CoinsFor(_Score);
    _Coin = AddSaturated(_Coin, earned);
    SetText(_HighScoreTextOver, "历史最高分 : " + std::to_string(Store::GetInt("_HighScore", 0)));
    SetText(_GetCoin, "获得金币 : " + std::to_string(earned));
    Store::SetInt("Coin", _Coin);
    _UpdateCoin();
    if (VideoBtn) VideoBtn->gameObject()->SetActive(shell::GlobalValue::VideoAppear() == 1);
    if (CommentBtn) CommentBtn->gameObject()->SetActive(shell::GlobalValue::CommentAppear() == 1);
    if (_Score > Store::GetInt("_HighScore", 0)) Store::SetInt("_HighScore", _Score);
    GameObject* cam = GameObject::Find("Main Camera");
    if (auto* s = cam ? cam->GetComponent<shell::Service>() : nullptr) s->CallShowAds();
}

void PlayerMovment::ShowBeyond() {
    RankPercent =
        shell::PlayerShare::Percent(static_cast<float>(_Score), scoredPeriod, periodUpLimit, periodBasedScore);
    SetText(RankText, shell::PlayerShare::Text(RankPercent));
}

void PlayerMovment::_UpdateCoin() {
    _Coin = Store::GetInt("Coin", 0);
    coinShown_ = _Coin;
    for (auto& t : _CoinText) SetText(t, "金币 : " + std::to_string(_Coin));
    SetText(showRelifeCoin, std::to_string(_Coin));
    ShowAffordable();
}

// A price the coins do not reach looks so before the tap: the button greyed, its price in the warning
// colour (the tap itself still asks the host for its toast); otherwise the scene's gold and dark text.
void PlayerMovment::ShowAffordable() {
    const Color warning(1, 0.5f, 0.45f), greyed(0.25f, 0.27f, 0.32f);
    for (size_t i = 0; i < _BuyBtm.size() && i < _PriceOnShop.size(); ++i) {
        GameObject* b = _BuyBtm[i].get();
        auto* img = b ? b->GetComponent<Image>() : nullptr;
        auto* label = b ? b->GetComponentInChildren<Text>(true) : nullptr;
        if (!img || !label) continue;
        const bool shortOf = _Coin < _PriceOnShop[i];
        img->color = shortOf ? greyed : kit::colors::gold;
        label->color = shortOf ? warning : kit::colors::darkText;
    }
    const bool reviveShort = shell::GlobalValue::VideoAppear() != 1 && _Coin < kRevivePrice;
    if (RelifeBtn) {
        if (auto* img = RelifeBtn->GetComponent<Image>())
            img->color = reviveShort ? Color(0.5f, 0.5f, 0.5f) : Color::white();
        // Dark on the dimmed gold reads poorly: the label turns light while the price is out of reach.
        if (auto* label = RelifeBtn->GetComponentInChildren<Text>(true))
            label->color = reviveShort ? Color(0.97f, 0.95f, 0.9f) : kit::colors::darkText;
    }
    if (showRelifeCoin) showRelifeCoin->color = reviveShort ? warning : kit::colors::gold;
}

void PlayerMovment::Back() { SceneManager::LoadScene("Mainmenu"); }
void PlayerMovment::BackToMap() { SceneManager::LoadScene("Snake"); }

// ---- skins ----

std::vector<int> PlayerMovment::LoadUnlocks() {
    // A stored value that is not an int array reads as missing; another length is padded or cut.
    std::vector<int> items = shell::StoreHelper::GetIntArray("_UnlockSave", 0, kSkins);
    items.resize(kSkins, 0);
    items[0] = 1;
    return items;
}

void PlayerMovment::_LoadData() {
    _UnlockItem = LoadUnlocks();
    shell::GlobalValue::ReloadRecord();
    shell::GlobalValue::SetRecordSlot(kReviveSlot, 0);
    for (size_t i = 0; i < _UnlockItem.size(); ++i) {
        const bool owned = _UnlockItem[i] == 1;
        if (i < _BuyBtm.size() && _BuyBtm[i]) _BuyBtm[i]->SetActive(!owned);
        if (i < _SelectedBtm.size() && _SelectedBtm[i]) _SelectedBtm[i]->SetActive(owned);
    }
    _SelectedID = Store::GetInt("SelectedID", 0);
    _SelectedPicture(_SelectedID);
    _UpdateCoin();
}

void PlayerMovment::_SelectedPicture(int id) {
    // A stored selection outside the skins falls back to the first skin.
    if (id < 0 || id >= static_cast<int>(_HeadTexture.size())) id = 0;
    const auto at = [id](const std::vector<std::string>& v) {
        return id >= 0 && id < static_cast<int>(v.size()) ? v[static_cast<size_t>(id)] : std::string();
    };
    _SelectedHeadSprite = at(_HeadTexture);
    _SelectedBodySprtie = at(_BodyTexture);
    _SelectedTailSprtie = at(_TailTexture);
    if (_StartMenuHeadImage) _StartMenuHeadImage->sprite = _SelectedHeadSprite;
    for (auto& img : _StartMenuBodyImage)
        if (img) img->sprite = _SelectedBodySprtie;
    if (_StartMenuTailImage) _StartMenuTailImage->sprite = _SelectedTailSprtie;
    for (size_t i = 0; i < _SelectedBtm.size(); ++i) {
        if (!_SelectedBtm[i]) continue;
        Transform* t = _SelectedBtm[i]->transform();
        if (t->childCount() == 0) continue;
        if (auto* label = t->GetChild(0)->gameObject()->GetComponent<Text>())
            label->text = static_cast<int>(i) == id ? "已选择" : "选择";
    }
    _SelectedID = id;
    Store::SetInt("SelectedID", id);
}

void PlayerMovment::OpenShop() {
    ShowPanel(Shop, true);
    ShowPanel(ShopVideoBtn, shell::GlobalValue::VideoAppear() == 1);
}

void PlayerMovment::ExitShop() { ShowPanel(Shop, false); }

void PlayerMovment::_BuyThis(int id) {
    if (id < 0 || id >= static_cast<int>(_PriceOnShop.size())) return;
    _BuyId = id;
    if (_Coin < _PriceOnShop[static_cast<size_t>(id)]) {
        if (service) service->CallShowToast("金币不足！");
        return;
    }
    _ConfirmBuy();
}

void PlayerMovment::_ConfirmBuy() {
    const size_t id = static_cast<size_t>(_BuyId);
    if (id >= _PriceOnShop.size()) return;
    _Coin = AddSaturated(_Coin, -static_cast<long long>(_PriceOnShop[id]));
    ShowPanel(_BuyPanel, false);
    if (_UnlockItem.size() <= id) _UnlockItem.resize(id + 1, 0);
    _UnlockItem[id] = 1;
    if (id < _BuyBtm.size() && _BuyBtm[id]) _BuyBtm[id]->SetActive(false);
    if (id < _SelectedBtm.size() && _SelectedBtm[id]) _SelectedBtm[id]->SetActive(true);
    _SelectedPicture(_BuyId);
    Store::SetInt("Coin", _Coin);
    shell::StoreHelper::SetIntArray("_UnlockSave", _UnlockItem);
    _PlaythisSound(2);
    _UpdateCoin();
}

}  // namespace snake_blocks
