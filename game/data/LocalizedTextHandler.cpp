/*
 * Loads the game's CSV tables, feeds the record tables to the importers and serves text in the
 * chosen language. OnEnable parses the tables of cards, decks and costs; Awake parses the text
 * tables, picks the language and fills the name and interrogation pools. UpdateDataList later
 * swaps in a newer table and runs the import or refill that belongs to it. languageIndex, the name
 * of the column to read, is shared by the pool filling and the key searches.
 */
#include "game/data/LocalizedTextHandler.h"

#include <cmath>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/core/CardCostAndAmountHandler.h"
#include "game/core/CardDatabase.h"
#include "game/core/DebugManager.h"
#include "game/core/ListExtensions.h"
#include "game/core/PerpCardDatabase.h"
#include "game/core/PerpDeckDatabase.h"
#include "game/data/CardCostImporter.h"
#include "game/data/KorvanCardImporter.h"
#include "game/data/PerpCardImporter.h"
#include "game/data/PerpDeckImporter.h"
#include "game/data/TextPoolTags.h"

namespace game {

namespace {

// An empty path is no error here: the table stays absent, and the import methods check for that
// before they use it.
std::optional<ParsedTable> ParseAsset(const std::string& contentPath) {
    if (contentPath.empty()) return std::nullopt;
    return CSVReader::ReadAsset(contentPath);
}

// Points into the optional itself, so the result is valid only while that table is held.
const ParsedTable* Present(const std::optional<ParsedTable>& table) {
    return table ? &*table : nullptr;
}

}  // namespace

// Each tag named in kPerpNameFamilies needs a pool among these, because GetRandomPerpName
// dereferences what Find returns.
LocalizedTextHandler::LocalizedTextHandler()
    : perpNamePools(kPerpNameTags), interrogationPools(kInterrogationTags) {}

void LocalizedTextHandler::ParseRecordTables() {
    perpCardDatabaseData = ParseAsset(perpCardDatabaseFile);
    korvanCardDatabaseData = ParseAsset(korvanCardDatabaseFile);
    perpDeckDatabaseData = ParseAsset(perpDeckDatabaseFile);
    cardCostAndAmountData = ParseAsset(cardCostandAmountFile);
}

void LocalizedTextHandler::OnEnable() {
    ParseRecordTables();
}

void LocalizedTextHandler::Awake() {
    localizationData = ParseAsset(localizationFile);
    perpDetailsData = ParseAsset(perpDetailsFile);
    interrogationData = ParseAsset(interrogationFile);
    // The language must be set before the two Populate calls, since they pass languageIndex on to
    // Fill.
    languageIndex = LanguageFor(useDebugLanguage, debugLanguage, engine::Application::systemLanguage());
    PopulatePerpNameLists();
    PopulateInterrogationLists();
}

// The debug choice wins over the system language. Otherwise only the four listed names are passed
// through, and another one, such as "Japanese", gives "English".
std::string LocalizedTextHandler::LanguageFor(bool useDebug, DebugLanguage debug,
                                              std::string_view systemLanguage) {
    if (useDebug) return engine::EnumName(debug);
    for (std::string_view language : {"French", "German", "Italian", "Spanish"})
        if (systemLanguage == language) return std::string(language);
    return "English";
}

// Null means either no handler or no table. The pointer leads into the handler's own table, whose
// content UpdateDataList replaces, so callers should not hold on to it.
const ParsedTable* LocalizedTextHandler::GetPerpCardDatabaseData() {
    const LocalizedTextHandler* handler = Instance();
    return handler ? Present(handler->perpCardDatabaseData) : nullptr;
}

const ParsedTable* LocalizedTextHandler::GetKorvanCardDatabaseData() {
    const LocalizedTextHandler* handler = Instance();
    return handler ? Present(handler->korvanCardDatabaseData) : nullptr;
}

const ParsedTable* LocalizedTextHandler::GetPerpDeckDatabaseData() {
    const LocalizedTextHandler* handler = Instance();
    return handler ? Present(handler->perpDeckDatabaseData) : nullptr;
}

// The new table is stored before the import or refill runs, because those methods read the member
// and take no argument. Localization has no such step and is only stored.
void LocalizedTextHandler::UpdateDataList(ParsedTable newData, CSVFileToUpdate csvFileToUpdate) {
    switch (csvFileToUpdate) {
        case CSVFileToUpdate::CardCreditAndAmounts:
            cardCostAndAmountData = std::move(newData);
            // Hero card levels copy their requirements at import time, so new costs reach them
            // only when the hero card import runs after this one.
            ImportCardCostAndAmounts();
            return;
        case CSVFileToUpdate::KorvansActionCards:
            korvanCardDatabaseData = std::move(newData);
            ImportKorvanCardDatabase();
            return;
        case CSVFileToUpdate::Interrogation:
            interrogationData = std::move(newData);
            PopulateInterrogationLists();
            return;
        case CSVFileToUpdate::Localization:
            localizationData = std::move(newData);
            return;
        case CSVFileToUpdate::PerpActionCards:
            perpCardDatabaseData = std::move(newData);
            ImportPerpCardDatabase();
            return;
        case CSVFileToUpdate::PerpDecks:
            perpDeckDatabaseData = std::move(newData);
            ImportPerpDeckDatabase();
            return;
        case CSVFileToUpdate::PerpDetails:
            perpDetailsData = std::move(newData);
            PopulatePerpNameLists();
            return;
    }
}

void LocalizedTextHandler::ImportCardCostAndAmounts() {
    if (!cardCostAndAmountData) {
        DebugError("Need to import the data first before importing to the card cost and amount handler");
        return;
    }
    // Without a handler nothing is imported and nothing is logged, unlike in the database imports
    // below.
    if (CardCostAndAmountHandler* handler = CardCostAndAmountHandler::Instance())
        CardCostImporter::Import(*cardCostAndAmountData, *handler);
}

void LocalizedTextHandler::ImportKorvanCardDatabase() {
    if (!korvanCardDatabaseData) {
        engine::Log::Error("No Korvan Card Text Asset to Import");
        return;
    }
    CardDatabase* database = CardDatabase::Instance();
    if (!database) {
        engine::Log::Error("Import failed, missing Korvan Card Database in scene");
        return;
    }
    engine::Log::Info("Importing new Korvan Card Data");
    KorvanCardImporter::Import(*GetKorvanCardDatabaseData(), *database, CardCostAndAmountHandler::Instance());
}

void LocalizedTextHandler::ImportPerpCardDatabase() {
    if (!perpCardDatabaseData) {
        engine::Log::Error("No Text Asset to Import");
        return;
    }
    PerpCardDatabase* database = PerpCardDatabase::Instance();
    if (!database) {
        engine::Log::Error("Import failed, missing Perp Card Database in scene");
        return;
    }
    engine::Log::Info("Importing new Perp Card Data");
    PerpCardImporter::Import(*GetPerpCardDatabaseData(), *database);
}

void LocalizedTextHandler::ImportPerpDeckDatabase() {
    if (!perpDeckDatabaseData) {
        engine::Log::Error("No Text Asset to Import");
        return;
    }
    PerpDeckDatabase* database = PerpDeckDatabase::Instance();
    if (!database) {
        engine::Log::Error("Import failed, missing Perp Deck Database in scene");
        return;
    }
    engine::Log::Info("Importing Perp Deck data");
    PerpDeckImporter::Import(*GetPerpDeckDatabaseData(), *database);
}

void LocalizedTextHandler::PopulatePerpNameLists() {
    // Without a table Fill still runs, on zero rows, instead of being skipped.
    perpNamePools.Fill(perpDetailsData ? *perpDetailsData : ParsedTable{}, languageIndex, "PerpDetails.csv");
}

void LocalizedTextHandler::PopulateInterrogationLists() {
    interrogationPools.Fill(interrogationData ? *interrogationData : ParsedTable{}, languageIndex,
                            "Interrogation.csv");
}

std::string LocalizedTextHandler::Draw(const std::vector<std::string>& pool, std::string_view tag,
                                       std::string_view fallback) {
    if (pool.empty()) {
        DebugError("LocalizedTextHandler: the pool " + std::string(tag) + " is empty");
        return std::string(fallback);
    }
    // Range must leave out its upper bound here: in a pool of 4 the valid indexes are 0 to 3.
    return pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

// Finds the family of the perp's type and joins a first and a last name, or gives the first name
// alone when the family has no last-name tag. The pools are shuffled in place through references,
// so their order changes for later calls. Draw takes no name out, so repeats are possible.
std::string LocalizedTextHandler::GetRandomPerpName(const BasePerp& perpDetails, Gender gender) {
    for (const PerpNameFamily& family : kPerpNameFamilies) {
        if (family.type != perpDetails.perpType) continue;
        const std::string_view firstTag = gender == Gender::Female ? family.femaleFirst : family.maleFirst;
        std::vector<std::string>& first = *perpNamePools.Find(firstTag);
        if (family.last.empty()) {
            ListExtensions::Shuffle(first);
            return Draw(first, firstTag, kNoName);
        }
        std::vector<std::string>& last = *perpNamePools.Find(family.last);
        ListExtensions::Shuffle(last);
        ListExtensions::Shuffle(first);
        // Draw is called on the empty pool for its log message and fallback, so that the caller
        // does not get half a name.
        if (last.empty()) return Draw(last, family.last, kNoName);
        if (first.empty()) return Draw(first, firstTag, kNoName);
        // Drawn into a variable first to fix the order of the two random draws, since C++ does not
        // specify which operand of + is evaluated first.
        std::string firstName = Draw(first, firstTag, kNoName);
        return firstName + " " + Draw(last, family.last, kNoName);
    }
    DebugLog("Perp Type not set up for names");
    return std::string(kNoName);
}

// A stance without an entry gives an empty text silently, while an empty pool is logged by Draw.
std::string LocalizedTextHandler::GetRandomInterrogationString(KorvanReadyStance readyStance) {
    for (const InterrogationStancePool& entry : kInterrogationStancePools)
        if (entry.stance == readyStance) return Draw(interrogationPools.Pool(entry.tag), entry.tag, "");
    return "";
}

// Success ignores courage. On failure couragePercentage is compared as a fraction, not as 0 to
// 100: 0.7 draws from Perp_TopFail, 0.5 from Perp_MidFail and 0.2 from Perp_BottomFail.
std::string LocalizedTextHandler::GetRandomPerpResponse(bool didSucceed, float couragePercentage) {
    std::string_view tag = "Perp_BottomFail";  // a value that is not a number falls here too
    if (didSucceed)
        tag = "Perp_Success";
    else if (couragePercentage >= 0.66f)
        tag = "Perp_TopFail";
    else if (couragePercentage >= 0.33f)
        tag = "Perp_MidFail";
    return Draw(interrogationPools.Pool(tag), tag, "");
}

std::string LocalizedTextHandler::GetText(std::string_view key, const ParsedTable& table) const {
    std::string text;
    for (const CSVRow& row : table)
        if (row.Get("Key") == key) {
            // The first row with the key decides, even if its cell is empty; later duplicates are
            // not looked at.
            text = row.Get(languageIndex);
            break;
        }
    // Also reached when the key exists but its text in this language is empty.
    if (text.empty()) DebugLog("No Key found for " + std::string(key));
    return text;
}

// Returns a reference to the member debugContainingCheck, which the next call clears, so copy the
// result to keep it. Texts come in table order, and an empty containingText matches every row.
std::vector<std::string>& LocalizedTextHandler::GetAllTextForKeyContaining(std::string_view containingText,
                                                                           const ParsedTable& table) {
    debugContainingCheck.clear();
    for (const CSVRow& row : table)
        if (row.Get("Key").find(containingText) != std::string::npos)
            debugContainingCheck.push_back(row.Get(languageIndex));
    if (debugContainingCheck.empty())
        DebugLog("No keys were found containing: " + std::string(containingText));
    return debugContainingCheck;
}

}  // namespace game
