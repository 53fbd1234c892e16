// Host answers are untrusted text: every named method of both bridges, fed arbitrary text (and ints
// for the methods that take one), in any order and number, on a scene that holds only the bridge.
#include <charconv>

#include "fuzz/FuzzSupport.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"
#include "shell/Service_hook.h"

using namespace platform;

namespace {

std::vector<std::string> NamesOn(const char* scene) {
    fuzz::FreshWorld();
    SceneManager::LoadImmediately(scene);
    std::vector<std::string> names;
    if (GameObject* cam = GameObject::Find("Main Camera"))
        for (auto& c : cam->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()))
                for (auto& n : b->methods().Names()) names.push_back(n);
    return names;
}

const char* const kScenes[] = {"FuzzService", "FuzzServiceHook"};
std::vector<std::string> names[2];

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpEngine();
    SceneManager::Register(kScenes[0], [] { GameObject::Create("Main Camera")->AddComponent<shell::Service>(); });
    SceneManager::Register(kScenes[1], [] {
        GameObject::Create("Main Camera")->AddComponent<shell::Service_hook>();
        GameObject::Create("ADS");
    });
    for (int i = 0; i < 2; ++i) names[i] = NamesOn(kScenes[i]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    int which = in.U8() & 1;
    if (names[which].empty()) return 0;
    fuzz::FreshWorld();
    shell::Service::order_num1 = shell::Service::order_num2 = shell::Service::order_num3 = 99;
    shell::Service_hook::order_num1 = shell::Service_hook::order_num2 = shell::Service_hook::order_num3 = 99;
    shell::Service_hook::reviveCount = 0;
    shell::GlobalValue::ReloadRecord();
    if (!SceneManager::LoadImmediately(kScenes[which])) return 0;
    fuzz::Frames(1);
    for (int calls = 0; !in.empty() && calls < 32; ++calls) {
        const std::string& method = names[which][in.U8() % names[which].size()];
        uint8_t how = in.U8();
        std::string text = in.Text();
        switch (how % 4) {
            case 0:
            case 1: host::Bridge::Answer("Main Camera", method, text); break;
            case 2: host::Bridge::Answer("Main Camera", method); break;
            case 3: {  // methods that take an int (the orders), straight from the table
                int v = 0;
                std::from_chars(text.data(), text.data() + text.size(), v);
                if (GameObject* cam = GameObject::Find("Main Camera"))
                    for (auto& c : cam->components())
                        if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->CallMethod(method, v);
                break;
            }
        }
        if (how & 0x80) fuzz::Frames(1);  // otherwise several answers arrive in one frame
    }
    fuzz::Frames(2);
    Application::ClearQuit();
    return 0;
}
