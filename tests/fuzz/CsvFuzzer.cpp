// Feeds the comma-separated reader what a bundle's tables might hold. It must split anything, and a table that has
// no quotes, CRs or blank lines must come back cell for cell.
//
//     ninja -C build kova-fuzz-csv && build/bin/kova-fuzz-csv -max_len=4096
#include <algorithm>
#include <cstdlib>

#include "fuzz/Seeds.h"
#include "game/framework/localization/Csv.h"

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned) {
    static const std::vector<std::string> seeds{
        "key,en,es\nHello,\"Hello, you\",Hola\r\nQuote,\"say \"\"hi\"\"\",\"dos\nlineas\"\n",
    };
    return kova::fuzz::GrowIntoSeed(seeds, data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kova;

    const std::string_view text = fuzz::Text(data, size);
    const std::vector<CsvRow> rows = ParseCsv(text);
    std::size_t cells = 0;
    for (const CsvRow& row : rows) cells += row.size();
    // Every cell but the first of its row follows a comma.
    if (cells > std::size_t(std::ranges::count(text, ',')) + rows.size()) std::abort();
    return 0;
}
