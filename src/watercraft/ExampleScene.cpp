/*
 * Passes the menu's quit straight on to Application::Quit.
 */
#include "watercraft/ExampleScene.h"

#include "platform/services/Application.h"

namespace sawari {

void ExampleScene::quit() {
    Application::Quit();
}

}  // namespace sawari
