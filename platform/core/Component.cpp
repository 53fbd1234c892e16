/*
 * Connects components to their GameObject and passes a behaviour's enabling, routines and delayed
 * calls on to the World. Named calls and named routines first look the name up in a method table
 * that instances of a class share; the World does the scheduling. Identity queries also work on a
 * component with no GameObject.
 */
#include <typeindex>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace platform {

Transform* Component::transform() const { return go_ ? go_->transform() : nullptr; }
// Returns a reference, so the unattached case needs a static string that outlives the call.
const std::string& Component::name() const {
    static const std::string none;
    return go_ ? go_->name() : none;
}
// An unattached component therefore matches CompareTag("Untagged").
const std::string& Component::tag() const {
    static const std::string none = "Untagged";
    return go_ ? go_->tag() : none;
}
bool Component::CompareTag(const std::string& t) const { return tag() == t; }

void Behaviour::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    // The flag is stored even when the World isn't told: unattached components, templates and
    // objects under construction get no Enable or Disable from here.
    if (!go_ || go_->isTemplate() || World::Get().building()) return;
    if (e) World::Get().Enable(this);
    else World::Get().Disable(this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && go_ && go_->activeInHierarchy(); }

// Builds the table once per dynamic type, from whichever instance asks first, so DeclareMethods
// must not record anything specific to that instance. The unique_ptr keeps the table's address
// fixed when the map rehashes, which the cached methods_ relies on. Calling this from a
// constructor would cache the table of the class under construction.
const Methods& Behaviour::methods() {
    if (!methods_) {
        static std::unordered_map<std::type_index, std::unique_ptr<Methods>> tables;
        auto& slot = tables[std::type_index(typeid(*this))];
        if (!slot) {
            slot = std::make_unique<Methods>();
            DeclareMethods(*slot);
        }
        methods_ = slot.get();
    }
    return *methods_;
}

bool Behaviour::CallMethod(const std::string& name, const MethodArg& arg) {
    const Methods::Fn* fn = methods().Find(name);
    if (!fn) return false;
    // A false result from the entry means the argument did not fit.
    if (!(*fn)(this, arg)) {
        Log::Warn("method ", name, " on \"", this->name(), "\" does not take that argument");
        return false;
    }
    return true;
}

RoutineHandle Behaviour::StartRoutine(Routine r) { return World::Get().StartRoutine(this, std::move(r)); }

RoutineHandle Behaviour::StartRoutine(const std::string& name) {
    const Methods::RoutineFn* fn = methods().FindRoutine(name);
    if (!fn) {
        Log::Warn("no routine named ", name, " on \"", this->name(), "\"");
        return {};
    }
    return World::Get().StartRoutine(this, (*fn)(this), name);
}

void Behaviour::StopRoutine(const RoutineHandle& h) {
    // An empty handle, such as the one returned for an unknown routine name, is ignored.
    if (h.state()) World::Get().StopRoutine(h.state());
}
void Behaviour::StopRoutine(const std::string& name) { World::Get().StopRoutines(this, &name); }
void Behaviour::StopAllRoutines() { World::Get().StopRoutines(this); }

void Behaviour::Invoke(const std::string& method, float delay) { World::Get().AddInvoke(this, method, delay, -1.0f); }
void Behaviour::InvokeRepeating(const std::string& method, float delay, float rate) {
    if (rate <= 0.0f) {
        Log::Warn("InvokeRepeating of ", method, " needs a positive rate; called once instead");
        // -1 is the value Invoke passes for a single call, so the delay still applies but nothing
        // repeats.
        rate = -1.0f;
    }
    World::Get().AddInvoke(this, method, delay, rate);
}
// A null method pointer stands for every method of this behaviour.
void Behaviour::CancelInvoke() { World::Get().CancelInvokes(this, nullptr); }
void Behaviour::CancelInvoke(const std::string& method) { World::Get().CancelInvokes(this, &method); }
bool Behaviour::IsInvoking(const std::string& method) const { return World::Get().IsInvoking(this, &method); }
bool Behaviour::IsInvoking() const { return World::Get().IsInvoking(this, nullptr); }

}  // namespace platform
