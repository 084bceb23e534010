#pragma once
namespace eng {
class ClassRegistry;

// Every component class of the engine that data may name.
void registerPlatformComponents(ClassRegistry& classes);
}  // namespace eng
