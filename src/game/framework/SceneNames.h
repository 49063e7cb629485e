/*
 * Holds the scene names as compile-time text, and two tables built from them. A scene's position
 * in AllScenes is what ties it to a level number, so the order of that table matters, while the
 * order of these declarations does not. AllEnabledScenes repeats some of the same names, those
 * built into the app. A new constant has no position until it is also entered in AllScenes. As
 * everything is inline constexpr, all source files that include this header share the same
 * objects.
 */
#pragma once

#include <array>
#include <string_view>

/// The name of every scene of the game.
namespace kova::ProjectConstants::Scenes {

// Positions count from 0, so this is AllScenes[0]. The thirteen names from here to ARENA hold
// positions 0 to 12, and all of them are in AllEnabledScenes too, so none waits for a bundle.
inline constexpr char PRELOADING[] = "Preloading";
// Each constant is a char array, so == between two of them would compare addresses and not
// letters. The tables hold std::string_view, which compares text; make one side a string_view when
// testing a name.
inline constexpr char SPLASH[] = "Splash";
inline constexpr char LANGUAGE_SELECTION[] = "LanguageSelection";
// The array includes a closing zero: sizeof(TITLE) is 6 for five letters, while a string_view made
// from it has size 5.
inline constexpr char TITLE[] = "Title";
inline constexpr char CLOUD_SYNC[] = "CloudSync";
inline constexpr char LEVEL_SELECTION[] = "LevelSelection";
// The tables' views point into these arrays and copy no text. The arrays live as long as the
// program, so a view taken from a table stays valid.
inline constexpr char STORE[] = "Store";
inline constexpr char GAME_UPDATE[] = "GameUpdate";
inline constexpr char ACHIEVEMENTS[] = "Achievements";
inline constexpr char RANKING[] = "Ranking";
inline constexpr char OPENING_MOVIE[] = "OpeningMovie";
inline constexpr char ADVERTISEMENT[] = "Advertisement";
// Last of the general screens, at position 12. A new screen entered right after it in AllScenes
// would push everything behind it along by one: story level 1 would move from 24 to 25, and the n
// + 23 rule would break.
inline constexpr char ARENA[] = "Arena";
// First of the eleven mission scenes that AllScenes keeps between the screens and the story, at
// positions 13 to 23. It is not in AllEnabledScenes, so it has to be downloaded.
inline constexpr char MISSION_MERDEKA2019[] = "MissionMerdeka2019";
// Position 14, and the only Raya mission in AllEnabledScenes.
inline constexpr char MISSION_RAYA2017[] = "MissionRaya2017";
// Position 15. The table goes on from here to MISSION_ZELK2018 at 16, because the three constants
// declared in between stand at 164 to 166.
inline constexpr char MISSION_RAYA2019[] = "MissionRaya2019";
/// A past edition that the table never had: it stands after the table's last entry, so that no position moves.
inline constexpr char MISSION_RAYA2018[] = "MissionRaya2018";
/// The same for the Merdeka mission of 2018.
inline constexpr char MISSION_MERDEKA2018[] = "MissionMerdeka2018";
/// And for the first Merdeka mission, the training simulation of 2017.
inline constexpr char MISSION_MERDEKA[] = "MissionMerdeka";
// Position 16. With the 2019 Merdeka and Raya missions, this is one of three among the eleven
// early mission scenes that are left out of AllEnabledScenes.
inline constexpr char MISSION_ZELK2018[] = "MissionZelk2018";
// Position 17. The seven names from here to MISSION_MOVIE_5 are all in AllEnabledScenes, which
// gives its size: 13 screens, MISSION_RAYA2017 and these 7 make 21.
inline constexpr char MISSION_CNY2020[] = "MissionCNY2020";
inline constexpr char MISSION_MARISEL[] = "MissionMarisel";
// Movie mission k stands at 18 + k, so this one is at 19 and the fifth is at 23.
inline constexpr char MISSION_MOVIE_1[] = "MissionMovie_1";
inline constexpr char MISSION_MOVIE_2[] = "MissionMovie_2";
inline constexpr char MISSION_MOVIE_3[] = "MissionMovie_3";
inline constexpr char MISSION_MOVIE_4[] = "MissionMovie_4";
// Position 23, the last before the story. Positions 0 to 23 are taken by this point, which is
// where the 23 in the story rule comes from.
inline constexpr char MISSION_MOVIE_5[] = "MissionMovie_5";
// Story level 1, at 1 + 23 = 24. World 1 fills positions 24 to 73, and only in this world is the
// number in the name also the story level number. No story level is in AllEnabledScenes, so all
// hundred come from bundles.
inline constexpr char WORLD_1_LEVEL_1[] = "World_1_Level_1";
inline constexpr char WORLD_1_LEVEL_2[] = "World_1_Level_2";
inline constexpr char WORLD_1_LEVEL_3[] = "World_1_Level_3";
inline constexpr char WORLD_1_LEVEL_4[] = "World_1_Level_4";
inline constexpr char WORLD_1_LEVEL_5[] = "World_1_Level_5";
inline constexpr char WORLD_1_LEVEL_6[] = "World_1_Level_6";
inline constexpr char WORLD_1_LEVEL_7[] = "World_1_Level_7";
inline constexpr char WORLD_1_LEVEL_8[] = "World_1_Level_8";
inline constexpr char WORLD_1_LEVEL_9[] = "World_1_Level_9";
// The numbers are not padded with zeros, so in alphabetical order World_1_Level_10 comes before
// World_1_Level_2. Use the position in AllScenes to put levels in order, not the text.
inline constexpr char WORLD_1_LEVEL_10[] = "World_1_Level_10";
inline constexpr char WORLD_1_LEVEL_11[] = "World_1_Level_11";
inline constexpr char WORLD_1_LEVEL_12[] = "World_1_Level_12";
inline constexpr char WORLD_1_LEVEL_13[] = "World_1_Level_13";
inline constexpr char WORLD_1_LEVEL_14[] = "World_1_Level_14";
inline constexpr char WORLD_1_LEVEL_15[] = "World_1_Level_15";
inline constexpr char WORLD_1_LEVEL_16[] = "World_1_Level_16";
inline constexpr char WORLD_1_LEVEL_17[] = "World_1_Level_17";
inline constexpr char WORLD_1_LEVEL_18[] = "World_1_Level_18";
inline constexpr char WORLD_1_LEVEL_19[] = "World_1_Level_19";
inline constexpr char WORLD_1_LEVEL_20[] = "World_1_Level_20";
inline constexpr char WORLD_1_LEVEL_21[] = "World_1_Level_21";
inline constexpr char WORLD_1_LEVEL_22[] = "World_1_Level_22";
inline constexpr char WORLD_1_LEVEL_23[] = "World_1_Level_23";
inline constexpr char WORLD_1_LEVEL_24[] = "World_1_Level_24";
inline constexpr char WORLD_1_LEVEL_25[] = "World_1_Level_25";
// World 1 has 50 levels and the other two have 25 each, so a world cannot be found by dividing by
// a fixed size. Story level 26 is this scene, at 49, and not the start of World 2.
inline constexpr char WORLD_1_LEVEL_26[] = "World_1_Level_26";
inline constexpr char WORLD_1_LEVEL_27[] = "World_1_Level_27";
inline constexpr char WORLD_1_LEVEL_28[] = "World_1_Level_28";
inline constexpr char WORLD_1_LEVEL_29[] = "World_1_Level_29";
inline constexpr char WORLD_1_LEVEL_30[] = "World_1_Level_30";
inline constexpr char WORLD_1_LEVEL_31[] = "World_1_Level_31";
inline constexpr char WORLD_1_LEVEL_32[] = "World_1_Level_32";
inline constexpr char WORLD_1_LEVEL_33[] = "World_1_Level_33";
inline constexpr char WORLD_1_LEVEL_34[] = "World_1_Level_34";
inline constexpr char WORLD_1_LEVEL_35[] = "World_1_Level_35";
inline constexpr char WORLD_1_LEVEL_36[] = "World_1_Level_36";
inline constexpr char WORLD_1_LEVEL_37[] = "World_1_Level_37";
inline constexpr char WORLD_1_LEVEL_38[] = "World_1_Level_38";
inline constexpr char WORLD_1_LEVEL_39[] = "World_1_Level_39";
inline constexpr char WORLD_1_LEVEL_40[] = "World_1_Level_40";
inline constexpr char WORLD_1_LEVEL_41[] = "World_1_Level_41";
inline constexpr char WORLD_1_LEVEL_42[] = "World_1_Level_42";
inline constexpr char WORLD_1_LEVEL_43[] = "World_1_Level_43";
inline constexpr char WORLD_1_LEVEL_44[] = "World_1_Level_44";
inline constexpr char WORLD_1_LEVEL_45[] = "World_1_Level_45";
inline constexpr char WORLD_1_LEVEL_46[] = "World_1_Level_46";
inline constexpr char WORLD_1_LEVEL_47[] = "World_1_Level_47";
inline constexpr char WORLD_1_LEVEL_48[] = "World_1_Level_48";
inline constexpr char WORLD_1_LEVEL_49[] = "World_1_Level_49";
// Story level 50, at position 73.
inline constexpr char WORLD_1_LEVEL_50[] = "World_1_Level_50";
// Story numbers run on across worlds: level k of World 2 is story level 50 + k, at position 73 +
// k. This one is story level 51, at 74.
inline constexpr char WORLD_2_LEVEL_1[] = "World_2_Level_1";
inline constexpr char WORLD_2_LEVEL_2[] = "World_2_Level_2";
inline constexpr char WORLD_2_LEVEL_3[] = "World_2_Level_3";
inline constexpr char WORLD_2_LEVEL_4[] = "World_2_Level_4";
inline constexpr char WORLD_2_LEVEL_5[] = "World_2_Level_5";
inline constexpr char WORLD_2_LEVEL_6[] = "World_2_Level_6";
inline constexpr char WORLD_2_LEVEL_7[] = "World_2_Level_7";
inline constexpr char WORLD_2_LEVEL_8[] = "World_2_Level_8";
inline constexpr char WORLD_2_LEVEL_9[] = "World_2_Level_9";
inline constexpr char WORLD_2_LEVEL_10[] = "World_2_Level_10";
inline constexpr char WORLD_2_LEVEL_11[] = "World_2_Level_11";
inline constexpr char WORLD_2_LEVEL_12[] = "World_2_Level_12";
inline constexpr char WORLD_2_LEVEL_13[] = "World_2_Level_13";
inline constexpr char WORLD_2_LEVEL_14[] = "World_2_Level_14";
inline constexpr char WORLD_2_LEVEL_15[] = "World_2_Level_15";
inline constexpr char WORLD_2_LEVEL_16[] = "World_2_Level_16";
inline constexpr char WORLD_2_LEVEL_17[] = "World_2_Level_17";
inline constexpr char WORLD_2_LEVEL_18[] = "World_2_Level_18";
inline constexpr char WORLD_2_LEVEL_19[] = "World_2_Level_19";
inline constexpr char WORLD_2_LEVEL_20[] = "World_2_Level_20";
inline constexpr char WORLD_2_LEVEL_21[] = "World_2_Level_21";
inline constexpr char WORLD_2_LEVEL_22[] = "World_2_Level_22";
inline constexpr char WORLD_2_LEVEL_23[] = "World_2_Level_23";
inline constexpr char WORLD_2_LEVEL_24[] = "World_2_Level_24";
// Story level 75, at position 98, where World 2 ends.
inline constexpr char WORLD_2_LEVEL_25[] = "World_2_Level_25";
// Level k of World 3 is story level 75 + k, at position 98 + k, so this one is story level 76, at
// 99.
inline constexpr char WORLD_3_LEVEL_1[] = "World_3_Level_1";
inline constexpr char WORLD_3_LEVEL_2[] = "World_3_Level_2";
inline constexpr char WORLD_3_LEVEL_3[] = "World_3_Level_3";
inline constexpr char WORLD_3_LEVEL_4[] = "World_3_Level_4";
inline constexpr char WORLD_3_LEVEL_5[] = "World_3_Level_5";
inline constexpr char WORLD_3_LEVEL_6[] = "World_3_Level_6";
inline constexpr char WORLD_3_LEVEL_7[] = "World_3_Level_7";
inline constexpr char WORLD_3_LEVEL_8[] = "World_3_Level_8";
inline constexpr char WORLD_3_LEVEL_9[] = "World_3_Level_9";
inline constexpr char WORLD_3_LEVEL_10[] = "World_3_Level_10";
inline constexpr char WORLD_3_LEVEL_11[] = "World_3_Level_11";
inline constexpr char WORLD_3_LEVEL_12[] = "World_3_Level_12";
inline constexpr char WORLD_3_LEVEL_13[] = "World_3_Level_13";
inline constexpr char WORLD_3_LEVEL_14[] = "World_3_Level_14";
inline constexpr char WORLD_3_LEVEL_15[] = "World_3_Level_15";
inline constexpr char WORLD_3_LEVEL_16[] = "World_3_Level_16";
inline constexpr char WORLD_3_LEVEL_17[] = "World_3_Level_17";
inline constexpr char WORLD_3_LEVEL_18[] = "World_3_Level_18";
inline constexpr char WORLD_3_LEVEL_19[] = "World_3_Level_19";
inline constexpr char WORLD_3_LEVEL_20[] = "World_3_Level_20";
inline constexpr char WORLD_3_LEVEL_21[] = "World_3_Level_21";
// To go back from a position to a name, take off 23 and then the levels of the earlier worlds: 120
// - 23 = 97, and 97 - 75 = 22.
inline constexpr char WORLD_3_LEVEL_22[] = "World_3_Level_22";
inline constexpr char WORLD_3_LEVEL_23[] = "World_3_Level_23";
inline constexpr char WORLD_3_LEVEL_24[] = "World_3_Level_24";
// Story level 100, at position 123, the last one. The story rule does not stop here by itself: 101
// would give 124, which is RANK_1_MISSION_1, so the number must be checked against 100 first.
inline constexpr char WORLD_3_LEVEL_25[] = "World_3_Level_25";
// Ranked missions are counted from 1 again: mission m of rank r is number (r - 1) * 10 + m, and
// stands 123 further on. A bare number is therefore ambiguous: 5 means WORLD_1_LEVEL_5 at 28 or
// RANK_1_MISSION_5 at 128, depending on which rule is applied.
inline constexpr char RANK_1_MISSION_1[] = "Rank_1_Mission_1";
inline constexpr char RANK_1_MISSION_2[] = "Rank_1_Mission_2";
inline constexpr char RANK_1_MISSION_3[] = "Rank_1_Mission_3";
inline constexpr char RANK_1_MISSION_4[] = "Rank_1_Mission_4";
inline constexpr char RANK_1_MISSION_5[] = "Rank_1_Mission_5";
inline constexpr char RANK_1_MISSION_6[] = "Rank_1_Mission_6";
inline constexpr char RANK_1_MISSION_7[] = "Rank_1_Mission_7";
inline constexpr char RANK_1_MISSION_8[] = "Rank_1_Mission_8";
inline constexpr char RANK_1_MISSION_9[] = "Rank_1_Mission_9";
// Number 10, at position 133. To split a number into rank and mission, subtract 1 before dividing
// by 10: 9 / 10 = 0 gives rank 1, and 9 % 10 = 9 gives mission 10. Without the subtraction this
// mission would fall into rank 2.
inline constexpr char RANK_1_MISSION_10[] = "Rank_1_Mission_10";
// Number 11, at position 134. Rank 2 runs to 143.
inline constexpr char RANK_2_MISSION_1[] = "Rank_2_Mission_1";
inline constexpr char RANK_2_MISSION_2[] = "Rank_2_Mission_2";
inline constexpr char RANK_2_MISSION_3[] = "Rank_2_Mission_3";
inline constexpr char RANK_2_MISSION_4[] = "Rank_2_Mission_4";
inline constexpr char RANK_2_MISSION_5[] = "Rank_2_Mission_5";
inline constexpr char RANK_2_MISSION_6[] = "Rank_2_Mission_6";
inline constexpr char RANK_2_MISSION_7[] = "Rank_2_Mission_7";
inline constexpr char RANK_2_MISSION_8[] = "Rank_2_Mission_8";
inline constexpr char RANK_2_MISSION_9[] = "Rank_2_Mission_9";
inline constexpr char RANK_2_MISSION_10[] = "Rank_2_Mission_10";
// Number 21, at position 144. Rank 3 runs to 153.
inline constexpr char RANK_3_MISSION_1[] = "Rank_3_Mission_1";
inline constexpr char RANK_3_MISSION_2[] = "Rank_3_Mission_2";
inline constexpr char RANK_3_MISSION_3[] = "Rank_3_Mission_3";
inline constexpr char RANK_3_MISSION_4[] = "Rank_3_Mission_4";
inline constexpr char RANK_3_MISSION_5[] = "Rank_3_Mission_5";
inline constexpr char RANK_3_MISSION_6[] = "Rank_3_Mission_6";
inline constexpr char RANK_3_MISSION_7[] = "Rank_3_Mission_7";
inline constexpr char RANK_3_MISSION_8[] = "Rank_3_Mission_8";
inline constexpr char RANK_3_MISSION_9[] = "Rank_3_Mission_9";
inline constexpr char RANK_3_MISSION_10[] = "Rank_3_Mission_10";
// Number 31, at position 154. Like the other ranks, this one is wholly absent from
// AllEnabledScenes.
inline constexpr char RANK_4_MISSION_1[] = "Rank_4_Mission_1";
inline constexpr char RANK_4_MISSION_2[] = "Rank_4_Mission_2";
inline constexpr char RANK_4_MISSION_3[] = "Rank_4_Mission_3";
inline constexpr char RANK_4_MISSION_4[] = "Rank_4_Mission_4";
inline constexpr char RANK_4_MISSION_5[] = "Rank_4_Mission_5";
inline constexpr char RANK_4_MISSION_6[] = "Rank_4_Mission_6";
inline constexpr char RANK_4_MISSION_7[] = "Rank_4_Mission_7";
inline constexpr char RANK_4_MISSION_8[] = "Rank_4_Mission_8";
inline constexpr char RANK_4_MISSION_9[] = "Rank_4_Mission_9";
// Number 40, at position 163. Three past missions follow it in the table, so 41 would find
// MISSION_RAYA2018 rather than run off the end. When a scene is added after those, raise the size
// of 167 as well: one entry too many does not compile, while a size set too high leaves empty
// names at the end.
inline constexpr char RANK_4_MISSION_10[] = "Rank_4_Mission_10";

// clang-format off
/// Level numbers are positions in this table: story level n is at n + 23, ranked mission n at n + 123.
inline constexpr std::array<std::string_view, 167> AllScenes = {
    PRELOADING, SPLASH, LANGUAGE_SELECTION, TITLE, CLOUD_SYNC, LEVEL_SELECTION, STORE, GAME_UPDATE, ACHIEVEMENTS,
    RANKING, OPENING_MOVIE, ADVERTISEMENT, ARENA, MISSION_MERDEKA2019, MISSION_RAYA2017, MISSION_RAYA2019,
    MISSION_ZELK2018, MISSION_CNY2020, MISSION_MARISEL, MISSION_MOVIE_1, MISSION_MOVIE_2, MISSION_MOVIE_3,
    MISSION_MOVIE_4, MISSION_MOVIE_5, WORLD_1_LEVEL_1, WORLD_1_LEVEL_2, WORLD_1_LEVEL_3, WORLD_1_LEVEL_4,
    WORLD_1_LEVEL_5, WORLD_1_LEVEL_6, WORLD_1_LEVEL_7, WORLD_1_LEVEL_8, WORLD_1_LEVEL_9, WORLD_1_LEVEL_10,
    WORLD_1_LEVEL_11, WORLD_1_LEVEL_12, WORLD_1_LEVEL_13, WORLD_1_LEVEL_14, WORLD_1_LEVEL_15, WORLD_1_LEVEL_16,
    WORLD_1_LEVEL_17, WORLD_1_LEVEL_18, WORLD_1_LEVEL_19, WORLD_1_LEVEL_20, WORLD_1_LEVEL_21, WORLD_1_LEVEL_22,
    WORLD_1_LEVEL_23, WORLD_1_LEVEL_24, WORLD_1_LEVEL_25, WORLD_1_LEVEL_26, WORLD_1_LEVEL_27, WORLD_1_LEVEL_28,
    WORLD_1_LEVEL_29, WORLD_1_LEVEL_30, WORLD_1_LEVEL_31, WORLD_1_LEVEL_32, WORLD_1_LEVEL_33, WORLD_1_LEVEL_34,
    WORLD_1_LEVEL_35, WORLD_1_LEVEL_36, WORLD_1_LEVEL_37, WORLD_1_LEVEL_38, WORLD_1_LEVEL_39, WORLD_1_LEVEL_40,
    WORLD_1_LEVEL_41, WORLD_1_LEVEL_42, WORLD_1_LEVEL_43, WORLD_1_LEVEL_44, WORLD_1_LEVEL_45, WORLD_1_LEVEL_46,
    WORLD_1_LEVEL_47, WORLD_1_LEVEL_48, WORLD_1_LEVEL_49, WORLD_1_LEVEL_50, WORLD_2_LEVEL_1, WORLD_2_LEVEL_2,
    WORLD_2_LEVEL_3, WORLD_2_LEVEL_4, WORLD_2_LEVEL_5, WORLD_2_LEVEL_6, WORLD_2_LEVEL_7, WORLD_2_LEVEL_8,
    WORLD_2_LEVEL_9, WORLD_2_LEVEL_10, WORLD_2_LEVEL_11, WORLD_2_LEVEL_12, WORLD_2_LEVEL_13, WORLD_2_LEVEL_14,
    WORLD_2_LEVEL_15, WORLD_2_LEVEL_16, WORLD_2_LEVEL_17, WORLD_2_LEVEL_18, WORLD_2_LEVEL_19, WORLD_2_LEVEL_20,
    WORLD_2_LEVEL_21, WORLD_2_LEVEL_22, WORLD_2_LEVEL_23, WORLD_2_LEVEL_24, WORLD_2_LEVEL_25, WORLD_3_LEVEL_1,
    WORLD_3_LEVEL_2, WORLD_3_LEVEL_3, WORLD_3_LEVEL_4, WORLD_3_LEVEL_5, WORLD_3_LEVEL_6, WORLD_3_LEVEL_7,
    WORLD_3_LEVEL_8, WORLD_3_LEVEL_9, WORLD_3_LEVEL_10, WORLD_3_LEVEL_11, WORLD_3_LEVEL_12, WORLD_3_LEVEL_13,
    WORLD_3_LEVEL_14, WORLD_3_LEVEL_15, WORLD_3_LEVEL_16, WORLD_3_LEVEL_17, WORLD_3_LEVEL_18, WORLD_3_LEVEL_19,
    WORLD_3_LEVEL_20, WORLD_3_LEVEL_21, WORLD_3_LEVEL_22, WORLD_3_LEVEL_23, WORLD_3_LEVEL_24, WORLD_3_LEVEL_25,
    RANK_1_MISSION_1, RANK_1_MISSION_2, RANK_1_MISSION_3, RANK_1_MISSION_4, RANK_1_MISSION_5, RANK_1_MISSION_6,
    RANK_1_MISSION_7, RANK_1_MISSION_8, RANK_1_MISSION_9, RANK_1_MISSION_10, RANK_2_MISSION_1, RANK_2_MISSION_2,
    RANK_2_MISSION_3, RANK_2_MISSION_4, RANK_2_MISSION_5, RANK_2_MISSION_6, RANK_2_MISSION_7, RANK_2_MISSION_8,
    RANK_2_MISSION_9, RANK_2_MISSION_10, RANK_3_MISSION_1, RANK_3_MISSION_2, RANK_3_MISSION_3, RANK_3_MISSION_4,
    RANK_3_MISSION_5, RANK_3_MISSION_6, RANK_3_MISSION_7, RANK_3_MISSION_8, RANK_3_MISSION_9, RANK_3_MISSION_10,
    RANK_4_MISSION_1, RANK_4_MISSION_2, RANK_4_MISSION_3, RANK_4_MISSION_4, RANK_4_MISSION_5, RANK_4_MISSION_6,
    RANK_4_MISSION_7, RANK_4_MISSION_8, RANK_4_MISSION_9, RANK_4_MISSION_10, MISSION_RAYA2018, MISSION_MERDEKA2018,
    MISSION_MERDEKA,
};

/// The scenes that ship inside the app. All others come from downloaded bundles.
inline constexpr std::array<std::string_view, 21> AllEnabledScenes = {
    PRELOADING, SPLASH, LANGUAGE_SELECTION, TITLE, CLOUD_SYNC, LEVEL_SELECTION, STORE, GAME_UPDATE, ACHIEVEMENTS,
    RANKING, OPENING_MOVIE, ADVERTISEMENT, ARENA, MISSION_RAYA2017, MISSION_CNY2020, MISSION_MARISEL, MISSION_MOVIE_1,
    MISSION_MOVIE_2, MISSION_MOVIE_3, MISSION_MOVIE_4, MISSION_MOVIE_5,
};
// clang-format on

}  // namespace kova::ProjectConstants::Scenes
