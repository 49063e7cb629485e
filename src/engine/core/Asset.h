#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace kova {

template <class T>
class TypeBuilder;

/// The base of everything that is shared between scenes: meshes, textures, clips, graphs and design assets.
/// Its reflected fields are what the resource pack stores.
class Resource {
public:
    static void Describe(TypeBuilder<Resource>& type);

    Resource() = default;
    Resource(const Resource&) = default;
    Resource& operator=(const Resource&) = default;
    virtual ~Resource() = default;

    /// The last segment of its path, or whatever its maker called it.
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// Runs once the fields have been read from a pack. Keep it cheap: decode and upload on first use.
    virtual void OnLoaded() {}

    /// Makes every handle to it read as none.
    void Destroy();
    bool isDestroyed() const { return isDestroyed_; }

protected:
    virtual void OnDestroyed() {}  ///< The place to let go of large buffers early.

private:
    std::string name_;
    bool isDestroyed_ = false;
};

/// What all `Asset`s are underneath, so that reflection can handle them without knowing their type.
class AnyAsset {
public:
    AnyAsset() = default;
    explicit AnyAsset(std::shared_ptr<Resource> resource) : resource_(std::move(resource)) {}

    explicit operator bool() const { return resource_ && !resource_->isDestroyed(); }
    const std::shared_ptr<Resource>& resource() const { return resource_; }

    friend bool operator==(const AnyAsset& a, const AnyAsset& b) { return a.resource_ == b.resource_; }
    friend auto operator<=>(const AnyAsset& a, const AnyAsset& b) { return a.resource_ <=> b.resource_; }
    friend bool operator==(const AnyAsset& asset, std::nullptr_t) { return !asset; }

protected:
    std::shared_ptr<Resource> resource_;
};

/// A shared handle to a `Resource`. Going through a none handle throws, as with `Ref`. `T` may be incomplete.
/// In content: the resource's path, or its fields written in place (with `type:` for a subclass).
template <class T>
class Asset : public AnyAsset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    explicit Asset(std::shared_ptr<T> resource) : AnyAsset(std::move(resource)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Asset(const Asset<U>& other) : AnyAsset(other) {}

    T* get() const { return *this ? static_cast<T*>(resource_.get()) : nullptr; }
    T* operator->() const {
        if (!*this) [[unlikely]]
            detail::ThrowNone(typeid(Asset));
        return get();
    }
    T& operator*() const { return *operator->(); }

    template <class U>
    Asset<U> As() const {
        return Asset<U>(std::dynamic_pointer_cast<U>(resource_));
    }
};

template <class T, class... Args>
Asset<T> MakeAsset(Args&&... args) {
    return Asset<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

}  // namespace kova

template <class T>
struct std::hash<kova::Asset<T>> {
    std::size_t operator()(const kova::Asset<T>& asset) const { return std::hash<void*>()(asset.resource().get()); }
};
