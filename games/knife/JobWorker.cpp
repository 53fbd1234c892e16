/*
 * Publishes the latest awakened worker as the shared instance, replacing any earlier one.
 */
#include "games/knife/JobWorker.h"

namespace knife {

void JobWorker::Awake() { instance = this; }

}  // namespace knife
