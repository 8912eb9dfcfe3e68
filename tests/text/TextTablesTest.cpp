// The sixteen text tables: complete, well formed, and consistent with the
// English table where a translation must not differ (numbers, product name).
#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <algorithm>

#include "LanguageFiles.h"
#include "StringTable.h"

using mirla::help::StringTable;
using mirla::test::Languages;

namespace {

// A table that fails to load records a non-fatal failure and yields a default StringTable, so the
// calling test goes on and also reports the ids that are missing.
StringTable LoadTable(int id) {
    QString error;
    auto table = StringTable::load(mirla::test::TablePath(id), &error);
    EXPECT_TRUE(table.has_value()) << error.toStdString();
    return table.value_or(StringTable{});
}

// Decimal numbers in a text, with Persian, Arabic-Indic and full-width
// digits read as their ASCII values, in ascending order.
std::vector<QString> Numbers(const QString& text) {
    std::vector<QString> numbers;
    QString current;
    for (QChar c : text) {
        const int digit = c.digitValue();
        if (digit >= 0) {
            // digitValue also reads Persian, Arabic-Indic and full-width digits, so a run in any
            // of these scripts is rebuilt in ASCII digits and compares equal to the English one.
            current.append(QChar(u'0' + digit));
        } else if (!current.isEmpty()) {
            numbers.push_back(current);
            current.clear();
        }
    }
    if (!current.isEmpty()) numbers.push_back(current);
    // Sorting makes the comparison ignore where each number sits in the sentence. It sorts as
    // strings, so "No. of snapshot (5-30)" yields "30" then "5".
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

TEST(TextTables, EveryLanguageHasEveryIdWithText) {
    const std::vector<int> expected = mirla::test::ExpectedIds();
    for (const auto& lang : Languages()) {
        SCOPED_TRACE(lang.id);
        const StringTable table = LoadTable(lang.id);
        std::vector<int> ids;
        for (const auto& [id, text] : table.entries()) {
            ids.push_back(id);
            EXPECT_FALSE(text.trimmed().isEmpty()) << "text " << id << " is empty";
            EXPECT_EQ(text, text.trimmed()) << "text " << id << " has blanks at an end";
        }
        // Comparing with ExpectedIds checks three things at once: no id is missing, none is extra,
        // and entries() yields them in ascending order.
        EXPECT_EQ(ids, expected);
        // Text 309 must equal the case's help file path exactly; the guide test opens that same
        // path under the program folder.
        EXPECT_EQ(table.text(309), QString::fromLatin1(lang.helpFile));
    }
}

TEST(TextTables, NoOtherTableFilesThanTheSixteenLanguages) {
    QStringList expected;
    for (const auto& lang : Languages()) expected << QStringLiteral("%1.txt").arg(lang.id);
    QStringList found = QDir(QStringLiteral(MIRLA_SOURCE_DIR "/resources/strings"))
                            .entryList({QStringLiteral("*.txt")}, QDir::Files);
    // Both lists are sorted because the directory order and the order of Languages() need not
    // agree.
    expected.sort();
    found.sort();
    EXPECT_EQ(found, expected);
}

TEST(TextTables, NumbersAndNamesMatchTheEnglishTable) {
    const StringTable english = LoadTable(1033);
    for (const auto& lang : Languages()) {
        SCOPED_TRACE(lang.id);
        const StringTable table = LoadTable(lang.id);
        for (const auto& [id, text] : english.entries()) {
            // 309 is skipped because each language names its own help file there; the first test
            // checks it against that name.
            if (id == 309) continue;
            // Limits such as 5 and 30 or 200 and 2000 must be the ones the
            // program checks, whatever digits the language writes them in.
            EXPECT_EQ(Numbers(table.text(id)), Numbers(text)) << "text " << id;
        }
        // Every table must carry the product name in text 248 unchanged.
        EXPECT_TRUE(table.text(248).contains(QStringLiteral("Tarn Mirla")));
        // Text 247 is appended to a folder path.
        const QString noPermission = table.text(247);
        // The first character may be an ASCII colon or the full-width colon U+FF1A.
        EXPECT_TRUE(noPermission.startsWith(u':') || noPermission.startsWith(u'\uFF1A'))
            << noPermission.toStdString();
    }
}

TEST(TextTables, TranslatedTablesAreNotEnglishCopies) {
    const StringTable english = LoadTable(1033);
    for (const auto& lang : Languages()) {
        if (lang.id == 1033) continue;
        SCOPED_TRACE(lang.id);
        const StringTable table = LoadTable(lang.id);
        int same = 0;
        for (const auto& [id, text] : english.entries()) {
            // Counts ids other than 309 whose text is identical to the English one; 12 or more
            // such texts fail the language.
            if (id != 309 && table.text(id) == text) ++same;
        }
        // A few short words ("OK", "Pause", "Contrast") may be spelt alike.
        EXPECT_LT(same, 12) << same << " texts are the English ones";
    }
}

TEST(TextTables, ParserRejectsBrokenLines) {
    struct Case {
        const char* name;
        QByteArray text;
    };
    // Each input is malformed in one way only, and every case must return nothing with a non-empty
    // error.
    const Case broken[] = {
        {"carriage return", "227\tText\r\n"},
        {"repeated ID", "227\tOne\n227\tTwo\n"},
        {"unknown escape", "227\tC:\\temp\n"},
        {"trailing backslash", "227\tText\\\n"},
        {"no tab", "227 Text\n"},
        {"ID not a number", "2x7\tText\n"},
        {"empty line inside", "227\tOne\n\n228\tTwo\n"},
        {"invalid UTF-8", "227\t\xC3\x28\n"},
    };
    for (const auto& c : broken) {
        QString error;
        EXPECT_FALSE(StringTable::parse(c.text, &error).has_value()) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
}

TEST(TextTables, ParserResolvesEscapes) {
    QString error;
    const auto table =
        StringTable::parse("233\tOnly 20.\\nNo more!\n309\tHELP\\\\HELP_E.pdf\n", &error);
    ASSERT_TRUE(table.has_value()) << error.toStdString();
    EXPECT_EQ(table->text(233), QStringLiteral("Only 20.\nNo more!"));
    EXPECT_EQ(table->text(309), QStringLiteral("HELP\\HELP_E.pdf"));
    EXPECT_TRUE(table->text(228).isEmpty());
}

}  // namespace
