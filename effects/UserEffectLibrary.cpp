/*
 * Keeps up to kMaxUserEffects user pictures. slots_ holds each picture's decoded renderings, list_
 * maps a list position to a slot, and tags_ holds the file path and kind for the same position.
 * Loading claims the first free slot only when the file decodes. AddUserEffect then copies or
 * converts the file into the folder. Append is the only place that grows list_ and tags_, and
 * DeleteUserEffect erases both at the same index, so the two stay the same length.
 */
#include "effects/UserEffectLibrary.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "effects/PictureLoading.h"

namespace mirla {
namespace {

// The extension of the file name (never of a folder on the way to it).
QString FileExtension(const QString& path) {
    // Only the file name is searched for a dot. "pics.v2/face" gives an empty extension, and
    // "face.PNG" gives "PNG".
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

// The start-up search finds these; any other picture is kept as PNG so that
// it is still there after a restart.
bool FoundAtStart(const QString& extension) {
    // The comparison ignores case. "jpeg" is not among these, so a .jpeg file is stored as PNG.
    const QString e = extension.toLower();
    return e == QLatin1String("png") || e == QLatin1String("bmp") || e == QLatin1String("jpg");
}

// A name in the folder that no file has yet: two effects added within the
// same second must not overwrite each other's file.
QString FreeName(const QString& folder, const QString& base, const QString& extension) {
    QString candidate = folder + QLatin1Char('/') + base + QLatin1Char('.') + extension;
    // Tries base.ext, then base_1.ext, base_2.ext and so on, and returns the first name that does
    // not exist yet.
    for (int n = 1; QFileInfo::exists(candidate); ++n) {
        candidate = folder + QLatin1Char('/') + base + QLatin1Char('_') + QString::number(n) +
                    QLatin1Char('.') + extension;
    }
    return candidate;
}

}  // namespace

std::array<QString, kMaxUserEffects> UserEffectLibrary::FindUserEffectFiles(
    const QString& folder) {
    std::array<QString, kMaxUserEffects> paths;
    std::size_t next = 0;
    const QDir dir(folder);
    // There is one pass per pattern in this fixed order, so every PNG is listed before any BMP or
    // JPG.
    for (const char* pattern : {"*.png", "*.bmp", "*.jpg"}) {
        // A missing folder adds nothing, so all entries become "null".
        if (!dir.exists()) break;
        const QStringList names = dir.entryList({QString::fromLatin1(pattern)},
                                                QDir::Files | QDir::Hidden,
                                                QDir::Name | QDir::IgnoreCase);
        for (const QString& name : names) {
            // The limit counts across all three passes. Once the array is full, later patterns
            // still run but add nothing.
            if (next == paths.size()) break;
            paths[next++] = folder + QLatin1Char('/') + name;
        }
    }
    // The unused entries are filled with the marker that LoadAtStart skips.
    for (; next < paths.size(); ++next) paths[next] = QStringLiteral("null");
    return paths;
}

void UserEffectLibrary::LoadAtStart(const QString& folder) {
    for (const QString& path : FindUserEffectFiles(folder)) {
        // A filler names no file; decoding it would read a file "null" in
        // whatever the current folder happens to be.
        if (path == QLatin1String("null")) continue;
        const LoadOutcome loaded = LoadUserEffectPicture(path);
        // A file that does not decode, or finds no free slot, is skipped without taking a slot.
        if (loaded.result != LoadResult::Loaded) continue;
        const UserEffectSlot& s = slots_[static_cast<std::size_t>(loaded.slot)];
        const QByteArray name = QFileInfo(path).fileName().toUtf8();
        // The kind comes from the name prefix or from the decoded size kept in the slot.
        Append(loaded.slot, path,
               UserEffectKindOf(std::string_view(name.constData(), name.size()), s.width,
                                s.height));
    }
}

UserEffectLibrary::LoadOutcome UserEffectLibrary::LoadUserEffectPicture(const QString& path) {
    int free = -1;
    // Finds the lowest free slot index; the loop stops as soon as one is found.
    for (int i = 0; i < kMaxUserEffects && free < 0; ++i) {
        if (!slots_[static_cast<std::size_t>(i)].used) free = i;
    }
    if (free < 0) return {LoadResult::NoFreeSlot, -1};
    Bitmap32 decoded;
    // A failed decode returns before Render, so the slot stays free.
    if (!DecodePicture(path, decoded)) return {LoadResult::NotAPicture, -1};
    UserEffectSlot& s = slots_[static_cast<std::size_t>(free)];
    // Render marks the slot used, which claims it.
    Render(decoded, s);
    return {LoadResult::Loaded, free};
}

void UserEffectLibrary::Render(const Bitmap32& decoded, UserEffectSlot& s) {
    s.used = true;
    s.width = decoded.width();
    s.height = decoded.height();
    // A small picture keeps its size in the corner; a larger one fills the picture.
    const UserPictureRects r = UserPictureRectsFor(s.width, s.height);
    // A 200 x 150 picture gives 50x37, 200x150, 200x150 and 50x37. A 640 x 480 picture fills all
    // four renderings completely.
    RenderStretched(decoded, 80, 60, r.thumbW, r.thumbH, s.thumb);
    RenderStretched(decoded, 320, 240, r.fullW, r.fullH, s.full);
    RenderStretched(decoded, 240, 240, r.faceW, r.faceH, s.face);
    RenderStretched(decoded, 60, 60, r.faceThumbW, r.faceThumbH, s.faceThumb);
}

UserEffectLibrary::AddOutcome UserEffectLibrary::AddUserEffect(const QString& path, int type,
                                                               const QString& folder,
                                                               const QString& stamp) {
    AddOutcome out;
    const LoadOutcome loaded = LoadUserEffectPicture(path);
    out.result = loaded.result;
    if (loaded.result != LoadResult::Loaded) return out;
    // Any type other than background is stored as a face.
    type = type == kUserBackground ? kUserBackground : kUserFace;

    QString extension = FileExtension(path);
    // PNG, BMP and JPG files are copied byte for byte. Any other format is written as PNG so that
    // FindUserEffectFiles sees it next time.
    const bool keepFile = FoundAtStart(extension);
    if (!keepFile) extension = QStringLiteral("png");
    const QString when = stamp.isEmpty()
                             ? QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"))
                             : stamp;
    const QString base = (type == kUserBackground ? QStringLiteral("BK_") : QStringLiteral("FE_")) + when;
    // The result of mkpath is not checked; a folder that cannot be made shows up only as saved
    // being false.
    QDir().mkpath(folder);
    out.path = FreeName(folder, base, extension);
    if (keepFile) {
        // QFile::copy does not overwrite an existing file, which is why FreeName picked an unused
        // name.
        out.saved = QFile::copy(path, out.path);
    } else {
        // The source is decoded again because LoadUserEffectPicture keeps only the stretched
        // renderings, not the decoded picture.
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        const QImage image = reader.read();
        out.saved = !image.isNull() && image.save(out.path, "PNG");
    }
    // A failed copy still lists the effect for this run, as the user chose it.
    Append(loaded.slot, out.path, type);
    // The effect was just appended, so it sits at the last position.
    out.position = count() - 1;
    return out;
}

bool UserEffectLibrary::DeleteUserEffect(int position) {
    if (position < 0 || position >= count()) return false;
    const auto at = static_cast<std::size_t>(position);
    // Resetting the slot to a default UserEffectSlot marks it free and releases its four pictures.
    slots_[static_cast<std::size_t>(list_[at])] = UserEffectSlot();
    // The remove result is not checked; the effect leaves the list either way.
    QFile::remove(tags_[at].path);
    // Later positions move down by one: deleting position 2 of 5 makes the old position 3 the new
    // 2, and their slots are unchanged.
    list_.erase(list_.begin() + position);
    tags_.erase(tags_.begin() + position);
    return true;
}

void UserEffectLibrary::Append(int slot, const QString& path, int type) {
    list_.push_back(slot);
    tags_.push_back(UserEFDataTag{path, type});
}

bool UserEffectLibrary::full() const {
    // Fullness is judged by the slots, not by the list count.
    for (const UserEffectSlot& s : slots_) {
        if (!s.used) return false;
    }
    return true;
}

int UserEffectLibrary::slotOf(int position) const {
    return position >= 0 && position < count() ? list_[static_cast<std::size_t>(position)] : -1;
}

int UserEffectLibrary::kindOf(int position) const {
    return position >= 0 && position < count() ? tags_[static_cast<std::size_t>(position)].type
                                               : -1;
}

const UserEFDataTag* UserEffectLibrary::tag(int position) const {
    return position >= 0 && position < count() ? &tags_[static_cast<std::size_t>(position)]
                                                : nullptr;
}

const UserEffectSlot& UserEffectLibrary::slot(int index) const {
    // An out-of-range index gets a shared free slot (used false, empty pictures) instead of an
    // invalid reference.
    static const UserEffectSlot kFree;
    return index >= 0 && index < kMaxUserEffects ? slots_[static_cast<std::size_t>(index)] : kFree;
}

}  // namespace mirla
