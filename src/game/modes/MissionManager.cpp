/*
 * Draws daily missions from templates, stores them as records in the save and keeps a live tracker
 * for each record it can follow. The first frame reads the templates, fills the free slots and
 * makes the trackers; later scene loads only rebuild the trackers if the save object has changed.
 * Three things must stay in step: the save's records, the tracker list and the template lookups,
 * and a mission's id links them. Adding and removing therefore go through AddMission and
 * RemoveMission, which change record and tracker together.
 */
#include "game/modes/MissionManager.h"

#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "game/data/design/RewardManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/DataSerializer.h"
#include "game/framework/helpers/ListHelper.h"
#include "game/framework/helpers/RandomHelper.h"
#include "game/services/notifications/NotificationManager.h"

namespace kova {

namespace {

GameData* Save() { return GameDataManager::gameData().get(); }

}  // namespace

// Shared by all the static methods, so they work without a manager at hand. The two lookups use
// std::less<> so that a string_view can be searched for without building a string.
struct MissionManager::State {
    std::vector<std::shared_ptr<MissionInfo>> missionInfos;
    std::map<std::string, std::shared_ptr<MissionInfo>, std::less<>> missionInfoLookup;
    std::vector<Ref<MissionObject>> missionObjectTemplates;
    std::map<std::string, Ref<MissionObject>, std::less<>> missionObjectTemplateLookup;
    std::vector<Ref<MissionObject>> missionObjects;
    std::shared_ptr<MissionInfo> lastClaimedMissionInfo;
    // Compared by address only and never read through, so it may outlast the save it points to.
    const GameData* trackedGameData = nullptr;  ///< The save whose records the trackers follow.
    bool isInitialized = false;                 ///< The templates have been read.
};

MissionManager::State& MissionManager::state() {
    static AppState<State> state;
    return *state;
}

const std::vector<Ref<MissionObject>>& MissionManager::missionObjects() { return state().missionObjects; }
const std::vector<std::shared_ptr<MissionInfo>>& MissionManager::missionInfos() { return state().missionInfos; }
std::shared_ptr<MissionInfo> MissionManager::lastClaimedMissionInfo() { return state().lastClaimedMissionInfo; }

KOVA_TYPE(MissionManager, Component) { KOVA_FIELDS(missionObjectContainer, shouldNotifyNewMission); }

void MissionManager::OnCreate() {
    if (!BecomePersistent()) return;

    Scenes::LoadedEvent().Subscribe(this, &MissionManager::OnSceneLoaded);
    GameDataManager::GameDataDeletedEvent->Subscribe(this, &MissionManager::OnGameDataDeleted);
}

void MissionManager::OnTornDown() {
    // Matches the early return in OnCreate: an object that did not become the instance has no
    // subscriptions to undo.
    if (instance() != this) return;

    Scenes::LoadedEvent().UnsubscribeAll(this);
    GameDataManager::GameDataDeletedEvent->UnsubscribeAll(this);
}

void MissionManager::OnFirstFrame() {
    // The order matters. Drawing needs the templates, and CreateMissionObjects comes after the
    // draw to give the records already in the save their trackers; those just drawn got theirs in
    // AddMission and are skipped.
    Initialize();
    FillMissions();
    CreateMissionObjects();
    InvokeMissionObjectOnSceneLoaded();
    if (shouldNotifyNewMission) NotifyNewMission();
}

// A cloud copy may have taken the live save's place since the trackers were made; they follow the new records then.
void MissionManager::OnSceneLoaded() {
    // Until the first frame has read the templates, every record would look orphaned.
    if (!state().isInitialized) return;
    if (Save() && Save() != state().trackedGameData) {
        // The old trackers have to go first: CreateMissionObject skips an id that already has one,
        // which would leave it following a record of the former save.
        ClearMissionObjects();
        CreateMissionObjects();
    }
    InvokeMissionObjectOnSceneLoaded();
}

void MissionManager::InvokeMissionObjectOnSceneLoaded() {
    for (const Ref<MissionObject>& tracker : state().missionObjects) {
        if (tracker) tracker->OnSceneLoaded();
    }
}

// Both halves clear their containers before reading, so a second call replaces the templates
// instead of doubling them.
void MissionManager::Initialize() {
    State& state = MissionManager::state();
    state.missionInfos.clear();
    state.missionInfoLookup.clear();
    for (const Asset<TextAsset>& source : Resources::LoadAll<TextAsset>(MissionInfoDirectoryInResources)) {
        const auto info = DataSerializer::DeserializeXml<MissionInfo>(source->text);
        if (!info) continue;
        state.missionInfos.push_back(info);
        // If two files share an id, the lookup keeps the later one, while both stay in the list
        // that is drawn from.
        state.missionInfoLookup[info->id] = info;
    }

    state.missionObjectTemplates.clear();
    state.missionObjectTemplateLookup.clear();
    for (const Ref<SceneObject>& original : LoadTemplates(MissionObjectTemplateDirectoryInResources)) {
        const Ref<MissionObject> tracker = original->Get<MissionObject>();
        if (!tracker) continue;
        state.missionObjectTemplates.push_back(tracker);
        // Keyed by the object's name, which must equal what missionObjectTypeName returns, such as
        // "Mission_DestroyEnemy"; otherwise missions of that kind are neither drawn nor tracked.
        state.missionObjectTemplateLookup[original->name()] = tracker;
    }
    state.isInitialized = true;
}

void MissionManager::FillMissions() {
    GameData* save = Save();
    // Each round adds a record and spends a token. With one record and five tokens, two rounds
    // fill the three slots and the other tokens are kept.
    while (save && save->missionToken() > 0 && std::ssize(save->missionRecords) < MaxMissionCount) {
        const auto mission = SelectMission();
        // Without a candidate neither tokens nor records would change, and the loop would not end.
        if (!mission) break;
        AddMission(mission);
    }
}

// A record whose template has gone can never be shown, claimed or replaced, and would hold its slot for good.
void MissionManager::DropRecordsWithoutTemplate() {
    GameData* save = Save();
    if (!save) return;

    std::erase_if(save->missionRecords, [](const std::shared_ptr<MissionRecord>& record) {
        const bool isOrphan = !GetMissionInfo(record->id);
        if (isOrphan) Log::Warning("The daily mission '{}' is no longer offered, and is dropped.", record->id);
        return isOrphan;
    });
}

void MissionManager::CreateMissionObjects() {
    DropRecordsWithoutTemplate();
    GameData* save = Save();
    // Noted even when there is no save, so that the next scene load with one sees a difference and
    // makes the trackers.
    state().trackedGameData = save;
    if (!save) return;

    for (const auto& record : save->missionRecords) CreateMissionObject(record);
}

void MissionManager::CreateMissionObject(const std::shared_ptr<MissionRecord>& record) {
    // Makes the call repeatable: a record that already has its tracker does not get a second.
    if (!record || GetMissionObject(record->id)) return;
    const auto info = GetMissionInfo(record->id);
    const Ref<MissionObject> original = info ? GetMissionObjectTemplate(info->missionObjectTypeName()) : nullptr;
    if (!original) return;

    const Ref<MissionManager> manager = instance();
    const Ref<SceneObject> container = !manager                          ? nullptr
                                       : manager->missionObjectContainer ? manager->missionObjectContainer
                                                                         : manager->object();
    const Ref<MissionObject> tracker = Instantiate(original, {.parent = container});
    // GetMissionObject finds a tracker by this id, so it has to match the record's.
    tracker->id = record->id;
    tracker->Initialize(record);
    state().missionObjects.push_back(tracker);
}

// Filters the templates, then makes a weighted draw among those left. Returns null if there is no
// save or nothing qualifies, and changes neither records nor tokens, so a caller may drop the
// result.
std::shared_ptr<MissionInfo> MissionManager::SelectMission() {
    GameData* save = Save();
    if (!save) return nullptr;

    std::vector<std::shared_ptr<MissionInfo>> candidates;
    for (const auto& info : state().missionInfos) {
        // The mission claimed last is left out so that it does not come straight back, and an
        // active one because its id must stay unique among the records. HasAvailableMission
        // repeats this test; change both together.
        const bool isCandidate = info != state().lastClaimedMissionInfo && !save->GetMissionRecord(info->id) &&
                                 GetMissionObjectTemplate(info->missionObjectTypeName()) && info->IsMissionAvailable();
        if (isCandidate) candidates.push_back(info);
    }
    if (candidates.empty()) return nullptr;

    ListHelper::Shuffle(candidates);
    std::vector<float> weights;
    // Built after the shuffle, so that an index into the weights is also one into the candidates.
    for (const auto& candidate : candidates) weights.push_back(candidate->probability);
    const int chosen = RandomHelper::ChooseProbability(weights);
    // An index out of range becomes the nearest valid one: -1 gives the first candidate, which the
    // shuffle has made a random one.
    return candidates[std::clamp(chosen, 0, int(candidates.size()) - 1)];
}

// True exactly when SelectMission would find something, but without making a draw.
bool MissionManager::HasAvailableMission() {
    GameData* save = Save();
    return save && std::ranges::any_of(state().missionInfos, [save](const std::shared_ptr<MissionInfo>& info) {
               return info != state().lastClaimedMissionInfo && !save->GetMissionRecord(info->id) &&
                      GetMissionObjectTemplate(info->missionObjectTypeName()) && info->IsMissionAvailable();
           });
}

// Checks neither the tokens nor the number of slots. FillMissions tests both before each call;
// other callers have to see to it themselves.
void MissionManager::AddMission(const std::shared_ptr<MissionInfo>& info) {
    GameData* save = Save();
    if (!save || !info) return;

    const auto record = std::make_shared<MissionRecord>(MissionRecord{.id = info->id});
    save->AddMissionRecord(record);
    CreateMissionObject(record);
    save->ConsumeMissionToken();
}

void MissionManager::AddNewMission() {
    if (const auto mission = SelectMission()) AddMission(mission);
}

void MissionManager::ReplaceMission(const std::shared_ptr<MissionRecord>& record) {
    // Drawn while the old record is still in the save, so a mission cannot replace itself, and if
    // nothing else is on offer the player keeps the one he has.
    const auto replacement = SelectMission();
    if (!replacement) return;

    RemoveMission(record);
    AddMission(replacement);
}

void MissionManager::ClaimReward(const std::shared_ptr<MissionInfo>& info) {
    if (!Save() || !info) return;

    // Held in memory and not in the save; only the latest claim is remembered, so the one before
    // it can be drawn again.
    state().lastClaimedMissionInfo = info;
    RewardManager::GiveReward(info->reward);
}

void MissionManager::RemoveMission(const std::shared_ptr<MissionRecord>& record) {
    GameData* save = Save();
    if (!save || !record) return;

    save->RemoveMissionRecord(record);
    DestroyMissionObject(record->id);
}

// The reward is saved at once; the record goes first, so that the same save holds both changes.
void MissionManager::ClaimAndRemoveMission(const MissionObject& tracker) {
    // Copied out first, because RemoveMission destroys the tracker's object and the reward is
    // still to be paid from the template.
    const auto info = tracker.missionInfo;
    RemoveMission(tracker.missionRecord);
    ClaimReward(info);
}

std::shared_ptr<MissionInfo> MissionManager::GetMissionInfo(std::string_view id) {
    const auto found = state().missionInfoLookup.find(id);
    return found == state().missionInfoLookup.end() ? nullptr : found->second;
}

Ref<MissionObject> MissionManager::GetMissionObjectTemplate(std::string_view templateName) {
    const auto found = state().missionObjectTemplateLookup.find(templateName);
    return found == state().missionObjectTemplateLookup.end() ? nullptr : found->second;
}

Ref<MissionObject> MissionManager::GetMissionObject(std::string_view id) {
    for (const Ref<MissionObject>& tracker : state().missionObjects) {
        // Empty handles are passed over, since a tracker's object may have gone while its entry is
        // still in the list.
        if (tracker && tracker->id == id) return tracker;
    }
    return nullptr;
}

void MissionManager::DestroyMissionObject(std::string_view id) {
    const Ref<MissionObject> tracker = GetMissionObject(id);
    if (!tracker) return;

    // Taken off the list before its object goes, so that a lookup no longer finds it.
    std::erase(state().missionObjects, tracker);
    tracker->object().Destroy();
}

bool MissionManager::IsCurrentMissionListFull() {
    GameData* save = Save();
    return save && std::ssize(save->missionRecords) == MaxMissionCount;
}

// Only announces the completion. The record and the tracker stay until the reward is claimed.
void MissionManager::OnMissionCompleted(const std::string& id) {
    Log::Info("Mission completed: {}", id);
    (*MissionCompletedEvent)(id);
}

void MissionManager::ClearMissionObjects() {
    // The list is emptied before the first object is destroyed, so the loop runs over its own copy
    // and lookups made meanwhile find nothing.
    for (const Ref<MissionObject>& tracker : std::exchange(state().missionObjects, {})) {
        if (tracker) tracker->object().Destroy();
    }
    // No save matches null, so the next scene load with a save makes new trackers.
    state().trackedGameData = nullptr;
}

void MissionManager::NotifyNewMission() {
    GameData* save = Save();
    if (!save) return;

    // Worth a notification only if a token is still to come, a slot is free for it and some
    // mission could be drawn; with three records nothing is scheduled.
    const bool isTokenOnItsWay = Time::localDate() < save->missionTokenRefillEndTime;
    if (isTokenOnItsWay && std::ssize(save->missionRecords) <= MaxMissionCount - 1 && HasAvailableMission())
        NotificationManager::ScheduleLocalNotification(NotificationId::NewMission, save->missionTokenRefillEndTime,
                                                       true);
}

Asset<Sprite> MissionManager::LoadMissionIcon(const MissionInfo& info) {
    // Kinds with an icon of their own deal with an empty name before they get here.
    // "Icon_CompleteLevelInTime" is loaded from "Mission/Icons/Icon_CompleteLevelInTime".
    if (info.icon.empty()) return nullptr;
    return Resources::Load<Sprite>(fmt::format("{}/{}", MissionIconDirectoryInResources, info.icon));
}

}  // namespace kova
