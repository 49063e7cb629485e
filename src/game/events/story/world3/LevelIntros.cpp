/*
 * Adapts the shared level intro to four World 3 levels. Each override runs the base class's step
 * first and then adds its own: one level takes Kalder out at the start, while the other three hide
 * the controls on the first frame and chain to a story event when the intro ends.
 */
#include "game/events/story/world3/LevelIntros.h"

#include "game/events/story/world3/Chases.h"
#include "game/events/story/world3/Finale.h"
#include "game/events/story/world3/Penthouse.h"

namespace kova {

KOVA_PLAIN_TYPE(LevelIntro_World_3_Level_1, LevelIntroEvent);
KOVA_PLAIN_TYPE(LevelIntro_World_3_Level_9, LevelIntroEvent);
KOVA_PLAIN_TYPE(LevelIntro_World_3_Level_22, LevelIntroEvent);
KOVA_PLAIN_TYPE(LevelIntro_World_3_Level_24, LevelIntroEvent);

void LevelIntro_World_3_Level_1::OnEventStarted() {
    LevelIntroEvent::OnEventStarted();
    TakeOut(CharacterId::Kalder);
}

void LevelIntro_World_3_Level_9::OnFirstFrame() {
    LevelIntroEvent::OnFirstFrame();
    HidePadAndPanel();
}

void LevelIntro_World_3_Level_9::OnEventEnded() {
    LevelIntroEvent::OnEventEnded();
    // Chained from the end hook and after the base call, so the intro's own ending has run before
    // the next event is asked for.
    ChainTo<Event_World_3_Level_9_ToTheTrainStation>();
}

void LevelIntro_World_3_Level_22::OnFirstFrame() {
    LevelIntroEvent::OnFirstFrame();
    HidePadAndPanel();
}

void LevelIntro_World_3_Level_22::OnEventEnded() {
    LevelIntroEvent::OnEventEnded();
    ChainTo<Event_World_3_Level_22_Encounter>();
}

void LevelIntro_World_3_Level_24::OnFirstFrame() {
    LevelIntroEvent::OnFirstFrame();
    HidePadAndPanel();
}

void LevelIntro_World_3_Level_24::OnEventEnded() {
    LevelIntroEvent::OnEventEnded();
    ChainTo<Event_World_3_Level_24_Beginning>();
}

}  // namespace kova
