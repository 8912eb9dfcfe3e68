#pragma once
// The runs of faceeval and how they are scored. Each run yields the boxes a
// detector reported per picture and the time it took; Score turns them into
// the figures that faceeval prints.
#include <string>
#include <vector>

#include "EvalData.h"

namespace faceeval {

struct Detections {
    std::vector<std::vector<Box>> boxes;  // per picture
    std::vector<double> micros;           // per picture
    std::vector<bool> flag;               // face step only: face-found flag per frame
};

struct Figures {
    int pictures = 0;
    int faces = 0;
    double hit = 0;           // sequences: share of frames with the face; stills: share of faces found
    double reported = 0;      // share of pictures with any box (the face-found flag for the face step)
    double falsePerPicture = 0;
    double recordHit = -1;    // face step: share of frames whose record overlaps, flag or not
    double centreError = -1;  // face step: mean centre error over frames with the flag set
    double microsPerPicture = 0;
};

inline constexpr double kHitOverlap = 0.3;

Figures Score(const PictureSet& set, const Detections& d, bool faceStep);

struct FinderSettings {
    int smallest = 47;
    int largest = 72;
    float sensitivity = 0.5f;
    bool merge = true;
    int fixedStep = 0;
    int storeCapacity = 10;
};

// The finder alone on every picture.
Detections RunFinder(const PictureSet& set, const std::string& dataFolder,
                     const FinderSettings& settings);
// The face step frame after frame (face record and flag per frame).
Detections RunFaceStep(const PictureSet& set, const std::string& dataFolder);

struct OpenCvSettings {
    std::string python = "/usr/bin/python3";
    std::string script;
    std::string cascade;
    int minSize = 47;
    int maxSize = 73;
    int neighbors = 3;
};

// OpenCV's detector on the same green planes; false (with the reason) when it
// cannot be run.
bool RunOpenCv(const PictureSet& set, const OpenCvSettings& settings, Detections& out,
               std::string& error);

}  // namespace faceeval
