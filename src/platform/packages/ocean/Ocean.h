#pragma once
// The animated ocean: one per scene. Floating bodies ask it for the water height at (x, z);
// while the scene is drawn it keeps a grid mesh of the same surface around the camera, fine
// near the eye and coarser with distance, coloured by depth and view angle with foam on the
// crests. The renderer sees only a mesh with vertex colours; its fog takes the far water into
// the sky.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/packages/ocean/OceanSurface.h"

namespace sawari {

class ComponentRegistry;

class Mesh;
class Scene;

class Ocean : public Behaviour {
public:
    // The fields a scene or prefab file sets, with their units and ranges.
    static void RegisterFields(ComponentRegistry& registry);

    // Tunables of the drawn grid. Read when the grid is first built.
    float cellSize = 1.5f;  // m: the finest cells, around the eye
    int fineCells = 10;     // cells of the finest size from the eye to each side
    int halfCells = 32;     // cells from the eye to each edge of the grid
    float growth = 1.2f;    // each cell beyond the fine ones is this much wider than the last

    // Tunables of the colour, read every frame.
    Color deepColor{0.02f, 0.13f, 0.22f, 1};
    Color shallowColor{0.05f, 0.42f, 0.45f, 1};
    Color foamColor{0.92f, 0.95f, 0.97f, 1};
    float shallowDepth = 6.0f;  // m of water under the surface that still show the sea floor
    float reflectivity = 0.8f;  // share of the sky seen in the water at grazing angles
    // The sky the water mirrors when it is seen steeply; at grazing angles it mirrors the
    // horizon (the camera's clear colour, which the fog and the sky's haze share).
    Color zenithColor{0.30f, 0.50f, 0.82f, 1};
    // The sun's glint: where the mirrored view ray meets the sun. Taken from the scene's first
    // directional light while drawing; no glint when there is none.
    Vector3 toSun{0, 0, 0};
    Color sunColor{1.0f, 0.95f, 0.85f, 1};
    float glint = 1.6f;         // brightness of the glint at its centre
    float glintPower = 220.0f;  // higher gives a tighter glint
    float foamStart = 0.65f;    // crest value where foam begins; full foam at the highest crests
    // The sea floor's height at (x, z), when the scene knows it: shallow water shows lighter,
    // and cells of the grid over ground higher than the highest crest by `dryMargin` are left
    // out of the drawn mesh (the land hides them anyway). Unset means deep water everywhere.
    std::function<float(float x, float z)> seabed;
    float dryMargin = 1.0f;  // m

    Ocean();

    // Hooks.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The first ocean of the current scene, or none.
    static Ocean* Instance();
    static Ocean* Instance(Scene& scene);
    // Whether the waves run. A disabled ocean is neither drawn nor animated; bodies floating on
    // it take the water as still.
    bool isEnabled() const { return isActiveAndEnabled(); }
    // World y of the water at (x, z) now: at the physics step's time inside a step, at the
    // frame's time otherwise. Cheap and allocates nothing.
    float GetWaterHeight(float x, float z) const;
    // Scaled seconds the surface is animated at now.
    double surfaceTime() const;

    OceanSurface& surface() { return surface_; }
    const OceanSurface& surface() const { return surface_; }

    // Rebuilds the drawn grid around `eye` for the surface at `time`; `sky` is what the water
    // reflects at grazing angles. LateUpdate calls it with the active camera while drawing.
    void BuildGrid(const Vector3& eye, double time, const Color& sky);
    // The drawn grid; its vertices are relative to this object's position.
    const Mesh& mesh() const { return *mesh_; }

private:
    void PrepareGrid();
    // floor: the sea floor's height there (used only when the scene gave one).
    Color WaterColor(const Vector3& world, const Vector3& normal, float crest, float floor,
                     const Vector3& eye, const Color& sky) const;

    void FindSun();

    OceanSurface surface_;
    bool sunSought_ = false;
    std::shared_ptr<Mesh> mesh_;
    std::vector<float> offsets_;  // grid line offsets from the eye, m, low to high
    std::vector<Vector3> vertices_, normals_;
    std::vector<Color> colors_;
    std::vector<uint8_t> dry_;  // per vertex: ground over the highest crest
    std::vector<int> triangles_;
};

}  // namespace sawari
