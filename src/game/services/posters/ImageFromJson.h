#pragma once

#include "engine/scene/Component.h"
#include "game/services/ServerReplies.h"

namespace kova {

class Image;
class Sprite;

struct ExclusiveEventRewardImage {
    static void Describe(TypeBuilder<ExclusiveEventRewardImage>& type);

    std::string m_system;
    std::string m_eventName;
    std::string m_image;     ///< Relative to the image folder.
    Asset<Sprite> m_sprite;  ///< Filled in by the game.
};

struct ExclusiveEventRewardImageData : NetworkRequest {
    static void Describe(TypeBuilder<ExclusiveEventRewardImageData>& type);

    std::vector<ExclusiveEventRewardImage> m_rewardImages;
};

/// Fills an image with the server's reward picture for one event. Any failure leaves it empty.
class ImageFromJson : public Component {
public:
    static void Describe(TypeBuilder<ImageFromJson>& type);

    static const std::string& serverKey();

    Ref<Image> image;
    std::string imageID;  ///< The event's name on the server.
    bool requestDataOnAwake = false;

    bool hasImage() const;
    void SetImage(const Asset<Sprite>& sprite);
    const ExclusiveEventRewardImageData& EventRewardImageData() const { return eventRewardImageData_; }

    void RequestData() { Restart(Request()); }
    void RequestSuccess() { Restart(LoadPictures()); }
    void RequestFailed();

    void OnCreate() override;

private:
    void Restart(Routine routine);
    Routine Request();
    Routine LoadPictures();

    ExclusiveEventRewardImageData eventRewardImageData_;
    RoutineHandle routine_;
};

}  // namespace kova
