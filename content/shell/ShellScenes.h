#pragma once

namespace shell {

// Builders of the shell's scenes: the launch scenes, the five hubs and the placeholders of scenes that
// hold no code of their own.
class ShellScenes {
public:
    static void RegisterClips();  // sprites and synthesized sounds the scenes use

    static void firstScene();   // LoadingUIType: "Mainmenu" / "Mainmenu1"
    static void LaunchJovel();  // Loading: "JovelMain" / "Main"
    static void LaunchMenu();   // LoadingUIType1: "MainMenu" / "MainMenu1"

    static void Mainmenu();
    static void Mainmenu1();
    static void JovelMain();
    static void MainMenu();
    static void MainMenu1();

    static void Chiji();
    static void QDVB();
    static void EnterName();
    static void Game4();
};

}  // namespace shell
