#pragma once

namespace ragdoll_duel {

// The duel's scenes, its video reward (order 21) and its back-key rows.
void RegisterModule();

}  // namespace ragdoll_duel
