#pragma once
// The names that belong to the product rather than to the engine: the app states them once at
// start-up (Application::SetIdentity), and the data folder, the window, the first scene, the HTTP
// user agent, the analytics service and the phone's host activity take them from there.
#include <string>

namespace eng {

struct ProductIdentity {
    std::string name = "game";   // the data folder's name and the HTTP user agent's product
    std::string title = "Game";  // the window title
    std::string firstScene;      // the scene a start, and a restart, opens
    std::string analyticsApplicationId = "game-local";
    std::string playerActivityClass = "app.game.PlayerActivity";  // the phone's host activity
};

}  // namespace eng
