#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace knife {

// The apple corner and the shop panel, kept while the player moves between the knife scenes.
class GeneralFunction : public platform::Behaviour {
public:
    static inline platform::Ref<GeneralFunction> intance;

    platform::Ref<platform::Text> appleLbl;
    platform::Ref<platform::Button> adsButton;

    void Awake() override;
    void Update() override;
    void DeclareMethods(platform::Methods& m) override;

    void UpdateApple();
    void LoadSceneByName(const std::string& name);
    void LoadSceneWithLoadingScreen(const std::string& name);
    static std::string LoadedSceneName();

    static bool IsKnifeScene(const std::string& scene);

private:
    void OnAdsClick();
};

}  // namespace knife
