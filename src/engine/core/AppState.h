#pragma once

namespace kova {

namespace detail {
void ClearAtShutdown(void* state, void (*clear)(void*));
void ClearAppStates();
}  // namespace detail

/// Class-wide state that outlives scenes, but not the engine: it is made on first use and cleared at shutdown, so one
/// process can boot the game many times. Use it wherever you would write a mutable static:
///
///     static inline AppState<Event<Entity&>> AnyHurtEvent;  // (*AnyHurtEvent)(entity), AnyHurtEvent->Subscribe(...)
///     static inline AppState<float> shakeMultiplier{[] { return 1.f; }};
template <class T>
class AppState {
public:
    constexpr AppState() : make_([] { return T(); }) {}
    constexpr explicit AppState(T (*make)()) : make_(make) {}
    AppState(const AppState&) = delete;

    T& operator*() {
        if (!value_) [[unlikely]]
            Make();
        return *value_;
    }
    T* operator->() { return &**this; }

    /// Lets a system skip its work, or a destructor its clean-up, without bringing the state to life.
    bool exists() const { return value_ != nullptr; }

private:
    void Make() {
        value_ = new T(make_());
        detail::ClearAtShutdown(this, [](void* state) {
            T*& value = static_cast<AppState*>(state)->value_;
            delete value;
            value = nullptr;
        });
    }

    T (*make_)();
    T* value_ = nullptr;
};

}  // namespace kova
