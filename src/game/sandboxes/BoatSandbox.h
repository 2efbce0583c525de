#pragma once

namespace sawari {
class Scene;
// A boat and a few crates on the ocean, with a sandbar and a sea floor. A scripted helm tilts
// the device through figures of eight (the window's keys and stick take over when present);
// after the first eight one crate sinks.
void BuildBoatSandbox(Scene& scene);
// Prints the boat's speed, heading and draft, and how deep the sinking crate is.
void ReportBoatSandbox(Scene& scene, int seconds);
}  // namespace sawari
