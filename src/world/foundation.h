#pragma once
// The small pieces the game stands on: the single-instance base, the game's
// constants and its vocabulary.
#include <cstdint>

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/reflection.h"

// One component of T per engine, found in its scene or made on demand.
template <class T>
class SingletonVorrel : public eng::Component {
 public:
  using Base = eng::Component;
  static constexpr const char* kClassName = "SingletonVorrel";

  static T& Instance(eng::Engine& engine) {
    eng::Ref<T>& instance = slot(engine);
    if (T* found = instance.get()) return *found;
    eng::Scene& scene = engine.scene();
    instance = scene.findComponent<T>();
    if (!instance) {
      eng::GameObject& obj = scene.createObject(T::kClassName);
      instance = &obj.addComponent<T>();
      // Only an instance made here outlives its scene; one found lives with it.
      obj.dontDestroyOnLoad();
    }
    return *instance.get();
  }
  // Whether there is one to reach, without making one: a scene without it
  // (the splash) must not be given one that would outlive it.
  static bool Exists(eng::Engine& engine) {
    eng::Ref<T>& instance = slot(engine);
    if (!instance) instance = engine.scene().findComponent<T>();
    return static_cast<bool>(instance);
  }

 private:
  struct Slot {
    eng::Ref<T> _instance;
  };
  static eng::Ref<T>& slot(eng::Engine& engine) { return engine.service<Slot>()._instance; }
};

// A component's own hold on the one T, for what asks for it every frame: the
// instance is looked up once, and again only after it has gone.
template <class T>
class InstanceHandle {
 public:
  T& of(const eng::Component& asker) {
    if (T* held = held_.get()) return *held;
    T& found = T::Instance(asker.engine());
    held_ = &found;
    return found;
  }
  // Null where there is none, without making one.
  T* ifExists(const eng::Component& asker) {
    if (T* held = held_.get()) return held;
    return T::Exists(asker.engine()) ? &of(asker) : nullptr;
  }

 private:
  eng::Ref<T> held_;
};

// The one component of T an engine's scene has registered (as it woke), empty
// until then and once it is destroyed.
template <class T>
eng::Ref<T>& registeredInstance(eng::Engine& engine) {
  struct Slot {
    eng::Ref<T> instance;
  };
  return engine.service<Slot>().instance;
}

struct ConstantsVorrel {
  static constexpr eng::Vec3 SLING_SELECT_POS{0.15f, -0.8f, -1.0f};
  static constexpr eng::Vec3 SLING_STANDARD_POS{-6.0f, -2.5f, 0.0f};
  static constexpr float CAMERA_STANDARD_MIN_WIDTH = 15.0f;
  static constexpr float CAMERA_STANDARD_MAX_WIDTH = 17.5f;
  static constexpr eng::Vec2 LEVEL_ORIGINAL_SIZE{25.5f, 11.58f};
  static constexpr std::int32_t BLOCK_PARTCICLE_PER_SYSTEM = 25;
  static constexpr std::int32_t BLOCK_PARTCICLE_SYSTEM_AMOUNT = 25;
  static constexpr const char* DEFAULT_LEVELS_FOLDER = "Levels";
  static constexpr float MOUSE_SENSIBILITY = 0.65f;
};

enum class BIRDS : std::int32_t { BirdBlack = 0, BirdBlue = 1, BirdRed = 2, BirdWhite = 3, BirdYellow = 4 };
enum class PIGS : std::int32_t { BasicBig = 0, BasicMedium = 1, BasicSmall = 2 };
enum class BLOCKS : std::int32_t {
  Circle = 0,
  CircleSmall = 1,
  RectBig = 2,
  RectFat = 3,
  RectMedium = 4,
  RectSmall = 5,
  RectTiny = 6,
  SquareHole = 7,
  SquareSmall = 8,
  SquareTiny = 9,
  Triangle = 10,
  TriangleHole = 11
};
enum class SLINGSHOT_LINE_POS : std::int32_t { SLING = 0, BIRD = 1 };
