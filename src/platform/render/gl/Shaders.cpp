#include "platform/render/gl/Shaders.h"

namespace sawari::shaders {

// Both world shaders are compiled once per (SHADOWS, LIGHTS, LAMP, TEXTURED, SKINNED, GLOSSY,
// LAYERED) set. llvmpipe pays for every instruction of every pixel (both sides of a branch), so the
// common case (sun only) lights and fogs per vertex and the pixel only adds what needs the pixel:
// the sun's shadow and the texture. Point and spot lights need the surface's position and normal
// per pixel. Fixed loop counts let llvmpipe unroll the light loop. LAMP is the pass that adds one
// lamp's light over what the sun pass drew.
const char* const kWorldVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
// Per instance: model matrix, material colour, normal matrix.
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
layout(location = 9) in mat3 iNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform int uVertexColors;
uniform vec3 uToSun;
// The lamp passes draw the same triangles again and must land on the same depths.
invariant gl_Position;
out vec4 vColor;
#if LIGHTS > 0
out vec3 vWorld;
out vec3 vNormal;
#else
uniform int uUnlit;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform float uFogScale;  // density squared times log2(e): fog = 2^(-scale * depth^2)
// The ambient light from the sky above and the warmer, darker ground below: faces turned down
// and under things read darker, as the open sky lights them less.
vec3 SkyAndGround(vec3 n) {
    return uAmbient * mix(vec3(0.62, 0.56, 0.5), vec3(1.08, 1.08, 1.12), n.y * 0.5 + 0.5);
}
#if SHADOWS
out vec3 vSun;  // the sun's part of vColor's light, which the shadow may take away
#endif
#if PIXEL_TONE
out vec4 vFog;  // the fog's colour times its share, and what the fog leaves of the surface
#endif
#endif
#if SHADOWS
out vec3 vShadow;
#endif
#if TEXTURED
out vec2 vUv;
#endif
#if LAYERED
out vec4 vLayers;  // the vertex colours: each ground layer's share
#endif
#if GLOSSY
layout(location = 14) in vec2 iGloss;  // strength, highlight exponent
uniform vec3 uEye;
out vec3 vGlossNormal;
out vec3 vGlossView;  // from the surface to the eye
out vec3 vGloss;      // strength, exponent, what the fog leaves
#endif
void main() {
#if SKINNED
    vec4 world = iModel * vec4(SkinPoint(aPos), 1.0);
    vec3 normal = iNormalMatrix * SkinDirection(aNormal);
#else
    vec4 world = iModel * vec4(aPos, 1.0);
    vec3 normal = iNormalMatrix * aNormal;
#endif
#if TEXTURED
    vUv = aUv;
#endif
#if LAYERED
    // The pixel brings the ground's colour; the vertex only its light.
    vLayers = aColor;
    vec4 base = iColor;
#else
    vec4 base = uVertexColors != 0 ? iColor * aColor : iColor;
#endif
#if SHADOWS
    // The sun's projection is orthographic and already maps into the map's [0, 1] range.
    vShadow = (uShadowMatrix * world).xyz;
#endif
    gl_Position = uViewProj * world;
#if GLOSSY
    vGlossNormal = normal;
    vGlossView = uEye - world.xyz;
    vGloss = vec3(iGloss, 1.0);
#endif
#if LIGHTS > 0
    vColor = base;
    vWorld = world.xyz;
    vNormal = normal;
#else
    vec3 lit = base.rgb;
    vec3 sun = vec3(0.0);
    float f = 1.0;
    if (uUnlit == 0) {
        // Fog by depth along the view; across a triangle it is close enough to the pixel's own.
        float w = gl_Position.w;
        f = exp2(-uFogScale * w * w);
        vec3 albedo = ToLinear(base.rgb);
        sun = albedo * uSunColor * max(dot(normalize(normal), uToSun), 0.0);
        lit = albedo * SkyAndGround(normalize(normal));
    }
#if PIXEL_TONE
#if SHADOWS
    vSun = sun;
#else
    lit += sun;
#endif
    vFog = vec4(uFogColor * (1.0 - f), f);
#else
    // Lit and seen through the fog here: the pixel only interpolates.
    if (uUnlit == 0) lit = mix(uFogColor, ToScreen(lit + sun), f);
#endif
    vColor = vec4(lit, base.a);
#endif
}
)";

const char* const kWorldFragment = R"(
in vec4 vColor;
#if SHADOWS
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
#endif
#if TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
out vec4 fragColor;

