/*
 * Puts world text into the draw list and estimates its bounds. Both paths size the text by
 * lineHeight and split the anchor with AnchorAlign.
 */
#include "platform/render/TextMesh.h"

#include "platform/core/GameObject.h"
#include "platform/render/FrameBuilder.h"
#include "platform/ui/Text.h"

namespace platform {

float TextMesh::lineHeight() const { return characterSize * (fontSize > 0 ? fontSize : 13) / 10.0f; }

namespace {
void AnchorAlign(TextAnchor a, int& h, int& v) {
    // Relies on the enum listing three columns per row: MiddleRight is 5, so h is 2 and v is 1.
    int i = static_cast<int>(a);
    h = i % 3;
    v = i / 3;
}
}  // namespace

Bounds TextMesh::bounds() const {
    Transform* t = transform();
    if (!t) return {};
    // The estimate at 100 px per line, scaled to the line height.
    Vector2 est = Text::EstimateSize(text, 100) * (lineHeight() / 115.0f);
    int h, v;
    AnchorAlign(anchor, h, v);
    // The step from the anchor to the block's middle: UpperLeft (0, 0) goes half a width right and
    // half a height down.
    Vector2 centre((1 - h) * est.x * 0.5f, (v - 1) * est.y * 0.5f);
    const Matrix4x4& m = t->localToWorldMatrix();
    Bounds b;
    b.center = Vector3(m * Vector4(centre, 0, 1));
    b.extents = glm::abs(Vector3(m[0]) * est.x * 0.5f) + glm::abs(Vector3(m[1]) * est.y * 0.5f);
    return b;
}

void TextMesh::Emit(FrameBuilder& fb, int camera) {
    if (text.empty()) return;
    DrawText d;
    d.camera = camera;
    d.world = transform()->localToWorldMatrix();
    d.position = Vector3(d.world[3]);
    d.text = text;
    d.fontSize = lineHeight();
    d.color = color * materialColor();
    AnchorAlign(anchor, d.alignH, d.alignV);
    d.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    d.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    d.lineSpacing = lineSpacing;
    d.source = this;
    // The index is the list's size before the push below, so this order must stay.
    fb.texts.push_back({sortingOrder, static_cast<uint32_t>(fb.list.texts.size())});
    fb.list.texts.push_back(std::move(d));
}

}  // namespace platform
