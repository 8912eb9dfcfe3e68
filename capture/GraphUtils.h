#pragma once
// Small operations for putting a capture pipeline together by pads, used by
// the live-picture graph and by the recording branch. All take the pipeline
// ("graph") and elements that are children of it. Main thread only.
#include <string>

#include "capture/GstPtr.h"

namespace mirla::capture {

// The first pad of `filter` with the given direction whose linked state
// equals `connected`. kErrNotFound when there is none.
int FindFreePin(GstElement* filter, GstPadDirection direction, bool connected, PadRef* out);

// The pad of `filter` named `name`. Names of 128 characters or more are
// rejected (kErrInvalidArg); no match gives kErrNotFound.
int FindNamedPin(GstElement* filter, const std::string& name, PadRef* out);

// Links the first free output pad of `from` to the first free input pad of
// `to` (requesting a compatible pad from `to` when it has only request pads,
// as muxers do). kErrNotFound when either pad is missing, kErrInvalidArg
// when an element is not in `graph`, kErrFail when the formats do not meet.
int LinkFilters(GstElement* graph, GstElement* from, GstElement* to);

// The same with a given output pad.
int LinkPinToFilter(GstElement* graph, GstPad* pin, GstElement* to);

// For every linked output pad of `filter`: strips the downstream element
// recursively, unlinks the pads and removes the downstream element from
// `graph` (after bringing it to NULL). `filter` itself stays.
int StripDownstream(GstElement* graph, GstElement* filter);

}  // namespace mirla::capture
