/*
 * Builds text for fake data files and a small engine scene holding the tables that the import
 * tests write into. A test takes one of the row helpers, overrides the cells it cares about and
 * passes the rows with a column list to DataFile, whose text goes through the CSV reader into an
 * importer. DataWorld supplies the importer's targets, and its Card and Deck put records into
 * those tables beforehand, so a test can tell a record changed in place from one newly added.
 * Column names are the only link between rows and header, so both must spell them alike.
 */
#pragma once
// The tables the data files refresh, and the text handler, in a fresh engine; and data file texts
// written by column name, every other column of the file's header left empty.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "game/core/CardCostAndAmountHandler.h"
#include "game/core/CardDatabase.h"
#include "game/core/PerpCardDatabase.h"
#include "game/core/PerpDeckDatabase.h"
#include "game/data/LocalizedTextHandler.h"

namespace testsupport {

using Cells = std::map<std::string, std::string>;

// header joined by commas, then each row's cells in header order.
inline std::string DataFile(const std::vector<std::string>& header, const std::vector<Cells>& rows) {
    // With a header of A and B and one row holding only B = 1, the result is "A,B", a line break,
    // ",1" and a line break. With no rows only the header line is written.
    std::string text;
    for (size_t i = 0; i < header.size(); ++i) text += (i ? "," : "") + header[i];
    text += "\r\n";
    for (const Cells& row : rows) {
        for (size_t i = 0; i < header.size(); ++i) {
            // The lookup runs from header to row, so a cell whose column name is not in the header
            // is dropped without a word.
            auto it = row.find(header[i]);
            // Cells are copied as they are, with no quoting added. A value that contains a comma
            // has to bring its own quotes, or it would shift the cells after it.
            text += (i ? "," : "") + (it == row.end() ? std::string() : it->second);
        }
        text += "\r\n";
    }
    return text;
}

// A column left out here is missing from the whole file, which is not the same as an empty cell:
// ImportRow refuses a row when a column it asks for does not exist.
inline const std::vector<std::string> kKorvanCardColumns = {"Card ID",
                                                            "Action Card Name",
                                                            "Card Description",
                                                            "Card Type",
                                                            "Card Rarity",
                                                            "Korvan Ready Stance",
                                                            "Model Animation State",
                                                            "Weapon Selection State",
                                                            "Area Of Effect",
                                                            "Is Projectile",
                                                            "Move Count",
                                                            "Main Effect Type",
                                                            "Character Card Type",
                                                            "Min Damage",
                                                            "Damage Add per Level",
                                                            "Level Count",
                                                            "Is Lethal",
                                                            "Dragging Damage",
                                                            "Secondary Effect",
                                                            "Secondary Effect Min Percentage",
                                                            "Secondary Effect Percentage per Level",
                                                            "Secondary Min Damage",
                                                            "Secondary Damage Per Level",
                                                            "Secondary Min Turn Effect Count",
                                                            "Secondary Turn Per Level"};

// There is no lethal column and no damage growth column here. Perp levels grow from "Move Count"
// instead, and the import marks their main effect lethal.
inline const std::vector<std::string> kPerpCardColumns = {"Card ID",
                                                          "Action Card Name",
                                                          "Card Type",
                                                          "Weapon Name",
                                                          "Unlocks at Level",
                                                          "Move Count",
                                                          "Miss percentage",
                                                          "Target",
                                                          "Min Damage",
                                                          "Level Count",
                                                          "Main Effect Type",
                                                          "Secondary Effect",
                                                          "Secondary Effect Min Percentage",
                                                          "Secondary Effect Percentage per Level",
                                                          "Secondary Min Damage",
                                                          "Secondary Damage Per Level",
                                                          "Secondary Min Turn Effect Count",
                                                          "Secondary Turn Per Level"};

// The three ID columns and the quantity column each hold a dash-separated list in one cell.
// Quantities pair with the special action IDs by position, so both lists need the same length.
inline const std::vector<std::string> kPerpDeckColumns = {"Deck ID",
                                                          "Deck Name",
                                                          "Deck Weapon Category",
                                                          "Card IDs",
                                                          "Special Action Card IDs",
                                                          "Special Action Card Quantity",
                                                          "Trait IDs"};

// A hero card row that imports cleanly; `changes` replace or add cells.
inline Cells KorvanCardRow(int id, Cells changes = {}) {
    // The dragging and secondary effect columns are left out, so DataFile writes them empty and
    // the plain row describes a card without secondary effects. The id is also in the name, which
    // makes card 5 "Card 5".
    Cells row = {{"Card ID", std::to_string(id)},
                 {"Action Card Name", "Card " + std::to_string(id)},
                 {"Card Description", "A card."},
                 {"Card Type", "Action"},
                 {"Card Rarity", "Common"},
                 {"Korvan Ready Stance", "Fists"},
                 {"Model Animation State", "Anim1"},
                 {"Weapon Selection State", "NotSet"},
                 {"Area Of Effect", "Single"},
                 {"Is Projectile", "False"},
                 {"Move Count", "2"},
                 {"Main Effect Type", "Damage"},
                 {"Character Card Type", "None"},
                 {"Min Damage", "10"},
                 {"Damage Add per Level", "10"},
                 {"Level Count", "3"},
                 {"Is Lethal", "True"}};
    // Indexing overwrites a default or adds a column the defaults lack. An empty value blanks a
    // default cell, which is how a test writes a row without an id.
    for (auto& [column, value] : changes) row[column] = value;
    return row;
}

inline Cells PerpCardRow(int id, Cells changes = {}) {
    // The numbers give a main effect of 5, 8, 11, 15, 19 and 24 over the six levels, which the
    // import test checks.
    Cells row = {{"Card ID", std::to_string(id)},
                 {"Action Card Name", "Perp card " + std::to_string(id)},
                 {"Card Type", "Action"},
                 {"Weapon Name", "Fist"},
                 {"Unlocks at Level", "1"},
                 {"Move Count", "3"},
                 {"Miss percentage", "5"},
                 {"Target", "Korvan"},
                 {"Min Damage", "5"},
                 {"Level Count", "6"},
                 {"Main Effect Type", "Damage"}};
    for (auto& [column, value] : changes) row[column] = value;
    return row;
}

inline Cells PerpDeckRow(int id, Cells changes = {}) {
    // The card list holds eight ids because the deck importer refuses any other count. The special
    // action and trait lists stay empty, so a plain row also exercises the rules for empty lists.
    Cells row = {{"Deck ID", std::to_string(id)},
                 {"Deck Name", "Deck " + std::to_string(id)},
                 {"Deck Weapon Category", "Knife"},
                 {"Card IDs", "1-1-2-2-1-1-2-2"}};
    for (auto& [column, value] : changes) row[column] = value;
    return row;
}

// The pointers are borrowed from components on game objects and must not be deleted here. They go
// stale once a test destroys the object that carries them.
struct DataWorld {
    // Declared first, so the engine exists before the constructor body creates objects and
    // outlives the other members.
    engine::Engine engine;
    game::CardDatabase* cards = nullptr;
    game::CardCostAndAmountHandler* costs = nullptr;
    game::PerpCardDatabase* perpCards = nullptr;
    game::PerpDeckDatabase* perpDecks = nullptr;
    game::LocalizedTextHandler* text = nullptr;

