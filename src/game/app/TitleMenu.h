#pragma once
// The title menu of a windowed run of the world: play from the opening, continue at the stage a
// run reached, settings, the controls (and changing them), quit. While it shows, time stands still
// and the game reads no input; the pause menu lends it its settings page.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <vector>

namespace sawari {

class Button;
class GameObject;
class PauseMenu;
class Text;
class Scene;

class TitleMenu : public Behaviour {
public:
    static TitleMenu& Install(Scene& scene);

    bool shown() const { return open_; }

    void Update() override;
    void OnDestroy() override;

    void Play();
    void Continue();
    void ShowSettings();
    void ShowControls();
    // The pause menu's page that changes the keys, lent like its settings.
    void ShowRebinding();
    void ShowMain();
    void Quit();

private:
    void Build();
    void Hold(bool on);

    bool open_ = false;
    bool lentToSettings_ = false;
    bool lentControls_ = false;
    void ShowPage(int page);
    Ref<GameObject> canvas_, main_, controls_;
    std::vector<Ref<Text>> helpLines_;
    Ref<Button> continue_;
    Ref<PauseMenu> pause_;
};

}  // namespace sawari
