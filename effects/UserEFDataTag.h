#pragma once
// One listed user-defined effect: its file and its kind.
#include <QString>

namespace mirla {

struct UserEFDataTag {
    QString path;  // full path of the effect's file in the user effects folder
    int type = 0;  // 0 background picture, 1 face picture
};

}  // namespace mirla
