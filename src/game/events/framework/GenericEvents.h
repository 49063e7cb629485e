#pragma once

#include <string>

#include "game/data/Ids.h"
#include "game/events/framework/GameScript.h"

namespace kova {

/// Pauses the level for a conversation.
class DialogEvent : public GameScript {
public:
    static void Describe(TypeBuilder<DialogEvent>& type);

    std::string dialogInfoName;

    Routine Play() override { return WhilePaused(Converse()); }

protected:
    virtual Routine PlayOnDialogFinished() { return {}; }  ///< The level is still paused.

private:
    Routine Converse();
};

/// Pauses the level for its opening dialog. A level's own intro adds what happens after that.
class LevelIntroEvent : public GameScript {
public:
    static void Describe(TypeBuilder<LevelIntroEvent>& type);

    static constexpr std::string_view PrefixDialogInfoName = "Dialog_";  ///< The scene's name follows.

    bool skipIntroDialog = false;

    Routine Play() override { return WhilePaused(Introduce()); }

protected:
    virtual Routine PlayOnDialogFinished() { return {}; }  ///< The level is still paused.

    /// Unlocks a gadget the player has never had and puts it into the hero's slot. A gadget owned already stays
    /// wherever the player put it, and a hero who is not in the level gets nothing.
    static void GiveGadget(GadgetId gadget, CharacterId hero, int slot);
    /// The hero leaves the squad and the level until a script brings him in. Nothing happens to one not in the level.
    static void TakeOut(CharacterId hero);
    /// For an intro that hands over to a script: the stick and the heroes' panel go at once, and the script that takes
    /// over gives them back.
    static void HidePadAndPanel();
    /// Queues the level's first story script, if the level has one that is active, to play once the intro has ended.
    template <class Script>
    static void ChainTo() {
        if (const Ref<Script> next = Scenes::Find<Script>()) QueueNext(*next);
    }

private:
    static void QueueNext(GameEventObject& next);
    Routine Introduce();
};

/// Pauses the level to show a tutorial's picture.
class TutorialEvent : public GameScript {
public:
    static void Describe(TypeBuilder<TutorialEvent>& type);

    std::string tutorialName;

    Routine Play() override { return WhilePaused(Teach()); }

protected:
    virtual Routine PlayOnTutorialFinished() { return {}; }  ///< The level is still paused.

private:
    Routine Teach();
};

/// Ends by bringing back the gadget controls, which an intro may have hidden.
class GadgetTutorialEvent : public TutorialEvent {
protected:
    Routine PlayOnTutorialFinished() override;
};

class Tutorial_DashBoots : public GadgetTutorialEvent {};
class Tutorial_GadgetMenu : public GadgetTutorialEvent {};

}  // namespace kova
