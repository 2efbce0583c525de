/*
 * Prints the on-screen message line, the player's own notes and a closing summary to one stream.
 * Watch compares each frame with the last and passes only news to Line, which stamps and counts
 * it; Note and Final leave that count alone. Each print is flushed at once, so the output keeps up
 * with the run.
 */
#include "game/autoplay/AutoplayReporter.h"

#include "game/autoplay/ScenePlaces.h"
#include "mission/MissionMangerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Text.h"

namespace sawari {

namespace {
constexpr const char* kMessage = "Canvas/Message panel/Message";
}

AutoplayReporter::AutoplayReporter(std::FILE* out)
    : out_(out), start_(std::chrono::steady_clock::now()) {}

void AutoplayReporter::Watch(Scene& scene) {
    GameObject* line = ScenePlaces(scene).Find(kMessage);
    Text* text = line ? line->GetComponent<Text>() : nullptr;
    bool shown = line && line->activeInHierarchy() && text;
    // The same text prints again only after the line was hidden: "A" shown for 100 frames gives
    // one line, hidden and shown again a second. While hidden, last_ keeps the old text for
    // lastMessage().
    if (shown && (!shown_ || text->text != last_)) {
        last_ = text->text;
        Line(scene.clock().time, last_);
    }
    shown_ = shown;
}

void AutoplayReporter::Line(double simulatedSeconds, const std::string& text) {
    std::fprintf(out_, "[%6.1f s] %s\n", simulatedSeconds, text.c_str());
    std::fflush(out_);
    ++lines_;
}

void AutoplayReporter::Note(const std::string& text) {
    std::fprintf(out_, "autoplay: %s\n", text.c_str());
    std::fflush(out_);
}

void AutoplayReporter::Final(Scene& scene, int garagesBefore) {
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    MissionMangerScript* manager = MissionMangerScript::instance.get();
    // Without a mission manager the stage reads 0.0.
    std::fprintf(out_, "autoplay: stage %.1f, garages %d (was %d), simulated %.1f s, wall %.1f s\n",
                 manager ? manager->CurrMissionIndex : 0.0f, PlayerPrefs::GetInt("a"),
                 garagesBefore, scene.clock().time, wall);
    std::fflush(out_);
}

}  // namespace sawari
