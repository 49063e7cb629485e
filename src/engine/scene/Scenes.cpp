/*
 * Queues scene changes and carries out at most one per pass, so that a request does not tear down
 * the old scene under the code that made it. A request checks and unpacks its scene at once, waits
 * in a shared list, and is turned into a change by `ApplyRequests`. The change runs in a fixed
 * order: old objects, pools and subscriptions go, then the new tree is built asleep, woken and
 * announced. Searches walk the world's tree on demand and keep no index.
 */
#include "engine/scene/Scenes.h"

#include "engine/io/Compression.h"
#include "engine/io/Resources.h"
#include "engine/scene/Broadcaster.h"
#include "engine/scene/Pool.h"
#include "engine/scene/World.h"

namespace kova {
namespace {

/// A background load moves on by frames, not by the clock, so that runs repeat.
constexpr float kProgressPerFrame = 0.3f;

struct Request {
    std::shared_ptr<SceneLoad> load;
    Value objects;
};

struct SceneState {
    std::string current;
    std::vector<Request> requests;
    std::map<std::string, std::function<void()>, std::less<>> defined;
    Event<const std::string&> loadedEvent;
};

AppState<SceneState> state;

/// Unpacks the scene right away: its bundle may be gone by the time it is wanted.
std::shared_ptr<SceneLoad> Begin(std::string_view scene, float progress) {
    try {
        if (!Scenes::Exists(scene)) throw DataError("there is no such scene.");
        const bool isDefined = state->defined.contains(scene);
        // A scene that code defines has nothing to decode, so its request carries an empty value
        // and `ChangeTo` runs the builder instead.
        Value objects = isDefined ? Value() : Value::Decode(Decompress(*Resources::ReadEntry(scene, Pack::kScene)));
        const auto load = std::make_shared<SceneLoad>(SceneLoad{std::string(scene), progress});
        state->requests.push_back({load, std::move(objects)});
        return load;
    } catch (const DataError& error) {
        Log::Error("Cannot load the scene {}: {}", scene, error.what());
        return nullptr;
    }
}

// Goes depth first and tests a parent before its children, which is what makes the first match the
// first in hierarchy order. Skipping an inactive child leaves out everything below it too, and
// `under` itself is not tested.
template <class Match>
void Search(const SceneObject& under, Inactive inactive, Match match, std::vector<Ref<SceneObject>>& found) {
    for (const Ref<SceneObject>& child : under.children()) {
        if (!child->isActive() && inactive == Inactive::Skip) continue;
        if (match(*child)) found.push_back(child);
        Search(*child, inactive, match, found);
    }
}

template <class Match>
std::vector<Ref<SceneObject>> SearchScene(Inactive inactive, Match match) {
    std::vector<Ref<SceneObject>> found;
    Search(World::Get().root(), inactive, match, found);
    return found;
}

Ref<SceneObject> FirstOf(const std::vector<Ref<SceneObject>>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

}  // namespace

const std::string& Scenes::current() { return state->current; }
Event<const std::string&>& Scenes::LoadedEvent() { return state->loadedEvent; }
const std::vector<Ref<SceneObject>>& Scenes::roots() { return World::Get().root().children(); }

bool Scenes::Exists(std::string_view scene) {
    return state->defined.contains(scene) || Resources::HasEntry(scene, Pack::kScene);
}
bool Scenes::Load(std::string_view scene) { return Begin(scene, SceneLoad::kReady) != nullptr; }
std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view scene) { return Begin(scene, 0); }
void Scenes::Define(std::string scene, std::function<void()> build) {
    state->defined[std::move(scene)] = std::move(build);
}

void Scenes::ApplyRequests() {
    // Of several that are ready, the latest wins.
    std::optional<Request> chosen;
    // A background load starts at 0 and reads 0.3, 0.6 and 0.9 after three passes, so the fourth
    // applies it. `Load` starts at 0.9 and is applied in the first.
    std::erase_if(state->requests, [&](Request& request) {
        SceneLoad& load = *request.load;
        if (load.progress < SceneLoad::kReady || !load.mayActivate) {
            load.progress = std::min(load.progress + kProgressPerFrame, SceneLoad::kReady);
            // With a use count of 1 only this request still holds the load, so nobody is left to
            // set `mayActivate`, and it is dropped.
            const bool isAbandoned = !load.mayActivate && request.load.use_count() == 1;
            return isAbandoned;
        }
        load.progress = 1;
        // Set on each ready load, also on one that a later request replaces.
        load.isDone = true;
        chosen = std::move(request);
        return true;
    });
    // Done after the list has been walked, because handlers in the new scene may call `Load` and
    // so add to it.
    if (chosen) ChangeTo(chosen->load->scene, chosen->objects);
}

void Scenes::ChangeTo(const std::string& scene, const Value& objects) {
    World& world = World::Get();
    world.DestroyScene(false);
    Pool::Clear();
    // Emptied before the new scene wakes, so that what subscribes in `OnCreate` stays subscribed.
    Broadcaster::Clear();

    state->current = scene;
    world.BuildDormant([&] {
        const auto defined = state->defined.find(scene);
        if (defined != state->defined.end()) return defined->second();
        world.Build(objects, world.root());
    });
    world.DestroyDoomed();
    state->loadedEvent(scene);
}

Ref<SceneObject> Scenes::FindNamed(std::string_view name, Inactive inactive) {
    return FirstOf(SearchScene(inactive, [&](const SceneObject& object) { return object.name() == name; }));
}

Ref<SceneObject> Scenes::FindTagged(std::string_view tag) { return FirstOf(FindAllTagged(tag)); }

std::vector<Ref<SceneObject>> Scenes::FindAllTagged(std::string_view tag) {
    return SearchScene(Inactive::Skip, [&](const SceneObject& object) { return object.tag() == tag; });
}

}  // namespace kova
