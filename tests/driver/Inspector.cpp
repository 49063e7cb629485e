/*
 * Reads the game's state by a dotted path and compares it with what a script expects. `Inspect`
 * finds the first name as the save data or a component in the scene, tries the second as a gauge,
 * and walks the remaining names through reflected fields and lists. What is not there at the
 * moment gives no value, so a script can wait for it, while a class or field that does not exist
 * throws. `Comparison` reads its path afresh each time it is asked.
 */
#include "driver/Inspector.h"

#include "driver/Sight.h"
#include "engine/io/Json.h"
#include "game/bosses/laserarray/EnemyCodeBoss.h"
#include "game/bosses/leader/AnimatorController_CodeMercenary_Leader.h"
#include "game/bosses/leader/EnemyCodeMercenary_Leader.h"
#include "game/bosses/seamonster/EnemyBoss_Kraken_Body.h"
#include "game/data/run/GameManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/enemies/droid/EnemyCodeHeavyDroid.h"
#include "game/enemies/droid/EnemyCodeMagneticDroid.h"
#include "game/enemies/soldier/EnemyCodeSoldier_Shield.h"
#include "game/enemies/spawning/EnemyDropZone.h"
#include "game/enemies/spawning/EnemyWavesSpawner.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/events/story/world1/FinalEscapeEvent.h"
#include "game/framework/views/ViewController.h"
#include "game/level/hazards/CrushingWall.h"
#include "game/level/movers/Crane.h"
#include "game/level/movers/Tracks.h"
#include "game/level/switching/Door.h"
#include "game/level/switching/Switchable.h"
#include "game/modes/arena/ArenaLevelManager.h"
#include "game/modes/arena/ArenaModeGameManager.h"
#include "game/modes/arena/ArenaPlatforms.h"
#include "game/ui/arena/ArenaResultViewController.h"
#include "game/ui/hud/CountdownTimer.h"
#include "game/ui/ingame/GadgetMenuItem.h"

