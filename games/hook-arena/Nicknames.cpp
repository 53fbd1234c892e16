/*
 * Builds the nickname pool once, on the first call, and hands out the same list from then on. Each
 * first half is paired with all 11 endings in turn, so entries 0 to 10 share one beginning.
 */
#include "games/hook-arena/Nicknames.h"

namespace hook_arena {

const std::vector<std::string>& Nicknames() {
    // 17 x 11 = 187 names of four characters.
    static const std::vector<std::string> names = [] {
        const char* first[] = {"快乐", "勇敢", "闪电", "无敌", "神秘", "暴走", "飞天", "冰冻", "火焰",
                               "疾风", "铁血", "黄金", "暗影", "狂野", "呆萌", "霸气", "幸运"};
        const char* second[] = {"小猫", "钩手", "战神", "熊猫", "骑士", "忍者", "船长", "小龙", "猎人", "兔子", "大侠"};
        std::vector<std::string> v;
        for (const char* a : first)
            for (const char* b : second) v.push_back(std::string(a) + b);
        return v;
    }();
    return names;
}

}  // namespace hook_arena
