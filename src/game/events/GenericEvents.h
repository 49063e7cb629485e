#pragma once

#include "game/events/GameEventObject.h"

namespace kova {

/// Pauses the level for its opening dialog. A level's own intro adds what happens after that.
class LevelIntroEvent : public GameEventObject {
public:
    static void Describe(TypeBuilder<LevelIntroEvent>& type);

    static constexpr std::string_view PrefixDialogInfoName = "Dialog_";

    bool skipIntroDialog = false;

    Routine Play() override;

protected:
    virtual Routine PlayOnDialogFinished() { return {}; }
};

/// Pauses the level to show a tutorial's picture.
class TutorialEvent : public GameEventObject {
public:
    static void Describe(TypeBuilder<TutorialEvent>& type);

    std::string tutorialName;

    Routine Play() override;

protected:
    virtual Routine PlayOnTutorialFinished() { return {}; }
};

/// Pauses the level for a conversation.
class DialogEvent : public GameEventObject {
public:
    static void Describe(TypeBuilder<DialogEvent>& type);

    std::string dialogInfoName;

    Routine Play() override;

protected:
    virtual Routine PlayOnDialogFinished() { return {}; }
};

}  // namespace kova
