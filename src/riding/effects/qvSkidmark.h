#pragma once
#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"
#include "riding/common/qvRidingBehaviour.h"

namespace sawari {

// One stored point of a tyre mark strip.
struct SkidmarkSection {
    Vector3 pos{0};       // world contact point lifted by the ground offset
    Vector3 normal{0};    // ground normal
    Vector4 tangent{0};   // unit side direction, w = 1
    Vector3 posl{0};      // left edge: pos + side × half width
    Vector3 posr{0};      // right edge: pos - side × half width
    float intensity = 0;  // 0..1: mark opacity
    int lastIndex = 0;    // mark index of the previous section of the strip; -1 starts a strip
};

// The tyre marks of one ground type: a ring of sections drawn as one world-space mesh, one
// quad per pair of consecutive sections of a strip.
class qvSkidmark : public qvRidingBehaviour {
public:
    // Tunables.
    int maxMarks = 1024;         // ring size, sections; read when the ring is made
    float markWidth = 0.325f;    // m: full width (the manager sets it per call)
    float groundOffset = 0.02f;  // m: lift along the normal against z-fighting
    float minDistance = 0.05f;   // m²: squared spacing below which a point is not added

    // Hooks.
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Operations.
    // Adds a point to the strip that ended at mark `lastIndex` (-1: start a strip). Returns the
    // new mark index, `lastIndex` when the point is too close to it, or -1 when nothing was
    // added (negative intensity).
    virtual int AddSkidMark(const Vector3& pos, const Vector3& normal, float intensity,
                            int lastIndex);
    // Runs after all frame updates when something was added.
    void RebuildMesh();

    // State.
    std::vector<SkidmarkSection> skidmarks;  // the ring, maxMarks long
    int numMarks = 0;                        // sections ever added: the next mark index
    bool updated = false;                    // the mesh needs a rebuild
    Ref<MeshFilter> meshFilter;
    std::shared_ptr<Mesh> mesh;

private:
    // The ring keeps the size it was made with, whatever maxMarks says later.
    int RingSize() const { return static_cast<int>(skidmarks.size()); }
    SkidmarkSection& Section(int markIndex) {
        return skidmarks[static_cast<size_t>(markIndex % RingSize())];
    }

    std::vector<Vector3> vertices_, normals_;
    std::vector<Vector4> tangents_;
    std::vector<Color> colors_;
    std::vector<Vector2> uvs_;
    std::vector<int> triangles_;
};

}  // namespace sawari
