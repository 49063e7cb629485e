/*
 * Gives the engine's reflection the names of the game's characters, gadgets, enemies, achievements
 * and arenas, so that code such as AchievementManager can work with an id as text.
 */
#include "game/data/Ids.h"

#include "engine/core/Reflection.h"

namespace kova {

// Undefined doubles as "no hero": a tracker built with it is revealed from the start instead of at
// a character's debut.
KOVA_ENUM(CharacterId, Undefined, Tavro, Dunmo, Pirel, Serrin, Kalder, Nessa, Vyra, Brom, Joren);

// Undefined is what a gadget achievement holds until its content names a gadget.
KOVA_ENUM(GadgetId, Undefined, DashBoots, SCANRA, BounceBall, YoyoShield, HoverSuit, DashPaws, InvisibleFur, DashGear,
          ForceBarrier, DashBootsTypeII, YoyoHook, FireBomb, LightningBall, FlyingShield, HoloLandmine, DashSuit,
          Lollipop, CamouflageSuit, DashArmor, DashBootsTypeIII, DashBootsTypeStealth, DashBootsTypeIV, ZKDecoy,
          Shackles, ArmorSlam, CurveBullet);

// A _Lv2 enemy is an id of its own, so a lookup by id needs an entry for both CodePod and
// CodePod_Lv2.
KOVA_ENUM(EnemyId, Undefined, CodeDroid, CodeDroid_Lv2, CodeDrone, CodeDrone_Lv2, CodeDroneAir, CodeDroneAir_Lv2,
          CodeDroneKiller, CodeDroneKiller_Lv2, CodeBot, CodePod, CodePod_Lv2, CodeSpinner, CodeSpinnerGun,
          CodeSpinnerGun_Lv2, CodeTurretAir, CodeTurretAir_Lv2, CodeTwinLaserTurret, CodeTriLaserTurret, CodeBot_Lv2,
          CodeSpinnerLaser, CodeCatHunter, CodeFlameWheeler, CodeHammerHead, CodeHeavyDroid, CodeLightWheeler,
          CodeMagneticDroid, CodeQuadrupedalTank, CodeTwinBarrelTurret_Blaster, CodeWallArmTurret, CodeSoldier_Baton,
          CodeSoldier_Blaster, CodeSoldier_MachineGun, CodeSoldier_Shield, CodeAssaultWalker, Vulk, Grax);

// Each name is part of two resource paths: CompleteLevel_First leads to
// Achievement/AchievementObjects/Achievement_CompleteLevel_First and to
// Achievement/Icons/Achievement_CompleteLevel_First, so a renamed id needs renamed resources.
// There is no Undefined: a record without an id passes for CompleteLevel_First, the default in
// AchievementData.
KOVA_ENUM(AchievementId, CompleteLevel_First, CompleteLevels_Easy, CompleteLevels_Normal, CompleteLevels_Hard,
          Upgrade_First, UpgradesCompleted_Tavro, UpgradesCompleted_Pirel, UpgradesCompleted_Dunmo, PlayerRevival_First,
          CollectCurrency_Easy, CollectCurrency_Normal, CollectCurrency_Hard, CollectStars_Easy, CollectStars_Normal,
          CollectStars_Hard, DestroyEnemy_Easy, DestroyEnemy_Normal, DestroyEnemy_Hard, MasterYoyoBlast,
          MasterAeroBoots, MasterSCANRA, MasterYoyoBounce, MasterYoyoShield, MasterPawStrike, MasterPawSprint,
          MasterCamofur, MasterDunmoPunch, MasterArmorCharge, MasterPlasmaShield, UpgradesCompleted_Serrin,
          UpgradesCompleted_Kalder, MasterSlingshot, MasterAeroBootsII, MasterFireBomb, MasterLightningBall,
          MasterCombatSuit, MasterDashSuit, MasterLollipopStick, MasterCamouflageSuit, CompleteLevels_Expert,
          CompleteLevels_Master, CollectStars_Expert, CollectStars_Master, CollectCurrency_Expert,
          CollectCurrency_Master, CollectCurrency_Legendary, CollectCurrency_Ultimate, CollectCurrency_Max,
          DestroyEnemy_Expert, DestroyEnemy_Master, DestroyEnemy_Legendary, DestroyEnemy_Ultimate, CompleteRank_One,
          CompleteRank_Two, CompleteRank_Three, CompleteRank_Four, CompleteRank_Five, CompleteRank_Six,
          CompleteRank_Seven);

KOVA_ENUM(ArenaId, HexZone);

}  // namespace kova
