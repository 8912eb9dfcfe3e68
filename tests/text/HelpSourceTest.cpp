// Guide sources: the header, the {{ID}} placeholders, and that every
// language's guide reads with its own table.
#include <gtest/gtest.h>

#include <QFile>

#include "HelpSource.h"
#include "LanguageFiles.h"
#include "StringTable.h"

using mirla::help::ParseHelpSource;
using mirla::help::StringTable;

namespace {

// Text 263 holds the escape \n, which the table parse turns into a line break, so the test below
// can check how a break inside a label reaches the guide.
StringTable SmallTable() {
    QString error;
    return *StringTable::parse(
        "261\tNo. of snapshot (5-30)\n263\tLoad previous files when \\nprogram launched\n"
        "271\tSnapshot\n",
        &error);
}

// Header with the three keys title, tagline and contents; the missing-tagline case below expects a
// source lacking any one of them to be rejected.
const QString kHeader = QStringLiteral("% title: Guide\n% tagline: Line\n% contents: Contents\n");

TEST(HelpSource, PlaceholdersTakeTheTableWordingAsPlainText) {
    QString error;
    // Blanks inside the braces, as in {{ 261 }}, are accepted as well as the tight form {{271}}.
    const auto source = ParseHelpSource(
        kHeader + QStringLiteral("## Start\n\nPress **{{271}}**, set {{ 261 }}, tick {{263}}."),
        SmallTable(), &error);
    ASSERT_TRUE(source.has_value()) << error.toStdString();
    EXPECT_EQ(source->title, QStringLiteral("Guide"));
    EXPECT_EQ(source->contents, QStringLiteral("Contents"));
    // Brackets are escaped so that Markdown cannot read them as links, and
    // the label's line break becomes a single blank.
    EXPECT_EQ(source->markdown,
              QStringLiteral("## Start\n\nPress **Snapshot**, set No. of snapshot \\(5-30\\), "
                             "tick Load previous files when program launched."));
}

TEST(HelpSource, MistakesInASourceStopTheBuild) {
    struct Case {
        const char* name;
        QString text;
    };
    // Each case must make ParseHelpSource return nothing and fill the error text. "unknown ID"
    // uses 272, which SmallTable does not hold, and "no chapters" has only blank lines after the
    // header.
    const Case broken[] = {
        {"unknown ID", kHeader + QStringLiteral("Press {{272}}.")},
        {"unclosed placeholder", kHeader + QStringLiteral("Press {{271.")},
        {"missing tagline", QStringLiteral("% title: Guide\n% contents: C\nText")},
        {"unknown header key", QStringLiteral("% titel: Guide\n") + kHeader + QStringLiteral("T")},
        {"no chapters", kHeader + QStringLiteral("\n\n")},
    };
    for (const auto& c : broken) {
        QString error;
        EXPECT_FALSE(ParseHelpSource(c.text, SmallTable(), &error).has_value()) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
}

TEST(HelpSource, EveryLanguageGuideReadsWithItsTable) {
    for (const auto& lang : mirla::test::Languages()) {
        SCOPED_TRACE(lang.id);
        QString error;
        const auto table = StringTable::load(mirla::test::TablePath(lang.id), &error);
        ASSERT_TRUE(table.has_value()) << error.toStdString();
        // The guide source is read from resources/help/<id>.md in the source tree and decoded as
        // UTF-8.
        QFile file(mirla::test::GuideSourcePath(lang.id));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const auto source = ParseHelpSource(QString::fromUtf8(file.readAll()), *table, &error);
        // Chapters are counted below as the "\n## " headings plus one, which assumes the first
        // heading opens the markdown with no newline before it; eight chapters give seven matches.
        ASSERT_TRUE(source.has_value()) << error.toStdString();
        // Eight chapters: start, effects, photos, recording, galleries,
        // mail, settings, virtual camera.
        EXPECT_EQ(source->markdown.count(QStringLiteral("\n## ")) + 1, 8);
        // The known word is matched case-insensitively on the raw Markdown, without the Unicode
        // folding that the rendered-PDF test applies.
        EXPECT_TRUE(source->markdown.contains(QString::fromUtf8(lang.knownWord),
                                              Qt::CaseInsensitive));
    }
}

}  // namespace
