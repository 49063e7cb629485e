#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Renderer;
class Texture;

struct PosterAdInfo {
    int level = 0;
    std::string image_path;  ///< A whole URL.
};

/// A surface in a level that can show a picture from the server.
class PosterObject : public Component {
public:
    static void Describe(TypeBuilder<PosterObject>& type);

    Ref<Renderer> contentRenderer;  ///< Without one, that of its own object.

    void SetContent(const Asset<Texture>& texture);

    void OnFirstFrame() override;
};

/// Puts the server's picture for this level on some of its posters. Without one they keep their own.
class PosterObjectManager : public Component {
public:
    static void Describe(TypeBuilder<PosterObjectManager>& type);

    static std::optional<PosterAdInfo> GetPosterAdInfo(int level);

    std::vector<Ref<PosterObject>> posterObjects;
    bool selectPosterRandomly = false;
    float selectedPosterPercent = 0.5f;  ///< 0..1.
    int minSelectedPosterCount = 1;
    std::vector<Ref<PosterObject>> selectedPosterObjects;  ///< Left empty and not random, it is all of them.

    void FindPosterObjects();

    void OnFirstFrame() override;
    void OnTornDown() override;

private:
    void SelectPosters();
    Routine DownloadPoster();
    static Routine FetchPosterList();

    /// Empty until a fetch brings something; each level with posters tries until then.
    static inline AppState<std::map<int, PosterAdInfo>> posterAdInfoTable_;

    Asset<Texture> posterTexture_;
};

}  // namespace kova
