/*
 * Loads one-object scenes from JSON text and checks how the zone's "sound" field becomes a looping
 * clip on an AudioSource. ZoneScene() builds the text, the GameContent loader turns it into
 * objects in the test world, and the results are read from the scene or from the load report. One
 * test sends the loaded scene back through SaveScene to check that the place name survives the
 * round trip.
 */
#include "game/world/WorldAmbienceZone.h"

#include <gtest/gtest.h>

#include <string>

#include "game/content/GameContent.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneSaver.h"
#include "support/TestWorld.h"

namespace sawari {
namespace {

// The fields are spliced in right after the component's name, so a non-empty argument must begin
// with its own comma; an empty one leaves a component with no settings.
std::string ZoneScene(const std::string& fields) {
    return R"({"objects": [{"name": "Zone", "components": [{"component": "AmbienceZone")" + fields +
           "}]}]}";
}

TEST(WorldAmbienceZone, AWorldFileNamesThePlaceAndTheZonePlaysItsLoop) {
    const AudioClips& clips = AudioClips::Shared();
    struct Row {
        const char* fields;
        std::shared_ptr<const AudioClip> expected;
    } rows[] = {
        {R"(, "sound": "Town")", clips.townTraffic},
        {R"(, "sound": "Coast")", clips.coastWaves},
        {R"(, "sound": "Jungle")", clips.jungleAmbience},
        {"", clips.jungleAmbience},  // no name: the jungle, as the zone's default
    };
    for (const Row& row : rows) {
        // A new world for each row, so that Find("Zone") can only return the zone this row loaded.
        test::TestWorld world;
        GameContent content;
        SceneLoadResult r =
            content.loader.LoadText(world.scene(), ZoneScene(row.fields), "scenes/zone.json");
        ASSERT_TRUE(r.ok()) << row.fields << "\n" << r.Report();
        GameObject* zone = world.scene().Find("Zone");
        ASSERT_NE(zone, nullptr);
        ASSERT_NE(zone->GetComponent<WorldAmbienceZone>(), nullptr) << row.fields;
        AudioSource* source = zone->GetComponent<AudioSource>();
        ASSERT_NE(source, nullptr) << row.fields;
        // Compares shared pointers: the source must hold the very clip object from
        // AudioClips::Shared(), not a copy that sounds the same.
        EXPECT_EQ(source->clip, row.expected) << row.fields;
        EXPECT_TRUE(source->loop);
    }
}

TEST(WorldAmbienceZone, SavedBackItKeepsItsPlaceAndNamesNoClipOfItsOwn) {
    test::TestWorld world;
    GameContent content;
    SceneLoadResult r = content.loader.LoadText(world.scene(), ZoneScene(R"(, "sound": "Town")"),
                                                "scenes/zone.json");
    ASSERT_TRUE(r.ok()) << r.Report();
    SceneSaveResult saved = SaveScene(world.scene(), content.registry, content.assets, "zone.json");
    // The town's loop is made in code: had the zone taken it as its clip, the zone could not be
    // saved whole. (The source it plays through holds it and is left out, as any such source.)
    for (const SceneProblem& p : saved.problems) {
        // Searching backwards from position 0 can match only at the start, so npos means the
        // problem's field does not begin with "AmbienceZone.".
        EXPECT_EQ(p.field.rfind("AmbienceZone.", 0), std::string::npos) << FormatProblems({p});
    }
    EXPECT_NE(saved.text.find(R"("sound": "Town")"), std::string::npos) << saved.text;
}

TEST(WorldAmbienceZone, AnUnknownPlaceIsRefusedWithItsField) {
    test::TestWorld world;
    GameContent content;
    SceneLoadResult r = content.loader.LoadText(world.scene(), ZoneScene(R"(, "sound": "Desert")"),
                                                "scenes/zone.json");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.Report().find("sound"), std::string::npos) << r.Report();
}

}  // namespace
}  // namespace sawari
