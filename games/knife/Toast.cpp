/*
 * Queues messages and shows one at a time. Showing one schedules Hide, which schedules
 * CompleteHiding, which starts the next; isShowing holds the queue back meanwhile.
 */
#include "games/knife/Toast.h"

#include "games/knife/Timer.h"
#include "platform/anim/Animator.h"

namespace knife {

using namespace platform;

void Toast::Awake() {
    instance = this;
    SetChildrenActive(false);
}

void Toast::DeclareMethods(Methods& m) {
    // These names must match the strings passed to Invoke below.
    m.Add("Hide", &Toast::Hide);
    m.Add("CompleteHiding", &Toast::CompleteHiding);
}

void Toast::SetChildrenActive(bool on) {
    for (Transform* ch : transform()->children()) ch->gameObject()->SetActive(on);
}

void Toast::SetAnimatorShow(bool on) {
    if (auto* anim = GetComponent<Animator>()) anim->SetBool("show", on);
}

void Toast::Show(const std::string& msg, float time) {
    if (Toast* t = instance.get()) t->ShowMessage(msg, time);
}

void Toast::ShowMessage(const std::string& msg, float time) {
    queue.push_back(AToast{msg, time});
    ShowOldestToast();
}

void Toast::ShowOldestToast() {
    if (queue.empty() || isShowing) return;
    // Copied before the pop, which would leave a reference to the front element dangling.
    AToast t = queue.front();
    queue.pop_front();
    Show(t);
}

void Toast::Show(const AToast& t) {
    SetMessage(t.msg);
    SetChildrenActive(true);
    SetAnimatorShow(true);
    Invoke("Hide", t.time);
    isShowing = true;
}

void Toast::SetMessage(const std::string& msg) {
    Text* text = messageTransform ? messageTransform->GetComponent<Text>() : nullptr;
    if (text) text->text = msg;
    Ref<RectTransform> bg = backgroundTransform;
    Ref<Text> label(text);
    // The resize is deferred through a zero-delay timer and holds Refs, checked again when it
    // runs. A preferred width of 200 gives a background 230 wide; the height is kept.
    Timer::Schedule(this, 0, [bg, label] {
        if (!bg || !label) return;
        bg->setSizeDelta(Vector2(label->preferredWidth() + 30, bg->sizeDelta().y));
    });
}

void Toast::Hide() {
    SetAnimatorShow(false);
    Invoke("CompleteHiding", 1.0f);
}

void Toast::CompleteHiding() {
    SetChildrenActive(false);
    // Must be cleared before the next call, which returns early while it is set.
    isShowing = false;
    ShowOldestToast();
}

}  // namespace knife
