// Renders the artwork sources into the program folder, or composes the
// contact sheet of the built pictures for review.
//
//   mirla_artbuilder --list pictures.txt --icons DIR --out BINDIR --welcome DIR
//   mirla_artbuilder --list pictures.txt --out BINDIR --welcome DIR [--layouts layouts.txt]
//                    --contact-sheet FILE

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "ContactSheet.h"
#include "IconSet.h"
#include "PictureList.h"
#include "PictureRenderer.h"
#include "PictureWriter.h"
#include "WindowLayout.h"
#include "WindowPreview.h"

namespace {

QString targetFile(const art::PictureEntry& e, const QString& out, const QString& welcome) {
    // Each entry is placed under the Welcome folder or the program folder, according to its root.
    const QString root = e.root() == art::PictureRoot::Welcome ? welcome : out;
    return QDir(root).filePath(e.relativePath());
}

int fail(const QString& message) {
    // Returns the exit code 1, so callers can return its result straight from main.
    std::fprintf(stderr, "mirla_artbuilder: %s\n", qPrintable(message));
    return 1;
}

int render(const art::PictureList& list, const QString& iconDir, const QString& out,
           const QString& welcome) {
    art::IconSet icons;
    // Icons are needed for every picture, so they are loaded before the first entry. The loop
    // stops at the first picture that fails to render or write, and pictures already written stay
    // on disk.
    if (!icons.load(iconDir)) return fail(QStringLiteral("no icons in %1").arg(iconDir));
    for (const art::PictureEntry& e : list.entries()) {
        QString error;
        const QImage img = art::renderPicture(e, icons, &error);
        if (img.isNull()) return fail(error);
        if (!art::writePicture(img, e.format(), targetFile(e, out, welcome), &error))
            return fail(error);
    }
    std::printf("mirla_artbuilder: %zu pictures\n", list.entries().size());
    return 0;
}

int contactSheet(const art::PictureList& list, const QString& out, const QString& welcome,
                 const QString& layoutFile, const QString& sheetFile) {
    // Window previews come first on the sheet, followed by every listed picture.
    std::vector<art::SheetItem> items;
    if (!layoutFile.isEmpty()) {
        art::WindowLayoutList layouts;
        QString error;
        if (!layouts.load(layoutFile, &error)) return fail(error);
        for (const art::WindowLayout& w : layouts.windows())
            items.push_back({QStringLiteral("window: %1").arg(w.skin), art::composeWindowPreview(w, out)});
    }
    for (const art::PictureEntry& e : list.entries()) {
        const QString file = targetFile(e, out, welcome);
        QImage img;
        if (e.format() == art::PictureFormat::RawBgr) {
            QFile f(file);
            // Raw BGR files are decoded using the width and height from the list entry.
            if (f.open(QIODevice::ReadOnly)) img = art::fromRawBgr(f.readAll(), e.width, e.height);
        } else {
            img.load(file);
        }
        // A picture that is missing or unreadable still gets a tile, with a null image and the
        // label "missing", so the sheet shows the gap.
        const QString size = img.isNull() ? QStringLiteral("missing")
                                          : QStringLiteral("%1x%2").arg(img.width()).arg(img.height());
        items.push_back({QStringLiteral("%1\n%2").arg(e.path, size), img});
    }
    const QImage sheet = art::composeContactSheet(items, 1800);
    if (!sheet.save(sheetFile)) return fail(QStringLiteral("cannot write %1").arg(sheetFile));
    std::printf("mirla_artbuilder: contact sheet %s (%zu pictures)\n", qPrintable(sheetFile), items.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts and painting need a GUI application; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption listOpt(QStringLiteral("list"), QStringLiteral("picture list"), QStringLiteral("file"));
    const QCommandLineOption iconsOpt(QStringLiteral("icons"), QStringLiteral("icon folder"), QStringLiteral("dir"));
    const QCommandLineOption outOpt(QStringLiteral("out"), QStringLiteral("program folder"), QStringLiteral("dir"));
    const QCommandLineOption welcomeOpt(QStringLiteral("welcome"), QStringLiteral("Welcome picture folder"),
                                        QStringLiteral("dir"));
    const QCommandLineOption sheetOpt(QStringLiteral("contact-sheet"), QStringLiteral("write the contact sheet"),
                                      QStringLiteral("file"));
    const QCommandLineOption layoutsOpt(QStringLiteral("layouts"),
                                        QStringLiteral("window layouts for the previews"),
                                        QStringLiteral("file"));
    parser.addOptions({listOpt, iconsOpt, outOpt, welcomeOpt, sheetOpt, layoutsOpt});
    parser.addHelpOption();
    parser.process(app);
    if (!parser.isSet(listOpt) || !parser.isSet(outOpt) || !parser.isSet(welcomeOpt))
        return fail(QStringLiteral("--list, --out and --welcome are required"));

    art::PictureList list;
    QString error;
    if (!list.load(parser.value(listOpt), &error)) return fail(error);
    // The contact sheet mode returns before the --icons check, so icons are required only for
    // rendering.
    if (parser.isSet(sheetOpt))
        return contactSheet(list, parser.value(outOpt), parser.value(welcomeOpt),
                            parser.value(layoutsOpt), parser.value(sheetOpt));
    if (!parser.isSet(iconsOpt)) return fail(QStringLiteral("--icons is required"));
    return render(list, parser.value(iconsOpt), parser.value(outOpt), parser.value(welcomeOpt));
}
