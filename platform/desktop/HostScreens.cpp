#include "platform/desktop/HostScreens.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/FrameRenderer.h"
#include "platform/host/StandInHost.h"

namespace platform::desktop {
namespace {

using Kind = host::StandInHost::Overlay::Kind;

constexpr float kNoticeSeconds = 2.0f;
const Color kShade{0, 0, 0, 0.62f};
const Color kCard{0.98f, 0.98f, 0.97f, 1};
const Color kVideoCard{0.12f, 0.13f, 0.17f, 1};
const Color kInk{0.13f, 0.14f, 0.18f, 1};
const Color kAccent{0.16f, 0.62f, 0.36f, 1};
const Color kMuted{0.55f, 0.57f, 0.62f, 1};

}  // namespace

// The boxes are constants that ignore the canvas size: the card spans x 70 to 650, so its centre,
// 360, is the middle of a canvas 720 wide. The other three must stay inside the card; the rating
// buttons keep 40 pixels from its sides and 20 between them.
HostScreens::Box HostScreens::Card() { return {{70, 430}, {650, 890}}; }
HostScreens::Box HostScreens::CloseButton() { return {{568, 808}, {632, 872}}; }
HostScreens::Box HostScreens::RateYesButton() { return {{370, 470}, {610, 560}}; }
HostScreens::Box HostScreens::RateNoButton() { return {{110, 470}, {350, 560}}; }

bool HostScreens::modal() const { return host_ && host_->overlay().kind != Kind::None; }

void HostScreens::Tick(float dt) {
    if (host_) host_->Tick(dt);
    // The host has already had its step, whatever dt was. A zero, negative, NaN or infinite step
    // leaves the notices' time as it is.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    // Text and time left share an index, so both are erased together. After an erase the next
    // notice has moved into slot i, so i advances only when nothing was removed.
    for (size_t i = 0; i < noticeLeft_.size();) {
        noticeLeft_[i] -= dt;
        if (noticeLeft_[i] <= 0) {
            noticeLeft_.erase(noticeLeft_.begin() + static_cast<long>(i));
            noticeText_.erase(noticeText_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

void HostScreens::Notice(const std::string& text) {
    noticeText_.push_back(text);
    noticeLeft_.push_back(kNoticeSeconds);
}

// A press that misses the controls is still taken, with pressed_ left at -1, so it does not fall
// through to the game.
bool HostScreens::PointerDown(Vector2 p) {
    if (!modal()) return false;
    pressActive_ = true;
    pressed_ = -1;
    Kind k = host_->overlay().kind;
    if (k == Kind::Rating) {
        if (RateYesButton().Contains(p)) pressed_ = 1;
        if (RateNoButton().Contains(p)) pressed_ = 2;
    } else if (CloseButton().Contains(p)) {
        pressed_ = 0;
    }
    return true;
}

bool HostScreens::PointerUp(Vector2 p) {
    // A release whose press began before the overlay came up is also kept from the game while the
    // overlay is there.
    if (!pressActive_) return modal();
    pressActive_ = false;
    // The press is forgotten before the host is called, so one press gives at most one answer.
    int pressed = pressed_;
    pressed_ = -1;
    if (!modal()) return true;  // the overlay went away under the press; the press was still ours
    // The kind is read again because the overlay may have changed during the press: a close press
    // (0) released on a rating dialog matches neither button and does nothing.
    Kind k = host_->overlay().kind;
    // A control acts when the press starts and ends on it.
    if (k == Kind::Rating) {
        if (pressed == 1 && RateYesButton().Contains(p)) host_->AnswerRating(true);
        if (pressed == 2 && RateNoButton().Contains(p)) host_->AnswerRating(false);
    } else if (pressed == 0 && CloseButton().Contains(p)) {
        host_->CloseOverlay();
    }
    return true;
}

// Later shapes cover earlier ones: shade, card, contents, close button, then toasts and notices
// over it all.
void HostScreens::Draw(FrameRenderer& r) const {
    const float W = static_cast<float>(r.width());
    if (modal()) {
        const auto& o = host_->overlay();
        r.FillShape(SpriteShape::Rect, {0, 0}, {W, static_cast<float>(r.height())}, kShade);
        Box card = Card();
        bool video = o.kind == Kind::Video;
        r.FillShape(SpriteShape::RoundedRect, card.min, card.max, video ? kVideoCard : kCard);
        Color ink = video ? Color::white() : kInk;
        // Comes to x 110 to 560, y 720 to 850; the right edge stops short of the close button,
        // which starts at x 568.
        Box title{{card.min.x + 40, card.max.y - 170}, {card.max.x - 90, card.max.y - 40}};
        switch (o.kind) {
            case Kind::Video: {
                r.DrawTextIn("Rewarded video", title.min, title.max, 40, ink, 0, 1, true);
                r.DrawTextIn(o.text, {card.min.x + 40, 640}, {card.max.x - 40, 720}, 28, kMuted, 0, 1);
                Box bar{{card.min.x + 40, 560}, {card.max.x - 40, 592}};
                r.FillShape(SpriteShape::RoundedRect, bar.min, bar.max, {0.3f, 0.32f, 0.38f, 1});
                // The track runs from x 110 to 610, so a progress of 0.25 fills it to 235. The
                // clamp keeps the fill inside the track, and at 1% or less none is drawn.
                float f = std::clamp(o.progress, 0.0f, 1.0f);
                if (f > 0.01f)
                    r.FillShape(SpriteShape::RoundedRect, bar.min, {bar.min.x + (bar.max.x - bar.min.x) * f, bar.max.y},
                                kAccent);
                r.DrawTextIn("Watch to the end for the reward", {card.min.x + 40, 470}, {card.max.x - 40, 530}, 26,
                             kMuted, 1, 1);
                break;
            }
            case Kind::Interstitial:
                r.DrawTextIn(o.text.empty() ? "Advertisement" : o.text, title.min, title.max, 40, ink, 0, 1, true);
                r.FillShape(SpriteShape::RoundedRect, {card.min.x + 40, 500}, {card.max.x - 40, 700},
                            {0.93f, 0.76f, 0.25f, 1});
                r.DrawTextIn("Your ad here", {card.min.x + 40, 500}, {card.max.x - 40, 700}, 44, kInk, 1, 1, true);
                break;
            case Kind::Rating:
                // The rating dialog has no close button, so its title may use the full width up to
                // the card's margin.
                r.DrawTextIn("Enjoying the game?", title.min, {card.max.x - 40, title.max.y}, 40, ink, 1, 1, true);
                r.DrawTextIn(o.text, {card.min.x + 40, 600}, {card.max.x - 40, 720}, 30, kMuted, 1, 1);
                r.FillShape(SpriteShape::RoundedRect, RateYesButton().min, RateYesButton().max, kAccent);
                r.DrawTextIn("Rate now", RateYesButton().min, RateYesButton().max, 34, Color::white(), 1, 1, true);
                r.FillShape(SpriteShape::RoundedRect, RateNoButton().min, RateNoButton().max, {0.86f, 0.87f, 0.9f, 1});
                r.DrawTextIn("Later", RateNoButton().min, RateNoButton().max, 34, kInk, 1, 1, true);
                break;
            case Kind::Notice:
            default:
                r.DrawTextIn("Notice", title.min, title.max, 40, ink, 0, 1, true);
                r.DrawTextIn(o.text, {card.min.x + 40, 480}, {card.max.x - 40, 720}, 32, kInk, 1, 1);
                break;
        }
        // Must agree with PointerDown, which tests the close button for every kind but Rating.
        if (o.kind != Kind::Rating) {
            Box c = CloseButton();
            r.FillShape(SpriteShape::Circle, c.min, c.max, video ? Color{1, 1, 1, 0.18f} : Color{0, 0, 0, 0.08f});
            r.DrawTextIn("\xC3\x97", c.min, c.max, 44, ink, 1, 1, true);  // multiplication sign
        }
        if (o.kind == Kind::Interstitial || o.kind == Kind::Notice) {
            Box bar{{card.min.x + 40, card.min.y + 30}, {card.max.x - 40, card.min.y + 38}};
            // This bar empties as progress grows: at 0.25 it still reaches from x 110 to 485.
            float f = std::clamp(1.0f - o.progress, 0.0f, 1.0f);
            if (f > 0.01f)
                r.FillShape(SpriteShape::Rect, bar.min, {bar.min.x + (bar.max.x - bar.min.x) * f, bar.max.y}, kMuted);
        }
    }
    // Toasts stack upwards from near the bottom; desktop notices downwards from the top.
    std::vector<std::string> toasts = host_ ? host_->toasts() : std::vector<std::string>{};
    // Each toast is 76 high and the step is 90, which leaves a gap of 14: the first covers y 150
    // to 226, the second starts at 240.
    float y = 150;
    for (auto& t : toasts) {
        Box b{{90, y}, {W - 90, y + 76}};
        r.FillShape(SpriteShape::RoundedRect, b.min, b.max, {0.1f, 0.1f, 0.12f, 0.86f});
        r.DrawTextIn(t, {b.min.x + 24, b.min.y}, {b.max.x - 24, b.max.y}, 28, Color::white(), 1, 1);
        y += 90;
    }
    // This is the lower edge of the first box, as y points up: on a canvas 1280 high it covers
    // 1160 to 1236 and the next starts at 1070. The oldest notice is on top, and the rest move up
    // when it expires.
    float top = static_cast<float>(r.height()) - 120;
    for (auto& t : noticeText_) {
        Box b{{60, top}, {W - 60, top + 76}};
        r.FillShape(SpriteShape::RoundedRect, b.min, b.max, {0.16f, 0.36f, 0.72f, 0.92f});
        r.DrawTextIn(t, {b.min.x + 24, b.min.y}, {b.max.x - 24, b.max.y}, 26, Color::white(), 1, 1);
        top -= 90;
    }
}

}  // namespace platform::desktop