namespace kova::drive {
namespace {

/// Working state that scripts want to see, but that no class reflects.
struct Gauge {
    // Several gauges may have one name, as long as they read different classes.
    std::string_view name;
    std::function<Box(Component&)> read;
};

// The getter may be a pointer to a member or a lambda, as `std::invoke` takes both. A component of
// another class gives an empty `Box`, which tells `ReadGauge` to go on looking.
template <class T, class Getter>
Gauge MakeGauge(std::string_view name, Getter getter) {
    return {name, [getter](Component& component) {
                T* subject = dynamic_cast<T*>(&component);
                if (!subject) return Box();

                const auto value = std::invoke(getter, *subject);
                // The value is a local of this call, so it is copied into a box that owns its
                // storage.
                const Box reading(*TypedOf(value).type);
                CopyValue(*reading.get().type, reading.get().address, &value);
                return reading;
            }};
}

// Order matters where a component fits two gauges of one name: the earlier wins. A gauge on a base
// class or an interface serves whatever derives from it. Some read state shared by the whole
// class, but still need a component of that class in the scene to be reached.
const Gauge kGauges[] = {
    MakeGauge<Component>("position", &Component::position),
    MakeGauge<Component>("forward", &Component::forward),
    MakeGauge<Component>("isLive", &Component::isLive),
    MakeGauge<ISwitchable>("isOn", &ISwitchable::isOn),
    MakeGauge<Entity>("hp", &Entity::hp),
    MakeGauge<Entity>("invisible", &Entity::invisible),
    MakeGauge<ControllableEntity>("energy", &ControllableEntity::energy),
    MakeGauge<GameManager>("gameState", &GameManager::gameState),
    MakeGauge<GameManager>("levelClearTime", &GameManager::levelClearTime),
    MakeGauge<GameManager>("totalCronBlockValue", &GameManager::totalCronBlockValue),
    MakeGauge<GameManager>("missedCronBlockValue",
                           [](GameManager& game) { return game.totalCronBlockValue - game.collectedCronBlockValue; }),
    MakeGauge<GameManager>("revivalCount", &GameManager::revivalCount),
    MakeGauge<GameManager>("enemyKillCount", &GameManager::enemyKillCount),
    MakeGauge<GameManager>("playerDamageTotal", &GameManager::playerDamageTotal),
    MakeGauge<GameManager>("isPaused", &GameManager::isPaused),
    MakeGauge<GameManager>("collectedCronCount", &GameManager::collectedCronCount),
    MakeGauge<Door>("isOpened", &Door::isOpened),
    MakeGauge<CrushingWall>("isOpened", &CrushingWall::isOpened),
    MakeGauge<CrushingWall>("isClosed", &CrushingWall::isClosed),
    MakeGauge<CrushingWall>("isResting", &CrushingWall::isResting),
    MakeGauge<TrainTimetable>("isWarning", &TrainTimetable::isWarning),
    MakeGauge<CraneJib>("isSwinging", &CraneJib::isSwinging),
    MakeGauge<CraneJib>("shareOut", &CraneJib::shareOut),
    MakeGauge<MainCameraController>("lockedOnTargetCount",
                                    [](MainCameraController& camera) { return int(camera.lockedOnTargets().size()); }),
    MakeGauge<EnemyDropZone>("spawnedEnemyCount", &EnemyDropZone::spawnedEnemyCount),
    MakeGauge<EnemyWavesSpawner>("isAllWavesCleared", &EnemyWavesSpawner::isAllWavesCleared),
    MakeGauge<ArenaLevelManager>("currentRoundIndex", &ArenaLevelManager::currentRoundIndex),
    MakeGauge<ArenaPlatformManager>("isSwitchingPlatform", &ArenaPlatformManager::isSwitchingPlatform),
    MakeGauge<ArenaModeGameManager>("score", &ArenaModeGameManager::CalculateScore),
    MakeGauge<ArenaResultViewController>("isTweeningLevelPanel", &ArenaResultViewController::isTweeningLevelPanel),
    MakeGauge<EnemyCodeSoldier_Shield>("isGuarding", &EnemyCodeSoldier_Shield::IsGuarding),
    MakeGauge<RocketPunch>("isRetracking", &RocketPunch::isRetracking),
    MakeGauge<EnemyCodeBoss>("isLockAttacking", &EnemyCodeBoss::isLockAttacking),
    MakeGauge<EnemyCodeMagneticDroid>("isMagneticFieldActivated", &EnemyCodeMagneticDroid::isMagneticFieldActivated),
    MakeGauge<GadgetSlot>("gadgetId", &GadgetSlot::gadgetId),
    MakeGauge<EnemyBoss_Kraken>("overallHp", [](EnemyBoss_Kraken&) { return EnemyBoss_Kraken::overallHp(); }),
    MakeGauge<EnemyBoss_Kraken_Body>("isAttacking", &EnemyBoss_Kraken_Body::isAttacking),
    MakeGauge<EnemyCodeMercenary_Leader>("isShooting", &EnemyCodeMercenary_Leader::IsShooting),
    MakeGauge<EnemyCodeMercenary_Leader>("isPowerUp", &EnemyCodeMercenary_Leader::IsPowerUp),
    MakeGauge<EnemyCodeMercenary_Leader>("isPlayingChargeAttack",
                                         [](EnemyCodeMercenary_Leader& leader) {
                                             // Without an animator the answer is false, and not a
                                             // missing value.
                                             const auto animator = leader.leaderAnimator();
                                             return animator && animator->IsPlayingChargeAttack();
                                         }),
    MakeGauge<CountdownTimer>("countdown", &CountdownTimer::countdown),
    MakeGauge<ViewController>("viewState", &ViewController::viewState),
    MakeGauge<FinalEscapeEvent>("pickedUpPirel", &FinalEscapeEvent::pickedUpPirel),
    MakeGauge<EnemyBoss_Kraken_Body>("isHeadInIdleState",
                                     [](EnemyBoss_Kraken_Body&) { return EnemyBoss_Kraken::IsHeadInIdleState(); }),
};

// Gauges of different classes may share a name: the first that reads the component counts.
Box ReadGauge(Component& component, std::string_view name) {
    // For "isOpened" on a `CrushingWall`, the `Door` gauge comes first and reads nothing, so the
    // loop goes on to the wall's own. Empty when no gauge fits, and `Inspect` then turns to the
    // reflected fields.
    for (const Gauge& gauge : kGauges) {
        if (gauge.name != name) continue;
        if (Box reading = gauge.read(component)) return reading;
    }
    return {};
}

// Takes "Class" or "Object:Class". "Gate3:Door" has its colon at 5, so the class is "Door" and the
// object must be named "Gate3". An unknown class throws, since waiting would never help; a
// component that is not there gives null.
Ref<Component> FindComponent(const std::string& subject) {
    const std::size_t colon = subject.find(':');
    const std::string className = colon == std::string::npos ? subject : subject.substr(colon + 1);
    const TypeInfo* type = TypeInfo::Find(className);
    if (!type) throw StepFailure(fmt::format("There is no class '{}'.", className));
    // Only the bare name means the character now being played; with an object's name before it,
    // the search below decides.
    if (subject == "PlayerEntity") return PlayerCharactersManager::CurrentPlayer();

    // Active components are tried first, so an inactive one is returned only when no active one
    // fits.
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
        for (const Ref<Component>& component : Scenes::FindAll<Component>(inactive)) {
            if (!component->typeInfo().IsA(*type)) continue;
            if (colon == std::string::npos || HasName(component->object(), subject.substr(0, colon))) return component;
        }
    }
    return nullptr;
}

/// Looks through a handle or an optional at what it holds, which may be nothing.
Typed Followed(Typed value) {
    // Gives an empty `Typed` for an empty optional or a handle whose object is gone, which ends
    // the walk in `Inspect`. An optional's content is followed in turn, so an optional handle
    // leads straight to its object.
    if (value.type->kind == TypeKind::Shared) return value.type->pointee(value.address);
    if (value.type->kind == TypeKind::Optional) {
        return value.type->count(value.address) ? Followed({value.type->element, value.type->at(value.address, 0)})
                                                : Typed();
    }
    if (value.type->kind != TypeKind::Ref) return value;
    const Object* target = value.as<AnyRef>().id().object();
    return target ? WholeObject(*target) : Typed();
}

// One step of a path. In a list the name is an index from 0: with three elements "2" gives the
// last, while "3" or a word gives nothing, as the list may yet grow. In a record an unknown name
// throws, with the known ones as suggestions.
Typed Member(Typed record, const std::string& name) {
    if (record.type->kind == TypeKind::List) {
        const int index = ParseInt(name).value_or(-1);
        if (index < 0 || std::size_t(index) >= record.type->count(record.address)) return {};
        return Followed({record.type->element, record.type->at(record.address, index)});
    }
    // The save file's members are spelt with a leading underscore.
    for (const std::string& spelling : {name, '_' + name}) {
        if (const FieldInfo* field = record.type->FindField(spelling)) return Followed(field->In(record.address));
    }

    std::vector<std::string> names;
    for (const FieldInfo& field : record.type->fields()) names.emplace_back(field.name);
    throw StepFailure(fmt::format("{} has no field '{}'.{}", record.type->name, name, DidYouMean(name, names)));
}

// Text is shown bare, without the quotes that JSON would put around it, so that a script can write
// what it expects plainly.
std::string Show(const Value& value) {
    if (value.isNumber()) return FormatNumber(value.AsDouble(), "0.####");
    return value.isString() ? value.AsString() : Json::Write(value);
}

}  // namespace

