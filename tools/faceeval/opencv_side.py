#!/usr/bin/python3
"""OpenCV's detectMultiScale over a list of grey pictures, for faceeval's
side-by-side figures. Reads one PGM path per line from the list file and
prints, per picture: its index, microseconds of CPU time spent in
detectMultiScale (one thread), the
number of boxes, then x y w h of each box."""
import argparse
import sys
import time

import cv2


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cascade", required=True)
    ap.add_argument("--list", required=True)
    ap.add_argument("--min-size", type=int, default=47)
    ap.add_argument("--max-size", type=int, default=73)
    ap.add_argument("--neighbors", type=int, default=3)
    ap.add_argument("--scale", type=float, default=1.25)
    args = ap.parse_args()
    cv2.setNumThreads(1)
    cascade = cv2.CascadeClassifier(args.cascade)
    if cascade.empty():
        print("cannot load cascade", file=sys.stderr)
        return 1
    with open(args.list, encoding="utf-8") as f:
        paths = [line.strip() for line in f if line.strip()]
    for index, path in enumerate(paths):
        img = cv2.imread(path, cv2.IMREAD_GRAYSCALE)
        if img is None:
            print("cannot read " + path, file=sys.stderr)
            return 1
        start = time.thread_time()
        boxes = cascade.detectMultiScale(
            img, scaleFactor=args.scale, minNeighbors=args.neighbors,
            minSize=(args.min_size, args.min_size), maxSize=(args.max_size, args.max_size))
        micros = (time.thread_time() - start) * 1e6
        fields = [str(index), "%.1f" % micros, str(len(boxes))]
        for (x, y, w, h) in boxes:
            fields += [str(int(x)), str(int(y)), str(int(w)), str(int(h))]
        print(" ".join(fields))
    return 0


if __name__ == "__main__":
    sys.exit(main())
