#pragma once
// The world's lower bound: a body that falls below it is put back where it last stood.

namespace sawari {

struct WorldImpl;

// After a step: remembers where each moving body stands on something (a contact, or all its
// wheels on the ground) and puts any body below `lowerBound` (m, world Y) back there, at rest,
// with a log line.
void CatchFallenBodies(WorldImpl& world, float lowerBound);

}  // namespace sawari
