/*
 * Declares the log that GamePlayManager spawns for a stage. Most of the public fields are settings
 * of the template, while hitedKnife and the two indexes change in play.
 */
#pragma once
#include <string>
#include <vector>

#include "games/knife/LevelVariation.h"
#include "games/knife/RotationVariation.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"

namespace knife {

class Knife;

// A target log: turns through its rotation steps, holds the stuck knives, breaks on the last one.
class Circle : public platform::Behaviour {
public:
    // Hits needed to break the log, and also the number of knives GamePlayManager hands out for
    // it.
    int totalKnife = 5;
    std::vector<RotationVariation> RandomRotation;
    std::vector<LevelVariation> RandomLevels;
    platform::Ref<platform::GameObject> hitParticle, splashParticle;
    bool isBoss = false;
    std::string woodSprite, blueWoodSprite;
    platform::Ref<platform::GameObject> WoodSplatParticle, BlueWoodSplatParticle;
    // Knives added by OnKnifeHit, in order of landing; those set out by placeKnives are left out.
    std::vector<platform::Ref<Knife>> hitedKnife;
    platform::ClipPtr woodHitSfx, LasthitSfx;
    int currentRoationIndex = 0;
    int currentLevelndex = 0;

    void Start() override;

    void OnKnifeHit(Knife* k);
    void destroyMeAndAllKnives();
    static void setPosInCircle(Circle* circle, platform::Transform* obj, float angle, float spaceBetweenCircleAndObject,
                               float objAngelOffset);
    static void playParticle(const platform::Vector3& pos, platform::GameObject* particle);
    platform::Routine RelaseAllKnife();

private:
    void NextRotation();
    void placeApples(const LevelVariation& level);
    void placeKnives(const LevelVariation& level);
};

}  // namespace knife
