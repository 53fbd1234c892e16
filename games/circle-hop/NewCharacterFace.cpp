/*
 * Compares the picture's sprite with the last one each frame and switches the faces only when it
 * changed or the component was just enabled.
 */
#include "games/circle-hop/NewCharacterFace.h"

namespace circle_hop::Pellory {

void NewCharacterFace::OnEnable() {
    drawn_ = false;
    Refresh();
}

void NewCharacterFace::LateUpdate() { Refresh(); }

void NewCharacterFace::Refresh() {
    static const std::string kNone;
    const std::string& sprite = image ? image->sprite : kNone;
    if (drawn_ && sprite == shown_) return;
    drawn_ = true;
    shown_ = sprite;
    // A face without a matching sprites entry is hidden.
    for (size_t i = 0; i < faces.size(); ++i)
        if (faces[i]) faces[i]->SetActive(i < sprites.size() && sprites[i] == shown_);
}

}  // namespace circle_hop::Pellory
