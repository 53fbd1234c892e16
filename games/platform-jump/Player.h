#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/physics3d/Physics.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UI.h"
#include "shell/AudioController.h"
#include "shell/Service.h"

namespace platform_jump {

// The figure and the whole run: charge and jump, landings and score, new stages, the camera and the
// ground colour, then the fall, the one revive offer per run and the result screen.
class Player : public platform::Behaviour {
public:
    // The stored direction of the ground colour sweep: 1 redder, 2 less red.
    static inline std::string status = "status";
    static int Status();
    static void SetStatus(int v);

    // Landing reward and combo clip rules, kept apart so that they can be checked on their own.
    static int NextReward(int lastReward, bool centre);
    static int ComboIndex(int reward, int clipCount);  // -1: no clip to play
    enum class Landing { Fall, Target, SameStage };
    // What a collision start means: the other object, its name and the contacts seen from the figure.
    static Landing Classify(const std::string& otherName, const std::vector<platform::ContactPoint>& contacts,
                            bool isCurrentStage);

    // --- scene values ---
    float Factor = 2.0f;
    float MaxDistance = 5.0f;
    platform::Ref<platform::GameObject> Stage;
    platform::Ref<platform::Text> TotalScoreText;
    platform::Ref<platform::GameObject> Particle;
    platform::Ref<platform::Transform> Head, Body;
    platform::Ref<platform::Text> SingleScoreText;
    platform::Ref<platform::GameObject> PerfectEffect;  // a template
    platform::Ref<shell::Service> service;

    platform::Ref<platform::GameObject> RelifePanel;
    platform::Ref<platform::Button> RelifeButton;
    std::array<std::string, 2> relifeBtnSprite;  // 0: pay with coins, 1: watch a video
    // What the offer shows for each way of paying (0: coins, 1: a video): only the way in force shows.
    std::array<std::vector<platform::Ref<platform::GameObject>>, 2> relifeWayParts;
    platform::Ref<platform::Text> timeOutText;
    platform::Ref<platform::Image> adTimerImage;
    platform::Ref<platform::Text> gameReliveCoin;
    platform::Ref<platform::GameObject> RankPanel;
    platform::Ref<platform::GameObject> RankScore;
    platform::Ref<platform::Text> AwardText;
    platform::Ref<platform::GameObject> TotalRankScore;
    platform::Ref<platform::Text> RankText;
    platform::Ref<platform::Button> BackStartButton, ExitButton, RestartButton;
    platform::Ref<platform::Button> VideoBtn, CommentBtn;

    // --- run state ---
    platform::Ref<platform::Rigidbody> _rigidbody;
    float _startTime = 0;
    platform::Ref<platform::GameObject> _currentStage, _targetStage;
    std::vector<platform::Ref<platform::GameObject>> stageList;
    platform::Vector3 _direction{1, 0, 0};
    platform::Vector3 _cameraRelativePosition{0, 0, 0};
    int _score = 0;
    int _lastReward = 1;
    bool _enableInput = true;
    bool _charging = false;  // the press being held went down while input was on
    bool _launched = false;  // a jump has left the stage and not yet come down
    bool gameOver = false;
    bool _isUpdateScoreAnimation = false;
    float _scoreAnimationStartTime = 0;
    std::shared_ptr<platform::Material> groundMaterial;  // the ground renderer's own instance
    platform::Ref<platform::MeshRenderer> groundRenderer;
    platform::Ref<platform::AudioSource> CameraAudioSource;
    platform::Ref<shell::AudioController> audioController;
    float colorFade = 3;

    float relifeTimer = -1;
    int _Coin = 0;
    bool getedAward = false;
    int TheBestScore = 0;
    float RankPercent = 0;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const platform::Collision& c) override;
    void OnCollisionExit(const platform::Collision& c) override;

    void OnJump(float elapse);
    void AddScore(const std::vector<platform::ContactPoint>& contacts);
    void RandomDirection();
    void SpawnStage();
    void MoveCamera();
    void ChangeGround();
    void PlayClickBox();
    void ShowScoreAnimation();
    void UpdateScoreAnimation();

    platform::Routine OnGameOver();
    void ShowRelife();
    platform::Routine AdTimer();
    void OnRelifeButton();
    void Relife();
    void ShowGameOver();
    void ShowBeyond();

    void OnBackStart();
    void OnRestart();
    void OnVideo();
    void OnComment();

    void DeclareMethods(platform::Methods& m) override;

private:
    platform::Routine EnableInputSoon();
    void ShowBalance();
    void Topple();
    platform::Camera* MainCamera() const;
};

}  // namespace platform_jump
