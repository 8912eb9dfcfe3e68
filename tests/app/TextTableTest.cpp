/*
 * Tests the text tables: system language identifiers mapped to display languages, locale names
 * turned into Windows identifiers, and the table that Text reads. LoadTexts returns the display
 * language it chose and switches Text to that table, while detail::LookupString reads a given
 * table directly. Display languages 1040 and 2067 are served by tables 16 and 19.
 */
#include <gtest/gtest.h>

#include "app/TextTable.h"

using namespace mirla;

TEST(DisplayLanguage, SystemLanguagesMapToTheTablesWeCarry) {
    struct Case {
        int system;
        int display;
        const char* what;
    } cases[] = {
        {0x0409, 1033, "English (US)"},
        {0x0404, 1028, "Chinese (Taiwan): traditional"},
        {0x0C04, 2052, "Chinese (Hong Kong), sublanguage 3: simplified"},
        {0x0804, 2052, "Chinese (PRC)"},
        {0x0807, 1031, "German (Switzerland)"},
        {0x0810, 1040, "Italian (Switzerland)"},
        {0x0813, 2067, "Dutch (Belgium)"},
        {0x0413, 2067, "Dutch (Netherlands)"},
        {0x0816, 1046, "Portuguese (Portugal) reads Brazilian"},
        {0x0411, 1041, "Japanese keeps its identifier"},
        {0x0429, 1065, "Farsi"},
        {0x0C01, 5121, "Arabic (Egypt)"},
        {0x041D, 1033, "Swedish falls back to English"},
    };
    for (const auto& c : cases) EXPECT_EQ(DisplayLanguageFor(c.system), c.display) << c.what;
}

// The encoding suffix is ignored. "C" and unknown locales give 0x0409.
TEST(DisplayLanguage, LocaleNamesGiveWindowsIdentifiers) {
    EXPECT_EQ(LangIdForLocaleName("de_DE.UTF-8"), 0x0407);
    EXPECT_EQ(LangIdForLocaleName("zh_TW"), 0x0404);
    EXPECT_EQ(LangIdForLocaleName("zh_HK"), 0x0C04);
    EXPECT_EQ(LangIdForLocaleName("it_CH"), 0x0810);
    EXPECT_EQ(LangIdForLocaleName("nl_BE"), 0x0813);
    EXPECT_EQ(LangIdForLocaleName("sv_SE"), 0x041D);
    EXPECT_EQ(LangIdForLocaleName("C"), 0x0409);
    EXPECT_EQ(LangIdForLocaleName("xx_YY"), 0x0409);
}

TEST(LoadTexts, NeutralSublanguageTablesServeRegionalLanguages) {
    // Italian (Switzerland) -> 1040, which reads the neutral table 16.
    EXPECT_EQ(LoadTexts(0x0810), 1040);
    // After the switch, Text must return what table 16 holds directly.
    EXPECT_EQ(Text(309), detail::LookupString(16, 309));
    EXPECT_EQ(Text(309), QStringLiteral("HELP/HELP_I.pdf"));
    // Dutch (Belgium) -> 2067 -> table 19.
    EXPECT_EQ(LoadTexts(0x0813), 2067);
    EXPECT_EQ(Text(309), QStringLiteral("HELP/HELP_DU.pdf"));
    // English is loaded again so later tests see the same texts as the rest of the run.
    LoadTexts(1033);
}

TEST(LoadTexts, LanguageWithoutTableFallsBackToEnglish) {
    // Japanese with an unusual sublanguage keeps its own identifier, for
    // which neither an exact nor a neutral table exists.
    EXPECT_EQ(LoadTexts(0x0811), 1033);
    EXPECT_EQ(Text(236), QStringLiteral("Capture device lost!"));
    EXPECT_EQ(Text(233), QStringLiteral("Only support 20 user-defined effects.\nNo more place to fill!"));
    EXPECT_EQ(Text(309), QStringLiteral("HELP/HELP_E.pdf"));
    // Ids 237 to 239 are skipped by the full check below and 310 lies past its range; both read as
    // empty.
    EXPECT_TRUE(Text(237).isEmpty());
    EXPECT_TRUE(Text(310).isEmpty());
}

// Each of the 16 tables must hold all 80 ids from 227 to 309, leaving out 237 to 239. String 309
// must name its help file, and string 236 must differ from English.
TEST(LoadTexts, EveryTableHoldsEveryStringAndNamesItsHelpFile) {
    struct Case {
        int table;
        const char* help;
    } cases[] = {{1033, "HELP/HELP_E.pdf"},   {1028, "HELP/HELP_TC.pdf"}, {2052, "HELP/HELP_SC.pdf"},
                 {1031, "HELP/HELP_G.pdf"},   {1034, "HELP/HELP_S.pdf"},  {1036, "HELP/HELP_F.pdf"},
                 {16, "HELP/HELP_I.pdf"},     {1041, "HELP/HELP_J.pdf"},  {1042, "HELP/HELP_K.pdf"},
                 {19, "HELP/HELP_DU.pdf"},    {1045, "HELP/HELP_PL.pdf"}, {1046, "HELP/HELP_BP.pdf"},
                 {1049, "HELP/HELP_R.pdf"},   {1055, "HELP/HELP_TUR.pdf"},
                 {1065, "HELP/HELP_FARSI.pdf"}, {5121, "HELP/HELP_AR.pdf"}};
    for (const auto& c : cases) {
        for (int id = 227; id <= 309; ++id) {
            if (id >= 237 && id <= 239) continue;
            EXPECT_FALSE(detail::LookupString(c.table, id).isEmpty())
                << "table " << c.table << " string " << id;
        }
        EXPECT_EQ(detail::LookupString(c.table, 309), QString::fromLatin1(c.help));
        if (c.table != 1033) {  // really translated
            EXPECT_NE(detail::LookupString(c.table, 236), detail::LookupString(1033, 236))
                << c.table;
        }
    }
}
