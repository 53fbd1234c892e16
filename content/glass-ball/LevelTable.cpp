// The levels as data: level n is scene 1000 + n. Each row's solution was found by playing it
// headless (ball releases on the solution's timeline) and is checked by the tests.
#include "content/glass-ball/GlassBallContent.h"

namespace glass_ball::content {

namespace {
using P = Piece;
// Position is the level number: entry n - 1 is level n, and the numbers in the comments are only
// labels. Inserting, removing or moving a row renumbers all levels after it, so add new ones at
// the end. Designated initializers must follow the member order of the struct, and a member left
// out takes its default, as pieces does in level 1. Which piece members are set depends on the
// kind: Plank has a, length and angle; Rotator a, length and time; Mover a, b, length and time;
// Pendulum just a and b. Each Mover's a and b share the same y.
const std::vector<LevelRow> kLevels = {
    // 1
    {.balls = 4,
     .glasses = {{.shelf = {0.49f, -2.55f}, .width = 0.90f, .dx = 0.25f}},
     .solution = {0.84f}},
    // 2
    {.balls = 4,
     .glasses = {{.shelf = {-1.68f, 0.46f}, .width = 0.90f, .dx = 0.25f}},
     .solution = {-1.23f}},
    // 3
    {.balls = 4,
     .glasses = {{.shelf = {-0.79f, -1.74f}, .width = 0.70f, .dx = 0.00f}},
     .solution = {-0.59f}},
    // 4
    {.balls = 4,
     .glasses = {{.shelf = {0.63f, -1.89f}, .width = 0.90f, .dx = 0.00f}, {.shelf = {-0.75f, -0.01f}, .width = 0.90f, .dx = 0.25f}},
     .pieces = {{.kind = P::Plank, .a = {0.06f, -2.82f}, .length = 0.97f, .angle = 30.00f}},
     .solution = {-0.40f, 1.40f, 0.83f, 0.83f}},
    // 5
    {.balls = 4,
     .glasses = {{.shelf = {-0.26f, -0.74f}, .width = 0.90f, .dx = -0.25f}},
     .pieces = {{.kind = P::Plank, .a = {-1.12f, -2.97f}, .length = 1.05f, .angle = 23.00f}},
     .solution = {-0.61f}},
    // 6
    {.balls = 4,
     .glasses = {{.shelf = {0.74f, -1.52f}, .width = 0.70f, .dx = -0.15f}},
     .pieces = {{.kind = P::Plank, .a = {-0.79f, 1.20f}, .length = 1.17f, .angle = 23.00f}},
     .solution = {0.89f}},
    // 7
    {.balls = 4,
     .glasses = {{.shelf = {0.18f, -1.14f}, .width = 0.80f, .dx = -0.20f}, {.shelf = {-1.36f, -0.41f}, .width = 1.00f, .dx = 0.30f}},
     .solution = {-0.96f, -0.70f}},
    // 8
    {.balls = 4,
     .glasses = {{.shelf = {0.66f, -2.67f}, .width = 1.00f, .dx = 0.00f}, {.shelf = {-1.46f, 0.23f}, .width = 0.90f, .dx = -0.25f}},
     .solution = {-1.51f}},
    // 9
    {.balls = 4,
     .glasses = {{.shelf = {0.81f, -2.22f}, .width = 0.90f, .dx = 0.25f}, {.shelf = {-0.35f, 1.33f}, .width = 0.90f, .dx = -0.25f}},
     .pieces = {{.kind = P::Plank, .a = {-1.37f, -0.49f}, .length = 0.89f, .angle = -19.00f}},
     .solution = {-0.40f}},
    // 10
    {.balls = 4,
     .glasses = {{.shelf = {-0.40f, -1.14f}, .width = 0.60f, .dx = -0.10f}, {.shelf = {0.78f, -1.64f}, .width = 1.00f, .dx = 0.30f}},
     .solution = {-0.60f, 0.10f}},
    // 11
    {.balls = 4,
     .glasses = {{.shelf = {0.04f, -1.67f}, .width = 0.90f, .dx = 0.25f}},
     .pieces = {{.kind = P::Rotator, .a = {-1.81f, -2.52f}, .length = 0.86f, .time = 3.30f}},
     .solution = {-0.10f}},
    // 12
    {.balls = 4,
     .glasses = {{.shelf = {-0.54f, 0.42f}, .width = 0.90f, .dx = 0.25f}},
     .pieces = {{.kind = P::Plank, .a = {-1.34f, -1.38f}, .length = 1.11f, .angle = 33.00f}},
     .solution = {-0.09f}},
    // 13
    {.balls = 4,
     .glasses = {{.shelf = {1.23f, 1.08f}, .width = 0.70f, .dx = -0.15f}, {.shelf = {-0.48f, 1.02f}, .width = 1.00f, .dx = 0.30f}},
     .pieces = {{.kind = P::Mover, .a = {-1.67f, 0.08f}, .b = {0.64f, 0.08f}, .length = 0.77f, .time = 2.20f}},
     .solution = {-0.38f, 1.30f, 1.08f, 0.10f}},
    // 14
    {.balls = 4,
     .glasses = {{.shelf = {-0.76f, 0.95f}, .width = 0.70f, .dx = -0.15f}},
     .pieces = {{.kind = P::Plank, .a = {0.65f, -0.44f}, .length = 1.19f, .angle = 31.00f}},
     .solution = {-0.71f}},
    // 15
    {.balls = 4,
     .glasses = {{.shelf = {0.42f, 0.27f}, .width = 0.70f, .dx = 0.15f}, {.shelf = {-0.70f, 0.54f}, .width = 0.70f, .dx = -0.15f}},
     .pieces = {{.kind = P::Mover, .a = {-2.11f, -0.81f}, .b = {-1.03f, -0.81f}, .length = 0.67f, .time = 1.80f}},
     .solution = {-0.65f}},
    // 16
    {.balls = 4,
     .glasses = {{.shelf = {0.19f, -2.29f}, .width = 0.60f, .dx = 0.10f}},
     .pieces = {{.kind = P::Plank, .a = {1.93f, -0.81f}, .length = 0.94f, .angle = 29.00f}},
     .solution = {-0.10f}},
    // 17
    {.balls = 4,
     .glasses = {{.shelf = {-1.59f, 0.01f}, .width = 1.00f, .dx = 0.00f}, {.shelf = {-0.43f, -2.06f}, .width = 0.80f, .dx = 0.20f}},
     .pieces = {{.kind = P::Mover, .a = {-1.24f, -1.14f}, .b = {-0.04f, -1.14f}, .length = 0.80f, .time = 2.00f}},
     .solution = {-1.39f, -1.59f, -0.13f}},
    // 18
    {.balls = 4,
     .glasses = {{.shelf = {1.54f, -0.51f}, .width = 0.60f, .dx = 0.10f}, {.shelf = {1.14f, -1.91f}, .width = 0.90f, .dx = -0.25f}},
     .pieces = {{.kind = P::Plank, .a = {-0.37f, -0.17f}, .length = 0.83f, .angle = 19.00f}},
     .solution = {0.20f, 1.54f, 0.99f, 0.80f}},
    // 19
    {.balls = 4,
     .glasses = {{.shelf = {1.27f, -1.60f}, .width = 0.60f, .dx = -0.10f}},
     .pieces = {{.kind = P::Plank, .a = {1.78f, 0.63f}, .length = 1.29f, .angle = 31.00f}},
     .solution = {1.47f, 0.97f, 0.80f, 0.80f}},
    // 20
    {.balls = 4,
     .glasses = {{.shelf = {1.63f, 0.24f}, .width = 0.80f, .dx = 0.20f}, {.shelf = {-0.57f, 1.27f}, .width = 1.00f, .dx = 0.30f}},
     .pieces = {{.kind = P::Mover, .a = {-0.34f, -1.32f}, .b = {1.59f, -1.32f}, .length = 0.96f, .time = 1.50f}},
     .solution = {-0.07f, 0.20f, 0.80f}},
    // 21
    {.balls = 4,
     .glasses = {{.shelf = {-1.94f, -0.84f}, .width = 0.70f, .dx = 0.15f}},
     .pieces = {{.kind = P::Rotator, .a = {0.76f, 1.36f}, .length = 1.06f, .time = 2.70f}},
     .solution = {-1.59f}},
    // 22
    {.balls = 4,
     .glasses = {{.shelf = {1.20f, -1.46f}, .width = 0.90f, .dx = 0.00f}},
     .pieces = {{.kind = P::Mover, .a = {-1.70f, 0.50f}, .b = {-0.28f, 0.50f}, .length = 0.62f, .time = 1.60f}},
     .solution = {-0.30f, 1.40f, 0.50f}},
    // 23
    {.balls = 4,
     .glasses = {{.shelf = {1.10f, -2.59f}, .width = 1.00f, .dx = -0.30f}, {.shelf = {0.11f, -0.27f}, .width = 0.70f, .dx = 0.15f}},
     .pieces = {{.kind = P::Plank, .a = {-1.13f, 0.04f}, .length = 1.25f, .angle = 21.00f}},
     .solution = {0.90f, 1.20f, 1.30f, 0.70f}},
    // 24
    {.balls = 4,
     .glasses = {{.shelf = {0.37f, 0.22f}, .width = 0.60f, .dx = 0.10f}},
     .pieces = {{.kind = P::Mover, .a = {-0.63f, -2.11f}, .b = {0.78f, -2.11f}, .length = 0.95f, .time = 2.80f}},
     .solution = {0.20f, 0.47f, 1.70f}},
    // 25
    {.balls = 4,
     .glasses = {{.shelf = {-1.83f, 0.83f}, .width = 0.90f, .dx = 0.25f}, {.shelf = {1.19f, 0.35f}, .width = 0.70f, .dx = -0.15f}},
     .pieces = {{.kind = P::Rotator, .a = {0.03f, -0.54f}, .length = 0.81f, .time = 3.60f}},
     .solution = {-1.38f, 1.20f, 1.34f, 1.14f}},
    // 26
    {.balls = 4,
     .glasses = {{.shelf = {-0.44f, 1.26f}, .width = 0.60f, .dx = 0.00f}},
     .pieces = {{.kind = P::Plank, .a = {-1.66f, 0.53f}, .length = 1.00f, .angle = -26.00f}},
     .solution = {-0.24f}},
    // 27
    {.balls = 4,
     .glasses = {{.shelf = {-0.84f, -1.38f}, .width = 1.00f, .dx = -0.30f}},
     .pieces = {{.kind = P::Mover, .a = {-1.61f, -2.85f}, .b = {0.74f, -2.85f}, .length = 0.92f, .time = 1.70f}},
     .solution = {-1.24f}},
    // 28
    {.balls = 4,
     .glasses = {{.shelf = {1.64f, -2.21f}, .width = 0.60f, .dx = 0.10f}, {.shelf = {-0.81f, 0.90f}, .width = 0.70f, .dx = 0.00f}},
     .pieces = {{.kind = P::Mover, .a = {-1.96f, -0.34f}, .b = {-0.79f, -0.34f}, .length = 0.77f, .time = 2.70f}},
     .solution = {-0.61f, -0.40f}},
    // 29
    {.balls = 4,
     .glasses = {{.shelf = {0.38f, 0.60f}, .width = 1.00f, .dx = -0.30f}, {.shelf = {1.50f, -1.18f}, .width = 0.90f, .dx = 0.00f}},
     .pieces = {{.kind = P::Mover, .a = {-0.93f, -2.38f}, .b = {1.03f, -2.38f}, .length = 0.72f, .time = 1.80f}},
     .solution = {-0.02f, 1.60f, 1.50f, 1.40f}},
    // 30
    {.balls = 4,
     .glasses = {{.shelf = {-1.50f, -2.92f}, .width = 0.90f, .dx = -0.25f}},
     .pieces = {{.kind = P::Plank, .a = {-1.51f, 0.45f}, .length = 1.29f, .angle = 21.00f}},
     .solution = {-1.40f}},
    // 31
    {.balls = 4,
     .glasses = {{.shelf = {-1.14f, 0.42f}, .width = 1.00f, .dx = -0.30f}, {.shelf = {1.00f, -0.01f}, .width = 0.90f, .dx = -0.25f}},
     .pieces = {{.kind = P::Rotator, .a = {0.45f, -2.12f}, .length = 1.07f, .time = 3.00f},
                {.kind = P::Pendulum, .a = {1.12f, 2.19f}, .b = {0.64f, -0.89f}}},
     .solution = {-1.24f, -0.50f}},
    // 32
    {.balls = 4,
     .glasses = {{.shelf = {-0.93f, 0.38f}, .width = 0.80f, .dx = -0.20f}, {.shelf = {0.77f, -0.04f}, .width = 0.90f, .dx = 0.00f}, {.shelf = {0.61f, 1.21f}, .width = 1.00f, .dx = -0.30f}},
     .solution = {-1.23f, -0.40f, 0.77f, 0.11f}},
    // 33
    {.balls = 4,
     .glasses = {{.shelf = {1.41f, 0.40f}, .width = 0.80f, .dx = 0.20f}, {.shelf = {-1.35f, -1.17f}, .width = 0.60f, .dx = 0.00f}},
     .pieces = {{.kind = P::Mover, .a = {-1.87f, -0.12f}, .b = {-0.02f, -0.12f}, .length = 0.98f, .time = 2.80f},
                {.kind = P::Rotator, .a = {-1.89f, 1.45f}, .length = 0.83f, .time = 2.50f}},
     .solution = {1.51f, -1.00f, 1.81f}},
    // 34
    {.balls = 4,
     .glasses = {{.shelf = {-0.28f, -2.44f}, .width = 0.80f, .dx = -0.20f}, {.shelf = {1.74f, 0.47f}, .width = 0.70f, .dx = -0.15f}},
     .pieces = {{.kind = P::Mover, .a = {-1.90f, 1.39f}, .b = {-0.12f, 1.39f}, .length = 0.85f, .time = 1.90f}},
     .solution = {-0.40f, -0.10f}},
    // 35
    {.balls = 4,
     .glasses = {{.shelf = {0.19f, -1.74f}, .width = 0.70f, .dx = 0.00f}, {.shelf = {-0.79f, -1.28f}, .width = 0.70f, .dx = 0.15f}},
     .pieces = {{.kind = P::Plank, .a = {-0.68f, 0.34f}, .length = 0.89f, .angle = 16.00f},
                {.kind = P::Pendulum, .a = {-0.85f, 1.87f}, .b = {-0.75f, -0.51f}}},
     .solution = {-0.01f}},
    // 36
    {.balls = 4,
     .glasses = {{.shelf = {-0.90f, -2.77f}, .width = 0.70f, .dx = 0.00f}, {.shelf = {0.57f, 0.34f}, .width = 0.70f, .dx = 0.15f}},
     .pieces = {{.kind = P::Rotator, .a = {0.72f, -1.14f}, .length = 1.16f, .time = 3.20f},
                {.kind = P::Pendulum, .a = {-1.35f, 1.62f}, .b = {-0.65f, -0.74f}}},
     .solution = {0.80f, -1.30f}},
    // 37
    {.balls = 4,
     .glasses = {{.shelf = {-1.08f, -2.61f}, .width = 0.80f, .dx = 0.20f}, {.shelf = {-0.32f, -0.85f}, .width = 0.80f, .dx = 0.00f}},
     .pieces = {{.kind = P::Mover, .a = {-0.20f, 0.82f}, .b = {2.10f, 0.82f}, .length = 0.73f, .time = 1.90f},
                {.kind = P::Plank, .a = {1.93f, -1.48f}, .length = 1.20f, .angle = -16.00f}},
     .solution = {-0.68f, -1.08f}},
    // 38
    {.balls = 4,
     .glasses = {{.shelf = {-0.72f, 1.41f}, .width = 0.80f, .dx = 0.00f}, {.shelf = {0.74f, 0.84f}, .width = 0.70f, .dx = -0.15f}},
     .pieces = {{.kind = P::Pendulum, .a = {-0.95f, 0.79f}, .b = {-0.79f, -0.51f}},
                {.kind = P::Rotator, .a = {1.41f, -0.49f}, .length = 1.17f, .time = 3.70f}},
     .solution = {-0.52f, -0.20f}},
    // 39
    {.balls = 4,
     .glasses = {{.shelf = {1.52f, -0.33f}, .width = 0.80f, .dx = 0.00f}, {.shelf = {-0.55f, 0.52f}, .width = 1.00f, .dx = 0.00f}},
     .pieces = {{.kind = P::Plank, .a = {0.38f, -0.45f}, .length = 0.93f, .angle = -28.00f}},
     .solution = {-0.70f, 0.30f}},
    // 40
    {.balls = 4,
     .glasses = {{.shelf = {0.87f, 0.22f}, .width = 1.00f, .dx = -0.30f}, {.shelf = {-1.00f, -0.55f}, .width = 1.00f, .dx = 0.30f}},
     .pieces = {{.kind = P::Mover, .a = {-0.17f, -2.67f}, .b = {2.13f, -2.67f}, .length = 0.63f, .time = 1.70f}},
     .solution = {-0.60f, 1.00f, 0.90f}},
    // 41
    {.balls = 4,
     .glasses = {{.shelf = {0.50f, -1.29f}, .width = 0.90f, .dx = 0.00f}, {.shelf = {-1.56f, 0.79f}, .width = 1.00f, .dx = 0.00f}},
     .pieces = {{.kind = P::Rotator, .a = {0.71f, -2.76f}, .length = 0.91f, .time = 2.70f},
                {.kind = P::Mover, .a = {-1.97f, -1.92f}, .b = {-0.14f, -1.92f}, .length = 0.95f, .time = 1.60f}},
     .solution = {-1.36f}},
    // 42
    {.balls = 4,
     .glasses = {{.shelf = {-1.67f, 0.70f}, .width = 0.60f, .dx = 0.10f}, {.shelf = {-0.46f, -1.92f}, .width = 1.00f, .dx = 0.00f}},
     .pieces = {{.kind = P::Pendulum, .a = {0.73f, 2.09f}, .b = {0.97f, -0.81f}},
                {.kind = P::Plank, .a = {-1.73f, -1.04f}, .length = 0.94f, .angle = 16.00f}},
     .solution = {-1.37f, -0.26f}},
    // 43
    {.balls = 4,
     .glasses = {{.shelf = {0.94f, -1.59f}, .width = 0.80f, .dx = -0.20f}, {.shelf = {-0.73f, -1.31f}, .width = 0.70f, .dx = 0.15f}},
     .pieces = {{.kind = P::Plank, .a = {0.95f, 0.97f}, .length = 0.93f, .angle = 30.00f}},
     .solution = {-0.50f}},
    // 44
    {.balls = 4,
     .glasses = {{.shelf = {0.73f, -1.92f}, .width = 0.60f, .dx = -0.10f}, {.shelf = {-1.34f, 1.34f}, .width = 0.80f, .dx = -0.20f}, {.shelf = {-0.52f, -0.41f}, .width = 0.70f, .dx = -0.15f}},
     .pieces = {{.kind = P::Plank, .a = {0.48f, 1.01f}, .length = 1.22f, .angle = -22.00f}},
     .solution = {-0.47f, -1.34f}},
    // 45
    {.balls = 4,
     .glasses = {{.shelf = {-1.33f, -1.92f}, .width = 1.00f, .dx = 0.30f}, {.shelf = {-0.09f, -0.04f}, .width = 0.80f, .dx = 0.20f}},
     .pieces = {{.kind = P::Plank, .a = {-1.87f, -0.40f}, .length = 1.19f, .angle = -23.00f}},
     .solution = {-0.93f, -0.09f}},
    // 46
    {.balls = 4,
     .glasses = {{.shelf = {-0.32f, -2.00f}, .width = 0.70f, .dx = -0.15f}, {.shelf = {-1.31f, -0.03f}, .width = 1.00f, .dx = 0.00f}},
     .pieces = {{.kind = P::Rotator, .a = {-1.59f, -2.84f}, .length = 0.90f, .time = 3.20f},
                {.kind = P::Plank, .a = {0.93f, -2.32f}, .length = 1.30f, .angle = -21.00f}},
     .solution = {-0.57f, -1.11f}},
    // 47
    {.balls = 4,
     .glasses = {{.shelf = {0.84f, -0.64f}, .width = 0.90f, .dx = 0.00f}, {.shelf = {-0.87f, 0.42f}, .width = 0.70f, .dx = 0.00f}},
     .pieces = {{.kind = P::Mover, .a = {-0.68f, -1.46f}, .b = {0.59f, -1.46f}, .length = 0.93f, .time = 2.60f}},
     .solution = {-0.67f}},
    // 48
    {.balls = 4,
     .glasses = {{.shelf = {1.59f, -2.60f}, .width = 0.90f, .dx = 0.00f}, {.shelf = {-1.21f, -1.87f}, .width = 0.60f, .dx = 0.00f}},
     .pieces = {{.kind = P::Mover, .a = {-0.34f, 1.36f}, .b = {1.29f, 1.36f}, .length = 0.95f, .time = 1.60f},
                {.kind = P::Pendulum, .a = {1.12f, 0.82f}, .b = {0.91f, -0.76f}}},
     .solution = {-1.01f, 1.50f, 1.79f}},
    // 49
    {.balls = 4,
     .glasses = {{.shelf = {-1.82f, -1.10f}, .width = 0.90f, .dx = -0.25f}, {.shelf = {-1.47f, 0.72f}, .width = 0.80f, .dx = 0.20f}},
     .pieces = {{.kind = P::Rotator, .a = {1.62f, -2.02f}, .length = 1.08f, .time = 4.00f}},
     .solution = {-1.07f, -2.07f, -2.17f}},
    // 50
    {.balls = 4,
     .glasses = {{.shelf = {1.48f, -0.45f}, .width = 0.90f, .dx = 0.00f}, {.shelf = {-0.75f, 1.20f}, .width = 1.00f, .dx = 0.30f}},
     .pieces = {{.kind = P::Mover, .a = {-0.65f, -0.90f}, .b = {0.83f, -0.90f}, .length = 0.91f, .time = 2.50f}},
     .solution = {-0.25f, 1.78f}},
    // 51
    {.balls = 4,
     .glasses = {{.shelf = {-0.21f, -0.21f}, .width = 0.80f, .dx = 0.20f}, {.shelf = {1.07f, 1.47f}, .width = 1.00f, .dx = -0.30f}},
     .pieces = {{.kind = P::Plank, .a = {-1.82f, -2.22f}, .length = 0.95f, .angle = 18.00f}},
     .solution = {-0.21f, 1.40f, 1.20f}},
    // 52
    {.balls = 4,
     .glasses = {{.shelf = {0.72f, 1.05f}, .width = 0.60f, .dx = 0.00f}, {.shelf = {1.65f, -0.41f}, .width = 0.90f, .dx = 0.00f}},
     .pieces = {{.kind = P::Mover, .a = {-1.10f, -1.73f}, .b = {-0.03f, -1.73f}, .length = 0.68f, .time = 2.40f},
                {.kind = P::Rotator, .a = {0.65f, -0.85f}, .length = 0.85f, .time = 2.70f}},
     .solution = {0.72f, 1.02f, 1.85f, 0.50f}},
    // 53
    {.balls = 4,
     .glasses = {{.shelf = {0.62f, 0.53f}, .width = 0.60f, .dx = 0.10f}, {.shelf = {-0.33f, -0.72f}, .width = 1.00f, .dx = -0.30f}},
     .pieces = {{.kind = P::Rotator, .a = {-1.13f, 1.41f}, .length = 0.85f, .time = 2.30f}},
     .solution = {0.82f, -0.83f}},
    // 54
    {.balls = 4,
     .glasses = {{.shelf = {-1.50f, -2.48f}, .width = 1.00f, .dx = 0.00f}, {.shelf = {0.02f, -0.32f}, .width = 1.00f, .dx = -0.30f}, {.shelf = {1.61f, -0.77f}, .width = 0.90f, .dx = -0.25f}},
     .pieces = {{.kind = P::Plank, .a = {-2.15f, 0.84f}, .length = 0.97f, .angle = 34.00f}},
     .solution = {-0.40f, 1.50f, 1.36f}},
    // 55
    {.balls = 4,
     .glasses = {{.shelf = {0.09f, 0.57f}, .width = 0.60f, .dx = 0.00f}, {.shelf = {1.42f, -0.50f}, .width = 0.80f, .dx = 0.20f}},
     .pieces = {{.kind = P::Plank, .a = {0.65f, -2.44f}, .length = 0.90f, .angle = -23.00f}},
     .solution = {0.60f, 1.50f, -0.21f}},
    // 56
    {.balls = 4,
     .glasses = {{.shelf = {-0.17f, 0.43f}, .width = 0.80f, .dx = -0.20f}, {.shelf = {0.35f, 1.39f}, .width = 0.70f, .dx = -0.15f}},
     .pieces = {{.kind = P::Rotator, .a = {-1.42f, -0.58f}, .length = 1.05f, .time = 2.30f}},
     .solution = {-0.17f, -0.57f}},
    // 57
    {.balls = 4,
     .glasses = {{.shelf = {-0.90f, -1.02f}, .width = 0.60f, .dx = 0.00f}, {.shelf = {0.72f, -1.26f}, .width = 0.60f, .dx = -0.10f}},
     .pieces = {{.kind = P::Mover, .a = {-1.12f, 1.17f}, .b = {0.77f, 1.17f}, .length = 0.89f, .time = 2.00f}},
     .solution = {-0.70f}},
    // 58
    {.balls = 4,
     .glasses = {{.shelf = {-0.16f, -1.68f}, .width = 0.60f, .dx = 0.10f}, {.shelf = {0.76f, -2.72f}, .width = 0.80f, .dx = 0.20f}},
     .pieces = {{.kind = P::Plank, .a = {1.46f, 0.76f}, .length = 1.06f, .angle = 24.00f},
                {.kind = P::Mover, .a = {-1.69f, 0.09f}, .b = {0.39f, 0.09f}, .length = 0.90f, .time = 1.50f}},
     .solution = {0.70f, 0.14f, 0.86f}},
    // 59
    {.balls = 4,
     .glasses = {{.shelf = {0.18f, -1.14f}, .width = 1.00f, .dx = 0.30f}, {.shelf = {1.47f, -0.33f}, .width = 0.80f, .dx = 0.20f}},
     .pieces = {{.kind = P::Mover, .a = {-1.67f, -1.71f}, .b = {0.63f, -1.71f}, .length = 0.83f, .time = 2.30f},
                {.kind = P::Rotator, .a = {0.38f, -2.69f}, .length = 1.14f, .time = 3.40f}},
     .solution = {0.28f, 1.50f, 1.50f, 1.47f}},
    // 60
    {.balls = 4,
     .glasses = {{.shelf = {-0.60f, -1.37f}, .width = 1.00f, .dx = 0.00f}, {.shelf = {1.07f, -2.41f}, .width = 1.00f, .dx = 0.00f}, {.shelf = {0.39f, 1.37f}, .width = 0.80f, .dx = -0.20f}},
     .pieces = {{.kind = P::Mover, .a = {-2.11f, -2.50f}, .b = {-0.26f, -2.50f}, .length = 0.71f, .time = 2.00f},
                {.kind = P::Plank, .a = {-1.44f, -0.31f}, .length = 0.89f, .angle = -21.00f}},
     .solution = {-0.20f, -0.40f}},
    // 61
    {.balls = 4,
     .glasses = {{.shelf = {-1.19f, -1.05f}, .width = 0.80f, .dx = 0.20f}, {.shelf = {-1.58f, 0.98f}, .width = 0.60f, .dx = 0.10f}},
     .pieces = {{.kind = P::Pendulum, .a = {0.07f, 1.80f}, .b = {-0.72f, -0.60f}},
                {.kind = P::Plank, .a = {1.20f, -0.01f}, .length = 0.85f, .angle = -26.00f}},
     .solution = {-0.99f, -1.09f}},
    // 62
    {.balls = 4,
     .glasses = {{.shelf = {1.40f, -1.51f}, .width = 0.60f, .dx = -0.10f}, {.shelf = {-0.29f, 0.80f}, .width = 0.90f, .dx = 0.00f}, {.shelf = {-1.47f, -0.96f}, .width = 0.80f, .dx = 0.20f}},
     .pieces = {{.kind = P::Mover, .a = {-1.28f, -2.60f}, .b = {0.57f, -2.60f}, .length = 0.72f, .time = 2.20f},
                {.kind = P::Plank, .a = {1.78f, 0.06f}, .length = 1.15f, .angle = 33.00f}},
     .solution = {-0.09f, -1.17f, -0.97f}},
    // 63
    {.balls = 4,
     .glasses = {{.shelf = {-1.72f, 1.42f}, .width = 0.70f, .dx = -0.15f}, {.shelf = {0.25f, -1.87f}, .width = 0.60f, .dx = -0.10f}},
     .pieces = {{.kind = P::Rotator, .a = {-0.77f, 0.84f}, .length = 0.89f, .time = 2.30f},
                {.kind = P::Pendulum, .a = {1.01f, 0.61f}, .b = {-0.59f, -0.76f}},
                {.kind = P::Mover, .a = {-1.38f, -2.75f}, .b = {-0.29f, -2.75f}, .length = 0.88f, .time = 2.50f}},
     .solution = {-1.67f, -0.20f}},
    // 64
    {.balls = 4,
     .glasses = {{.shelf = {1.77f, -0.45f}, .width = 0.60f, .dx = 0.00f}, {.shelf = {-1.30f, 0.70f}, .width = 1.00f, .dx = -0.30f}, {.shelf = {0.38f, -2.92f}, .width = 0.80f, .dx = -0.20f}},
     .pieces = {{.kind = P::Mover, .a = {-0.20f, 1.50f}, .b = {1.38f, 1.50f}, .length = 0.84f, .time = 1.90f},
                {.kind = P::Rotator, .a = {-1.62f, -1.65f}, .length = 0.93f, .time = 3.60f}},
     .solution = {-1.40f, 0.18f, 1.97f}},
    // 65
    {.balls = 4,
     .glasses = {{.shelf = {-1.32f, -1.27f}, .width = 0.60f, .dx = -0.10f}, {.shelf = {-0.66f, 0.86f}, .width = 1.00f, .dx = 0.00f}, {.shelf = {1.22f, -2.35f}, .width = 1.00f, .dx = 0.30f}},
     .pieces = {{.kind = P::Rotator, .a = {-0.04f, -1.42f}, .length = 0.83f, .time = 3.50f},
                {.kind = P::Mover, .a = {-0.13f, 0.40f}, .b = {1.91f, 0.40f}, .length = 0.62f, .time = 2.20f}},
     .solution = {-0.46f, -1.62f}},
    // 66
    {.balls = 4,
     .glasses = {{.shelf = {0.39f, 0.34f}, .width = 0.70f, .dx = 0.00f}, {.shelf = {-0.07f, -2.64f}, .width = 1.00f, .dx = -0.30f}},
     .pieces = {{.kind = P::Pendulum, .a = {-1.46f, 1.78f}, .b = {0.86f, -0.47f}},
                {.kind = P::Mover, .a = {-1.71f, -0.65f}, .b = {0.02f, -0.65f}, .length = 0.97f, .time = 1.90f},
                {.kind = P::Plank, .a = {-1.26f, 0.06f}, .length = 0.81f, .angle = 30.00f}},
     .solution = {0.49f, 0.59f, 0.09f, -0.20f}},
    // 67
    {.balls = 4,
     .glasses = {{.shelf = {-0.52f, -0.90f}, .width = 1.00f, .dx = 0.30f}, {.shelf = {1.62f, 0.54f}, .width = 0.80f, .dx = -0.20f}, {.shelf = {-0.77f, 0.53f}, .width = 1.00f, .dx = -0.30f}},
     .pieces = {{.kind = P::Mover, .a = {-0.04f, -2.50f}, .b = {1.81f, -2.50f}, .length = 0.87f, .time = 1.60f},
                {.kind = P::Rotator, .a = {-0.43f, -1.69f}, .length = 0.82f, .time = 2.30f}},
     .solution = {-0.02f, -0.87f, 1.80f}},
    // 68
    {.balls = 4,
     .glasses = {{.shelf = {-1.49f, 0.07f}, .width = 0.60f, .dx = 0.10f}, {.shelf = {0.16f, 1.36f}, .width = 0.90f, .dx = -0.25f}, {.shelf = {1.73f, -2.05f}, .width = 0.70f, .dx = 0.00f}},
     .pieces = {{.kind = P::Rotator, .a = {-1.04f, -0.85f}, .length = 1.12f, .time = 3.30f},
                {.kind = P::Plank, .a = {-0.27f, 0.79f}, .length = 0.89f, .angle = -15.00f}},
     .solution = {-1.59f, -1.09f, -0.29f}},
    // 69
    {.balls = 4,
     .glasses = {{.shelf = {-1.25f, -0.56f}, .width = 0.70f, .dx = 0.15f}, {.shelf = {0.21f, -0.29f}, .width = 1.00f, .dx = 0.00f}},
     .pieces = {{.kind = P::Plank, .a = {1.44f, -2.85f}, .length = 1.24f, .angle = -21.00f},
                {.kind = P::Rotator, .a = {-1.44f, -2.03f}, .length = 1.17f, .time = 2.20f}},
     .solution = {-1.00f, 0.21f}},
    // 70
    {.balls = 4,
     .glasses = {{.shelf = {0.61f, 0.18f}, .width = 0.90f, .dx = 0.00f}, {.shelf = {-0.44f, -1.03f}, .width = 0.60f, .dx = -0.10f}, {.shelf = {1.54f, -2.68f}, .width = 0.70f, .dx = 0.15f}},
     .pieces = {{.kind = P::Plank, .a = {-1.35f, 1.71f}, .length = 0.96f, .angle = -28.00f},
                {.kind = P::Rotator, .a = {-1.43f, -2.72f}, .length = 1.11f, .time = 2.30f}},
     .solution = {-0.34f, -0.74f, 1.89f}},
    // 71
    {.balls = 4,
     .glasses = {{.shelf = {-0.57f, 0.98f}, .width = 1.00f, .dx = -0.30f}, {.shelf = {1.22f, 1.05f}, .width = 0.80f, .dx = 0.00f}},
     .pieces = {{.kind = P::Rotator, .a = {-1.80f, -2.17f}, .length = 1.12f, .time = 3.00f},
                {.kind = P::Pendulum, .a = {-1.17f, 0.63f}, .b = {-0.59f, -0.71f}}},
     .solution = {-0.97f, 1.60f, 1.42f, 1.60f}},
    // 72
    {.balls = 4,
     .glasses = {{.shelf = {-1.73f, -2.64f}, .width = 0.70f, .dx = -0.15f}, {.shelf = {-0.91f, 0.42f}, .width = 0.90f, .dx = -0.25f}, {.shelf = {0.34f, -2.00f}, .width = 0.70f, .dx = -0.15f}},
     .pieces = {{.kind = P::Pendulum, .a = {1.21f, 1.70f}, .b = {0.78f, -0.57f}},
                {.kind = P::Plank, .a = {1.30f, -1.28f}, .length = 0.80f, .angle = -18.00f}},
     .solution = {-1.68f, -0.96f, 0.09f}},
    // 73
    {.balls = 4,
     .glasses = {{.shelf = {0.71f, 0.43f}, .width = 0.70f, .dx = -0.15f}, {.shelf = {-1.08f, 1.22f}, .width = 1.00f, .dx = -0.30f}, {.shelf = {1.55f, -2.99f}, .width = 0.70f, .dx = -0.15f}},
     .pieces = {{.kind = P::Rotator, .a = {1.31f, -1.40f}, .length = 0.89f, .time = 3.80f},
                {.kind = P::Mover, .a = {-0.64f, -0.27f}, .b = {0.53f, -0.27f}, .length = 0.78f, .time = 1.60f}},
     .solution = {-1.18f, -0.40f, 1.20f, 1.60f}},
    // 74
    {.balls = 4,
     .glasses = {{.shelf = {-1.42f, 0.18f}, .width = 1.00f, .dx = -0.30f}, {.shelf = {0.37f, 0.72f}, .width = 0.80f, .dx = -0.20f}, {.shelf = {1.59f, -0.86f}, .width = 0.80f, .dx = -0.20f}},
     .pieces = {{.kind = P::Mover, .a = {-0.05f, -1.66f}, .b = {1.52f, -1.66f}, .length = 0.71f, .time = 2.90f}},
     .solution = {-0.03f, -0.80f}},
    // 75
    {.balls = 4,
     .glasses = {{.shelf = {1.00f, 1.12f}, .width = 0.60f, .dx = -0.10f}, {.shelf = {-0.19f, -0.98f}, .width = 0.70f, .dx = 0.00f}, {.shelf = {-1.88f, -0.27f}, .width = 0.60f, .dx = 0.00f}},
     .pieces = {{.kind = P::Mover, .a = {-0.71f, -2.99f}, .b = {1.63f, -2.99f}, .length = 0.93f, .time = 2.30f},
                {.kind = P::Rotator, .a = {-1.45f, 1.57f}, .length = 0.85f, .time = 2.70f}},
     .solution = {0.01f, -2.08f, 1.00f, 0.50f}},
    // 76
    {.balls = 4,
     .glasses = {{.shelf = {0.61f, -1.86f}, .width = 1.00f, .dx = 0.30f}, {.shelf = {-0.81f, 0.46f}, .width = 0.60f, .dx = -0.10f}, {.shelf = {-1.37f, -1.26f}, .width = 0.80f, .dx = 0.00f}},
     .pieces = {{.kind = P::Rotator, .a = {-0.29f, -2.73f}, .length = 0.89f, .time = 3.50f},
                {.kind = P::Pendulum, .a = {1.19f, 2.06f}, .b = {-0.61f, -0.69f}}},
     .solution = {-0.71f, -1.57f, -0.50f}},
    // 77
    {.balls = 4,
     .glasses = {{.shelf = {-1.24f, -1.84f}, .width = 0.90f, .dx = 0.00f}, {.shelf = {-0.33f, -0.42f}, .width = 0.90f, .dx = 0.25f}, {.shelf = {-1.42f, 0.73f}, .width = 0.60f, .dx = -0.10f}},
     .pieces = {{.kind = P::Pendulum, .a = {1.28f, 1.99f}, .b = {0.96f, -0.56f}},
                {.kind = P::Mover, .a = {-1.58f, -2.34f}, .b = {-0.07f, -2.34f}, .length = 0.67f, .time = 2.20f}},
     .solution = {-1.14f, -0.94f, -0.80f}},
    // 78
    {.balls = 4,
     .glasses = {{.shelf = {-1.47f, 1.18f}, .width = 0.90f, .dx = 0.00f}, {.shelf = {-0.63f, -1.76f}, .width = 0.80f, .dx = 0.20f}},
     .pieces = {{.kind = P::Mover, .a = {-0.31f, -0.09f}, .b = {1.26f, -0.09f}, .length = 0.73f, .time = 1.60f},
                {.kind = P::Rotator, .a = {0.84f, -1.23f}, .length = 1.03f, .time = 3.00f},
                {.kind = P::Plank, .a = {-1.96f, -3.15f}, .length = 1.14f, .angle = -21.00f}},
     .solution = {-1.27f, -0.33f}},
    // 79
    {.balls = 4,
     .glasses = {{.shelf = {1.32f, -0.76f}, .width = 0.70f, .dx = 0.15f}, {.shelf = {-1.51f, 0.15f}, .width = 0.70f, .dx = -0.15f}},
     .pieces = {{.kind = P::Rotator, .a = {-1.10f, -1.50f}, .length = 0.84f, .time = 2.10f},
                {.kind = P::Mover, .a = {-1.34f, -2.23f}, .b = {1.03f, -2.23f}, .length = 0.79f, .time = 2.60f}},
     .solution = {-1.46f, 1.77f, 1.67f}},
    // 80
    {.balls = 4,
     .glasses = {{.shelf = {-0.24f, -1.68f}, .width = 1.00f, .dx = 0.30f}, {.shelf = {1.57f, -2.50f}, .width = 0.60f, .dx = 0.00f}, {.shelf = {-1.25f, -1.99f}, .width = 0.60f, .dx = 0.00f}},
     .pieces = {{.kind = P::Mover, .a = {-1.81f, 1.48f}, .b = {0.34f, 1.48f}, .length = 0.99f, .time = 1.80f},
                {.kind = P::Plank, .a = {1.29f, -0.20f}, .length = 1.26f, .angle = 27.00f},
                {.kind = P::Pendulum, .a = {-1.22f, 1.04f}, .b = {-0.95f, -0.91f}}},
     .solution = {-1.05f, -1.15f}},
    // 81
    {.balls = 4,
     .glasses = {{.shelf = {0.43f, 0.05f}, .width = 0.60f, .dx = 0.00f}, {.shelf = {-0.67f, 0.26f}, .width = 0.70f, .dx = 0.15f}, {.shelf = {1.10f, 1.09f}, .width = 0.70f, .dx = 0.15f}},
     .pieces = {{.kind = P::Plank, .a = {1.66f, -0.20f}, .length = 0.84f, .angle = -21.00f},
                {.kind = P::Mover, .a = {-1.95f, -1.90f}, .b = {0.22f, -1.90f}, .length = 0.72f, .time = 2.60f}},
     .solution = {-0.90f, 0.95f, 1.60f}},
    // 82
    {.balls = 4,
     .glasses = {{.shelf = {0.21f, -2.26f}, .width = 0.60f, .dx = 0.10f}, {.shelf = {-0.90f, 0.46f}, .width = 0.70f, .dx = -0.15f}, {.shelf = {1.28f, -2.76f}, .width = 0.90f, .dx = 0.25f}},
     .pieces = {{.kind = P::Mover, .a = {-0.46f, -0.17f}, .b = {1.15f, -0.17f}, .length = 0.71f, .time = 1.90f},
                {.kind = P::Pendulum, .a = {1.02f, 1.81f}, .b = {1.06f, -0.42f}},
                {.kind = P::Rotator, .a = {1.16f, -1.49f}, .length = 0.83f, .time = 3.40f}},
     .solution = {-0.85f, 0.01f}},
    // 83
    {.balls = 4,
     .glasses = {{.shelf = {1.46f, -1.39f}, .width = 0.90f, .dx = 0.25f}, {.shelf = {-1.28f, -1.52f}, .width = 1.00f, .dx = 0.30f}, {.shelf = {0.30f, 1.29f}, .width = 0.60f, .dx = -0.10f}},
     .pieces = {{.kind = P::Rotator, .a = {-0.20f, 0.53f}, .length = 0.97f, .time = 3.40f}},
     .solution = {-1.18f, 0.10f, 1.81f, 0.00f}},
    // 84
    {.balls = 4,
     .glasses = {{.shelf = {0.10f, 0.64f}, .width = 0.80f, .dx = 0.20f}, {.shelf = {0.86f, -1.28f}, .width = 0.80f, .dx = 0.20f}},
     .pieces = {{.kind = P::Rotator, .a = {-1.75f, -0.77f}, .length = 0.97f, .time = 3.60f}},
     .solution = {1.36f, 1.20f, 0.20f, 0.20f}},
    // 85
    {.balls = 4,
     .glasses = {{.shelf = {-0.33f, -0.36f}, .width = 0.60f, .dx = -0.10f}, {.shelf = {1.27f, -0.97f}, .width = 0.70f, .dx = 0.00f}, {.shelf = {-0.91f, 0.92f}, .width = 0.70f, .dx = 0.15f}},
     .pieces = {{.kind = P::Pendulum, .a = {1.28f, 2.00f}, .b = {1.10f, -0.51f}},
                {.kind = P::Rotator, .a = {-1.74f, -0.03f}, .length = 0.96f, .time = 3.20f}},
     .solution = {-0.23f, -0.56f}},
    // 86
    {.balls = 4,
     .glasses = {{.shelf = {-1.29f, -0.00f}, .width = 0.70f, .dx = -0.15f}, {.shelf = {-0.27f, -1.06f}, .width = 0.60f, .dx = 0.10f}, {.shelf = {0.39f, 0.39f}, .width = 1.00f, .dx = -0.30f}},
     .pieces = {{.kind = P::Rotator, .a = {1.60f, -2.55f}, .length = 0.81f, .time = 3.70f},
                {.kind = P::Pendulum, .a = {-1.46f, 2.10f}, .b = {-0.76f, -0.59f}}},
     .solution = {-0.07f, -0.30f}},
    // 87
    {.balls = 4,
     .glasses = {{.shelf = {1.59f, -2.07f}, .width = 0.90f, .dx = -0.25f}, {.shelf = {-1.28f, -2.24f}, .width = 0.60f, .dx = -0.10f}, {.shelf = {-1.53f, 0.66f}, .width = 1.00f, .dx = -0.30f}},
     .pieces = {{.kind = P::Mover, .a = {-1.69f, -2.83f}, .b = {0.17f, -2.83f}, .length = 0.69f, .time = 2.90f},
                {.kind = P::Rotator, .a = {-0.11f, -1.20f}, .length = 1.02f, .time = 3.90f}},
     .solution = {-1.48f, -0.80f}},
    // 88
    {.balls = 4,
     .glasses = {{.shelf = {0.33f, 0.16f}, .width = 0.70f, .dx = 0.00f}, {.shelf = {1.22f, 0.31f}, .width = 0.70f, .dx = -0.15f}, {.shelf = {-0.77f, -2.50f}, .width = 0.60f, .dx = 0.00f}},
     .pieces = {{.kind = P::Mover, .a = {-0.16f, -1.42f}, .b = {1.26f, -1.42f}, .length = 0.64f, .time = 1.90f},
                {.kind = P::Pendulum, .a = {-1.43f, 1.87f}, .b = {-0.86f, -0.42f}}},
     .solution = {1.10f, -1.10f, 0.23f, 0.53f}},
    // 89
    {.balls = 4,
     .glasses = {{.shelf = {1.18f, -0.76f}, .width = 0.80f, .dx = -0.20f}, {.shelf = {-0.10f, -1.35f}, .width = 0.90f, .dx = 0.25f}},
     .pieces = {{.kind = P::Pendulum, .a = {0.22f, 1.45f}, .b = {-0.75f, -0.65f}},
                {.kind = P::Rotator, .a = {-1.36f, -2.84f}, .length = 0.99f, .time = 2.20f}},
     .solution = {0.98f, 0.60f, 1.08f}},
    // 90
    {.balls = 4,
     .glasses = {{.shelf = {-1.69f, 1.08f}, .width = 0.80f, .dx = 0.20f}, {.shelf = {0.66f, -1.60f}, .width = 0.80f, .dx = -0.20f}, {.shelf = {-0.13f, -0.02f}, .width = 1.00f, .dx = 0.30f}},
     .pieces = {{.kind = P::Mover, .a = {-0.41f, -0.49f}, .b = {1.27f, -0.49f}, .length = 0.93f, .time = 1.70f},
                {.kind = P::Plank, .a = {1.88f, -1.09f}, .length = 0.87f, .angle = -24.00f},
                {.kind = P::Pendulum, .a = {0.22f, 2.10f}, .b = {0.57f, -0.78f}}},
     .solution = {-1.19f, -1.69f, 0.76f, 1.30f}},
    // 91
    {.balls = 4,
     .glasses = {{.shelf = {-0.96f, 0.89f}, .width = 0.60f, .dx = 0.00f}, {.shelf = {-1.66f, -1.55f}, .width = 0.70f, .dx = -0.15f}},
     .pieces = {{.kind = P::Pendulum, .a = {0.73f, 1.98f}, .b = {0.74f, -0.69f}},
                {.kind = P::Rotator, .a = {-0.35f, -1.02f}, .length = 1.18f, .time = 3.60f}},
     .solution = {-0.60f, -1.91f}},
    // 92
    {.balls = 4,
     .glasses = {{.shelf = {0.67f, 0.12f}, .width = 0.90f, .dx = -0.25f}, {.shelf = {-0.52f, -0.09f}, .width = 1.00f, .dx = 0.30f}},
     .pieces = {{.kind = P::Pendulum, .a = {-1.32f, 2.12f}, .b = {0.86f, -0.44f}},
                {.kind = P::Mover, .a = {-0.08f, -2.18f}, .b = {1.83f, -2.18f}, .length = 0.80f, .time = 2.10f}},
     .solution = {-0.22f}},
    // 93
    {.balls = 4,
     .glasses = {{.shelf = {-0.50f, 0.27f}, .width = 0.80f, .dx = 0.20f}, {.shelf = {1.05f, 0.86f}, .width = 1.00f, .dx = 0.00f}, {.shelf = {-0.79f, 1.45f}, .width = 0.70f, .dx = 0.00f}},
     .pieces = {{.kind = P::Mover, .a = {-0.70f, -0.34f}, .b = {0.54f, -0.34f}, .length = 0.99f, .time = 1.90f},
                {.kind = P::Rotator, .a = {0.65f, -2.43f}, .length = 0.86f, .time = 3.90f}},
     .solution = {-0.40f, -0.10f}},
    // 94
    {.balls = 4,
     .glasses = {{.shelf = {-0.41f, -0.82f}, .width = 0.70f, .dx = 0.15f}, {.shelf = {1.18f, -0.82f}, .width = 1.00f, .dx = 0.30f}},
     .pieces = {{.kind = P::Plank, .a = {0.79f, 1.63f}, .length = 0.97f, .angle = -23.00f},
                {.kind = P::Rotator, .a = {-1.09f, 1.10f}, .length = 1.16f, .time = 3.10f}},
     .solution = {-0.06f}},
    // 95
    {.balls = 4,
     .glasses = {{.shelf = {-0.66f, -0.17f}, .width = 0.90f, .dx = 0.00f}, {.shelf = {1.61f, 1.28f}, .width = 0.80f, .dx = -0.20f}},
     .pieces = {{.kind = P::Mover, .a = {-1.89f, -1.22f}, .b = {-0.72f, -1.22f}, .length = 0.80f, .time = 2.90f},
                {.kind = P::Plank, .a = {0.20f, 1.07f}, .length = 0.80f, .angle = 26.00f}},
     .solution = {-0.86f, 1.90f, 1.30f}},
    // 96
    {.balls = 4,
     .glasses = {{.shelf = {0.91f, -2.99f}, .width = 0.70f, .dx = 0.15f}, {.shelf = {-1.31f, -0.02f}, .width = 0.60f, .dx = -0.10f}},
     .pieces = {{.kind = P::Mover, .a = {-1.88f, -1.74f}, .b = {-0.53f, -1.74f}, .length = 0.91f, .time = 2.40f},
                {.kind = P::Pendulum, .a = {1.10f, 2.06f}, .b = {-0.56f, -0.72f}},
                {.kind = P::Rotator, .a = {1.35f, -1.67f}, .length = 1.00f, .time = 3.50f}},
     .solution = {-1.20f}},
    // 97
    {.balls = 4,
     .glasses = {{.shelf = {-0.87f, 1.38f}, .width = 0.70f, .dx = -0.15f}, {.shelf = {1.56f, -1.72f}, .width = 0.90f, .dx = 0.25f}},
     .pieces = {{.kind = P::Rotator, .a = {0.06f, -0.81f}, .length = 0.80f, .time = 2.70f},
                {.kind = P::Pendulum, .a = {1.27f, 2.08f}, .b = {1.08f, -0.50f}}},
     .solution = {-0.92f, -0.80f}},
    // 98
    {.balls = 4,
     .glasses = {{.shelf = {-0.56f, 1.16f}, .width = 0.90f, .dx = 0.25f}, {.shelf = {1.02f, -0.22f}, .width = 1.00f, .dx = -0.30f}},
     .pieces = {{.kind = P::Rotator, .a = {-1.36f, 0.32f}, .length = 1.12f, .time = 2.60f},
                {.kind = P::Plank, .a = {1.86f, 1.44f}, .length = 0.90f, .angle = -18.00f}},
     .solution = {-0.11f, 1.40f, 0.82f, 0.62f}},
    // 99
    {.balls = 4,
     .glasses = {{.shelf = {1.38f, -1.37f}, .width = 0.80f, .dx = 0.20f}, {.shelf = {0.33f, 1.28f}, .width = 0.60f, .dx = 0.00f}},
     .pieces = {{.kind = P::Plank, .a = {-0.60f, -3.14f}, .length = 1.13f, .angle = -28.00f},
                {.kind = P::Pendulum, .a = {-1.36f, 0.73f}, .b = {-0.91f, -0.64f}}},
     .solution = {0.90f, 0.13f, 0.10f, 0.03f}},
};
}  // namespace

// Hands out the table itself by const reference, without a copy; it stays valid until static
// destruction. Index it with level - 1, so level 99 is Levels()[98], and check the range first,
// because operator[] does not. The vector is filled during static initialization, so an
// initializer of a global in another source file must not call this: it could run before the rows
// exist.
const std::vector<LevelRow>& Levels() { return kLevels; }
// Taken from the table's size, so it follows added or removed rows by itself; with the rows above
// it returns 99. BuildLevelSelection sizes its grid and numbers its buttons from this value, which
// is also the highest valid level number. The cast gives callers a signed int for their loops and
// divisions in place of the vector's unsigned size. The limit on early calls from other globals'
// initializers applies here too: the size could still read as zero.
int LevelCount() { return static_cast<int>(kLevels.size()); }

}  // namespace glass_ball::content
