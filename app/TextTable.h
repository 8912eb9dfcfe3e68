#pragma once
// The program's texts (string identifiers 227 to 309) in the display
// language. Filled once by LoadTexts before the main window is made and only
// read afterwards, from the main thread.
#include <QString>

namespace mirla {

inline constexpr int kFirstStringId = 227;
inline constexpr int kLastStringId = 309;

// The display language for a system language identifier (Windows LANGID
// numbering): the languages we carry a table for, everything else English.
int DisplayLanguageFor(int systemLangId);

// The Windows language identifier of a locale name such as "de_DE" or
// "zh_TW" (0x0409 when the language is unknown).
int LangIdForLocaleName(const QString& name);

// The system's language identifier, from the locale the user runs with.
int SystemLanguageId();

// Fills the text table for the given system language identifier and returns
// the display language that was used (1033 when the tables of the wanted
// language lack string 227).
int LoadTexts(int systemLangId);

// Text of a string identifier; empty for an unknown identifier.
const QString& Text(int id);

// The display language LoadTexts settled on.
int DisplayLanguage();

namespace detail {
// Text of string id in the table that a lookup in language langId reads:
// the table of exactly langId, else that of its neutral sublanguage.
// Null when neither table holds the string.
QString LookupString(int langId, int id);
}  // namespace detail

}  // namespace mirla
