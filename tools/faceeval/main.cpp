// faceeval: figures for the face finder and the face step on pictures with
// ground truth, beside OpenCV's detector with the same cascade where
// python3-opencv is installed. It prints figures; it asserts nothing.
//   faceeval [--data TESTDATA] [--model DATAFOLDER] [--python PATH] [--cascade XML]
//            [--still-scale F] [--no-opencv] [--sequences-only]
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <string>

#include "EvalData.h"
#include "Evaluate.h"

namespace {

using namespace faceeval;

// Command-line options; the default folders come from the MIRLA_DEFAULT_TESTDATA and
// MIRLA_DEFAULT_MODEL macros, and still pictures are enlarged by 1.4 unless --still-scale gives
// another factor.
struct Options {
    std::string data = MIRLA_DEFAULT_TESTDATA;
    std::string model = MIRLA_DEFAULT_MODEL;
    OpenCvSettings opencv;
    double stillScale = 1.4;
    bool withOpenCv = true;
    bool sequencesOnly = false;
    bool quick = false;  // no raw (unmerged) runs
};

// Prints a title and a column heading whose widths match the ones Row uses.
void Header(const char* title) {
    std::printf("\n%s\n", title);
    std::printf("%-34s %7s %8s %9s %8s %8s %9s %11s\n", "detector", "frames", "correct",
                "reported", "false/fr", "record", "centre px", "cpu us/fr");
}

void Row(const std::string& label, const Figures& f) {
    std::printf("%-34s %7d %8.3f %9.3f %8.3f ", label.c_str(), f.pictures, f.hit, f.reported,
                f.falsePerPicture);
    // The record and centre columns are filled only for face step figures; other rows show dashes
    // because Score leaves recordHit at -1 for them.
    if (f.recordHit >= 0)
        std::printf("%8.3f %9.1f", f.recordHit, f.centreError);
    else
        std::printf("%8s %9s", "-", "-");
    std::printf(" %11.1f\n", f.microsPerPicture);
}

// Runs OpenCV with the given sizes and neighbour count on a copy of the options' settings; prints
// nothing when OpenCV is switched off and a single "not run" line when the run fails.
void OpenCvRow(const std::string& label, const PictureSet& set, const Options& o, int minSize,
               int maxSize, int neighbors) {
    if (!o.withOpenCv) return;
    OpenCvSettings s = o.opencv;
    s.minSize = minSize;
    s.maxSize = maxSize;
    s.neighbors = neighbors;
    Detections d;
    std::string error;
    if (!RunOpenCv(set, s, d, error)) {
        std::printf("%-34s (not run: %s)\n", label.c_str(), error.c_str());
        return;
    }
    Row(label, Score(set, d, false));
}

void Sequence(const PictureSet& set, const Options& o) {
    Header(("== " + set.name + " (320x240; correct = IoU > 0.3 with the ground truth)").c_str());
    FinderSettings program;  // what the program uses: 47..72, sensitivity 0.5, merging
    // Each row runs its detector afresh over the whole set and scores it.
    Row("finder as in the program", Score(set, RunFinder(set, o.model, program), false));
    OpenCvRow("OpenCV 47-73, minNeighbors=3", set, o, 47, 73, 3);
    // Scored with faceStep true, so only the first box and the flag of each frame count.
    Row("face step (finder + tracker)", Score(set, RunFaceStep(set, o.model), true));
    // --quick ends the table before the raw runs.
    if (o.quick) return;
    // Faithfulness of the converted cascade: every second position, the same
    // three sizes, no merging, against OpenCV without neighbour grouping.
    FinderSettings raw;
    // Raw windows without merging at every second position with a store capacity of 100000; rows
    // at sensitivity 0 and 0.5 follow.
    raw.merge = false;
    raw.fixedStep = 2;
    raw.storeCapacity = 100000;
    raw.sensitivity = 0.0f;
    Row("finder raw, step 2, sensitivity 0", Score(set, RunFinder(set, o.model, raw), false));
    raw.sensitivity = 0.5f;
    Row("finder raw, step 2, sensitivity 0.5", Score(set, RunFinder(set, o.model, raw), false));
    // minNeighbors 0 makes OpenCV return its windows without grouping, the counterpart of the raw
    // finder rows.
    OpenCvRow("OpenCV 47-73, minNeighbors=0", set, o, 47, 73, 0);
}

void Stills(const PictureSet& set, const Options& o) {
    // Still sets get only the program's finder and OpenCV with grouping; no face step and no raw
    // runs.
    Header(("== " + set.name + " (correct = share of faces found; false/fr per picture)").c_str());
    FinderSettings program;
    Row("finder as in the program", Score(set, RunFinder(set, o.model, program), false));
    OpenCvRow("OpenCV 47-73, minNeighbors=3", set, o, 47, 73, 3);
}

bool Parse(int argc, char** argv, Options& o) {
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        const bool more = k + 1 < argc;
        // Options needing a value are taken only when one follows; anything else, including such
        // an option given last, makes Parse return false.
        if (a == "--data" && more) o.data = argv[++k];
        else if (a == "--model" && more) o.model = argv[++k];
        else if (a == "--python" && more) o.opencv.python = argv[++k];
        else if (a == "--cascade" && more) o.opencv.cascade = argv[++k];
        else if (a == "--still-scale" && more) o.stillScale = std::stod(argv[++k]);
        else if (a == "--no-opencv") o.withOpenCv = false;
        else if (a == "--sequences-only") o.sequencesOnly = true;
        else if (a == "--quick") o.quick = true;
        else return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options o;
    // The script path comes from the MIRLA_OPENCV_SCRIPT macro; the cascade defaults to the
    // system's frontal-face cascade, the same file faceconv reads by default.
    o.opencv.script = MIRLA_OPENCV_SCRIPT;
    o.opencv.cascade = "/usr/share/opencv4/haarcascades/haarcascade_frontalface_default.xml";
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: faceeval [--data TESTDATA] [--model DATAFOLDER] [--python PATH]\n"
                     "                [--cascade XML] [--still-scale F] [--no-opencv]"
                     " [--sequences-only] [--quick]\n");
        return 2;
    }
    // Both the interpreter and the cascade must exist as files, or the OpenCV rows are dropped for
    // the whole run.
    if (o.withOpenCv && !(QFileInfo::exists(QString::fromStdString(o.opencv.python)) &&
                          QFileInfo::exists(QString::fromStdString(o.opencv.cascade)))) {
        std::printf("OpenCV side skipped: %s or %s missing\n", o.opencv.python.c_str(),
                    o.opencv.cascade.c_str());
        o.withOpenCv = false;
    }
    std::printf("faceeval: model %s, data %s\n", o.model.c_str(), o.data.c_str());
    std::string error;
    // The sequences are loaded from tracking/David and tracking/Girl under the data folder; one
    // that fails to load is reported and skipped.
    for (const char* name : {"David", "Girl"}) {
        PictureSet set;
        if (!LoadSequence(o.data + "/tracking/" + name, name, set, error)) {
            std::printf("\n%s skipped: %s\n", name, error.c_str());
            continue;
        }
        Sequence(set, o);
    }
    // --sequences-only stops here, before any still set.
    if (o.sequencesOnly) return 0;
    struct StillSet { const char* folder; const char* xml; const char* name; double scale; };
    // Face sets use the --still-scale factor; the no-face sets load every picture at scale 1
    // without XML, so their hit stays 0 and the reported and false figures carry the result.
    const StillSet stills[] = {
        {"/faces/dlib_faces", "testing.xml", "dlib faces (testing.xml)", o.stillScale},
        {"/faces/dlib_faces", "training.xml", "dlib faces (training.xml)", o.stillScale},
        {"/nonfaces/opencv_samples", "", "no faces: opencv_samples", 1.0},
        {"/nonfaces/opencv_hard_negatives", "", "no human faces: hard negatives", 1.0}};
    for (const StillSet& s : stills) {
        PictureSet set;
        // The shared error string is overwritten by each failing load.
        if (!LoadStills(o.data + s.folder, s.xml, s.name, s.scale, set, error)) {
            std::printf("\n%s skipped: %s\n", s.name, error.c_str());
            continue;
        }
        Stills(set, o);
    }
    return 0;
}
