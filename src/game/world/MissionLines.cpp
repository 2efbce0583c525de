#include "game/world/MissionLines.h"

#include <cstdio>
#include <string_view>

#include "mission/MissionMangerScript.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace sawari {

namespace {
int g_printer = 0;
float g_lastStage = -1;

// The per-frame diagnostics of the mission scripts stay in the log file; what a player would
// see on screen goes to stdout.
void PrintScreenLines(LogLevel, std::string_view line) {
    for (std::string_view tag : {"[phone] ", "[message] ", "[reminder] "}) {
        if (line.rfind(tag, 0) == 0) {
            Scene* scene = Scene::Current();
            double t = scene ? scene->clock().time : 0;
            std::printf("[%7.2f s] %.*s\n", t, static_cast<int>(line.size()), line.data());
            std::fflush(stdout);
        }
    }
}
}  // namespace

void PrintMissionLines() {
    if (g_printer) Debug::RemoveListener(g_printer);
    g_printer = Debug::AddListener(PrintScreenLines);
    if (Debug::MinimumLevel() < LogLevel::Warning) Debug::SetMinimumLevel(LogLevel::Warning);
    g_lastStage = -1;
}

void ReportMissionStage(Scene&, int wholeSeconds) {
    MissionMangerScript* m = MissionMangerScript::instance.get();
    if (!m || m->CurrMissionIndex == g_lastStage) return;
    g_lastStage = m->CurrMissionIndex;
    std::printf("[%4d s] stage %.1f\n", wholeSeconds, g_lastStage);
}

}  // namespace sawari
