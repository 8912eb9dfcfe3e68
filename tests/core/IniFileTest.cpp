/*
 * Checks the settings-file code: IniDocument parsing text, looking up values and rewriting them,
 * ParseProfileInt reading a leading number, and IniFile reading and writing a real file inside a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/IniFile.h"

using namespace mirla;
namespace fs = std::filesystem;

TEST(IniDocument, LooksUpSectionAndKeyWithoutCase) {
    // Section and key match regardless of case, spaces around the key and value are trimmed, the
    // double quotes around the path are dropped and CRLF line ends are accepted; the cap under
    // [Other] is not taken for the one under Main.
    IniDocument doc("; comment\r\n[Other]\r\ncap=9\r\n[main]\r\n  Cap = 3 \r\nsavepath=\"/tmp/x\"\r\n");
    EXPECT_EQ(doc.value("Main", "cap"), "3");
    EXPECT_EQ(doc.value("Main", "savepath"), "/tmp/x");
    EXPECT_EQ(doc.value("Main", "vq"), std::nullopt);
    EXPECT_EQ(doc.value("Missing", "cap"), std::nullopt);
}

TEST(IniDocument, SetValueReplacesInsertsAndCreatesSection) {
    IniDocument doc("[Main]\ncap=1\n\n[Other]\nx=1\n");
    doc.setValue("Main", "cap", "2");
    doc.setValue("Main", "vq", "0");
    doc.setValue("New", "k", "v");
    // An existing key is replaced in place, a new key goes after the section's last key and before
    // its blank line, a new section is added at the end, and every line is written with CRLF.
    EXPECT_EQ(doc.serialize(), "[Main]\r\ncap=2\r\nvq=0\r\n\r\n[Other]\r\nx=1\r\n[New]\r\nk=v\r\n");
    doc.setValue("Main", "savepath", "/a\nadi=5");  // a line break cannot add a key
    EXPECT_EQ(IniDocument(doc.serialize()).value("Main", "adi"), std::nullopt);
}

TEST(ParseProfileInt, LeadingDecimalLikeTheProfileFunctions) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"42", 42},  {" -7", -7},       {"12abc", 12},          {"abc", 0},
                 {"", 0},     {"+5", 5},         {"99999999999", 2147483647},
                 {"-99999999999", -2147483647 - 1}};
    // Leading blanks and a sign are accepted and reading stops at the first non-digit; text with
    // no digits gives 0, and values past the int range clamp to its limits.
    for (const auto& c : cases) EXPECT_EQ(ParseProfileInt(c.text), c.value) << c.text;
}

TEST(IniFile, MissingFileGivesDefaultsAndWritingNeedsTheFolder) {
    const fs::path dir = fs::temp_directory_path() / "mirla_ini_test";
    fs::remove_all(dir);
    const std::string path = (dir / "Mirla.ini").string();
    // With no file present, both getters return the default they were given.
    EXPECT_EQ(IniFile::GetInt(path, "Main", "cap", 1), 1);
    EXPECT_EQ(IniFile::GetString(path, "Main", "savepath", "def"), "def");
    EXPECT_FALSE(IniFile::WriteInt(path, "Main", "cap", 2));  // the folder is not created
    EXPECT_FALSE(fs::exists(dir));
    fs::create_directories(dir);
    EXPECT_TRUE(IniFile::WriteInt(path, "Main", "cap", 2));
    EXPECT_TRUE(IniFile::WriteString(path, "Main", "savepath", "/x/y"));
    EXPECT_EQ(IniFile::GetInt(path, "Main", "cap", 1), 2);
    EXPECT_EQ(IniFile::GetString(path, "Main", "savepath", ""), "/x/y");
    // The last argument caps the returned text at 3 characters, so "/x/y" comes back as "/x/".
    EXPECT_EQ(IniFile::GetString(path, "Main", "savepath", "", 3), "/x/");
    fs::remove_all(dir);
}