#if LAYERED
in vec4 vLayers;
uniform vec3 uLayerColor[4];
// One read gives the four layers' detail. A layer's weight grows with its own detail, so where
// two meet, the grass's blades or the sand's grains decide the border pixel by pixel.
vec3 LayeredGround() {
    vec4 d = texture(uTexture, vUv);
    vec4 w = vLayers * d;
    w *= w;
    w *= w;
    vec4 wd = w * d;
    vec3 c = uLayerColor[0] * wd.x + uLayerColor[1] * wd.y + uLayerColor[2] * wd.z +
             uLayerColor[3] * wd.w;
    // The shares' sum is the ground's brightness there.
    return c * (dot(vLayers, vec4(1.0)) / max(dot(w, vec4(1.0)), 1e-6));
}
#endif

float SunVisibility() {
#if SHADOWS
    // Outside the map the border (depth 1) keeps the sun; past its far end the clamp does.
    // One linear-filtered compare: the hardware (or llvmpipe) blends four texels.
    return texture(uShadowMap, vec3(vShadow.xy, min(vShadow.z, 0.998)));
#else
    return 1.0;
#endif
}

#if GLOSSY
in vec3 vGlossNormal;
in vec3 vGlossView;
in vec3 vGloss;
// Clear coat, chrome or glass: the sun's highlight, and the bright sky over a darker ground
// mirrored more at grazing angles (at every angle for full strength).
vec3 Highlight(vec3 toSun, vec3 sunColor, vec3 ambient) {
    vec3 n = normalize(vGlossNormal);
    vec3 v = normalize(vGlossView);
    float k = vGloss.x;
    float fresnel = mix(pow(1.0 - max(dot(n, v), 0.0), 5.0), 1.0, k * k);
    vec3 r = reflect(-v, n);
    vec3 sky = ambient * mix(vec3(0.3, 0.28, 0.26), vec3(1.4, 1.5, 1.7), smoothstep(-0.1, 0.4, r.y));
    float sun = 0.0;
    if (dot(n, toSun) > 0.0) {
        float e = vGloss.y;
        sun = pow(max(dot(n, normalize(toSun + v)), 0.0), e) * (0.25 + e / 64.0) * SunVisibility();
    }
    return k * (sunColor * sun + sky * fresnel) * vGloss.z;
}
#endif

#if LIGHTS > 0
in vec3 vWorld;
in vec3 vNormal;
uniform int uUnlit;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform float uFogScale;
uniform vec3 uLightPos[LIGHTS];
uniform vec3 uLightDir[LIGHTS];
uniform vec3 uLightColor[LIGHTS];
uniform float uLightRange[LIGHTS];
uniform float uLightCos[LIGHTS];
vec3 SkyAndGround(vec3 n) {
    return uAmbient * mix(vec3(0.62, 0.56, 0.5), vec3(1.08, 1.08, 1.12), n.y * 0.5 + 0.5);
}

void main() {
    vec4 base = vColor;
#if LAYERED
    base.rgb *= LayeredGround();
#elif TEXTURED
    base *= texture(uTexture, vUv);
#endif
    if (uUnlit != 0) {
        fragColor = base;
        return;
    }
    base.rgb = ToLinear(base.rgb);
    vec3 n = normalize(vNormal);
#if LAMP
    vec3 light = vec3(0.0);
#else
    float diffuse = max(dot(n, uToSun), 0.0);
    // Faces turned from the sun need no look into the shadow map.
    if (diffuse > 0.0) diffuse *= SunVisibility();
    vec3 light = SkyAndGround(n) + uSunColor * diffuse;
#endif
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 toLight = uLightPos[i] - vWorld;
        float d = length(toLight);
        if (d >= uLightRange[i]) continue;
        vec3 l = toLight / max(d, 1e-4);
        float fall = clamp(1.0 - d / uLightRange[i], 0.0, 1.0);
        float att = fall * fall;
        if (uLightCos[i] > -1.5) {
            float c = dot(-l, uLightDir[i]);
            att *= smoothstep(uLightCos[i], mix(uLightCos[i], 1.0, 0.2), c);
        }
        light += uLightColor[i] * att * (0.25 + 0.75 * max(dot(n, l), 0.0));
    }
    // Fog by depth along the view (1 / w of the pixel), which costs no varying.
    float w = gl_FragCoord.w;
    float f = exp2(-uFogScale / (w * w));
#if LAMP
    // Added over the sun pass's picture: what the lamp adds on the screen to the surface lit
    // by the sun (as if unshadowed), since the curve flattens toward white.
    vec3 sunLit = base.rgb * (SkyAndGround(n) + uSunColor * max(dot(n, uToSun), 0.0));
    fragColor = vec4((ToScreen(sunLit + base.rgb * light) - ToScreen(sunLit)) * f, 0.0);
#else
    vec3 lit = base.rgb * light;
#if GLOSSY
    lit += Highlight(uToSun, uSunColor, uAmbient);
#endif
    fragColor = vec4(mix(uFogColor, ToScreen(lit), f), base.a);
