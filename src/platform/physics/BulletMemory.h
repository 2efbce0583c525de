#pragma once
// Bullet's blocks, recycled: a freed block waits on a list of its size class for the next ask of
// that size, so pairs made and dropped as things meet and part (each new pair's algorithms and
// contact sets) stop reaching malloc once the world has warmed up. Physics-internal.
namespace sawari {

// Routes Bullet's allocations through the recycling lists (once per process).
void InstallBulletMemory();
// Blocks Bullet's allocations took from malloc since the program started.
long long BulletMallocs();

}  // namespace sawari
