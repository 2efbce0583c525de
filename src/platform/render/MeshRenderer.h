#pragma once
// Draws the mesh of the MeshFilter on the same object with a plain colour material.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/TextureSampler.h"
#include "platform/ui/Sprite.h"

namespace sawari {

struct Material {
    Color color = Color::White();  // multiplies the vertex colours when those are used
    bool vertexColors = false;     // mesh colours (and their alpha) tint the surface
    bool unlit = false;            // colour as is: no sun, no fog
    // Blended with its alpha and drawn after the opaque objects; vertex alpha counts too.
    bool transparent = false;
    // Opaque, but drawn after every other opaque surface (a sky around the camera): only the
    // pixels nothing else covers are shaded.
    bool backdrop = false;
    // Base colour map over the mesh's uv, multiplied with `color`; a mesh without uv or a
    // material without one draws in its colour alone.
    std::shared_ptr<Sprite> texture;
    TextureSampler sampler;
    // A glossy surface (clear-coated paint, chrome, glass): 0 is matt; up to 1 it shows more of
    // the sun's highlight and of the sky it mirrors (1 mirrors at every angle, as chrome).
    // Shaded per pixel, so only the surfaces that set it pay for it.
    float specular = 0;
    float smoothness = 0.5f;  // 0 a broad sheen, 1 a pin-point highlight
    // Ground of four layers: the vertex colours are the layers' shares (their sum the surface's
    // brightness), the texture's four channels the layers' detail, `layerColors` their colours.
    // Blended per pixel, each layer showing more where its own detail is high, so one gives way
    // to the next along its pattern rather than along the triangles.
    bool layered = false;
    std::array<Color, 4> layerColors{Color::White(), Color::White(), Color::White(),
                                     Color::White()};
};

struct SkinPose;

// One mesh to draw this frame with its world matrix.
struct DrawItem {
    const std::shared_ptr<Mesh>* mesh;  // owned by the renderer; valid during the frame
    Matrix4x4 model;
    Material material;
    bool castShadows;
    // Skinned draws only: the joints' matrices for this frame, owned by the renderer.
    const SkinPose* skin = nullptr;
    float lodToleranceScale = 1;
    float maxDistance = 0;  // metres from the eye; 0: any distance
};

class Renderer : public Behaviour {
public:
    bool castShadows = true;
    Material material;
    // Times the camera's detail tolerance this renderer's mesh may move by when a coarser level
    // is drawn: above 1 for clutter whose exact outline nobody follows (a wood far off).
    float lodToleranceScale = 1;
    // Beyond this many metres from the eye nothing is drawn, shadow included: the small parts
    // of a vehicle far off (mirrors, pegs, plates) then cost nothing. 0 draws at any distance.
    float maxDistance = 0;

    // World-space box around what is drawn.
    virtual Bounds bounds() const = 0;
    // Adds what this renderer draws this frame.
    virtual void AppendDraws(std::vector<DrawItem>& out) const = 0;
};

class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
    void AppendDraws(std::vector<DrawItem>& out) const override;
    // The mesh drawn: the filter's, or none.
    const Mesh* mesh() const;
};

}  // namespace sawari
