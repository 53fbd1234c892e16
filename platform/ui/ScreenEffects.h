#pragma once
// The screen-transition effects and the animated screen that plays them, written once for every game
// that animates its screens this way. A game keeps its own effect base E (which supplies `rect`,
// `isExecuting`, `isFinished`, `getRect()` and the virtual `EffectUpdate()` and `reset()`), its own
// element type, and its own class names and defaults: it derives from these templates and decides when
// an effect takes its resting state and how it is started (at once or as a routine).
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenEffectMath.h"

namespace platform {

// Enters from one side, overshoots its resting point by maxReachOffset, then settles on targetPoint.
template <class E>
class SlideInEffect : public E {
public:
    enum class Side { top = 0, bottom = 1, left = 2, right = 3 };
    Side side = Side::left;
    float animationVelocity = 1000;
    float afterMaxPointReachedAnimationVelocity = 200;
    Vector2 targetPoint{0, 0};
    Vector2 maxTargetPoint{0, 0};
    float maxReachOffset = 0;
    bool maxPointReached = false;
    Ref<RectTransform> canvasParentRect;
    Vector2 parentCanvasSize{0, 0};

    void setOffScreen() {
        if (!this->rect) return;
        const auto s = static_cast<ScreenEffect::Side>(side);
        // Anchored positions: the screens anchor and pivot these elements at the centre.
        this->rect->setAnchoredPosition(
            ScreenEffect::OffScreenPoint(s, parentCanvasSize, this->rect->size(), targetPoint));
        maxTargetPoint = ScreenEffect::Overshoot(s, maxTargetPoint, maxReachOffset);
    }
    void setCurrentPositionAsTargetPosition() {
        this->rect = this->getRect();
        if (this->rect) targetPoint = this->rect->anchoredPosition();
    }
    void EffectUpdate() override {
        if (!this->rect) return;
        const float dt = Time::deltaTime();
        Vector2 p = this->rect->anchoredPosition();
        const bool landed = ScreenEffect::SlideStep(p, maxTargetPoint, targetPoint, animationVelocity * dt,
                                                    afterMaxPointReachedAnimationVelocity * dt, maxPointReached);
        this->rect->setAnchoredPosition(p);
        if (landed) {
            this->isExecuting = false;
            this->isFinished = true;
        }
    }
    void reset() override {
        if (canvasParentRect) parentCanvasSize = canvasParentRect->size();
        this->rect = this->getRect();
        maxTargetPoint = targetPoint;
        setOffScreen();
        this->isExecuting = this->isFinished = false;
    }

protected:
    // Puts the element off screen and starts the slide.
    void Arm() {
        maxTargetPoint = targetPoint;
        setOffScreen();
        this->isExecuting = true;
        maxPointReached = false;
        this->isFinished = false;
    }
};

// Leaves the screen through one side from its resting place; finished once outside.
template <class E>
class SlideOutEffect : public E {
public:
    enum class Side { top = 0, bottom = 1, left = 2, right = 3 };
    Side side = Side::top;
    float animationVelocity = 1000;
    Vector2 targetPoint{0, 0};
    Ref<RectTransform> canvasParentRect;
    Vector2 parentCanvasSize{0, 0};
    Vector2 originalPosition{0, 0};

