#pragma once
// Blocks taken from malloc (and calloc, realloc, the aligned calls) since the program started:
// operator new and Bullet's own allocations both end up here. Zero under a sanitizer, which
// owns malloc itself.
long long MallocCount();
