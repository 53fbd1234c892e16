#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace platform {

// Surface settings shared by renderers. A renderer's shared material is one object for every renderer
// that uses it (a change shows on all of them for the run); Renderer::material() gives the renderer its
// own copy on first use.
class Material {
public:
    Material() = default;
    explicit Material(std::string name, Color c = Color::white()) : name(std::move(name)), color(c) {}

    std::string name;
    Color color = Color::white();  // "_Color"
    std::string mainTexture;       // "_MainTex": a sprite/texture name from content
    Vector2 mainTextureOffset{0, 0};
    Vector2 mainTextureScale{1, 1};

    // Named properties. "_Color" and "_MainTex" map onto the fields above.
    void SetColor(const std::string& prop, const Color& c);
    Color GetColor(const std::string& prop) const;
    void SetFloat(const std::string& prop, float v);
    float GetFloat(const std::string& prop) const;  // 0 if unset
    void SetInt(const std::string& prop, int v) { SetFloat(prop, static_cast<float>(v)); }
    void SetVector(const std::string& prop, const Vector4& v);
    Vector4 GetVector(const std::string& prop) const;
    void SetTexture(const std::string& prop, const std::string& texture);
    std::string GetTexture(const std::string& prop) const;
    void SetTextureOffset(const std::string& prop, Vector2 offset);
    Vector2 GetTextureOffset(const std::string& prop) const;
    bool HasProperty(const std::string& prop) const;

    // A process-wide material by name, created white on first use (content's named materials).
    static std::shared_ptr<Material> Shared(const std::string& name);

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, Color> colors_;
    std::map<std::string, std::string> textures_;
};

// Global shader values (one process-wide table).
class Shader {
public:
    static int PropertyToID(const std::string& name);
    static void SetGlobalFloat(const std::string& name, float v);
    static void SetGlobalFloat(int id, float v);
    static float GetGlobalFloat(const std::string& name);  // 0 if unset
    static float GetGlobalFloat(int id);
};

}  // namespace platform
