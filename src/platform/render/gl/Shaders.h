#pragma once
// GLSL 3.30 sources of the renderer's programs.
namespace sawari::shaders {

extern const char* const kWorldVertex;
extern const char* const kWorldFragment;
extern const char* const kSkinning;
extern const char* const kToneMap;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kBillboardVertex;
extern const char* const kBillboardFragment;
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

// Point and spot lights lighting one frame.
constexpr int kMaxLights = 8;

}  // namespace sawari::shaders
