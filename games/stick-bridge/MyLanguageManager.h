#pragma once
#include <string>

#include "platform/Engine.h"

namespace stick_bridge {

// Glue between the localization service and DataManager: keeps the six screen texts in step with the
// current language. The stored language wins over the device's.
class MyLanguageManager : public platform::Behaviour {
public:
    // The localization service is process-wide; this marks that the scene's manager is up.
    static inline bool langManager = false;

    int executionOrder() const override { return -40; }  // after DataManager, before the panels
    void Awake() override;
    void OnDisable() override;

    // Stores the code as the current language and switches the texts to it.
    static void ChangeLangue(const std::string& code);
    // The localization service's table name for a language code ("en" -> "English"); "" if unknown.
    static std::string TableOf(const std::string& code);
    static void OnChangeLanguage();

private:
    uint64_t subscription_ = 0;
};

}  // namespace stick_bridge
