#pragma once
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace platform {

class Object;

// Shared between an object and every handle to it; cleared when the object is deleted.
struct LifeToken {
    Object* object = nullptr;
    bool pendingDestroy = false;
    bool destroyRequested = false;  // Destroy was called on this very object (not only on an ancestor)
};

// Base of everything a handle can point at (game objects and components).
class Object {
public:
    Object();
    Object(const Object&);  // a copy is a new object with its own identity
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    bool isPendingDestroy() const { return token_->pendingDestroy; }
    uint64_t instanceId() const { return id_; }

private:
    std::shared_ptr<LifeToken> token_;
    uint64_t id_;
};

// Remapping of handles while a live hierarchy is copied: every handle copied during the copy is
// noted, and once all new objects exist, handles into the original hierarchy are moved to the copy.
namespace detail {
struct CloneContext;
using RefFixup = void (*)(void* ref, const CloneContext& ctx);
struct CloneContext {
    static inline CloneContext* current = nullptr;  // the copy in progress (main thread only)
    std::vector<std::pair<void*, RefFixup>> refs;
    std::vector<std::pair<const Object*, Object*>> map;  // sorted by original before fix-up
    Object* Lookup(const Object* original) const;
};
}  // namespace detail

// A handle that reads as empty once its object is destroyed. Anything kept across frames uses one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    Ref(const Ref& o) : token_(o.token_), ptr_(o.ptr_) { Note(); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : Ref(o.get()) {}
    Ref& operator=(const Ref& o) {
        token_ = o.token_;
        ptr_ = o.ptr_;
        return *this;
    }
    Ref& operator=(T* p) {
        Reset(p);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Reset(nullptr);
        return *this;
    }

    T* get() const { return token_ && token_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    // Still alive but already marked for destruction at the end of this frame.
    bool pendingDestroy() const { return token_ && token_->object && token_->pendingDestroy; }

private:
    void Reset(T* p) {
        if (p) {
            token_ = static_cast<const Object*>(p)->lifeToken();
            ptr_ = p;
        } else {
            token_.reset();
            ptr_ = nullptr;
        }
    }
    void Note() {
        if (detail::CloneContext::current && ptr_) detail::CloneContext::current->refs.push_back({this, &Fix});
    }
    static void Fix(void* self, const detail::CloneContext& ctx) {
        auto* r = static_cast<Ref*>(self);
        T* cur = r->get();
        if (!cur) return;
        if (Object* mapped = ctx.Lookup(static_cast<const Object*>(cur))) r->Reset(dynamic_cast<T*>(mapped));
    }
    std::shared_ptr<LifeToken> token_;
    T* ptr_ = nullptr;
};

// A member that is not copied when its owner is copied (native handles, caches).
template <class T>
struct NoCopy {
    T value{};
    NoCopy() = default;
    NoCopy(const NoCopy&) : value{} {}
    NoCopy& operator=(const NoCopy&) { return *this; }
    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

}  // namespace platform
