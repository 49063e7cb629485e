// Standing in an enemy's fire, to see how fast it takes a hero down.
#include <memory>

#include "driver/Command.h"
#include "driver/Pilot.h"
#include "game/entities/combat/HurtNumber.h"
#include "game/entities/squad/PlayerCharactersManager.h"

namespace kova::drive {
namespace {

/// A loss of health, as the hero took it.
struct Loss {
    double time = 0;  ///< Game seconds since the stand began.
    int before = 0;
    int after = 0;
    std::string attacker;
    std::string shown;  ///< What the number over the hero read a frame later; empty when none showed.
};

std::string NameOf(const Ref<Entity>& attacker) { return attacker ? attacker->object().name() : "nothing"; }

/// The most health lost within any stretch of the stand that long, counted from a hit.
int WorstSpan(const std::vector<Loss>& losses, double span) {
    int worst = 0;
    for (const Loss& first : losses) {
        int lost = 0;
        for (const Loss& later : losses) {
            if (later.time >= first.time && later.time < first.time + span) lost += later.before - later.after;
        }
        worst = std::max(worst, lost);
    }
    return worst;
}

void Stand(Driver& driver, Arguments& arguments) {
    constexpr double kReadingSpan = 2;
    const float seconds = arguments.Number();
    const std::optional<int> bearable = arguments.isEmpty() ? std::nullopt : std::optional(int(arguments.Number()));
    const Ref<PlayerEntity> hero = PlayerCharactersManager::CurrentPlayer();
    if (!hero) throw StepFailure("There is no hero to stand.");

    Pilot(driver).PushStick({});
    const Ref<HurtNumber> number = hero->GetInChildren<HurtNumber>();
    const auto losses = std::make_shared<std::vector<Loss>>();
    const auto attacker = std::make_shared<std::string>("nothing");
    hero->HurtEvent.Subscribe(hero, [attacker](Entity&, Ref<Entity> by) { *attacker = NameOf(by); });

    const double start = Time::now();
    const int health = hero->hp();
    int last = health;
    while (Time::now() - start < seconds && hero->hp() > 0 && !hero->isDestroyed()) {
        driver.Step();
        if (hero->hp() >= last) {
            last = hero->hp();
            continue;
        }
        // A killing blow hurts nobody, so it names no attacker: the nearest cause is the last one that hurt.
        Loss loss{Time::now() - start, last, hero->hp(), *attacker, ""};
        last = hero->hp();
        if (hero->hp() > 0) driver.Step();
        if (number && number->isShowing()) loss.shown = fmt::format("-{}", number->shownLoss());
        losses->push_back(loss);
    }

    for (const Loss& loss : *losses) {
        fmt::print("  {:6.2f} s  {} -> {}  by {}  shows {}\n", loss.time, loss.before, loss.after, loss.attacker,
                   loss.shown.empty() ? "nothing" : loss.shown);
    }
    const double fired = losses->empty() ? 0 : Time::now() - start - losses->front().time;
    const int lost = health - hero->hp();
    if (hero->hp() <= 0) {
        fmt::print("down from {} in {:.2f} s after the first hit, {} hits; at most {} lost in {} s\n", health, fired,
                   losses->size(), WorstSpan(*losses, kReadingSpan), kReadingSpan);
    } else {
        fmt::print("{} of {} lost in {:.1f} s, {} hits; at most {} lost in {} s\n", lost, health, seconds,
                   losses->size(), WorstSpan(*losses, kReadingSpan), kReadingSpan);
    }
    if (!bearable) return;
    if (WorstSpan(*losses, kReadingSpan) > *bearable) {
        throw StepFailure(fmt::format("More than {} health went in {} s of fire.", *bearable, kReadingSpan));
    }
    for (const Loss& loss : *losses) {
        if (loss.after > 0 && loss.shown != fmt::format("-{}", loss.before - loss.after)) {
            throw StepFailure(fmt::format("The hit at {:.2f} s showed {}.", loss.time,
                                          loss.shown.empty() ? "no number" : loss.shown));
        }
    }
}

const Command kStand(
    "stand", "SECONDS [LOSS]",
    "stands still until the hero is down and lists what hit him; with LOSS, fails if more went in 2 s, or a "
    "hit did not show its own number",
    Stand);

}  // namespace
}  // namespace kova::drive