    void setTargetPosition() {
        const Vector2 own = this->rect ? this->rect->size() : Vector2(0, 0);
        targetPoint =
            ScreenEffect::OffScreenPoint(static_cast<ScreenEffect::Side>(side), parentCanvasSize, own, targetPoint);
    }
    void setCurrentPositionAsTargetPosition() {
        this->rect = this->getRect();
        if (this->rect) targetPoint = this->rect->anchoredPosition();
    }
    void EffectUpdate() override {
        if (!this->rect) return;
        const Vector2 p =
            Vec::MoveTowards(this->rect->anchoredPosition(), targetPoint, animationVelocity * Time::deltaTime());
        this->rect->setAnchoredPosition(p);
        if (p == targetPoint) {
            this->isExecuting = false;
            this->isFinished = true;
        }
    }
    void reset() override {
        if (canvasParentRect) parentCanvasSize = canvasParentRect->size();
        this->rect = this->getRect();
        // Before the resting place is known there is nowhere to go back to.
        if (this->rect && hasOriginal_) this->rect->setAnchoredPosition(originalPosition);
        setTargetPosition();
        this->isExecuting = this->isFinished = false;
    }

protected:
    // The element's resting place is where it stands now.
    void TakeOriginalPosition() {
        this->rect = this->getRect();
        if (this->rect) originalPosition = this->rect->anchoredPosition();
        hasOriginal_ = true;
    }
    // Back on its resting place, then off through its side.
    void Arm() {
        if (this->rect && hasOriginal_) this->rect->setAnchoredPosition(originalPosition);
        setTargetPosition();
        this->isExecuting = true;
        this->isFinished = false;
    }

private:
    bool hasOriginal_ = false;
};

// Grows or beats around the element's own scale (x and y; z is kept).
template <class E>
class DilateEffect : public E {
public:
    Vector3 finalSize{1, 1, 1};
    float enlargmentVelocity = 1;
    float maxDilatationOffset = 0;
    bool reachedMaxDilatation = false;

protected:
    void TakeFinalSize() { finalSize = this->transform()->localScale(); }
    void Shrink() { SetXY({0, 0}); }
    void Arm() {
        reachedMaxDilatation = false;
        this->isFinished = false;
        this->isExecuting = true;
    }
    // One frame toward past the size and back; true once back on it.
    bool DilateStep() {
        const Vector3 s = this->transform()->localScale();
        Vector2 xy(s.x, s.y);
        const bool settled = ScreenEffect::Dilate(xy, Vector2(finalSize.x, finalSize.y), maxDilatationOffset,
                                                  enlargmentVelocity * Time::deltaTime(), reachedMaxDilatation);
        SetXY(xy);
        return settled;
    }

private:
    void SetXY(Vector2 xy) {
        const Vector3 s = this->transform()->localScale();
        this->transform()->setLocalScale(Vector3(xy.x, xy.y, s.z));
    }
};

// Grows from nothing past its size, then settles on it; finished once settled.
template <class E>
class EnlargeEffect : public DilateEffect<E> {
public:
    void EffectUpdate() override {
        if (this->DilateStep()) {
            this->isExecuting = false;
            this->isFinished = true;
        }
    }
};

// An endless beat: past its size and back, again and again; never finishes once started.
template <class E>
class PulsateEffect : public DilateEffect<E> {
public:
    void EffectUpdate() override {
        if (this->DilateStep()) this->reachedMaxDilatation = false;  // the next beat starts next frame
    }
};

// Moves the element's renderer alpha between nothing and its own alpha, in the direction fadesIn() gives.
template <class E>
class FadeEffect : public E {
public:
    float animationVelocity = 1;
    float originalAlpha = 1;
    Ref<Graphic> canvasRenderer;

    void EffectUpdate() override {
        if (!canvasRenderer) return;
        float a = canvasRenderer->GetAlpha();
        const bool done = ScreenEffect::FadeStep(a, endAlpha(), animationVelocity * Time::deltaTime());
        canvasRenderer->SetAlpha(a);
        if (done) this->isExecuting = false;
    }
    void reset() override {
        if (canvasRenderer) canvasRenderer->SetAlpha(startAlpha());
        this->isExecuting = this->isFinished = false;
    }

protected:
    virtual bool fadesIn() const = 0;
    float startAlpha() const { return fadesIn() ? 0.0f : originalAlpha; }
    float endAlpha() const { return fadesIn() ? originalAlpha : 0.0f; }
    void TakeAlpha() {
        canvasRenderer = this->template GetComponent<Graphic>();
        if (canvasRenderer) originalAlpha = canvasRenderer->GetAlpha();
    }
    void Arm() {
        this->isExecuting = true;
        this->isFinished = false;
    }
};

// One animated screen of elements (Element has spawnEffects and disappearEffects): opening it turns its
// buttons on, stops the disappear effects and plays the entrances; closing it is the game's own.
template <class Element>
class EffectScreen : public Behaviour {
public:
    std::vector<Ref<Element>> guiElements;
    bool isDeactivating = false;
    float secondsToWaitBeforeDeactivating = 0;

    void Awake() override {
        guiElements.clear();
        for (Element* e : GetComponentsInChildren<Element>(false)) guiElements.emplace_back(e);
    }
    void OnEnable() override { Open(); }

    void activateCanvas() {
        gameObject()->SetActive(true);
        Open();
    }
    virtual void deactivateCanvas() = 0;
    virtual void spawnCanvasElements() = 0;
    void activateCanvasButtons() { SetButtons(true); }
    void deactivateCanvasButtons() { SetButtons(false); }
    void disableAllSpawnEffects() {
        for (const Ref<Element>& e : guiElements)
            if (e) StopAll(e->spawnEffects);
    }
    void disableAllDisappearEffects() {
        for (const Ref<Element>& e : guiElements)
            if (e) StopAll(e->disappearEffects);
    }

    void DeclareMethods(Methods& m) override {
        m.Add("activateCanvas", &EffectScreen::activateCanvas);
        m.Add("deactivateCanvas", &EffectScreen::deactivateCanvas);
    }

protected:
    void Open() {
        isDeactivating = false;
        disableAllDisappearEffects();
        spawnCanvasElements();
    }

private:
    void SetButtons(bool on) {
        for (Button* b : GetComponentsInChildren<Button>(true)) b->setInteractable(on);
    }
    template <class Effects>
    static void StopAll(const Effects& effects) {
        for (const auto& fx : effects)
            if (fx) fx->isExecuting = false;
    }
};

}  // namespace platform
