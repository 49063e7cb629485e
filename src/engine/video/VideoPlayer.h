#pragma once

#include "engine/scene/Component.h"
#include "engine/video/Film.h"

namespace kova {

class Projector;
class Renderer;
class Texture;

/// Plays a film into a texture, in real time and with its sound. It stops when it is deactivated.
/// A missing or damaged film is logged, and is prepared and over at once, so that nobody waits for it in vain.
class VideoPlayer : public Component {
public:
    static void Describe(TypeBuilder<VideoPlayer>& type);

    Asset<Film> film;
    Ref<Renderer> screen;  ///< Optional: its material shows the picture.
    float volume = 1;
    bool loop = false;
    bool playOnActivation = false;

    Event<VideoPlayer&> PreparedEvent;  ///< Once for each `Prepare`, and never inside it.
    Event<VideoPlayer&> EndedEvent;     ///< At the end of every pass; not at a `Stop`.

    void Prepare();
    void Play();  ///< Prepares first if need be; goes on from a pause.
    void Pause() { isPlaying_ = false; }
    void Stop();

    bool isPrepared() const { return isPrepared_; }
    bool isPlaying() const { return isPlaying_; }
    float time() const;
    float length() const;            ///< 0 until prepared.
    Asset<Texture> texture() const;  ///< None until prepared.

protected:
    void OnActivated() override;
    void OnDeactivated() override { Stop(); }
    void LateTick() override;

private:
    void Open();

    std::shared_ptr<Projector> projector_;
    bool isPreparing_ = false;
    bool isPrepared_ = false;
    bool isPlaying_ = false;
};

}  // namespace kova
