/*
 * Follows button presses from the hero's action controller to the weapon, the gadgets or a thing
 * within reach, and checks the loadout and the forces that clips ask for. Recorder equipment
 * writes down a letter for every call it receives, so a single string shows which calls came, how
 * often and in what order. Button 1 belongs to the weapon, and buttons 2 to 4 belong to gadget
 * slots 0 to 2. Something in reach can take button 1 away from the weapon.
 */
#include "engine/physics/Collider.h"
#include "game/data/save/GameDataManager.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/gadgets/gadgets/Gadget.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"
#include "game/level/interaction/GenericInterctableObject.h"
#include "game/ui/hud/InteractionIconController.h"
#include "support/game/HeroTest.h"

namespace kova {
namespace {

/// Equipment that spells what it is told: (D)own, (P)ressed, (U)p and (C)ancel.
template <class Base>
struct Recorder : Base {
    void OnActionButtonDown() override { heard += 'D'; }
    void OnActionButtonPressed() override { heard += 'P'; }
    void OnActionButtonUp() override { heard += 'U'; }
    void Cancel() override { heard += 'C'; }

    std::string heard;
};

class ActionTest : public HeroTest {
protected:
    ActionTest() {
        SpawnHero();
        weapon = hero->object().Add<Recorder<ControllableEntityWeapon>>();
        actions().equippedWeapon = weapon;
        actions().InitializeEquippedWeapon();
    }

    // Writes straight into the slot instead of going through EquipGadget. The slot has to exist
    // already, since at() throws otherwise.
    Ref<Recorder<Gadget>> Slot(int index, GadgetId id) {
        const auto gadget = Place<Recorder<Gadget>>();
        gadget->gadgetId = id;
        actions().equippedGadgets.at(index) = gadget;
        return gadget;
    }

    // The thing sits one unit in front of the hero. The two steps give the contact time to
    // register, so a press made right afterwards already finds it.
    template <class T>
    Ref<T> PlaceInReach() {
        const Ref<T> thing = PlaceZone({0, 0.5f, 1}, kOne, ProjectConstants::Layers::INTERACTABLE)->Add<T>();
        Step(2);
        return thing;
    }

    bool isIconShown() const { return actions().interactionIconController->object().isActive(); }

    Ref<Recorder<ControllableEntityWeapon>> weapon;
};

TEST_F(ActionTest, EachButtonReachesItsOwnEquipmentOncePerFrame) {
    const auto shield = Slot(0, GadgetId::YoyoShield), hook = Slot(1, GadgetId::YoyoHook),
               boots = Slot(2, GadgetId::DashBoots);
    shield->cancellableGadgets = {GadgetId::DashBoots};
    actions().ToggleGadgetFunctionality(GadgetId::YoyoHook, false);

    Press(1);
    Step(2);
    Release(1);
    for (const int button : {2, 3, 4}) Tap(button);
    game().PauseGame();

    // The two steps while the button is held give the two P, and the pause ends every string with
    // C. The shield hears one C more, because it names the boots as a gadget that cancels it. The
    // hook is switched off and hears nothing but the pause.
    EXPECT_EQ(weapon->heard, "DPPUC");
    EXPECT_EQ(shield->heard, "DUCC");
    EXPECT_EQ(hook->heard, "C");
    EXPECT_EQ(boots->heard, "DUC");
}

TEST_F(ActionTest, SomethingInReachTakesThePrimaryButton) {
    const auto terminal = PlaceInReach<GenericInterctableObject>();
    int uses = 0;
    terminal->onInteractionButtonUp.Subscribe([&] { ++uses; });
    EXPECT_TRUE(isIconShown());

    Press(1);
    EXPECT_EQ(actions().GetInteractingTarget(), terminal);
    Release(1);
    // The use comes with the release, and the thing is let go at once, so neither the interaction
    // nor its icon may remain.
    EXPECT_EQ(uses, 1);
    EXPECT_FALSE(actions().HasInteraction() || isIconShown());
    EXPECT_EQ(weapon->heard, "");

    terminal->object().SetActive(false);
    Tap(1);
    EXPECT_EQ(weapon->heard, "DU");
}

TEST_F(ActionTest, AThingThatNoHandlerServesSwallowsThePressUnlessItIsAWeapon) {
    const auto thing = PlaceInReach<InteractableObject>();
    EXPECT_FALSE(isIconShown());
    Tap(1);
    thing->usableAsWeapon = true;
    Tap(1);
    // The first tap loses its D to the thing, though its U still arrives. Once the thing is usable
    // as a weapon, the second tap comes through whole as DU.
    EXPECT_EQ(weapon->heard, "UDU");
}

TEST_F(ActionTest, TheLoadoutIsSavedAsItChangesAndWornByTheNextBody) {
    using enum GadgetId;
    auto& saved = GameDataManager::gameData()->GetPlayerStatsData(CharacterId::Tavro)->equippedGadgets;
    actions().RemoveAllEquippedGadgets();
    actions().EquipGadget(DashBoots, 0);
    actions().EquipGadget(YoyoShield, 2);
    // The boots are already in slot 0, so wearing them in slot 1 has to empty slot 0. Putting
    // Undefined into slot 2 leaves the shield where it is.
    actions().EquipGadget(DashBoots, 1);
    actions().EquipGadget(Undefined, 2);
    EXPECT_THAT(saved, testing::ElementsAre(Undefined, DashBoots, YoyoShield));
    EXPECT_EQ(SpawnHero()->actionController->GetEquippedGadgetIndex(YoyoShield), 2);

    // The saved list now has a single slot. A change to slot 2 is not written and does not make
    // the list grow, and what another character wears does not reach this one's list.
    saved.resize(1);
    actions().EquipGadget(BounceBall, 2);
    SpawnHero("Players/Prefabs/PlayerSulo")->actionController->EquipGadget(DashBoots, 0);
    EXPECT_THAT(saved, testing::ElementsAre(Undefined));
}

TEST_F(ActionTest, AClipsForceIsInTheBodysFrameAndABadOneIsRefused) {
    hero->SetRotation(Euler(0, 90, 0));
    // Yaw 90 turns the body's forward to +X, so the 30 ends up on X. Both numbers arrive as a
    // third, 30 as 10 and 4.5 as 1.5, and the empty field between the commas is passed over.
    hero->animatorController->AddForce("0, 4.5,,30");
    EXPECT_THAT(movement().externalForce, IsNear({10, 0, 0}));
    EXPECT_FLOAT_EQ(movement().velocity.y, 1.5f);

    for (const char* bad : {"0,5", "0,five,1", "0,0,nan"}) {
        hero->animatorController->AddForce(bad);
        ExpectError(bad);
        // The force of the good call still stands, so a refused text has changed nothing, not even
        // by those of its numbers that could be read.
        EXPECT_THAT(movement().externalForce, IsNear({10, 0, 0}));
    }
}

}  // namespace
}  // namespace kova
