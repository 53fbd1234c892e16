#pragma once
// Which module registered each name of the content registries (scenes, templates, sprites, clips and the
// shell's reward, lookup and route tables). Modules register at start-up; one name registered by two
// modules is a clash, which the registry refuses (the first module keeps it) and start-up reports.
// The same module registering a name again stays harmless.
#include <string>
#include <vector>

namespace platform {

class Registrations {
public:
    // The module whose registrations follow; "" while none is registering.
    static void SetModule(const std::string& module);
    static const std::string& currentModule();

    // Records `name` of `kind` ("scene", "sprite", ...) for the current module. False when another module
    // holds it: the clash is recorded (and logged) and the caller keeps the first registration.
    static bool Claim(const std::string& kind, const std::string& name);
    // The module that registered it, "" when none did.
    static std::string OwnerOf(const std::string& kind, const std::string& name);
    // One line per clash: "scene \"Main\" registered by both \"a\" and \"b\"".
    static const std::vector<std::string>& Clashes();

    static void ResetForTests();
};

}  // namespace platform
