/*
 * Reads the achievement list from the resources, creates a tracker for each record that has a
 * template, and answers questions by id from records and trackers together. The work starts at the
 * first frame; from then on each scene load is passed to the trackers, which can then subscribe
 * again. A tracker that sees its goal reached calls OnAchievementCompleted, which raises the event
 * and posts to Facebook.
 */
#include "game/data/achievements/AchievementManager.h"

#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "game/data/save/RecordLists.h"
#include "game/framework/DataSerializer.h"
#include "game/services/social/FacebookGameServicesManager.h"

namespace kova {

KOVA_TYPE(AchievementManager, Component) { KOVA_FIELDS(achivementObjectContainer); }

void AchievementManager::OnCreate() {
    // Only the instance that becomes persistent subscribes; a second subscriber would pass each
    // scene load to the shared trackers twice.
    if (BecomePersistent()) Scenes::LoadedEvent().Subscribe(this, &AchievementManager::OnSceneLoaded);
}

void AchievementManager::OnFirstFrame() {
    Initialize();
    // A scene loaded before this frame found no trackers to tell, so the new ones are told here.
    OnSceneLoaded();
}

void AchievementManager::OnSceneLoaded() {
    for (const Ref<AchievementObject>& tracker : *achievementObjects_) tracker->OnSceneLoaded();
}

void AchievementManager::Initialize() {
    LoadAchievementDataList();
    CreateAchievementObjects();
}

void AchievementManager::LoadAchievementDataList() {
    using List = std::vector<std::shared_ptr<AchievementData>>;
    const auto list = DataSerializer::DeserializeXmlInResources<List>(AchievementDataListInResources);
    *achievementDataList = list ? *list : List();
}

void AchievementManager::CreateAchievementObjects() {
    // The list is emptied as the old trackers are destroyed, so a repeated Initialize leaves no
    // duplicates.
    for (const auto& old : std::exchange(*achievementObjects_, {})) old->object().Destroy();
    achievementObjectsLookup_->clear();
    for (const auto& achievement : *achievementDataList) CreateAchievementObject(achievement->id);
}

Ref<AchievementObject> AchievementManager::CreateAchievementObject(AchievementId id) {
    const auto original = LoadTemplate<AchievementObject>(
        fmt::format("{}/{}{}", AchievementObjectTemplatesDirectoryInResources, PrefixAchievementObject, EnumName(id)));
    // Without a template the achievement has no tracker: its progress reads 0, and if hidden it
    // stays hidden.
    if (!original) return nullptr;

    const Ref<SceneObject> container = instance()->achivementObjectContainer;
    const Ref<AchievementObject> tracker =
        Instantiate(original, {.parent = container ? container : instance()->object()});
    // The tracker must be registered before its Initialize, which asks this class whether the
    // achievement is complete and is answered through the lookup. The other way round, one
    // finished in an earlier session would start as incomplete and be reported again.
    achievementObjects_->push_back(tracker);
    (*achievementObjectsLookup_)[id] = tracker;
    tracker->Initialize(id);
    return tracker;
}

std::shared_ptr<AchievementData> AchievementManager::GetAchievementData(AchievementId id) {
    return FindRecord(*achievementDataList, &AchievementData::id, id);
}

Ref<AchievementObject> AchievementManager::GetAchievementObject(AchievementId id) {
    return (*achievementObjectsLookup_)[id];
}

float AchievementManager::GetAchievementProgressPercent(AchievementId id) {
    const Ref<AchievementObject> tracker = GetAchievementObject(id);
    return tracker ? tracker->GetCurrentProgressPercent() : 0;
}

bool AchievementManager::IsAchievementRevealed(AchievementId id) {
    const auto achievement = GetAchievementData(id);
    const Ref<AchievementObject> tracker = GetAchievementObject(id);
    return achievement && (!achievement->hidden || (tracker && tracker->IsRevealed()));
}

Asset<Sprite> AchievementManager::LoadAchievementIcon(AchievementId id) {
    return Resources::Load<Sprite>(
        fmt::format("{}/{}{}", AchievementIconsDirectoryInResources, PrefixAchievementIcon, EnumName(id)));
}

void AchievementManager::OnAchievementCompleted(AchievementId id) {
    Log::Info("Achievement completed: {}", EnumName(id));
    (*AchievementCompletedEvent)(id);
    if (const auto achievement = GetAchievementData(id))
        FacebookGameServicesManager::PostUserAchievement(achievement->facebookId);
}

std::filesystem::path AchievementManager::AchievementDataListFilePath() {
    return Files::dataFolder() / fmt::format("Core/Resources/{}.xml", AchievementDataListInResources);
}

void AchievementManager::SaveAchievementDataList() {
    // A failed load leaves an empty list behind, which must not replace the file's contents.
    if (achievementDataList->empty()) return;

    std::error_code reportedByWrite;
    create_directories(AchievementDataListFilePath().parent_path(), reportedByWrite);
    DataSerializer::SerializeXmlToFile(*achievementDataList, AchievementDataListFilePath());
}

}  // namespace kova
