/*
 * Holds the fixed table of sixteen language cases, built once in a function-local static and
 * returned by reference. Also builds source-tree paths from a language id: strings/<id>.txt for
 * its table and help/<id>.md for its guide source. For example, 1033 gives
 * resources/strings/1033.txt.
 */
#include "LanguageFiles.h"

namespace mirla::test {

const std::vector<LanguageCase>& Languages() {
    static const std::vector<LanguageCase> cases{
        {1033, "HELP/HELP_E.pdf", "camera"},
        {1028, "HELP/HELP_TC.pdf", "攝影機"},
        {2052, "HELP/HELP_SC.pdf", "摄像头"},
        {1031, "HELP/HELP_G.pdf", "Kamera"},
        {1034, "HELP/HELP_S.pdf", "cámara"},
        {1036, "HELP/HELP_F.pdf", "caméra"},
        {16, "HELP/HELP_I.pdf", "videocamera"},
        {1041, "HELP/HELP_J.pdf", "カメラ"},
        {1042, "HELP/HELP_K.pdf", "카메라"},
        {19, "HELP/HELP_DU.pdf", "gezicht"},
        {1045, "HELP/HELP_PL.pdf", "zdjęcia"},
        {1046, "HELP/HELP_BP.pdf", "câmera"},
        {1049, "HELP/HELP_R.pdf", "камера"},
        {1055, "HELP/HELP_TUR.pdf", "fotoğraf"},
        {1065, "HELP/HELP_FARSI.pdf", "دوربین"},
        {5121, "HELP/HELP_AR.pdf", "الكاميرا"},
    };
    return cases;
}

QString TablePath(int id) {
    return QStringLiteral(MIRLA_SOURCE_DIR "/resources/strings/%1.txt").arg(id);
}

QString GuideSourcePath(int id) {
    return QStringLiteral(MIRLA_SOURCE_DIR "/resources/help/%1.md").arg(id);
}

std::vector<int> ExpectedIds() {
    std::vector<int> ids;
    // Walks 227 to 309 and leaves out 237, 238 and 239, giving 80 ids in ascending order. Tests
    // compare a table's ids with this vector element by element, so the order matters as much as
    // the set.
    for (int id = 227; id <= 309; ++id) {
        if (id < 237 || id > 239) ids.push_back(id);
    }
    return ids;
}

}  // namespace mirla::test
