/*
 * Combines two GlobalValue reads on each call and keeps no state itself.
 */
#include "shell/RateLock.h"

#include "shell/GlobalValue.h"

namespace shell {

bool RateLock::Locked() {
    return GlobalValue::CommentAppear() == 1 && GlobalValue::RecordSlot(GlobalValue::kRatedSlot) == 0;
}

}  // namespace shell
