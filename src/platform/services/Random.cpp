#include "platform/services/Random.h"

namespace sawari {

namespace {
struct State {
    uint32_t s[4];
};
State& G() {
    static State state{};
    return state;
}
bool& Seeded() {
    static bool seeded = false;
    return seeded;
}
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
// splitmix32 spreads a small seed over the whole state.
uint32_t SplitMix(uint32_t& x) {
    uint32_t z = (x += 0x9e3779b9u);
    z = (z ^ (z >> 16)) * 0x85ebca6bu;
    z = (z ^ (z >> 13)) * 0xc2b2ae35u;
    return z ^ (z >> 16);
}
}  // namespace

void Random::InitState(uint32_t seed) {
    State& st = G();
    for (uint32_t& word : st.s) word = SplitMix(seed);
    Seeded() = true;
}

uint32_t Random::Next() {
    if (!Seeded()) InitState(0);
    uint32_t* s = G().s;
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float Random::value() {
    // 24 bits make every float step in [0, 1] reachable, 1 included.
    return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    if (max < min) return min;
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Multiply-shift maps a 32-bit draw onto the span without a modulo bias worth noticing.
    const uint64_t pick = (static_cast<uint64_t>(Next()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(pick));
}

}  // namespace sawari
