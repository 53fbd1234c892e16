// The row template, the seven row objects and the three effect templates.
#include <string>

#include "content/ball-shooter/BallContent.h"
#include "games/ball-shooter/BallPlus1.h"
#include "games/ball-shooter/BounceBonus.h"
#include "games/ball-shooter/Brick.h"
#include "games/ball-shooter/Coin.h"
#include "games/ball-shooter/CoinPlus1.h"
#include "games/ball-shooter/HitParticle.h"
#include "games/ball-shooter/HorizontalBonus.h"
#include "games/ball-shooter/LaserEffect.h"
#include "games/ball-shooter/PlusBonus.h"
#include "games/ball-shooter/Row.h"
#include "games/ball-shooter/RowObject.h"
#include "games/ball-shooter/VerticalBonus.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/Audio.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace ball_shooter::content {

using namespace platform;

namespace {

// The renderer goes on the object passed in, so a picture that needs its own scale or turn must be
// given a child object first. Sorting orders in use here: 1 for laser beams, 2 for bodies and
// pickups, 3 for a brick's dark face, and 4 for the text set in Text3D.
SpriteRenderer* Picture(GameObject* go, const std::string& sprite, Color color, int order) {
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->setSprite(sprite);
    sr->color = color;
    sr->sortingOrder = order;
    return sr;
}

// The text lives on a child, so it can be moved without moving the parent, as BrickTemplate does
// for half bricks. Character size is fixed at 0.1, which leaves fontSize as the one control over
// how large a label is.
TextMesh* Text3D(Transform* parent, const std::string& name, const std::string& text, Color color, int fontSize) {
    GameObject* t = GameObject::Create(name, parent);
    t->transform()->setLocalPosition(Vector3(0, 0, -0.1f));
    auto* tm = t->AddComponent<TextMesh>();
    tm->text = text;
    tm->fontSize = fontSize;
    tm->characterSize = 0.1f;
    tm->anchor = TextAnchor::MiddleCenter;
    tm->alignment = TextAlignment::Center;
    tm->fontStyle = FontStyle::Bold;
    tm->color = color;
    tm->sortingOrder = 4;
    return tm;
}

GameObject* BrickTemplate(const std::string& name, bool half) {
    GameObject* go = GameObject::Create(name);
    // Full and half bricks share one tag, so a test on the tag treats them alike.
    go->setTag("Brick");
    Picture(go, half ? "ball-shooter/half" : "ball-shooter/square", Color::white(), 2);
    if (half) {
        // The collider sits on the unscaled root and spans one unit each way, like the box below:
        // base from -0.5 to 0.5 at y = -0.5, tip at y = 0.5. Shrinking the face child therefore
        // leaves the hit area as it is.
        go->AddComponent<PolygonCollider2D>()->setPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}});
    } else {
        go->AddComponent<BoxCollider2D>()->setSize(Vector2(1, 1));
    }
    // The brick's colour shows as a rim around a dark face, so the life in the same colour reads.
    GameObject* face = GameObject::Create("Face", go->transform());
    // A half brick's face keeps a rim about as wide as the full brick's (scaled about the triangle's incentre,
    // 0.19 above its base), and its life sits at that centre, small enough that three digits stay on it.
    face->transform()->setLocalPosition(Vector3(0, half ? -0.04f : 0, -0.05f));
    // Scale and offset belong together: shrinking to 0.78 about y = -0.19 shifts the origin by
    // -0.19 * (1 - 0.78), about -0.04. The square's rim is (1 - 0.86) / 2 = 0.07 wide; the
    // triangle's is its inradius 0.309 * 0.22, also about 0.07.
    face->transform()->setLocalScale(half ? Vector3(0.78f, 0.78f, 1) : Vector3(0.86f, 0.86f, 1));
    Picture(face, half ? "ball-shooter/half" : "ball-shooter/square", Color::FromRGBA8(24, 26, 38), 3);
    TextMesh* life = Text3D(go->transform(), "Text", "1", Color::white(), half ? 26 : 40);
    // This replaces the whole position set by Text3D, so the z of -0.1 has to be repeated to stay
    // past the face's -0.05.
    if (half) life->transform()->setLocalPosition(Vector3(0, -0.2f, -0.1f));
    go->AddComponent<Brick>();
    go->AddComponent<RowObject>();
    return go;
}

// A round trigger on a row cell, with its picture.
GameObject* Pickup(const std::string& name, const std::string& sprite, Color color, float size) {
    // Only the picture child is scaled. The root stays at scale 1, so labels, dots and beams added
    // to it later keep their own sizes, and the collider radius can be given in plain units: size
    // 0.5 gives radius 0.25.
    GameObject* go = GameObject::Create(name);
    GameObject* pic = GameObject::Create("Picture", go->transform());
    pic->transform()->setLocalScale(Vector3(size, size, 1));
    Picture(pic, sprite, color, 2);
    auto* c = go->AddComponent<CircleCollider2D>();
    c->setRadius(size * 0.5f);
    // A trigger reports the overlap without pushing back, unlike the solid colliders on bricks.
    c->setIsTrigger(true);
    return go;
}

