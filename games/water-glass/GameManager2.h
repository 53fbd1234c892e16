#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/ui/UI.h"

namespace water_glass {

// The level manager: ink lines drawn by the finger, the start of the physics and the water, the time-out.
class GameManager2 : public platform::Behaviour {
public:
    static inline platform::Ref<GameManager2> Instance;

    platform::Color lineColor{0.15f, 0.15f, 0.2f, 1};
    std::shared_ptr<platform::Material> lineMaterial;
    platform::Ref<platform::Transform> Pencil;
    std::string SurpriseGlass, JovelGlass;
    platform::Ref<platform::Slider> PenCapacity;
    platform::Ref<platform::Text> PenPercent;
    std::vector<platform::Ref<platform::GameObject>> Hint;
    platform::Ref<platform::Image> Star1, Star2, Star3;
    platform::Ref<platform::GameObject> LevComp;
    std::vector<platform::Ref<platform::GameObject>> Obs;
    std::vector<platform::Ref<platform::GameObject>> listLine;
    std::vector<platform::Vector2> listPoint;
    platform::Ref<platform::GameObject> currentLine;
    platform::Ref<platform::GameObject> currentColliderObject;
    platform::Ref<platform::BoxCollider2D> currentBoxCollider2D;
    platform::Ref<platform::LineRenderer> currentLineRenderer;
    std::vector<platform::Ref<platform::GameObject>> waterTap;
    platform::Ref<platform::GameObject> Glass;
    platform::Vector3 LastMosPos{0, 0, 0};
    bool stopHolding = false;
    bool allowDrawing = true;
    int clickCont = 0;
    std::vector<platform::Ref<platform::Rigidbody2D>> listObstacleNonKinematic;
    float relifeTimer = -1;
    platform::Ref<platform::Text> timeOutText;
    bool isTimel = false;

    // A full pen draws this many world units.
    static constexpr float kInkLength = 25;

    void Awake() override;
    void Start() override;
    void Update() override;
    void DeclareMethods(platform::Methods& m) override;

    void TimeOutOver();
    void TimeOnOver();
    void StopAllPhysics();
    void CreateLine(platform::Vector3 pointer);

    // The ink left, 0..1 (the bar's value; 0 without a bar).
    float Ink() const;
    // floor(ink x 100), the figure the HUD and the stars use.
    int InkPercent() const;

private:
    void Held();
    void Released();
    void FinishLine(platform::GameObject* line);
    void LineEnd();
    void SetPencil(bool visible);
    platform::Vector3 PointerWorld() const;
    void Countdown();
};

}  // namespace water_glass
