/*
 * Stores material properties by name, with one map per value type, and keeps a process-wide table
 * of shader floats. The colour "_Color" and the texture "_MainTex" go to plain fields instead of
 * the maps. Reading an unset material property gives a clear, zero or empty value and adds
 * nothing. Global floats sit in a vector indexed by the ids that PropertyToID hands out.
 */
#include "platform/render/Material.h"

#include <unordered_map>
#include <vector>

namespace platform {

void Material::SetColor(const std::string& prop, const Color& c) {
    if (prop == "_Color") color = c;
    else colors_[prop] = c;
}
Color Material::GetColor(const std::string& prop) const {
    if (prop == "_Color") return color;
    auto it = colors_.find(prop);
    return it == colors_.end() ? Color::clear() : it->second;
}
void Material::SetFloat(const std::string& prop, float v) { floats_[prop] = v; }
float Material::GetFloat(const std::string& prop) const {
    auto it = floats_.find(prop);
    return it == floats_.end() ? 0.0f : it->second;
}
void Material::SetVector(const std::string& prop, const Vector4& v) { vectors_[prop] = v; }
Vector4 Material::GetVector(const std::string& prop) const {
    auto it = vectors_.find(prop);
    return it == vectors_.end() ? Vector4(0) : it->second;
}
void Material::SetTexture(const std::string& prop, const std::string& texture) {
    if (prop == "_MainTex") mainTexture = texture;
    else textures_[prop] = texture;
}
std::string Material::GetTexture(const std::string& prop) const {
    if (prop == "_MainTex") return mainTexture;
    auto it = textures_.find(prop);
    return it == textures_.end() ? std::string() : it->second;
}
void Material::SetTextureOffset(const std::string& prop, Vector2 offset) {
    // Other offsets share the vector map under a derived key: "_Detail" is stored as
    // "_Detail_ST_offset", so HasProperty finds that key but not "_Detail" on its account.
    if (prop == "_MainTex") mainTextureOffset = offset;
    else vectors_[prop + "_ST_offset"] = Vector4(offset, 0, 0);
}
Vector2 Material::GetTextureOffset(const std::string& prop) const {
    if (prop == "_MainTex") return mainTextureOffset;
    return Vector2(GetVector(prop + "_ST_offset"));
}
bool Material::HasProperty(const std::string& prop) const {
    // The two built-in names count as present even when never set.
    return prop == "_Color" || prop == "_MainTex" || floats_.count(prop) || vectors_.count(prop) ||
           colors_.count(prop) || textures_.count(prop);
}

std::shared_ptr<Material> Material::Shared(const std::string& name) {
    static std::unordered_map<std::string, std::shared_ptr<Material>> table;
    // The lookup inserts a null pointer for a new name, which is filled at once. The table keeps
    // its own reference, so the material outlives its users.
    auto& m = table[name];
    if (!m) m = std::make_shared<Material>(name);
    return m;
}

namespace {
struct Globals {
    std::unordered_map<std::string, int> ids;
    std::vector<float> values;
};
Globals& globals() {
    static Globals g;
    return g;
}
}  // namespace

int Shader::PropertyToID(const std::string& name) {
    auto& g = globals();
    // A new id is the current size of values, so both containers must grow together. The first
    // name gets 0, the second 1, and asking for the first again returns 0.
    auto [it, added] = g.ids.try_emplace(name, static_cast<int>(g.values.size()));
    if (added) g.values.push_back(0.0f);
    return it->second;
}
void Shader::SetGlobalFloat(const std::string& name, float v) { SetGlobalFloat(PropertyToID(name), v); }
void Shader::SetGlobalFloat(int id, float v) {
    auto& g = globals();
    // Ids that were never handed out are ignored here and read as 0 in the getter.
    if (id < 0 || id >= static_cast<int>(g.values.size())) return;
    g.values[id] = v;
}
// Reading by name also registers the name, so an unknown one takes up an id.
float Shader::GetGlobalFloat(const std::string& name) { return GetGlobalFloat(PropertyToID(name)); }
float Shader::GetGlobalFloat(int id) {
    auto& g = globals();
    if (id < 0 || id >= static_cast<int>(g.values.size())) return 0.0f;
    return g.values[id];
}

}  // namespace platform
