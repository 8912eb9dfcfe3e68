/*
 * Loads the program's strings from built-in resource tables keyed by a Windows-style language
 * identifier and serves them by id. SystemLanguageId maps the system locale to such an identifier,
 * and DisplayLanguageFor chooses which table language to show. LoadTexts copies every id from
 * kFirstStringId to kLastStringId of that table into a global array, which Text then reads. Each
 * table is parsed once per language and cached, and Text gives empty strings until LoadTexts has
 * run.
 */
#include "app/TextTable.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QTextStream>
#include <array>
#include <map>

// The tables live in a static library: its resources must be registered by hand.
static void InitStringResources() { Q_INIT_RESOURCE(strings); }

namespace mirla {
namespace {

// The low 10 bits of an identifier hold the primary language; the bits above hold the sublanguage,
// as built in LangIdForLocaleName.
constexpr int kPrimaryMask = 0x3FF;

struct Table {
    bool loaded = false;
    QHash<int, QString> strings;
};

// The tables are built into the program (resources/strings/<langid>.txt):
// one "id<TAB>text" line per string, "\n" and "\\" escaped.
const Table& TableFor(int langId) {
    // The cache is never emptied; a table that fails to open is cached as not loaded, so its file
    // is not tried again.
    static std::map<int, Table> cache;
    auto [it, inserted] = cache.try_emplace(langId);
    if (!inserted) return it->second;
    // The resources are registered once, on the first table that is built.
    static const bool registered = (InitStringResources(), true);
    (void)registered;
    QFile file(QStringLiteral(":/strings/%1.txt").arg(langId));
    if (!file.open(QIODevice::ReadOnly)) return it->second;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // Lines without a tab, or with nothing before it, are skipped.
        if (tab <= 0) continue;
        bool ok = false;
        // Lines with a non-numeric id are skipped; for a duplicate id the later line replaces the
        // earlier one.
        const int id = line.left(tab).toInt(&ok);
        if (!ok) continue;
        QString text;
        const QString raw = line.mid(tab + 1);
        for (qsizetype i = 0; i < raw.size(); ++i) {
            // "\n" becomes a newline and any other escaped character stands for itself, so "\\"
            // gives one backslash; a lone backslash at the end of a line is kept.
            if (raw[i] == QLatin1Char('\\') && i + 1 < raw.size()) {
                const QChar next = raw[++i];
                text += next == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : next;
            } else {
                text += raw[i];
            }
        }
        it->second.strings.insert(id, text);
    }
    it->second.loaded = true;
    return it->second;
}

std::array<QString, kLastStringId - kFirstStringId + 1> g_texts;
int g_displayLanguage = 1033;

}  // namespace

namespace detail {
QString LookupString(int langId, int id) {
    const Table* table = &TableFor(langId);
    // A missing table falls back to the primary language alone; for example 3079 (0x0C07) falls
    // back to table 7.
    if (!table->loaded) table = &TableFor(langId & kPrimaryMask);
    auto it = table->strings.constFind(id);
    return it == table->strings.constEnd() ? QString() : *it;
}
}  // namespace detail

int DisplayLanguageFor(int systemLangId) {
    const int primary = systemLangId & kPrimaryMask;
    switch (primary) {
        case 0x01: return 5121;
        // Chinese with sublanguage 1 keeps its own identifier, for example 1028 (0x0404); every
        // other Chinese variant, for example 3076, uses 2052.
        case 0x04: return (systemLangId & 0xFC00) == 0x400 ? systemLangId : 2052;
        case 0x07: return 1031;
        case 0x0A: return 1034;
        case 0x0C: return 1036;
        case 0x10: return 1040;
        case 0x11:
        case 0x12:
        case 0x15:
        case 0x1F:
        // These primary languages keep the full system identifier, sublanguage included.
        case 0x29: return systemLangId;
        case 0x13: return 2067;
        case 0x16: return 1046;
        case 0x19: return 1049;
        default: return 1033;
    }
}

int LangIdForLocaleName(const QString& name) {
    // Primary language identifiers, and the sublanguages that differ from 1.
    static const QHash<QString, int> primaries = {
        {"ar", 0x01}, {"zh", 0x04}, {"cs", 0x05}, {"da", 0x06}, {"de", 0x07}, {"el", 0x08},
        {"en", 0x09}, {"es", 0x0A}, {"fi", 0x0B}, {"fr", 0x0C}, {"he", 0x0D}, {"hu", 0x0E},
        {"it", 0x10}, {"ja", 0x11}, {"ko", 0x12}, {"nl", 0x13}, {"nb", 0x14}, {"no", 0x14},
        {"pl", 0x15}, {"pt", 0x16}, {"ro", 0x18}, {"ru", 0x19}, {"hr", 0x1A}, {"sk", 0x1B},
        {"sv", 0x1D}, {"th", 0x1E}, {"tr", 0x1F}, {"uk", 0x22}, {"fa", 0x29}, {"vi", 0x2A}};
    static const QHash<QString, int> sublanguages = {
        {"zh_TW", 1}, {"zh_CN", 2}, {"zh_HK", 3}, {"zh_SG", 4}, {"zh_MO", 5},
        {"en_GB", 2}, {"en_AU", 3}, {"en_CA", 4}, {"de_CH", 2}, {"de_AT", 3},
        {"fr_BE", 2}, {"fr_CA", 3}, {"fr_CH", 4}, {"it_CH", 2}, {"nl_BE", 2},
        {"pt_PT", 2}, {"es_MX", 2}, {"es_ES", 3}, {"ar_IQ", 2}, {"ar_EG", 3}};
    // For example "de_CH.UTF-8@euro" becomes "de_CH", and the language part becomes "de".
    const QString full = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const QString lang = full.section(QLatin1Char('_'), 0, 0).toLower();
    const int primary = primaries.value(lang, 0);
    // An unknown language gives 0x0409.
    if (primary == 0) return 0x0409;
    const int sub = sublanguages.value(full, 1);
    // For example "de_CH" gives 0x07 | (2 << 10) = 0x0807 = 2055, and "de_DE" gives sublanguage 1,
    // that is 1031.
    return primary | (sub << 10);
}

int SystemLanguageId() {
    const QLocale locale = QLocale::system();
    QString name = locale.name();  // e.g. "de_DE"
    // Chinese locales name their script; the territory decides the table.
    if (locale.language() == QLocale::Chinese) {
        // For example a Traditional Chinese locale in Taiwan becomes "zh_TW", whatever script its
        // name shows.
        name = QLocale::territoryToCode(locale.territory()).prepend(QStringLiteral("zh_"));
    }
    return LangIdForLocaleName(name);
}

int LoadTexts(int systemLangId) {
    int d = DisplayLanguageFor(systemLangId);
    // When the chosen table does not have the first string id, the display falls back to 1033.
    if (detail::LookupString(d, kFirstStringId).isNull()) d = 1033;
    g_displayLanguage = d;
    for (int id = kFirstStringId; id <= kLastStringId; ++id) {
        g_texts[static_cast<std::size_t>(id - kFirstStringId)] = detail::LookupString(d, id);
    }
    return d;
}

const QString& Text(int id) {
    static const QString empty;
    // Ids outside the loaded range give a shared empty string, so callers never index past the
    // array.
    if (id < kFirstStringId || id > kLastStringId) return empty;
    return g_texts[static_cast<std::size_t>(id - kFirstStringId)];
}

int DisplayLanguage() { return g_displayLanguage; }

}  // namespace mirla
