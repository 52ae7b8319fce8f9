// Text table tests: the file format and text references in scene files.
#include <filesystem>
#include <fstream>

#include "TemplateFixture.h"
#include "platform/base/FileBytes.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/TextTable.h"

namespace {

// Carries text fields.
class TextProbe : public qb::Component {
  public:
    // Gets the cells of one row, in column order.
    std::vector<std::string> strings;
    // Holds one list per row; a list may come from a text reference or be written out in the
    // template.
    std::vector<std::vector<std::string>> rows;

    // The names given here are the ones templates use and load errors repeat, as in
    // /components/0/strings.
    static void describe(qb::FieldList<TextProbe>& f) {
        f("strings", &TextProbe::strings)("rows", &TextProbe::rows);
    }
};
QB_REGISTER_COMPONENT(TextProbe);

}  // namespace

TEST(TextTableTest, ReadsRowsCellsNotesAndEscapes) {
    // Mixes a byte order mark, a note, both kinds of line end and an empty line, none of which may
    // show up in the columns or cells.
    const std::string file =
        "\xEF\xBB\xBF# a note for the translator\r\n"
        "key\tEnglish\tKorean\tFrench\r\n"
        "\n"
        "greet\tHello\t안녕\tSalut\n"
        "two.lines\tOne\\nTwo\tTab\\there\tBack\\\\slash\n"
        "short\tOnly English\n"
        "odd\tC:\\path\t\t\n";
    const qb::TextTable t = qb::TextTable::parse(file, "t.tsv");
    EXPECT_EQ(t.columns(), (std::vector<std::string>{"English", "Korean", "French"}));
    EXPECT_EQ(t.keys(), (std::vector<std::string>{"greet", "two.lines", "short", "odd"}));
    EXPECT_EQ(*t.row("greet"), (std::vector<std::string>{"Hello", "안녕", "Salut"}));
    // The file holds a backslash and a letter here; the parser turns \n and \t into the real
    // characters and a doubled backslash into one.
    EXPECT_EQ(*t.row("two.lines"),
              (std::vector<std::string>{"One\nTwo", "Tab\there", "Back\\slash"}));
    // A row with too few cells is filled up with empty strings to the number of columns.
    EXPECT_EQ(*t.row("short"), (std::vector<std::string>{"Only English", "", ""}));
    EXPECT_EQ(*t.row("odd"), (std::vector<std::string>{"C:\\path", "", ""}))
        << "a backslash that starts no escape stays";
    // An unknown key gives null instead of an exception, so the pointer has to be tested before
    // use.
    EXPECT_EQ(t.row("missing"), nullptr);
}

