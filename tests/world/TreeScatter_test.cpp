// The scattered trees: their leaves take the leaf picture over uv, their wood stays plain.
#include "game/world/TreeScatter.h"

#include <gtest/gtest.h>

#include "game/world/WorldShape.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Sprite.h"
#include "support/TestWorld.h"

namespace sawari::test {
namespace {

// Runs the scatter once for each kind of tree and sorts the resulting "Trees" children by whether
// their material has a texture. Textured meshes need one uv per vertex, while all of them must use
// vertex colours.
TEST(TreeScatter, LeavesCarryTheLeafPictureAndTheWoodDoesNot) {
    for (bool palms : {false, true}) {
        SCOPED_TRACE(palms ? "palms" : "broadleaf trees");
        TestWorld world;
        world.Create("World").AddComponent<WorldShape>();
        GameObject& wood = world.Create("Wood");
        wood.SetActive(false);  // the scatter plants as it wakes
        TreeScatter& trees = wood.AddComponent<TreeScatter>();
        trees.transform().SetPosition({-150, 0, 150});  // in the hills, off the flat town
        trees.count = 12;
        trees.bushes = 4;
        trees.palms = palms;
        // One opaque white pixel is enough, since the checks ask whether a texture is set and not
        // what it shows.
        trees.leafTexture = Sprite::FromPixels(1, 1, {255, 255, 255, 255});
        // Activation comes after every field is set, because values given after the planting would
        // come too late for it.
        wood.SetActive(true);
        world.scene().Frame(1.0f / 60.0f);
        int textured = 0, plain = 0;
        for (Transform* t : trees.transform().children()) {
            if (t->gameObject().name() != "Trees") continue;
            const MeshRenderer& r = *t->gameObject().GetComponent<MeshRenderer>();
            const Mesh& mesh = *t->gameObject().GetComponent<MeshFilter>()->mesh;
            if (r.material.texture) {
                ++textured;
                EXPECT_EQ(mesh.uv().size(), mesh.vertices().size()) << "the picture needs uv";
            } else {
                ++plain;
            }
            EXPECT_TRUE(r.material.vertexColors) << "each plant keeps its own shade";
        }
        // Both kinds must turn up. With no "Trees" child at all the loop above would check nothing
        // and still pass.
        EXPECT_GT(textured, 0);
        EXPECT_GT(plain, 0) << "the trunks";
    }
}

}  // namespace
}  // namespace sawari::test
