/*
 * Checks a deck row in full, then writes it to a deck that is found by id or newly made. Stage
 * gathers card ids, special action cards with their quantities, and traits, and returns none on
 * the first stage of checks that leaves a problem on the row. Import applies what is left: the
 * eight card ids are replaced, while absent special action or trait lists keep the deck's present
 * ones.
 */
#include "game/data/PerpDeckImporter.h"

#include "engine/platform/Log.h"
#include "game/data/ImportRow.h"
#include "game/data/RecordImport.h"

namespace game {

namespace {

// The two optional lists keep "nothing given" apart from a list to store, which an empty vector
// could not do.
struct StagedDeck {
    std::string deckName;
    std::optional<WeaponName> weaponCategory;
    std::vector<int> deckCardIds;
    std::optional<std::vector<PerpSpecialActionCard>> specialActions;  // none: kept as it is
    std::optional<std::vector<int>> traitIds;                          // none: kept as it is
};

// Every entry of a list that is not empty as numbers.
std::optional<std::vector<int>> Numbers(ImportRow& row, std::string_view column) {
    // The expected count is the list's own length, so here only the entries themselves are put to
    // the test.
    const std::vector<std::string> list = row.List(column);
    return row.NumberList(column, list.size());
}

std::optional<StagedDeck> Stage(ImportRow& row, int32_t id) {
    StagedDeck s;
    s.deckName = row.Text("Deck Name");
    s.weaponCategory = row.Word<WeaponName>("Deck Weapon Category", true);
    if (row.Cell("Card IDs")) {
        // Seven or nine ids are refused alike. The problem text spells out the 8 itself, so it has
        // to change together with kDeckCardCount.
        if (row.List("Card IDs").size() != PerpDeckImporter::kDeckCardCount) {
            engine::Log::Error("Not enough Card Ids for Deck ID " + std::to_string(id));
            row.Problem("the deck needs exactly 8 card ids");
        } else if (auto ids = Numbers(row, "Card IDs")) {
            s.deckCardIds = std::move(*ids);
        }
    }
    const std::vector<std::string> specialIds = row.List("Special Action Card IDs");
    const std::vector<std::string> quantities = row.List("Special Action Card Quantity");
    // A row already in trouble stops here, before its special action lists are compared.
    if (row.HasProblems()) return std::nullopt;
    // An empty id list leaves specialActions none, whatever the quantity column holds.
    if (!ImportRow::IsEmptyList(specialIds)) {
        if (specialIds.size() != quantities.size()) {
            engine::Log::Error("Special Card length does not match quantity lengths");
            row.Problem("the special action cards and their quantities differ in number");
            return std::nullopt;
        }
        // Both columns are converted before either result is tested, so bad entries in both are
        // looked at in one import.
        const auto ids = Numbers(row, "Special Action Card IDs");
        const auto counts = Numbers(row, "Special Action Card Quantity");
        if (!ids || !counts) return std::nullopt;
        s.specialActions.emplace();
        // Ids and quantities pair up by position: ids 12 and 15 with quantities 2 and 1 give {12,
        // 2} and {15, 1}.
        for (size_t i = 0; i < ids->size(); ++i) s.specialActions->push_back({(*ids)[i], (*counts)[i]});
    }
    if (row.Cell("Trait IDs") && !ImportRow::IsEmptyList(row.List("Trait IDs")))
        s.traitIds = Numbers(row, "Trait IDs");
    // Needed a second time for the trait ids: a failed conversion leaves traitIds none, which
    // would otherwise pass for "keep as it is".
    if (row.HasProblems()) return std::nullopt;
    return s;
}

}  // namespace

void PerpDeckImporter::Import(const ParsedTable& table, PerpDeckDatabase& database) {
    ImportRecords(table, kFileName, "Deck ID", Stage, [&](int32_t id, const StagedDeck& s) {
        std::shared_ptr<BasePerpDeck> deck = database.GetItem(id);
        const bool isNew = !deck;
        if (isNew) {
            engine::Log::Warning("No card with ID of : " + std::to_string(id));
            deck = std::make_shared<BasePerpDeck>();
            deck->id = id;
        }
        deck->deckName = s.deckName;
        if (s.weaponCategory) deck->weaponCategory = *s.weaponCategory;
        deck->deckCardIds = s.deckCardIds;
        if (s.specialActions)
            deck->perpSpecialActionCardIds = s.specialActions;
        else if (isNew)
            deck->perpSpecialActionCardIds.emplace();  // the fight set-up reads it for every deck
        if (s.traitIds) deck->perpTraitCardIds = s.traitIds;
        // A new deck joins the table only once it is filled; a found one is already there and must
        // not be added twice.
        if (isNew) database.basePerpDeck.push_back(deck);
    });
}

}  // namespace game
