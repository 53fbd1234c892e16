/*
 * Animates a button by changing its localScale, from Update according to its tag, or from
 * SelfScale and the pointer handlers. They all share that one scale, so a pulse continues from
 * whatever the pointer last set. The timers measure phases in seconds, but the scale changes by a
 * fixed fraction per call.
 */
#include "shell/ButtonEffect.h"

namespace shell {
using platform::Vector3;

void ButtonEffect::Start() { Instance = this; }

void ButtonEffect::Update() {
    if (CompareTag("ButtonScale1")) SingleDirectionPulse();
    else if (CompareTag("ButtonScale2")) SlowPulse();
}

void ButtonEffect::SingleDirectionPulse() {
    timer1 += platform::Time::deltaTime();
    Vector3 s = transform()->localScale();
    if (timer1 > 0 && timer1 <= 0.5f) {
        s.x += s.x * scaleSpeed1;
        // From 1, growing 0.5% a frame passes 1.15 on the 29th step; the clamp then holds it there
        // until the phase ends.
        if (s.x > 1.15f) s = Vector3(1.15f, 1, 1);
    } else if (timer1 > 0.5f && timer1 <= 1) {
        s.x -= s.x * scaleSpeed1;
        if (s.x < 1) s = Vector3(1, 1, 1);
    } else if (timer1 > 1 && timer1 <= 1.5f) {
        s.y += s.y * scaleSpeed1;
        if (s.y > 1.15f) s = Vector3(1, 1.15f, 1);
    } else if (timer1 > 1.5f && timer1 <= 2) {
        s.y -= s.y * scaleSpeed1;
        if (s.y < 1) s = Vector3(1, 1, 1);
    } else {
        timer1 = 0;
    }
    transform()->setLocalScale(s);
}

void ButtonEffect::SlowPulse() {
    timer2 += platform::Time::deltaTime();
    Vector3 s = transform()->localScale();
    // Equal fractions up and down end slightly below 1, so the last phase first snaps to 1 and
    // resets the timer a frame later.
    if (timer2 >= 0 && timer2 < 0.6f) s += s * scaleSpeed2;
    else if (timer2 >= 0.6f && timer2 < 1.2f) s -= s * scaleSpeed2;
    else if (s.x < 1) s = Vector3(1, 1, 1);
    else timer2 = 0;
    transform()->setLocalScale(s);
}

// A pulse needs repeated calls: 0.1 s growing, 0.1 s shrinking, then one that resets the timer.
void ButtonEffect::SelfScale() {
    timer += platform::Time::deltaTime();
    Vector3 s = transform()->localScale();
    if (timer > 0 && timer <= 0.1f) {
        s += s * scaleSpeed;
    } else if (timer > 0.1f && timer <= 0.2f) {
        s -= s * scaleSpeed;
        if (s.x < 1) s = Vector3(1, 1, 1);
    } else {
        timer = 0;
    }
    transform()->setLocalScale(s);
}

void ButtonEffect::OnMouseEnter() { transform()->setLocalScale(Vector3(1.2f, 1.2f, 1.2f)); }
void ButtonEffect::OnMouseDown() { transform()->setLocalScale(Vector3(0.8f, 0.8f, 0.8f)); }
void ButtonEffect::OnMouseUp() { transform()->setLocalScale(Vector3(1.2f, 1.2f, 1.2f)); }
void ButtonEffect::OnMouseExit() { transform()->setLocalScale(Vector3(1, 1, 1)); }

void ButtonEffect::DeclareMethods(platform::Methods& m) { m.Add("SelfScale", &ButtonEffect::SelfScale); }

}  // namespace shell
