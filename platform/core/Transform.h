#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class RectTransform;

enum class Space { World, Self };

// Local pose relative to the parent; world pose derived and cached.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& o);  // copies the local pose only
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p);
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q);
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const;
    void setLocalEulerAngles(const Vector3& e);

    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    Vector3 eulerAngles() const;
    void setEulerAngles(const Vector3& e);
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const;
    Vector3 up() const;
    Vector3 right() const;
    void setForward(const Vector3& f);
    void setUp(const Vector3& u);
    void setRight(const Vector3& r);

    void Translate(const Vector3& d, Space space = Space::Self);
    void Rotate(const Vector3& euler, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0, 1, 0));
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3(0, 1, 0));

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;
    const Matrix4x4& localToWorldMatrix() const;
    const Matrix4x4& worldToLocalMatrix() const;

    Transform* parent() const { return parent_; }
    void setParent(Transform* p) { SetParent(p, true); }
    void SetParent(Transform* p, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name or "a/b/c" path below this transform, inactive ones included.
    Transform* Find(const std::string& path) const;
    // Same, through active objects only (GameObject::Find with a path).
    Transform* FindActive(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    bool IsChildOf(const Transform* p) const;

    // This transform as a RectTransform, or nullptr; cheaper than a dynamic_cast on the UI's hot paths.
    virtual RectTransform* asRect() const { return nullptr; }

    // Increases whenever the world pose of this transform changes (also through a parent).
    uint64_t worldVersion() const { return worldVersion_; }
    // The path from the root, "Canvas/Panel/Button".
    std::string path() const;

protected:
    virtual void OnTransformParentChanged() {}
    void Invalidate();

private:
    friend class GameObject;
    friend class World;
    void UpdateWorld() const;

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 world_{1.0f};
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    mutable bool dirty_ = true;
    mutable Matrix4x4 inverse_{1.0f};
    mutable uint64_t inverseVersion_ = 0;
    uint64_t worldVersion_ = 1;
};

}  // namespace platform
