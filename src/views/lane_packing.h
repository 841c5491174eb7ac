// First-fit packing of overlapping stretches of time into lanes. Knows nothing of appointments or days.
#pragma once

#include <span>

#include "core/array.h"
#include "core/date.h"

namespace velto {

// Two pieces compete when they overlap and share a track, such as a user. Pieces that only touch do not overlap.
struct LanePiece {
    Timestamp start = 0;
    Timestamp end = 0;                // not before the start
    std::span<const int32_t> tracks;  // from 0
    int32_t group = 0;                // from 1; its pieces have one start and end, and take the first one's lane
    int32_t owner = 0;                // the caller's

    int32_t lane = 1;
    int32_t laneCount = 1;      // the highest count among earlier rivals, or lane among later ones, or its own lane
    bool rivalFollows = false;  // a later piece competes with it
};

// A node of a binary tree over a track's lanes. Node 0 stands for any number of lanes that were never taken.
struct LaneNode {
    int32_t halves[2] = {};
    Timestamp freeFrom = 0;  // the earliest moment at which one of its lanes is free
};

// A piece that a sweep has passed, and that may still overlap those to come.
struct PassedPiece {
    Timestamp edge = 0;  // its end going forwards, its start going backwards
    int32_t lanes = 0;
    int32_t group = 0;
};

// A lane taken until a moment.
struct LaneTake {
    int32_t lane = 0;
    Timestamp until = 0;
};

struct LaneTrack {
    int32_t root = 0;
    int32_t width = 1;  // the lanes under the root, a power of two
    // While every lane below the highest one taken is still taken, a piece that starts before any of them can end
    // needs no tree: it gets the lane above. The tree then learns of the lanes taken only when it is asked.
    int32_t lanesTaken = 0;  // the highest lane taken, plus one
    bool hasGap = false;     // a lane below that one has never been taken
    Timestamp takenUntilAtLeast = kLastTimestamp;
    DynArray<LaneTake> untold;  // not yet in the tree
    DynArray<PassedPiece> earlier;
    DynArray<PassedPiece> later;
    PassedPiece next{kLastTimestamp};             // going backwards: the nearest piece,
    Timestamp nextOfOtherGroup = kLastTimestamp;  // and the start of the nearest outside that one's group
};

// Working memory, to be used for one packing after another.
struct LanePacker {
    DynArray<LaneTrack> tracks;
    DynArray<int32_t> groupLanes;
    DynArray<LaneNode> nodes;
};

LanePacker LanePackerMake(int32_t trackCount, int32_t groupCount);

// The pieces come by their start, and take their lanes in that order. Those of no length may be moved forward.
void LanesPack(LanePacker& packer, std::span<LanePiece> pieces);

}  // namespace velto
