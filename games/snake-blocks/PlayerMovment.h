#pragma once
#include <array>
#include <string>
#include <vector>

#include "games/snake-blocks/NormalBlock.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/ui/UI.h"

namespace shell {
class Service;
}

namespace snake_blocks {

// The snake on "PlayerManager": its parts, the run and its steering, the one revive per game, the result
// panel, and the skin shop's operations.
class PlayerMovment : public platform::Behaviour {
public:
    // --- the snake ---
    std::vector<platform::Ref<platform::Transform>> BodyPart;  // head first
    float mindistance = 0.25f;
    int beginsize = 5;
    float speed = 1;
    platform::Ref<platform::GameObject> bodayprefab;
    float dis = 0;
    platform::Ref<platform::Transform> curBodyPart, PrevBodypart;
    platform::Ref<platform::GameObject> _Text;  // carries a TextMesh with the part count
    bool _isPlay = false;
    bool _isStart = false;
    platform::Ref<platform::GameObject> _StartMainMenu, _Relife, _GameOver;
    platform::Ref<platform::Text> _ScoreText, _ScoreTextOnOver, _HighScoreTextOver, _GetCoin;
    int _Score = 0;
    float _TimeCountSpeed = 0;  // speed level, 0..40
    platform::Ref<shell::Service> service;
    std::vector<std::string> _Sound;  // clip names: 0 start and part lost, 1 block broken, 2 purchase and countdown
    bool _Touch = false;
    platform::Vector3 offset{0, 0, 0};
    platform::Vector3 screenPoint{0, 0, 0};
    int _increseCount = 0;
    float _TimeCount = 0;
    platform::Ref<platform::GameObject> _TempHead;
    // The numbered block that took the head last: a revive breaks it, or the head would restart against
    // a count above the parts the revive gives and die at once.
    platform::Ref<NormalBlock> _StopBlock;
    platform::Ref<platform::GameObject> _Camera;
    platform::Ref<platform::GameObject> _Effect;
    int _Coin = 0;
    std::vector<platform::Ref<platform::Text>> _CoinText;
    platform::Ref<platform::Button> RelifeBtn;
    std::array<std::string, 2> relifeBtnSprite;  // 0: paid with coins, 1: paid with a video
    // What the revive panel shows for each way of paying (0: coins, 1: a video): only the way in force.
    std::array<std::vector<platform::Ref<platform::GameObject>>, 2> relifeWayParts;
    platform::Ref<platform::Text> showRelifeCoin, showRelifeScore, showRelifeHighScore, timeOutText;
    float relifeTimer = -1;
    platform::Ref<platform::Image> adTimerImage;
    platform::Ref<platform::Button> VideoBtn, CommentBtn;
    platform::Ref<platform::Text> RankText;
    std::array<float, 5> periodBasedScore{0, 72, 80, 90, 99.2f};
    std::array<float, 5> periodUpLimit{0, 0.72f, 0.8f, 0.9f, 0.95f};
    std::array<float, 5> scoredPeriod{0, 100, 200, 500, 1000};
    float RankPercent = 0;

    // --- the skin shop ---
    static constexpr int kSkins = 6;
    std::vector<std::string> _HeadTexture, _BodyTexture, _TailTexture;  // sprite names, one per skin
    std::string _SelectedHeadSprite, _SelectedBodySprtie, _SelectedTailSprtie;
    platform::Ref<platform::Image> _StartMenuHeadImage, _StartMenuTailImage;
    std::array<platform::Ref<platform::Image>, 3> _StartMenuBodyImage;
    std::vector<int> _PriceOnShop;
    std::vector<int> _UnlockItem;
    std::vector<platform::Ref<platform::GameObject>> _BuyBtm, _SelectedBtm;
    int _SelectedID = 0;
    platform::Ref<platform::GameObject> Shop;
    int _BuyId = 0;
    platform::Ref<platform::GameObject> _BuyPanel;
    platform::Ref<platform::GameObject> ShopVideoBtn;

    static constexpr int kReviveSlot = 4;
    static constexpr int kRevivePrice = 200;

    void DeclareMethods(platform::Methods& m) override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    // Buttons and pointer events.
    void _StartGame();
    void _OnMouseDown();
    void _MouseUp();
    void _OnMouseDrag() {}
    void SpendCoinOrWatchAdToContinue();
    void Back();
    void BackToMap();
    void OpenShop();
    void ExitShop();
    void _BuyThis(int id);
    void _SelectedPicture(int id);

    // Blocks and rewards.
    void _RemoveFirstIndex();
    void AddBodyPartByInt(int count);
    void _PlaythisSound(int index);
    void _Continue();
    void _UpdateCoin();

    void AddBodyPart();
    void CheckPlayerSprite();
    void Move();
    void _Move();
    void ShowRelife();
    platform::Routine showCountDown();
    void ShowGameOver();
    void ShowBeyond();
    void _LoadData();
    void _ConfirmBuy();

    // Coins earned for a score: the score itself from 6 up.
    static int CoinsFor(int score) { return score >= 6 ? score : 0; }
    // The stored ownership read as six entries, skin 0 always owned.
    static std::vector<int> LoadUnlocks();

    void BreakBlocksAtHead();
    platform::Transform* head() const { return BodyPart.empty() ? nullptr : BodyPart.front().get(); }

private:
    void FollowHead();
    void ShowTextOnHead();
    void ShowPanel(const platform::Ref<platform::GameObject>& panel, bool on);
    float PartRadius() const;
    platform::AudioSource* Source() const;
    void ShowAffordable();
    platform::RoutineHandle countDown_;
    int coinShown_ = 0;  // the balance the coin labels show
};

}  // namespace snake_blocks
