#pragma once
// The game's layer table: every layer index the game uses, in one place.

namespace sawari {

namespace GameLayer {
inline constexpr int Default = 0;
inline constexpr int Water = 4;      // water probes of the boarding assistant look here
inline constexpr int Player = 8;     // characters that door volumes count
inline constexpr int Vehicle = 9;    // motorcycles and cars, found by riders
inline constexpr int Minimap = 10;   // map markers: only the map camera draws them
inline constexpr int Foliage = 11;   // trees, grass, house trim: the map camera leaves them out
inline constexpr int Bigmap = 12;    // big map markers: only the big map's camera draws them
inline constexpr int Backdrop = 13;  // the sky dome: the map cameras leave it out
}  // namespace GameLayer

// Gives the game's layers their names ("Player", "Vehicle"); call once at start.
void RegisterGameLayers();

}  // namespace sawari
