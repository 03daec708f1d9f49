/*
 * Builds the names that tell the engine which product it runs; the headless run later reads its
 * default scene from them.
 */
#include "app/Product.h"

#include "engine/platform/Application.h"

namespace game {

eng::ProductIdentity Product() {
    eng::ProductIdentity p;
    p.name = "restaurant";
    p.title = "Restaurant";
    p.firstScene = "InitialLoadingScene";
    p.analyticsApplicationId = "restaurant-local";
    p.playerActivityClass = "app.restaurant.PlayerActivity";
    return p;
}

void InstallProduct() { eng::Application::SetIdentity(Product()); }

}  // namespace game
