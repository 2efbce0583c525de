#pragma once
// The pause menu: Escape or the pad's Start stops the game (time scale 0, sound held) and shows
// resume, restart from the opening, settings and quit. Every entry is a button the mouse can
// click and Tab / the D-pad can reach; sliders have − and + buttons beside them for the pad.
// Settings are stored as they change (see GameSettings).
#include <functional>
#include <string>
#include <vector>

#include "game/app/ControlActions.h"
#include "game/world/GameSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sawari {

class Button;
class GameObject;
class Image;
class SceneRunner;
class Slider;
class Text;
class Transform;

class PauseMenu : public Behaviour {
public:
    // Puts a hidden menu into the scene and the stored settings into effect. `restart` starts
    // the game again from its opening; without one the restart entry is greyed out.
    static PauseMenu& Install(Scene& scene, std::function<void()> restart = {});
    // The same, restarting through the runner that built the scene: at the end of the frame
    // the scene is torn down and built afresh.
    static PauseMenu& Install(Scene& scene, SceneRunner& runner);

    std::function<void()> restart;

    bool paused() const { return paused_; }
    bool settingsShown() const;
    const GameSettings& settings() const { return settings_; }

    void Update() override;
    void OnDestroy() override;

    void Pause();
    void Resume();
    void Restart();
    void ShowSettings();
    void ShowMain();
    void ShowControls();
    void ShowDisplay();
    bool displayShown() const;
    void Quit();
    bool controlsShown() const;

    // The next key (pad button) the player presses is bound to action `action` of
    // ControlActions() on `page` only; Bind does it at once (what that wait ends in),
    // ResetBindings undoes all.
    void AwaitBinding(ControlPage page, int action);
    void Bind(ControlPage page, int action, const std::string& physical);
    void ResetBindings();
    // The controls page's tabs: one per ControlPage, then the pad's sticks.
    void ShowControlPage(int tab);
    bool controlPageShown(int tab) const;
    void SwapSticks();
    void SwapTriggers();
    void InvertPadLook();

private:
    struct Row {
        Ref<Slider> slider;
        Ref<Text> value;
    };
    void Build();
    GameObject& Panel(const char* name);
    // The button's object is named by its label, or by `name` when given.
    Button& AddButton(Transform& parent, const std::string& label, float x, float y, float width,
                      const std::string& name = {});
    Text& AddText(Transform& parent, const std::string& text, float x, float y, float width,
                  int fontSize);
    // The row's object is named `name`; `label` is what it shows.
    Row AddSliderRow(Transform& parent, const std::string& name, const std::string& label, float y,
                     float min, float max, float step, float value,
                     std::function<void(float)> changed);
    void Changed();
    void Refresh();

    GameSettings settings_;
    bool paused_ = false;
    float timeScaleBefore_ = 1;
    void BuildControls();
    void BuildBindingLines(Transform& page, ControlPage on);
    void BuildDisplay();
    void TakeBinding();
    struct BindingLabel {
        ControlPage page;
        int action;
        Ref<Text> text;
    };
    struct Awaited {
        ControlPage page = ControlPage::OnFoot;
        int action = -1;
    };
    Ref<GameObject> canvas_, main_, settingsPanel_, controlsPanel_, displayPanel_;
    std::vector<Ref<GameObject>> controlPages_;
    std::vector<Ref<Image>> controlTabs_;
    std::vector<BindingLabel> bindingLabels_;
    Awaited awaiting_;
    int controlTab_ = 0;
    Ref<Text> swapSticksLabel_, swapTriggersLabel_, invertPadLookLabel_;
    Ref<Button> restartButton_;
    Row master_, effects_, engine_, ambience_, mouse_;
    Ref<Text> invertLabel_, fullScreenLabel_, windowSizeLabel_, touchLabel_, fadeKeysLabel_,
        vsyncLabel_, frameCapLabel_, renderScaleLabel_;
};

}  // namespace sawari
