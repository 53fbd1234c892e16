#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "shell/Module.h"

namespace shell {

// The statics a bridge class owns: its pending orders (99 = none) and which reward tables it uses.
struct ServiceStatics {
    int* order_num1;  // pending rewarded-video order
    int* order_num2;  // pending rating order
    int* order_num3;  // last vibration order sent; nothing reads it
    BridgeKind kind;
};

// The host bridge: named calls out to the host, the host's answers in, and the reward dispatch. Service
// and Service_hook are this one implementation over statics of their own.
class ServiceBase : public platform::Behaviour {
public:
    explicit ServiceBase(ServiceStatics statics) : statics_(statics) {}

    // --- calls to the host ---
    void CallShowAds();
    void CallVideo(int num);
    void CallComment(int num);
    void CallShowPhoneShake(int a);
    void CallVideoAppeared();
    void CallCommentAppeared();
    void CallUIType();
    void CallShowToast(const std::string& str0);
    void OpenMoreGame();
    void CallInMenu();
    void CallInGame();
    void CallGetNoTest_BL();
    void CallShowAdsLevel();
    virtual void CallCheckAgain() {}
    void OpenInfo();

    // --- the host's answers (untrusted text; anything the parser rejects changes nothing) ---
    void GetVideoCallback(const std::string& text);
    void GetCmCallback(const std::string& text);
    void GetValueOfVideoCallback(const std::string& text);
    void GetValueOfCommentCallback(const std::string& text);
    void GetUIType(const std::string& text);
    void GetPercentCallback(const std::string& text);
    void GetShowAdsLevel(const std::string& text);
    virtual void GameExit() = 0;

    // --- objects cached at scene start for rewards and back routes ---
    void Keep(const std::string& key, platform::Object* object);
    platform::Object* KeptObject(const std::string& key) const;
    template <class T>
    T* Kept(const std::string& key) const {
        return dynamic_cast<T*>(KeptObject(key));
    }
    // The kept object exists and its own active flag is set (whatever its parents').
    bool KeptActive(const std::string& key) const;
    // The child at `path` below the first active object named `root`; null if either is missing.
    static platform::GameObject* FindUnder(const std::string& root, const std::string& path);

    BridgeKind kind() const { return statics_.kind; }
    int pendingVideo() const { return *statics_.order_num1; }
    int pendingRating() const { return *statics_.order_num2; }

    void Awake() override;
    void DeclareMethods(platform::Methods& m) override;

protected:
    void Host(const char* method);
    void Host(const char* method, int arg);
    void Host(const char* method, const std::string& arg);

private:
    ServiceStatics statics_;
    std::vector<std::pair<std::string, platform::Ref<platform::Object>>> kept_;
};

}  // namespace shell
