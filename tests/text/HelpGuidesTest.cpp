// The built help guides in the program folder: each one opens, renders, and
// is written in its language (its text carries a known word of the language
// and the program's own label for the photo gallery from its table).
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "LanguageFiles.h"
#include "StringTable.h"

namespace {

struct ToolRun {
    bool ok = false;
    QByteArray out;
};

ToolRun Tool(const char* program, const QStringList& args) {
    QProcess process;
    process.start(QString::fromUtf8(program), args);
    ToolRun run;
    if (!process.waitForFinished(60000)) return run;
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    run.out = process.readAllStandardOutput();
    return run;
}

// Text extracted from a PDF comes with presentation forms (Arabic letters,
// CJK radicals), direction marks and line breaks of its own; compare letters
// only.
QString Comparable(const QString& text) {
    QString folded = text.normalized(QString::NormalizationForm_KC).toCaseFolded();
    static const QRegularExpression kNoise(
        QStringLiteral("[\\s\\x{200B}-\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    folded.remove(kNoise);
    return folded;
}

bool HaveTools() {
    return QFileInfo(QStringLiteral(MIRLA_PDFTOTEXT)).isExecutable() &&
           QFileInfo(QStringLiteral(MIRLA_PDFINFO)).isExecutable() &&
           QFileInfo(QStringLiteral(MIRLA_PDFTOPPM)).isExecutable();
}

QString GuidePath(const mirla::test::LanguageCase& lang) {
    return QStringLiteral(MIRLA_BIN_DIR "/") + QString::fromLatin1(lang.helpFile);
}

TEST(HelpGuides, EveryGuideOpensAndIsInItsLanguage) {
    if (!HaveTools()) GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) not installed";
    for (const auto& lang : mirla::test::Languages()) {
        SCOPED_TRACE(lang.helpFile);
        const QString pdf = GuidePath(lang);
        ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();

        const ToolRun info = Tool(MIRLA_PDFINFO, {pdf});
        ASSERT_TRUE(info.ok);
        const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                               .match(QString::fromUtf8(info.out));
        ASSERT_TRUE(pages.hasMatch());
        // A cover and a page for each of the eight chapters at the least.
        EXPECT_GE(pages.captured(1).toInt(), 9);

        const ToolRun text = Tool(MIRLA_PDFTOTEXT, {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                pdf, QStringLiteral("-")});
        ASSERT_TRUE(text.ok);
        const QString content = Comparable(QString::fromUtf8(text.out));
        EXPECT_TRUE(content.contains(Comparable(QString::fromUtf8(lang.knownWord))))
            << "no '" << lang.knownWord << "'";
        QString error;
        const auto table = mirla::help::StringTable::load(mirla::test::TablePath(lang.id), &error);
        ASSERT_TRUE(table.has_value()) << error.toStdString();
        EXPECT_TRUE(content.contains(Comparable(table->text(272))))
            << "no '" << table->text(272).toStdString() << "'";
    }
}

// The cover starts with the dark band; a page that failed to draw is white.
TEST(HelpGuides, EveryCoverRenders) {
    if (!HaveTools()) GTEST_SKIP() << "poppler-utils (pdftoppm) not installed";
    for (const auto& lang : mirla::test::Languages()) {
        SCOPED_TRACE(lang.helpFile);
        const ToolRun ppm = Tool(MIRLA_PDFTOPPM, {QStringLiteral("-r"), QStringLiteral("12"),
                                              QStringLiteral("-f"), QStringLiteral("1"),
                                              QStringLiteral("-l"), QStringLiteral("1"),
                                              GuidePath(lang)});
        ASSERT_TRUE(ppm.ok);
        // Binary PPM: "P6", width, height, maximum, one white-space byte, RGB.
        const auto header = QRegularExpression(QStringLiteral("^P6\\s+(\\d+)\\s+(\\d+)\\s+255\\s"))
                                .match(QString::fromLatin1(ppm.out.left(32)));
        ASSERT_TRUE(header.hasMatch());
        const int width = header.captured(1).toInt();
        const int height = header.captured(2).toInt();
        const qsizetype start = header.capturedLength();
        ASSERT_EQ(ppm.out.size(), start + qsizetype{width} * height * 3);
        auto pixel = [&](int x, int y) {
            const auto* p =
                reinterpret_cast<const unsigned char*>(ppm.out.constData() + start) +
                (qsizetype{y} * width + x) * 3;
            return p[0] + p[1] + p[2];
        };
        EXPECT_LT(pixel(width / 2, 2), 3 * 80) << "the cover band is missing";
        EXPECT_GT(pixel(2, height - 20), 3 * 200) << "the page below the band is not white";
    }
}

}  // namespace
