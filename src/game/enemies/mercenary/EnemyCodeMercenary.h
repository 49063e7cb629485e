#pragma once

#include "engine/scene/ReactionList.h"
#include "game/enemies/core/AIStateMachine.h"
#include "game/enemies/core/GuardEnemy.h"

namespace kova {

class AnimatorController_CodeMercenary;
class EntityModel;
class EntityModelBinder;
class Projectile;

/// The agile guard with a melee weapon. It keeps a post or a patrol, looks into noises, chases, sidesteps blows and
/// shots, and stands spent for a moment after a full combo, which is the time to hit it. Each kind adds the states in
/// which it chooses and makes its attacks.
class EnemyCodeMercenary : public GuardEnemy {
public:
    static void Describe(TypeBuilder<EnemyCodeMercenary>& type);

    Ref<AnimatorController_CodeMercenary> animationController;  ///< Sidesteps and tiredness need it.
    Ref<EntityModelBinder> modelBinder;
    float evadeForce = 20;  ///< Also how far to either side it looks for floor to land on.
    float maxEvadeCooldown = 3;
    float maxTargetFacingSelfAngle = 60;  ///< Degrees.
    /// True as it sets out after a target, false when it goes home or strikes. Wire it to whatever hides it.
    ReactionList<bool> OnBecomeInvisible;
    ReactionList<> OnTired;  ///< As tiredness starts, and again as it ends.
    float maxTiredDuration = 2;
    Color tiredColor{1, 0.55f, 0.2f, 1};  ///< Its rim while tired.
    bool canEvade = true;
    bool shouldMoveFirstThenSeek = true;  ///< Runs on the way it faces while a path is being found.

    float elapsedCooldownTime = 0;
    bool isEvading = false;
    bool evadeOnCooldown = false;
    bool shouldStayCurrentTarget = false;  ///< Once set, a pause after tiredness never gives up the target.
    bool onEventAction = false;            ///< Lets a script's event play with it acting.
    Color initialRimColor;

    /// From its first frame.
    Ref<AIStateMachine<EnemyCodeMercenary>> stateMachine() const { return stateMachine_.get(); }

    virtual float GetShootingRange() const { return 0; }
    virtual void SeekTarget();

    void TryInspect(Vec3 position);  ///< Only one with nothing else on its mind obliges.

    /// With `getDirection`, to whichever side has floor; otherwise to the world's -X when `rightDirection`, else +X.
    virtual void StartEvade(bool getDirection, bool rightDirection);
    void EnablePerfectEvade() { ignoreDamageCollision = true; }
    virtual void CancelPerfectEvade();
    virtual void TriggerTiredness(bool active);
    void BeInvisible(bool isActivated) { OnBecomeInvisible(isActivated); }
    void ToggleEvadeEffect(bool active);

    bool IsTargetFacingSelf(const Entity& target) const;
    virtual bool EvadeRangedAttack(const Projectile& projectile) const;
    void SetRimColor(Color color);

    void OnDamagePassedBy(Ref<Entity> attacker) override;
    void OnSensorDetected(EntitySenseTrigger& senseTrigger) override;

protected:
    void OnFirstFrame() override;
    void Tick() override;
    void OnHurt(Ref<Entity> attacker, bool shouldCancelAction) override;
    void OnZoneEnter(Collider& other) override;
    void OnTargetDetected() override;

    /// A kind calls this first, and then adds its decision state before its attack states.
    virtual void InitializeStateMachine();
    void UpdateAnimator() override;
    Ref<AlertAnimatorController> alertAnimator() const override;
    virtual void OnStateChanged() {}
    virtual void OnEntityModelSet(EntityModel& model);
    virtual Vec3 GetEvadeDirection();
    void EvadeMeleeAttack();

    Ref<SceneObject> evadeSpeedLinesEffect;
    bool evadeRight = false;  ///< The side of the last sidestep, which one without floor either side repeats.

private:
    bool IsFreeToAct() const;
    void StandBy() override;
    void RestartAlert();
    bool HasFloorAt(Vec3 side);

    std::unique_ptr<AIStateMachine<EnemyCodeMercenary>> stateMachine_;
};

}  // namespace kova
