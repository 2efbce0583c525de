/*
 * Feeds chosen parts of the world into one running 64-bit hash and prints it as hex.
 * WorldStateHash walks the clock, the rigid bodies and then the mission objects, and the small
 * hasher turns each value into fixed-width bytes. The order and width of these values are part of
 * the result: adding, removing or moving one changes the hash, and recordings made before no
 * longer match.
 */
#include "game/app/WorldStateHash.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "mission/MissionMangerScript.h"
#include "mission/MyPlayerScr.h"
#include "mission/cutscenemanager.h"
#include "mission/redmark.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"

namespace sawari {

namespace {
class Fnv1a {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            // Xor first, then multiply: this order is what makes it FNV-1a. The product wraps at
            // 64 bits, as unsigned arithmetic does.
            hash_ ^= p[i];
            hash_ *= 0x100000001b3ULL;
        }
    }
    // Fixed widths in little-endian order, so the bytes do not depend on the machine's own.
    void U64(std::uint64_t v) {
        unsigned char b[8];
        for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
        Bytes(b, 8);
    }
    void U32(std::uint32_t v) {
        unsigned char b[4];
        // Lowest byte first: 0x01020304 goes in as 04 03 02 01.
        for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
        Bytes(b, 4);
    }
    // Hashes the bits, not the number, so no rounding hides a small drift. It also means 0.0 and
    // -0.0 give different hashes although they compare equal.
    void F32(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        U32(bits);
    }
    void F64(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, 8);
        U64(bits);
    }
    void Bool(bool v) { U32(v ? 1 : 0); }
    void Int(int v) { U32(static_cast<std::uint32_t>(v)); }
    void Text(std::string_view s) {
        // The length goes in first so that neighbouring texts cannot run together: "ab" then "c"
        // differs from "a" then "bc".
        U64(s.size());
        Bytes(s.data(), s.size());
    }
    void Vec(const Vector3& v) {
        F32(v.x);
        F32(v.y);
        F32(v.z);
    }
    void Rot(const Quaternion& q) {
        F32(q.x);
        F32(q.y);
        F32(q.z);
        F32(q.w);
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};
}  // namespace

std::uint64_t WorldStateHash(Scene& scene) {
    Fnv1a h;
    const Clock& clock = scene.clock();
    h.F64(clock.time);
    h.F64(clock.fixedTime);
    h.F32(clock.timeScale);
    h.U64(clock.frameCount);
    h.U64(clock.fixedStepCount);

    // Inactive bodies count too: a body hidden in one run and not in another is a difference.
    std::vector<Rigidbody*> bodies = scene.FindObjectsOfType<Rigidbody>(true);
    // The count marks where the list ends, so an added or lost body changes the input even before
    // its pose is read.
    h.U64(bodies.size());
    for (Rigidbody* body : bodies) {
        h.Text(body->gameObject().name());
        h.Bool(body->gameObject().activeInHierarchy());
        h.Bool(body->isKinematic);
        h.Vec(body->position());
        h.Rot(body->rotation());
        h.Vec(body->velocity());
        h.Vec(body->angularVelocity());
    }

    for (MissionMangerScript* m : scene.FindObjectsOfType<MissionMangerScript>(true)) {
        h.F32(m->CurrMissionIndex);
        h.F32(m->CurrTime);
        h.F32(m->CallDuration);
        h.F32(m->NewT);
        h.Bool(m->IsPhoneAccept);
    }
    for (MyPlayerScr* p : scene.FindObjectsOfType<MyPlayerScr>(true)) {
        h.F32(p->CurrTime);
        h.Bool(p->EnteredToShowroom);
        h.Int(p->BoriCount);
        h.Int(p->Bal);
        h.F32(p->TreeHealth);
    }
    for (cutscenemanager* c : scene.FindObjectsOfType<cutscenemanager>(true)) h.F32(c->time);
    for (redmark* r : scene.FindObjectsOfType<redmark>(true)) {
        h.F32(r->BuildGarageSet);
        h.F32(r->BuildHealth);
    }
    return h.value();
}

std::string FormatStateHash(std::uint64_t hash) {
    // Sixteen digits and the closing zero. Leading zeros are kept, so 255 becomes
    // 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

}  // namespace sawari
