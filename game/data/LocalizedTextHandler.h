#pragma once
// The seven data tables of the game and what is drawn from them. At creation it parses the three text
// tables built into the game, picks the language once for the run and fills the perp-name and
// interrogation-phrase pools, so that a perp spawned in the first frame already has them; whenever it
// is enabled it parses the four record tables (nothing is imported then: the records keep their
// scene values). A newer table from the data bucket comes in through UpdateDataList,
// which stores it and applies it at once. Lives in the scene "Data" and outlives it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/BasePerp.h"
#include "game/core/CardEnums.h"
#include "game/core/MonoSingleton.h"
#include "game/core/PerpEnums.h"
#include "game/data/CSVFileToUpdate.h"
#include "game/data/CSVReader.h"
#include "game/data/TagPools.h"

namespace game {

class LocalizedTextHandler : public MonoSingleton<LocalizedTextHandler> {
public:
    enum class DebugLanguage { English = 0, French = 1, Italian = 2, German = 3, Spanish = 4 };

    static constexpr std::string_view kNoName = "No Name Nonce";

    DebugLanguage debugLanguage = DebugLanguage::English;
    bool useDebugLanguage = false;
    // The built-in files, as paths under the content folder.
    std::string cardCostandAmountFile;
    std::string korvanCardDatabaseFile;
    std::string interrogationFile;
    std::string localizationFile;
    std::string perpCardDatabaseFile;
    std::string perpDeckDatabaseFile;
    std::string perpDetailsFile;

    // The column every lookup reads; "" until start.
    std::string languageIndex;
    // None until parsed; each is replaced whole.
    std::optional<ParsedTable> cardCostAndAmountData;
    std::optional<ParsedTable> korvanCardDatabaseData;
    std::optional<ParsedTable> interrogationData;
    std::optional<ParsedTable> localizationData;
    std::optional<ParsedTable> perpCardDatabaseData;
    std::optional<ParsedTable> perpDeckDatabaseData;
    std::optional<ParsedTable> perpDetailsData;
    TagPools perpNamePools;
    TagPools interrogationPools;
    std::vector<std::string> debugContainingCheck;

    LocalizedTextHandler();

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("debugLanguage", debugLanguage);
        v("useDebugLanguage", useDebugLanguage);
        v("cardCostandAmountFile", cardCostandAmountFile);
        v("korvanCardDatabaseFile", korvanCardDatabaseFile);
        v("interrogationFile", interrogationFile);
        v("localizationFile", localizationFile);
        v("perpCardDatabaseFile", perpCardDatabaseFile);
        v("perpDeckDatabaseFile", perpDeckDatabaseFile);
        v("perpDetailsFile", perpDetailsFile);
    }

    void Awake() override;
    void OnEnable() override;

    static const ParsedTable* GetPerpCardDatabaseData();
    static const ParsedTable* GetKorvanCardDatabaseData();
    static const ParsedTable* GetPerpDeckDatabaseData();

    // Stores the table as the named one and applies it; any other value does nothing.
    void UpdateDataList(ParsedTable newData, CSVFileToUpdate csvFileToUpdate);
    void ImportCardCostAndAmounts();
    void ImportKorvanCardDatabase();
    void ImportPerpCardDatabase();
    void ImportPerpDeckDatabase();

    // The language column for a device language name ("German") or a forced one.
    static std::string LanguageFor(bool useDebugLanguage, DebugLanguage debugLanguage,
                                   std::string_view systemLanguage);
    void PopulatePerpNameLists();
    void PopulateInterrogationLists();

    std::string GetRandomPerpName(const BasePerp& perpDetails, Gender gender);
    std::string GetRandomInterrogationString(KorvanReadyStance readyStance);
    // couragePercentage: the perp's courage after the card over its maximum.
    std::string GetRandomPerpResponse(bool didSucceed, float couragePercentage);
    std::string GetText(std::string_view key, const ParsedTable& table) const;
    // The same list object on every call: the next call empties what this one returned.
    std::vector<std::string>& GetAllTextForKeyContaining(std::string_view containingText,
                                                         const ParsedTable& table);

private:
    void ParseRecordTables();
    // An entry at a random index; `fallback` (with a debug line) for an empty pool.
    static std::string Draw(const std::vector<std::string>& pool, std::string_view tag,
                            std::string_view fallback);
};

}  // namespace game

ENGINE_ENUM_NAMES(game::LocalizedTextHandler::DebugLanguage,
                  {game::LocalizedTextHandler::DebugLanguage::English, "English"},
                  {game::LocalizedTextHandler::DebugLanguage::French, "French"},
                  {game::LocalizedTextHandler::DebugLanguage::Italian, "Italian"},
                  {game::LocalizedTextHandler::DebugLanguage::German, "German"},
                  {game::LocalizedTextHandler::DebugLanguage::Spanish, "Spanish"});
