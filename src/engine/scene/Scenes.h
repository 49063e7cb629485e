#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// A scene that loads while the old one plays on.
struct SceneLoad {
    static constexpr float kReady = 0.9f;

    std::string scene;
    float progress = 0;  ///< Holds at `kReady` until `mayActivate`.
    bool mayActivate = true;
    bool isDone = false;
};

/// Changes the scene, and finds things in it. Searches go in hierarchy order.
class Scenes {
public:
    static const std::string& current();
    static bool Exists(std::string_view scene);  ///< In the shipped pack or in a mounted bundle.

    /// Changes to a scene at the end of this frame. For an unknown name both log an error and give false or null.
    static bool Load(std::string_view scene);
    static std::shared_ptr<SceneLoad> LoadInBackground(std::string_view scene);

    /// Raised with the new scene's name after its `OnCreate`s and `OnActivated`s, before its `OnFirstFrame`s.
    static Event<const std::string&>& LoadedEvent();

    /// Adds a scene that code builds. `build` runs with nothing awake yet, as when a scene is read from a pack.
    static void Define(std::string scene, std::function<void()> build);

    template <class T>
    static Ref<T> Find(Inactive inactive = Inactive::Skip) {
        return detail::First<T>(nullptr, detail::Scope::Scene, inactive);
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        return detail::Every<T>(nullptr, detail::Scope::Scene, inactive);
    }
    static Ref<SceneObject> FindNamed(std::string_view name, Inactive inactive = Inactive::Skip);
    static Ref<SceneObject> FindTagged(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllTagged(std::string_view tag);
    static const std::vector<Ref<SceneObject>>& roots();

private:
    friend class Engine;

    static void ApplyRequests();
    static void ChangeTo(const std::string& scene, const Value& objects);
};

}  // namespace kova
