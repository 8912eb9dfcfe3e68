#pragma once
// The sixteen languages of the program as the tests know them, independent
// of the files under test: identifier, the help file that text 309 must
// name, and a word that a guide in that language is bound to contain.
#include <QString>
#include <vector>

namespace mirla::test {

struct LanguageCase {
    int id;
    const char* helpFile;
    const char* knownWord;  // UTF-8
};

const std::vector<LanguageCase>& Languages();
QString TablePath(int id);
QString GuideSourcePath(int id);

// The IDs every table carries: 227 to 236 and 240 to 309.
std::vector<int> ExpectedIds();

}  // namespace mirla::test
