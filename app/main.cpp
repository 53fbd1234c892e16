#include <cstdio>

#include "platform/Engine.h"

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::printf("casual-games: no scenes registered yet\n");
    return 0;
}
