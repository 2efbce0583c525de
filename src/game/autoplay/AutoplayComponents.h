#pragma once
// The components a plan file of the scripted player names: ErrandStepData and ErrandPlace.
namespace sawari {

class ComponentRegistry;

void RegisterAutoplayComponents(ComponentRegistry& registry);

}  // namespace sawari