    DataWorld() {
        engine::GameObject* cardData = engine::GameObject::Create("CardData");
        cards = cardData->AddComponent<game::CardDatabase>();
        // The cost handler shares the card table's game object, so destroying that object takes
        // both away.
        costs = cardData->AddComponent<game::CardCostAndAmountHandler>();
        // Both arrays hold three entries, one per level step. Cards with more than three levels
        // reuse the last entry, so tests with five levels depend on this length.
        costs->commonCardAmounts = {2, 4, 10};
        costs->commonCardCost = {50, 150, 400};
        perpCards = engine::GameObject::Create("PerpCards")->AddComponent<game::PerpCardDatabase>();
        perpDecks = engine::GameObject::Create("PerpDecks")->AddComponent<game::PerpDeckDatabase>();
        text = engine::GameObject::Create("TextData")->AddComponent<game::LocalizedTextHandler>();
    }
    // The record goes straight into the table without an import and has only its id set. The
    // caller shares it with the table, so it sees later imports through the returned pointer.
    // Duplicate ids are not checked.
    std::shared_ptr<game::BaseCard> Card(int id) {
        auto card = std::make_shared<game::BaseCard>();
        card->id = id;
        cards->cards.push_back(card);
        return card;
    }
    // Works as Card does, for the perp deck table.
    std::shared_ptr<game::BasePerpDeck> Deck(int id) {
        auto deck = std::make_shared<game::BasePerpDeck>();
        deck->id = id;
        perpDecks->basePerpDeck.push_back(deck);
        return deck;
    }
};

}  // namespace testsupport