// In "Gate3:Door.isOpened" the gauge answers for the second name and nothing is left to walk. In
// "GameData.items.2" the walk starts at "items" and then takes that list's third element.
std::optional<std::string> Inspect(const std::string& path) {
    const std::vector<std::string> names = Split(path, '.');
    Typed value;
    // Owns the storage that `value` points to after a gauge was read, so it must live until the
    // value is written out.
    Box reading;
    if (names[0] == "GameData") {
        if (GameDataManager::gameData()) value = TypedOf(*GameDataManager::gameData());
    } else if (const Ref<Component> component = FindComponent(names[0])) {
        // A gauge comes before a reflected field of the same name.
        if (names.size() > 1) reading = ReadGauge(*component, names[1]);
        value = reading ? reading.get() : WholeObject(*component);
    }

    // Starts after the names already used: two if a gauge answered, otherwise one. An empty value
    // ends it early.
    for (std::size_t i = reading ? 2 : 1; value && i < names.size(); ++i) {
        // Ends the path with the number of elements, for types that can count them.
        if (names[i] == "count" && value.type->count) return std::to_string(value.type->count(value.address));
        value = Member(value, names[i]);
    }
    return value ? std::optional(Show(WriteValue(value))) : std::nullopt;
}

// The words are taken in the order of the line: path, relation, expected value. Without a
// relation, `relation_` keeps its initial value.
Comparison::Comparison(Arguments& arguments) : path_(arguments.Word()) {
    for (const char* relation : {"=", "!=", "<", "<=", ">", ">="}) {
        if (arguments.Accept(relation)) relation_ = relation;
    }
    expected_ = arguments.Rest();
}

// False for every relation, "!=" included, when the path leads to nothing.
bool Comparison::Holds() const {
    const std::optional<std::string> actual = Inspect(path_);
    if (!actual) return false;

    const std::optional<double> left = ParseDouble(*actual);
    const std::optional<double> right = ParseDouble(expected_);
    // Compared as numbers only if both sides are numbers: 10 is then above 9, and "1.0" equals
    // "1". As text, "10" would come before "9".
    const std::partial_ordering order = left && right ? *left <=> *right : *actual <=> expected_;
    // Settled first, because its "=" would make the search below accept equal values.
    if (relation_ == "!=") return order != 0;
    // The order is turned into one sign, which is looked for in the relation. For 3 against 5 that
    // is "<", found in both "<" and "<="; for equal values it is "=", found in "=", "<=" and ">=".
    return relation_.find(order < 0 ? '<' : order > 0 ? '>' : '=') != std::string::npos;
}

// Reads the path again, so it tells the value at the time of the message, which may have moved on
// since `Holds`.
std::string Comparison::Describe() const {
    return fmt::format("{} {} {}, but it is {}", path_, relation_, expected_, Inspect(path_).value_or("not there"));
}

}  // namespace kova::drive
