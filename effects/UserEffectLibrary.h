#pragma once
// The user-defined effects: up to 20 of the user's own pictures, kept as
// files in the user effects folder and, while the program runs, as decoded
// pictures in 20 slots. The list position of an effect and its slot differ
// once effects were deleted and added: deleting frees the slot and closes the
// gap in the list, adding takes the first free slot and appends to the list.
//
// Owned by the effect catalogue (and so by the main window); loading, adding
// and deleting run on the main thread while no frame tick runs. Nothing here
// shows a message: results say what happened and the window shows the texts.
#include <QString>
#include <array>
#include <vector>

#include "core/Bitmap32.h"
#include "effects/UserEFDataTag.h"
#include "effects/kernels/EffectRules.h"

namespace mirla {

// One picture slot. A free slot holds no pictures.
struct UserEffectSlot {
    bool used = false;
    int width = 0;  // size of the decoded picture
    int height = 0;
    Bitmap32 thumb;      // 80 x 60, background thumbnail source
    Bitmap32 full;       // 320 x 240, background rendering
    Bitmap32 face;       // 240 x 240, face effect picture
    Bitmap32 faceThumb;  // 60 x 60, face thumbnail source
};

class UserEffectLibrary {
public:
    enum class LoadResult { Loaded, NoFreeSlot, NotAPicture };
    struct LoadOutcome {
        LoadResult result = LoadResult::NotAPicture;
        int slot = -1;
    };
    struct AddOutcome {
        LoadResult result = LoadResult::NotAPicture;
        int position = -1;  // list position of the new effect
        bool saved = false; // the file reached the user effects folder
        QString path;       // its path there
    };

    // The effect files of the folder: PNG files, then BMP, then JPG (names
    // compared without regard to case, as the file dialogs do), each group in
    // name order, at most 20; the rest of the 20 entries are "null".
    static std::array<QString, kMaxUserEffects> FindUserEffectFiles(const QString& folder);

    // Start: finds the files and lists every one that decodes, with its kind
    // taken from the file name or, failing that, from the picture's size.
    void LoadAtStart(const QString& folder);

    // Decodes the picture into the first free slot and renders its four
    // pictures. The slot is not listed yet.
    LoadOutcome LoadUserEffectPicture(const QString& path);

    // Adds the picture as a new effect of the given kind: loads it, keeps a
    // copy in the folder under a "BK_" or "FE_" name with the time stamp
    // (yyyyMMddHHmmss; the current local time when stamp is empty) and lists
    // it at the end.
    AddOutcome AddUserEffect(const QString& path, int type, const QString& folder,
                             const QString& stamp = {});

    // Removes the effect at a list position: frees its slot, deletes its file
    // and moves the later positions up. False for a position not listed.
    bool DeleteUserEffect(int position);

    int count() const { return static_cast<int>(list_.size()); }
    bool full() const;                   // no free slot left
    int slotOf(int position) const;      // -1 when not listed
    int kindOf(int position) const;      // -1 when not listed
    const UserEFDataTag* tag(int position) const;
    const UserEffectSlot& slot(int index) const;

private:
    void Render(const Bitmap32& decoded, UserEffectSlot& slot);
    void Append(int slot, const QString& path, int type);

    std::array<UserEffectSlot, kMaxUserEffects> slots_;
    std::vector<int> list_;  // list position -> slot
    std::vector<UserEFDataTag> tags_;
};

}  // namespace mirla
