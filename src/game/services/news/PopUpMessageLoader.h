#pragma once

#include "game/framework/Singleton.h"

namespace kova {

class Texture;

struct PopUpMessageInfo {
    static constexpr std::string_view MessageType_Standard = "standard";
    static constexpr std::string_view MessageType_Reward = "reward";
    static constexpr std::string_view MessageType_Promotion = "promotion";
    static constexpr std::string_view ButtonType_Close = "close";
    static constexpr std::string_view ButtonType_Store = "store";
    static constexpr std::string_view ButtonType_Update = "update";

    std::string name;
    std::string type;
    std::string image_url;
    std::string btn;
    std::string btn_text;
    std::string value;  ///< A reward's crons, or a promotion's product id.
};

/// Fetches the server's pop-up messages, and remembers which were read. It outlives scenes.
class PopUpMessageLoader : public Singleton<PopUpMessageLoader> {
public:
    static constexpr char ReadMessageKeyPrefix[] = "ReadMessage_";

    using Message = std::shared_ptr<PopUpMessageInfo>;

    /// A message is new until it is read, or until its picture has been loaded in this run.
    bool HasNewPopUpMessage() const;
    Message GetMessage() const;  ///< A random new one; null when there is none.

    static bool IsMessageRead(std::string_view messageInfoName);
    bool IsMessageContentLoaded(const Message& messageInfo) const;
    void MarkSelectedMessageAsRead(const Message& messageInfo);
    /// The handler gets none for a reply that is no picture, and is not called when the request fails.
    Routine LoadMessageImage(Message messageInfo, std::function<void(Asset<Texture>)> imageLoadedHandler);

    void OnCreate() override;
    void OnFirstFrame() override { Start(LoadMessageList()); }

private:
    Routine LoadMessageList();
    std::vector<Message> NewMessages() const;

    std::vector<Message> popUpMessageInfoList_;
    std::vector<Message> loadedMessageInfoList_;
};

}  // namespace kova
