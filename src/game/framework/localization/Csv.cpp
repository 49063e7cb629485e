#include "game/framework/localization/Csv.h"

namespace kova {

namespace {

bool Take(std::string_view& text, char wanted) {
    if (!text.starts_with(wanted)) return false;
    text.remove_prefix(1);
    return true;
}

char TakeAny(std::string_view& text) {
    const char taken = text.front();
    text.remove_prefix(1);
    return taken;
}

bool TakeLineBreak(std::string_view& text) {
    const bool hadReturn = Take(text, '\r');
    return Take(text, '\n') || hadReturn;
}

bool IsAtEndOfCell(std::string_view text) {
    return text.empty() || text[0] == ',' || text[0] == '\r' || text[0] == '\n';
}

std::string TakeCell(std::string_view& text) {
    std::string cell;
    if (!Take(text, '"')) {
        while (!IsAtEndOfCell(text)) cell += TakeAny(text);
        return cell;
    }

    while (!text.empty()) {
        if (TakeLineBreak(text)) {
            cell += "\r\n";
        } else if (Take(text, '"') && IsAtEndOfCell(text)) {
            break;
        } else {
            cell += TakeAny(text);
        }
    }
    return cell;
}

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text) {
    std::vector<CsvRow> rows;
    while (!text.empty()) {
        CsvRow& row = rows.emplace_back();
        if (TakeLineBreak(text)) continue;

        do {
            row.push_back(TakeCell(text));
        } while (Take(text, ','));
        TakeLineBreak(text);
    }
    return rows;
}

}  // namespace kova