TEST(TextTableTest, BadFilesNameTheFileAndLine) {
    struct Case {
        const char* content;
        const char* expected;
    };
    for (const Case& c : {
             Case{"# only notes\n", "t.tsv:1: no column names"},
             Case{"key\n", "t.tsv:1: the first line names the columns"},
             Case{"key\tEnglish\na\tA\tstray\n", "t.tsv:2: row a has more cells than there are"},
             Case{"key\tEnglish\na\tA\n\na\tB\n", "t.tsv:4: row a appears twice"},
             Case{"key\tEnglish\n\tA\n", "t.tsv:2: a row without a key"},
             // Bytes that are not UTF-8, in a cell, a key or the column names.
             Case{"key\tEnglish\nok\tfine\nbad\tcaf\xE9\n", "t.tsv:3: not valid UTF-8 at byte 8"},
             Case{"key\tEnglish\nb\xFF\tA\n", "t.tsv:2: not valid UTF-8 at byte 2"},
             Case{"key\tEngl\xC3\n", "t.tsv:1: not valid UTF-8 at byte 9"},
             Case{"key\tEnglish\na\t\xC0\xAF\n", "t.tsv:2: not valid UTF-8 at byte 3"},
             Case{"key\tEnglish\na\t\xE0\x80\xAF\n", "t.tsv:2: not valid UTF-8 at byte 3"},
             Case{"key\tEnglish\na\t\xED\xA0\x80\n", "t.tsv:2: not valid UTF-8 at byte 3"},
             Case{"key\tEnglish\na\t\xF4\x90\x80\x80\n", "t.tsv:2: not valid UTF-8 at byte 3"},
             Case{"key\tEnglish\na\t\xF0\x9F\x98\n", "t.tsv:2: not valid UTF-8 at byte 3"},
             Case{"key\tEnglish\na\tx\x80y\n", "t.tsv:2: not valid UTF-8 at byte 4"},
         }) {
        try {
            qb::TextTable::parse(c.content, "t.tsv");
            ADD_FAILURE() << "accepted: " << c.content;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    // A file that cannot be opened gives the same exception type as bad content, so one handler
    // covers both.
    EXPECT_THROW(qb::TextTable::load("/nonexistent/texts.tsv"), std::runtime_error);
}

TEST(TextTableTest, AFilePastTheCapIsRefusedUnparsed) {
    const std::string path = std::string(QB_BINARY_DIR) + "/texts_over_the_cap.tsv";
    // The cell alone fills the cap; the column names, the key, the tabs and the line ends add 15
    // bytes, which puts the file just past it.
    std::ofstream(path) << "key\tEnglish\na\t" << std::string(qb::kMaxInputFileBytes, 'x') << '\n';
    try {
        qb::TextTable::load(path);
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
        // There is no line number here, because the file is refused as a whole.
        EXPECT_EQ(e.what(), path + ": larger than 33554432 bytes");
    }
    // Still reached after a failure above, since ADD_FAILURE does not end the test, so the large
    // file is not left behind.
    std::filesystem::remove(path);
}

TEST(TextTableTest, EveryUtf8SequenceUpToTheLastCodePointIsAccepted) {
    // U+007F, U+0080, U+07FF, U+0800, U+D7FF, U+E000, U+FFFF, U+10000 and U+10FFFF.
    const std::string cell =
        "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4"
        "\x8F\xBF\xBF";
    // The code points sit at both ends of each sequence length and on both sides of the surrogate
    // range, so a range check that is off by one would refuse the line.
    const qb::TextTable t = qb::TextTable::parse("key\tEnglish\nall\t" + cell + "\n", "t.tsv");
    EXPECT_EQ(t.row("all")->front(), cell);
}

// Templates with their own text table.
class TextReferenceTest : public TemplateFixture {
  protected:
    // The base constructor has already created root. The table has to be on disk before a build,
    // because buildTemplate starts an engine on that folder.
    TextReferenceTest() {
        std::filesystem::create_directories(root / "texts");
        // "half" has an empty Korean cell, and gap02.q is left out on purpose between its
        // neighbours.
        std::ofstream(root / "texts/texts.tsv") << "key\tEnglish\tKorean\n"
                                                   "title\tSettings\t설정\n"
                                                   "half\tHint\t\n"
                                                   "lvl01.q\tOne?\t하나?\n"
                                                   "lvl02.q\tTwo?\t둘?\n"
                                                   "lvl03.x\tThree\t셋\n"
                                                   "gap01.q\tA\tA\n"
                                                   "gap03.q\tC\tC\n";
    }
    // Builds a template whose only component is a TextProbe with these fields.
    TextProbe& build(const std::string& fields) {
        // The probe belongs to the engine kept in `local`. The next build replaces that engine, so
        // the reference must not be used after it.
        return *buildTemplate("probe.json", withComponent("TextProbe", fields))
                    .getComponent<TextProbe>();
    }
    // Returns "loaded" when nothing was thrown, so a search for an error fragment then fails the
    // test.
    std::string loadError(const std::string& fields) {
        return templateError("probe.json", withComponent("TextProbe", fields));
    }
};

TEST_F(TextReferenceTest, ARowBecomesTheListOfItsCellsAndAPatternOneRowPerNumber) {
    TextProbe& p = build(R"("strings": {"texts": "title"}, "rows": {"texts": "lvl*.q"})");
    EXPECT_EQ(p.strings, (std::vector<std::string>{"Settings", "설정"}));
    ASSERT_EQ(p.rows.size(), 2u) << "rows lvl01.q and lvl02.q; lvl03.x is another pattern";
    EXPECT_EQ(p.rows[1], (std::vector<std::string>{"Two?", "둘?"}));

    // This build destroys the engine of the first probe, so the checks on p have to come before
    // it.
    TextProbe& nested = build(R"("rows": [{"texts": "title"}, ["x", "y"]])");
    EXPECT_EQ(nested.rows[0], (std::vector<std::string>{"Settings", "설정"}));
    EXPECT_EQ(nested.rows[1], (std::vector<std::string>{"x", "y"}));
}

TEST_F(TextReferenceTest, AnEmptyCellShowsTheFirstTextWithOneLogLine) {
    // The list keeps one entry per column, with "Hint" standing in for the missing Korean text.
    EXPECT_EQ(build(R"("strings": {"texts": "half"})").strings,
              (std::vector<std::string>{"Hint", "Hint"}));
    EXPECT_TRUE(
        log.contains("1 empty cells show their row's first text instead, the first at "
                     "half (Korean)"));
}

TEST_F(TextReferenceTest, AMissingRowFailsTheLoadNamingTheFieldAndTheRow) {
    // The message leads from the file to the field and on to the misspelt key, so the reference
    // can be found without a search.
    EXPECT_NE(loadError(R"("strings": {"texts": "titel"})")
                  .find("probe.json: /components/0/strings: no row 'titel' in texts/texts.tsv"),
              std::string::npos);
    // The pattern matches gap01.q and gap03.q. The numbers must run on without a hole, and the
    // error names the first one that is missing.
    EXPECT_NE(loadError(R"("rows": {"texts": "gap*.q"})").find("no row 'gap02.q'"),
              std::string::npos)
        << "a gap would shift every later level onto the wrong record";
    // A pattern without a match is an error, not an empty list.
    EXPECT_NE(loadError(R"("rows": {"texts": "none*.q"})").find("no rows match 'none*.q'"),
              std::string::npos);
    // The same reference loads in an earlier test, so only the removed table can make it fail
    // here.
    std::filesystem::remove(root / "texts/texts.tsv");
    EXPECT_NE(loadError(R"("strings": {"texts": "title"})").find("cannot open the text table"),
              std::string::npos);
}
