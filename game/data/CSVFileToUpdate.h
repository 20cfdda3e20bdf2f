#pragma once
// The seven data files, by the member that names each in an update.
#include <optional>
#include <string_view>

namespace game {

enum class CSVFileToUpdate {
    CardCreditAndAmounts = 0,
    KorvansActionCards = 1,
    Interrogation = 2,
    Localization = 3,
    PerpActionCards = 4,
    PerpDecks = 5,
    PerpDetails = 6,
};

struct DataFile {
    CSVFileToUpdate member;
    std::string_view fileName;
};

// In the order a version list's names are compared with.
inline constexpr DataFile kDataFiles[] = {
    {CSVFileToUpdate::CardCreditAndAmounts, "CardCreditAndAmounts.csv"},
    {CSVFileToUpdate::KorvansActionCards, "KorvansActionCards.csv"},
    {CSVFileToUpdate::Interrogation, "Interrogation.csv"},
    {CSVFileToUpdate::Localization, "Localization.csv"},
    {CSVFileToUpdate::PerpActionCards, "PerpActionCards.csv"},
    {CSVFileToUpdate::PerpDecks, "PerpDecks.csv"},
    {CSVFileToUpdate::PerpDetails, "PerpDetails.csv"},
};

// "" for a value that is no member.
constexpr std::string_view DataFileName(CSVFileToUpdate file) {
    for (const DataFile& f : kDataFiles)
        if (f.member == file) return f.fileName;
    return {};
}

// Exact and case-sensitive.
constexpr std::optional<CSVFileToUpdate> DataFileNamed(std::string_view fileName) {
    for (const DataFile& f : kDataFiles)
        if (f.fileName == fileName) return f.member;
    return std::nullopt;
}

}  // namespace game
