// helpbuilder: writes the user guide of one language as PDF, from the guide's
// text source and the same language's table of program texts. Run by the
// build for every language; see resources/help.
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

#include "HelpBook.h"
#include "HelpSource.h"
#include "LanguageStyle.h"
#include "StringTable.h"

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "helpbuilder: %s\n", qPrintable(message));
    return 1;
}

// Qt's own chatter (no runtime folder in a build environment and the like)
// is noise in a build log; real failures are reported by our return values.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "helpbuilder: %s\n", qPrintable(message));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The builder runs inside the build, where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietHandler);
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes one language's user guide as PDF."));
    parser.addHelpOption();
    const QCommandLineOption lang(QStringLiteral("lang"), QStringLiteral("Language identifier."),
                                  QStringLiteral("id"));
    const QCommandLineOption strings(QStringLiteral("strings"),
                                     QStringLiteral("Text table of the language."),
                                     QStringLiteral("file"));
    const QCommandLineOption source(QStringLiteral("source"), QStringLiteral("Guide source."),
                                    QStringLiteral("file"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("PDF to write."),
                                 QStringLiteral("file"));
    parser.addOptions({lang, strings, source, out});
    parser.process(app);
    if (!parser.isSet(lang) || !parser.isSet(strings) || !parser.isSet(source) || !parser.isSet(out))
        return Fail(QStringLiteral("--lang, --strings, --source and --out are required"));

    const auto style = mirla::help::StyleForLanguage(parser.value(lang).toInt());
    if (!style) return Fail(QStringLiteral("no table for language %1").arg(parser.value(lang)));
    if (!QFontDatabase::hasFamily(style->families.first()))
        return Fail(QStringLiteral("font family '%1' is not installed").arg(style->families.first()));

    QString error;
    const auto table = mirla::help::StringTable::load(parser.value(strings), &error);
    if (!table) return Fail(error);
    QFile file(parser.value(source));
    if (!file.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
    const auto help =
        mirla::help::ParseHelpSource(QString::fromUtf8(file.readAll()), *table, &error);
    if (!help) return Fail(QStringLiteral("%1: %2").arg(file.fileName(), error));

    const QString target = parser.value(out);
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!mirla::help::WriteHelpPdf(*help, *style, target, &error)) return Fail(error);
    return 0;
}
