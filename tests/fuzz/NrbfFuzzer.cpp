// Feeds the binary reader what the cloud might: anything. It must give a save or a `DataError`, and nothing else.
//
//     cmake --build build --target kova-fuzz-nrbf && build/bin/kova-fuzz-nrbf -max_len=16384 -max_total_time=600
#include <cstring>

#include "engine/io/Nrbf.h"
#include "game/data/save/GameData.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace kova {
namespace {

/// Small, but with every shape of value in it.
std::string SeedSave() {
    GameData save;
    save.AddCurrency(5);
    save.SetLevelRecord(1, 3, 100);
    save.SetLevelRecord(2, 1, 0);
    save.SetRankedMissionRecord("Rank", 1, 1, true, 7);
    save.AddDebutEnemy(EnemyId::CodeBot);
    save.levelObjectRecord().RecordCollectedTreasureChest("Chest");
    save.playerEquipments().GetCharacterEquipmentSet(CharacterId::Tavro);
    save.playerStatsDataList = {
        std::make_shared<PlayerStatsData>(PlayerStatsData{.equippedGadgets = {GadgetId::SCANRA}})};
    return Nrbf::Write(TypedOf(save));
}

}  // namespace
}  // namespace kova

/// Grows the empty input into a real save, so that no corpus has to be kept.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned) {
    static const std::string seed = kova::SeedSave();
    if (size > 1 || seed.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);

    std::memcpy(data, seed.data(), seed.size());
    return seed.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kova;

    std::shared_ptr<GameData> save;
    try {
        save = Nrbf::Read<GameData>({reinterpret_cast<const char*>(data), size});
    } catch (const DataError&) {
        return 0;
    }
    // Whatever was accepted is saved again sooner or later, and must then come back.
    Nrbf::Read<GameData>(Nrbf::Write(TypedOf(*save)));
    return 0;
}