#endif
}
#else
#if SHADOWS
in vec3 vSun;
#endif
#if PIXEL_TONE
in vec4 vFog;
uniform int uUnlit;
#endif
#if GLOSSY
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
#endif

void main() {
    vec4 c = vColor;
#if PIXEL_TONE
    // One texture read for lit and unlit alike: llvmpipe runs both sides of a branch, so a read
    // on each side would be paid twice on every pixel.
#if LAYERED
    vec4 t = vec4(LayeredGround(), 1.0);
#elif TEXTURED
    vec4 t = texture(uTexture, vUv);
#else
    vec4 t = vec4(1.0);
#endif
    vec4 unlit = c * t;
#if SHADOWS
    // Faces turned from the sun need no look into the shadow map.
    if (max(vSun.r, max(vSun.g, vSun.b)) > 0.0) c.rgb += vSun * SunVisibility();
#endif
    c.rgb *= ToLinear(t.rgb);
    c.a *= t.a;
#if GLOSSY
    c.rgb += Highlight(uToSun, uSunColor, uAmbient);
#endif
    c.rgb = ToScreen(c.rgb) * vFog.a + vFog.rgb;
    if (uUnlit != 0) c = unlit;
#endif
    fragColor = c;
}
#endif
)";

// Before both world shaders. Colours are given as they look on screen; light adds up in linear
// terms and a filmic curve (Hejl and Burgess-Dawson's, the screen's gamma included) brings the
// sum back, so full sun rolls off instead of clipping and shade keeps its colour. Squaring
// stands in for the screen's curve on the way in: one multiply.
const char* const kToneMap = R"(
#define PIXEL_TONE (TEXTURED || SHADOWS || GLOSSY)
vec3 ToLinear(vec3 c) {
    return c * c;
}
vec3 ToScreen(vec3 x) {
    x = max(x * 1.25 - 0.004, 0.0);
    return (x * (6.2 * x + 0.5)) / (x * (6.2 * x + 1.7) + 0.06);
}
)";

// Compiled with and without SKINNED, after the same defines and skinning as the world shaders.
// Goes between the defines and a vertex shader. Up to four joints per vertex; each joint's
// affine matrix (bind pose to the object) comes as its three rows, so 64 joints take 192 of
// the 256 uniform vectors every GL 3.3 driver offers.
const char* const kSkinning = R"(
#if SKINNED
layout(location = 12) in vec4 aJoints;
layout(location = 13) in vec4 aWeights;
uniform vec4 uJoints[MAX_JOINTS * 3];
vec4 SkinRow(int row) {
    return uJoints[int(aJoints.x) * 3 + row] * aWeights.x +
           uJoints[int(aJoints.y) * 3 + row] * aWeights.y +
           uJoints[int(aJoints.z) * 3 + row] * aWeights.z +
           uJoints[int(aJoints.w) * 3 + row] * aWeights.w;
}
vec3 SkinPoint(vec3 p) {
    vec4 h = vec4(p, 1.0);
    return vec3(dot(SkinRow(0), h), dot(SkinRow(1), h), dot(SkinRow(2), h));
}
vec3 SkinDirection(vec3 d) {
    return vec3(dot(SkinRow(0).xyz, d), dot(SkinRow(1).xyz, d), dot(SkinRow(2).xyz, d));
}
#endif
)";

const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 4) in mat4 iModel;
uniform mat4 uLightViewProj;
void main() {
#if SKINNED
    gl_Position = uLightViewProj * iModel * vec4(SkinPoint(aPos), 1.0);
#else
    gl_Position = uLightViewProj * iModel * vec4(aPos, 1.0);
#endif
}
)";

const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// A camera-facing quad per particle or glow: centre, corner (-1..1), size (m), colour.
const char* const kBillboardVertex = R"(#version 330 core
layout(location = 0) in vec3 aCenter;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in float aSize;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    vec3 p = aCenter + (uRight * aCorner.x + uUp * aCorner.y) * aSize;
    gl_Position = uViewProj * vec4(p, 1.0);
}
)";

// Soft round particles; glows fall off faster toward the rim.
const char* const kBillboardFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
uniform int uGlow;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    if (r > 1.0) discard;
    float a = uGlow != 0 ? pow(1.0 - r, 2.0) : smoothstep(1.0, 0.6, r);
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

// Screen overlay in pixels from the bottom-left corner. uTextured: 0 flat colour, 1 the texture
// is coverage (text), 2 the texture is a picture tinted by the colour.
const char* const kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kOverlayFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uTextured;
out vec4 fragColor;
void main() {
    if (uTextured == 2) {
        fragColor = vColor * texture(uTexture, vUv);
    } else {
        float coverage = uTextured == 1 ? texture(uTexture, vUv).r : 1.0;
        fragColor = vec4(vColor.rgb, vColor.a * coverage);
    }
}
)";

}  // namespace sawari::shaders