// The square is stretched along its own x axis and then turned, so length runs along the beam at
// either angle: 0 lies flat, 90 stands upright. Order 1 keeps the beam under the pickup's picture.
LaserEffect* Laser(GameObject* go, float angle, float length) {
    GameObject* beam = GameObject::Create("Laser", go->transform());
    beam->transform()->setLocalEulerAngles(Vector3(0, 0, angle));
    beam->transform()->setLocalScale(Vector3(length, 0.12f, 1));
    auto* sr = Picture(beam, "ball-shooter/square", Color(1.0f, 0.25f, 0.3f, 0.85f), 1);
    auto* fx = go->AddComponent<LaserEffect>();
    // The effect sits on the pickup's root while the renderer it drives is on the child, so this
    // link must be set here.
    fx->laserSprite = sr;
    return fx;
}

// Builds just the label under an empty root; each caller adds the component that carries its
// destroyTime.
GameObject* PlusText(const std::string& name, Color color) {
    GameObject* go = GameObject::Create(name);
    Text3D(go->transform(), "Text", "+1", color, 44);
    return go;
}

}  // namespace

// Each name gets a function that builds a fresh object whenever it runs. The lambdas capture
// nothing, so they stay valid after this returns. The seven row objects carry their own component
// plus RowObject; the row itself and the three effects do not carry RowObject.
void RegisterTemplates() {
    Templates::Register("ball-shooter/Row", [] {
        GameObject* go = GameObject::Create("Row");
        go->AddComponent<Row>()->moveDownVelocity = 3;
        return go;
    });
    Templates::Register("ball-shooter/Brick", [] { return BrickTemplate("Brick", false); });
    Templates::Register("ball-shooter/HalfBrick", [] { return BrickTemplate("HalfBrick", true); });
    Templates::Register("ball-shooter/PlusBonus", [] {
        GameObject* go = Pickup("PlusBonus", "ball-shooter/ring", Color(0.35f, 0.95f, 0.45f), 0.5f);
        Text3D(go->transform(), "Text", "+", Color(0.35f, 0.95f, 0.45f), 30);
        go->AddComponent<PlusBonus>();
        go->AddComponent<RowObject>();
        return go;
    });
    Templates::Register("ball-shooter/HorizontalBonus", [] {
        GameObject* go = Pickup("HorizontalBonus", "ball-shooter/diamond", Color(1.0f, 0.45f, 0.5f), 0.45f);
        Laser(go, 0, 7.5f);
        go->AddComponent<HorizontalBonus>();
        go->AddComponent<RowObject>();
        return go;
    });
    Templates::Register("ball-shooter/VerticalBonus", [] {
        GameObject* go = Pickup("VerticalBonus", "ball-shooter/diamond", Color(0.55f, 0.6f, 1.0f), 0.45f);
        // The name must match the child made in Pickup. Only the picture is turned: turning the
        // root would add to the beam's own 90 degrees and lay it flat.
        go->transform()->Find("Picture")->setLocalEulerAngles(Vector3(0, 0, 90));
        Laser(go, 90, 11.0f);
        go->AddComponent<VerticalBonus>();
        go->AddComponent<RowObject>();
        return go;
    });
    Templates::Register("ball-shooter/BounceBonus", [] {
        GameObject* go = Pickup("BounceBonus", "ball-shooter/ring", Color(1.0f, 0.62f, 0.2f), 0.5f);
        GameObject* dot = GameObject::Create("Dot", go->transform());
        // The dot fills the middle of the 0.5 ring and has no collider, so the pickup's radius
        // remains 0.25.
        dot->transform()->setLocalScale(Vector3(0.2f, 0.2f, 1));
        Picture(dot, "ball-shooter/circle", Color(1.0f, 0.62f, 0.2f), 2);
        go->AddComponent<BounceBonus>();
        go->AddComponent<RowObject>();
        return go;
    });
    Templates::Register("ball-shooter/Coin", [] {
        GameObject* go = Pickup("Coin", "ball-shooter/circle", Color(0.98f, 0.8f, 0.2f), 0.35f);
        go->AddComponent<Coin>();
        go->AddComponent<RowObject>();
        return go;
    });
    Templates::Register("ball-shooter/hitParticle", [] {
        GameObject* go = GameObject::Create("hitParticle");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.duration = 0.5f;
        ps->main.loop = false;
        ps->main.startLifetime = MinMax(0.25f, 0.5f);
        ps->main.startSpeed = MinMax(1.5f, 3.0f);
        ps->main.startSize = MinMax(0.08f, 0.16f);
        ps->main.startColor = Color(1.0f, 0.85f, 0.5f);
        ps->main.gravityModifier = 0.3f;
        // With no steady rate, the burst on the next line is the sole source of particles.
        ps->emission.rateOverTime = 0;
        ps->emission.bursts = {ParticleBurst{0, 12, 1, 0.01f}};
        ps->shape.type = ParticleShape::Circle;
        ps->shape.radius = 0.3f;
        // Slightly longer than both the 0.5 duration and the longest particle life of 0.5; keep
        // the three in step when changing one.
        go->AddComponent<HitParticle>()->time = 0.6f;
        return go;
    });
    Templates::Register("ball-shooter/BallPlus1", [] {
        // The green repeats PlusBonus's and the gold of CoinPlus1 repeats Coin's. They are
        // separate literals, so a new colour has to be entered in both places to keep the match.
        GameObject* go = PlusText("BallPlus1", Color(0.35f, 0.95f, 0.45f));
        go->AddComponent<BallPlus1>()->destroyTime = 1.0f;
        return go;
    });
    Templates::Register("ball-shooter/CoinPlus1", [] {
        GameObject* go = PlusText("CoinPlus1", Color(0.98f, 0.8f, 0.2f));
        go->AddComponent<CoinPlus1>()->destroyTime = 1.0f;
        return go;
    });
}

}  // namespace ball_shooter::content
