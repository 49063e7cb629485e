// Feeds the XML reader what a bundle or an old save might hold, read into the game's own records by reflection. It
// must give a record or a `DataError`, and what it accepted must be written and read back the same.
//
//     ninja -C build kova-fuzz-xml && build/bin/kova-fuzz-xml -max_len=16384
#include <cstdlib>

#include "engine/io/Xml.h"
#include "fuzz/Seeds.h"
#include "game/data/design/ItemDefinition.h"
#include "game/data/design/RankedMissionInfoManager.h"
#include "game/data/save/GameData.h"

namespace kova {
namespace {

std::string SeedSave() {
    GameData save;
    save.AddCurrency(5);
    save.SetLevelRecord(1, 3, 100);
    save.SetRankedMissionRecord("Rank", 1, 1, true, 7);
    save.AddDebutEnemy(EnemyId::CodeBot);
    save.levelObjectRecord().RecordCollectedTreasureChest("Chest");
    save.playerEquipments().GetCharacterEquipmentSet(CharacterId::Tavro);
    save.playerStatsDataList = {
        std::make_shared<PlayerStatsData>(PlayerStatsData{.equippedGadgets = {GadgetId::SCANRA}})};
    return Xml::Write(TypedOf(save));
}

/// Reads `xml` as a T; whatever is accepted must survive a second trip.
template <class T>
void Check(std::string_view xml) {
    std::shared_ptr<T> record;
    try {
        record = Xml::Read<T>(xml);
    } catch (const DataError&) {
        return;
    }
    if (!record) return;
    const std::string written = Xml::Write(TypedOf(*record));
    if (Xml::Write(TypedOf(*Xml::Read<T>(written))) != written) std::abort();
}

}  // namespace
}  // namespace kova

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned) {
    using namespace kova;
    static const std::vector<std::string> seeds{
        SeedSave(),
        Xml::Write(TypedOf(RankedMissionInfo{})),
        Xml::Write(TypedOf(ItemDefinition{})),
    };
    return fuzz::GrowIntoSeed(seeds, data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kova;
    fuzz::Silence();

    const std::string_view xml = fuzz::Text(data, size);
    // The root element says what it is; each reader refuses the others' roots.
    Check<GameData>(xml);
    Check<RankedMissionInfo>(xml);
    Check<ItemDefinition>(xml);
    return 0;
}
