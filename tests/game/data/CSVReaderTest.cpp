// The data files' reader: how lines break, how cells split and are cleaned, and what a row holds.
#include "game/data/CSVReader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace game {
namespace {

using Rows = std::vector<std::map<std::string, std::string>>;

// Comparing whole maps checks which columns a row has as well as their text. A column the line
// does not reach is missing from the map, while an empty cell is there with an empty string.
Rows Parse(const std::string& text) {
    Rows rows;
    for (const CSVRow& row : CSVReader::Read(text)) rows.push_back(row.ToMap());
    return rows;
}

// The quote cases fit one rule: a comma splits where an even number of quotes follows it on the
// line. In 1,2"x,3,4 one quote follows the first comma, so it stays in the cell; none follows the
// other two, so they split. The row then has three cells, and column d is missing.
TEST(CSVReader, TheCellRulesOfTheDataFiles) {
    struct Case {
        const char* what;
        std::string text;
        Rows rows;
    };
    const Case cases[] = {
        {"empty text", "", {}},
        {"a header alone", "a,b", {}},
        {"a header and one line break", "a,b\n", {}},
        {"LF, LF CR and CR LF are one break each",
         "a,b\n1,2\n\r3,4\r\n",
         {{{"a", "1"}, {"b", "2"}}, {{"a", "3"}, {"b", "4"}}}},
        {"a lone CR breaks too", "a,b\r1,2\r3,4", {{{"a", "1"}, {"b", "2"}}, {{"a", "3"}, {"b", "4"}}}},
        {"two LFs leave an empty line, skipped", "a\n\n1\n", {{{"a", "1"}}}},
        {"a line starting with a comma is skipped",
         "a,b,c\n,x,y\n1,2,3",
         {{{"a", "1"}, {"b", "2"}, {"c", "3"}}}},
        {"a first cell of two quotes is a row", "a,b\n\"\",2", {{{"a", ""}, {"b", "2"}}}},
        {"the later of two equal headers wins", "id,name,id\n1,a,2", {{{"id", "2"}, {"name", "a"}}}},
        {"a short line lacks the columns it does not reach", "a,b,c\n1,2", {{{"a", "1"}, {"b", "2"}}}},
        {"cells past the header are dropped", "a,b,c\n1,2,3,4", {{{"a", "1"}, {"b", "2"}, {"c", "3"}}}},
        {"a quoted header keeps its quotes", "\"a\",b\n1,2", {{{"\"a\"", "1"}, {"b", "2"}}}},
        {"backslashes go", "path\nC:\\dir\\x", {{{"path", "C:dirx"}}}},
        {"a comma inside quotes stays", "a,b\n\"1,5\",2", {{{"a", "1,5"}, {"b", "2"}}}},
        {"inner quotes stay doubled", "a\n\"say \"\"hi\"\" now\"", {{{"a", "say \"\"hi\"\" now"}}}},
        {"every quote at either end goes", "a\n\"last \"\"word\"\"\"", {{{"a", "last \"\"word"}}}},
        {"spaces stay", "a,b\n 1 , 2 ", {{{"a", " 1 "}, {"b", " 2 "}}}},
        // One stray quote: the commas before it stay in one cell, those after it split.
        {"an unbalanced quote", "a,b,c,d\n1,2\"x,3,4", {{{"a", "1,2\"x"}, {"b", "3"}, {"c", "4"}}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Parse(c.text), c.rows) << c.what;
}

// The second row has no Name cell. Get answers with an empty string for it, so a caller who must
// tell a missing cell from an empty one needs Find or Has.
TEST(CSVReader, RowsLookCellsUpByHeaderAndShareIt) {
    const ParsedTable table = CSVReader::Read("Card ID,Name\n7,Jab\n8");
    // Fatal on purpose, since the lines below index both rows.
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].Get("Name"), "Jab");
    EXPECT_EQ(table[1].Find("Name"), nullptr);
    EXPECT_FALSE(table[0].Has("name")) << "case-sensitive";
    EXPECT_EQ(table[1].Get("Name"), "");
}

}  // namespace
}  // namespace game
