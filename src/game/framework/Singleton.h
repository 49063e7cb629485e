#pragma once

#include <atomic>

#include "engine/scene/Scenes.h"

namespace kova {

/// The base of a manager of which one should exist. Content places it; code only ever looks it up.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    /// The first active one in the scene, or none. While one exists anywhere, even inactive or in a template, finding
    /// none costs a search of the scene each time.
    static Ref<T> instance() {
        Ref<T>& cached = *instance_;
        if (!cached && existing_ > 0) cached = Scenes::Find<T>();
        return cached;
    }

protected:
    Singleton() { ++existing_; }
    Singleton(const Singleton& other) : Base(other) { ++existing_; }
    ~Singleton() override { --existing_; }

    /// For a manager that outlives scenes: begin `OnCreate` with `if (!BecomePersistent()) return;`.
    /// The copies that later scenes bring along destroy their objects and get false.
    [[nodiscard]] bool BecomePersistent() {
        if (const Ref<T> existing = instance(); existing && existing != this) {
            this->object().Destroy();
            return false;
        }
        this->object().KeepAcrossScenes();
        return true;
    }

    /// Makes this the instance, unless a live one is known already.
    void OfferAsInstance() {
        if (!*instance_) *instance_ = static_cast<T*>(this);
    }

private:
    static inline AppState<Ref<T>> instance_;
    /// Those made and not yet deleted; scenes may be built on another thread.
    static inline std::atomic<int> existing_ = 0;
};

}  // namespace kova
