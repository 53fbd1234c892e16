/*
 * Carries named calls to the host and takes its answers back as text. CallVideo and CallComment
 * note a pending order before asking; a true answer looks that order up in the Module tables of
 * this bridge's kind, applies its effect and clears it. Other answers are parsed as numbers and
 * stored through GlobalValue. Separately, kept_ holds the objects that scene lookups register by
 * key, for rewards and back routes to fetch later.
 */
#include "shell/ServiceBase.h"

#include <optional>

#include "platform/host/Bridge.h"
#include "shell/GlobalValue.h"
#include "shell/TextParse.h"

namespace shell {
namespace {
using platform::Log;
using platform::host::Printable;

// Rejected text gives nullopt, which is distinct from a parsed false, and is made printable before
// it is logged.
std::optional<bool> ParseAnswer(const char* callback, const std::string& text) {
    std::optional<bool> b = TextParse::Bool(text);
    if (!b) Log::Info(callback, ": ignored answer \"", Printable(text), "\"");
    return b;
}
std::optional<int> ParseNumber(const char* callback, const std::string& text) {
    std::optional<int> n = TextParse::Int(text);
    if (!n) Log::Info(callback, ": ignored answer \"", Printable(text), "\"");
    return n;
}
}  // namespace

// The current bridge is asked for on each call and none is held here.
void ServiceBase::Host(const char* method) { platform::host::Bridge::Current().Call(method); }
void ServiceBase::Host(const char* method, int arg) { platform::host::Bridge::Current().Call(method, arg); }
void ServiceBase::Host(const char* method, const std::string& arg) {
    platform::host::Bridge::Current().Call(method, arg);
}

void ServiceBase::CallShowAds() {
    Log::Info("ADS");
    Host("show_Inter_Ad");
}
// The order is stored before the host is called, so an answer that arrives during the call already
// finds it. There is one slot: CallVideo(3) followed by CallVideo(5) leaves only 5 for the next
// true answer.
void ServiceBase::CallVideo(int num) {
    *statics_.order_num1 = num;
    Host("show_Inter_Video_Ad", num);
}
void ServiceBase::CallComment(int num) {
    *statics_.order_num2 = num;
    Host("show_Cm_Dialog", num);
}
void ServiceBase::CallShowPhoneShake(int a) {
    *statics_.order_num3 = a;
    Host("show_Phone_Vibrator", a);
}
void ServiceBase::CallVideoAppeared() { Host("get_Show_Video_Button"); }
void ServiceBase::CallCommentAppeared() { Host("get_Show_Cm_Button"); }
void ServiceBase::CallUIType() { Host("get_UI_Type"); }
void ServiceBase::CallShowToast(const std::string& str0) { Host("showToast", str0); }
void ServiceBase::OpenMoreGame() { Host("QM_MoreGame"); }
void ServiceBase::CallInMenu() { Host("in_Maps_Screen"); }
void ServiceBase::CallInGame() { Host("in_Game_Screen"); }
void ServiceBase::CallGetNoTest_BL() { Host("get_NoTest_BL"); }
void ServiceBase::CallShowAdsLevel() { Host("get_Show_Ad_Level"); }

void ServiceBase::OpenInfo() {
    // Scenes without this panel are accepted; the call then does nothing.
    if (platform::GameObject* info = FindUnder("Canvas", "Information")) info->SetActive(true);
}

void ServiceBase::GetVideoCallback(const std::string& text) {
    std::optional<bool> watched = ParseAnswer("GetVideoCallback", text);
    // A rejected or false answer leaves the order pending, so a later true answer still applies it
    // unless another CallVideo has replaced it.
    if (!watched || !*watched) return;
    // The order is passed on before it is reset to 99. The result is not used, so an order without
    // a row is cleared as well.
    Module::ApplyVideo(statics_.kind, *statics_.order_num1, *this);
    *statics_.order_num1 = 99;
}

void ServiceBase::GetCmCallback(const std::string& text) {
    std::optional<bool> rated = ParseAnswer("GetCmCallback", text);
    if (!rated || !*rated) return;
    // Rating orders have their own slot and table, so a pending video order is untouched by this
    // answer.
    Module::ApplyRating(statics_.kind, *statics_.order_num2, *this);
    *statics_.order_num2 = 99;
    // Repeats the query that Awake sends, now that the rating effect has run.
    CallCommentAppeared();
}

void ServiceBase::GetValueOfVideoCallback(const std::string& text) {
    if (auto n = ParseNumber("GetValueOfVideoCallback", text)) GlobalValue::SetVideoAppear(*n);
}
// RateLock::Locked compares the comment value with 1, so an answer here can change the lock at its
// next check.
void ServiceBase::GetValueOfCommentCallback(const std::string& text) {
    if (auto n = ParseNumber("GetValueOfCommentCallback", text)) GlobalValue::SetCommentAppear(*n);
}
// SceneLink::Open picks its second scene when the stored UI type is 2. Rejected text keeps the
// previous type.
void ServiceBase::GetUIType(const std::string& text) {
    if (auto n = ParseNumber("GetUIType", text)) GlobalValue::SetUITpyeAppear(*n);
}
void ServiceBase::GetPercentCallback(const std::string& text) {
    if (auto n = ParseNumber("GetPercentCallback", text)) GlobalValue::SetGetNoTest_BL(*n);
}
void ServiceBase::GetShowAdsLevel(const std::string& text) {
    if (auto n = ParseNumber("GetShowAdsLevel", text)) GlobalValue::SetGetShowAdsLevel(*n);
}

// Holds at most one entry per key; keeping a key again replaces its object, so a lookup may run
// more than once.
void ServiceBase::Keep(const std::string& key, platform::Object* object) {
    // The binding must be a reference, or the assignment below would change a copy and leave the
    // stored entry as it was.
    for (auto& [k, ref] : kept_)
        if (k == key) {
            ref = object;
            return;
        }
    kept_.emplace_back(key, platform::Ref<platform::Object>(object));
}

platform::Object* ServiceBase::KeptObject(const std::string& key) const {
    for (auto& [k, ref] : kept_)
        if (k == key) return ref.get();
    return nullptr;
}

// The cast to GameObject makes this false for a key that holds another kind of object, such as a
// component, as well as for an unknown key.
bool ServiceBase::KeptActive(const std::string& key) const {
    auto* go = Kept<platform::GameObject>(key);
    return go && go->activeSelf();
}

platform::GameObject* ServiceBase::FindUnder(const std::string& root, const std::string& path) {
    platform::GameObject* r = platform::GameObject::Find(root);
    // Both steps are checked for null, so callers may pass names that the current scene does not
    // have.
    if (!r) return nullptr;
    platform::Transform* t = r->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// An override must call this version, as Service_hook does, or the record is not reloaded and the
// two queries are not sent.
void ServiceBase::Awake() {
    GlobalValue::ReloadRecord();
    CallVideoAppeared();
    CallCommentAppeared();
}

// The strings are the names callers outside this class use, so renaming a C++ method must leave
// its string unchanged.
void ServiceBase::DeclareMethods(platform::Methods& m) {
    m.Add("CallShowAds", &ServiceBase::CallShowAds);
    m.Add("CallVideo", &ServiceBase::CallVideo);
    m.Add("CallComment", &ServiceBase::CallComment);
    m.Add("CallShowPhoneShake", &ServiceBase::CallShowPhoneShake);
    m.Add("CallVideoAppeared", &ServiceBase::CallVideoAppeared);
    m.Add("CallCommentAppeared", &ServiceBase::CallCommentAppeared);
    m.Add("CallUIType", &ServiceBase::CallUIType);
    m.Add("CallShowToast", &ServiceBase::CallShowToast);
    m.Add("OpenMoreGame", &ServiceBase::OpenMoreGame);
    m.Add("CallInMenu", &ServiceBase::CallInMenu);
    m.Add("CallInGame", &ServiceBase::CallInGame);
    m.Add("CallGetNoTest_BL", &ServiceBase::CallGetNoTest_BL);
    m.Add("CallShowAdsLevel", &ServiceBase::CallShowAdsLevel);
    // A pointer to a virtual member calls the override of the actual object, so subclasses need
    // not add this name or GameExit again.
    m.Add("CallCheckAgain", &ServiceBase::CallCheckAgain);
    m.Add("OpenInfo", &ServiceBase::OpenInfo);
    m.Add("GetVideoCallback", &ServiceBase::GetVideoCallback);
    m.Add("GetCmCallback", &ServiceBase::GetCmCallback);
    m.Add("GetValueOfVideoCallback", &ServiceBase::GetValueOfVideoCallback);
    m.Add("GetValueOfCommentCallback", &ServiceBase::GetValueOfCommentCallback);
    m.Add("GetUIType", &ServiceBase::GetUIType);
    m.Add("GetPercentCallback", &ServiceBase::GetPercentCallback);
    m.Add("GetShowAdsLevel", &ServiceBase::GetShowAdsLevel);
    m.Add("GameExit", &ServiceBase::GameExit);
}

}  // namespace shell
