// Lanes and lane counts in three sweeps, none of which compares every piece with every other.
#include "views/lane_packing.h"

namespace velto {
namespace {

// A piece of no length overlaps nothing that starts with it. Put before those, it needs no rule of its own.
void PutEmptyPiecesFirst(std::span<LanePiece> pieces) {
    const auto order = [](const LanePiece& piece) { return std::pair(piece.start, piece.end > piece.start); };
    if (!std::ranges::is_sorted(pieces, {}, order)) std::ranges::stable_sort(pieces, {}, order);
}

void ResetFor(LanePacker& packer, std::span<const LanePiece> pieces) {
    ArrayAlloc(packer.nodes, 1);
    for (const LanePiece& piece : pieces) {
        packer.groupLanes[piece.group] = 0;
        for (const int32_t index : piece.tracks) {
            LaneTrack& track = packer.tracks[index];
            track.root = 0;
            track.width = 1;
            track.lanesTaken = 0;
            track.hasGap = false;
            track.takenUntilAtLeast = kLastTimestamp;
            ArrayClear(track.untold);
            ArrayClear(track.earlier);
            ArrayClear(track.later);
            track.next = {kLastTimestamp};
            track.nextOfOtherGroup = kLastTimestamp;
        }
    }
}

// ---- Lanes, counted from 0 in the trees. A tree is as deep as the logarithm of its width. ----

// The first lane under the node, at or after `from`, that is free at the moment; `width` when there is none.
int32_t FirstFreeUnder(const DynArray<LaneNode>& nodes, int32_t index, int32_t width, int32_t from, Timestamp moment) {
    const LaneNode& node = nodes[index];
    if (from >= width || node.freeFrom > moment) return width;
    if (index == 0 || width == 1) return std::max(from, 0);
    const int32_t half = width / 2;
    const int32_t lane = FirstFreeUnder(nodes, node.halves[0], half, from, moment);
    return lane < half ? lane : half + FirstFreeUnder(nodes, node.halves[1], half, from - half, moment);
}

int32_t AddNode(DynArray<LaneNode>& nodes, int32_t lowerHalf) {
    return ArrayAppend(nodes, {{lowerHalf, 0}}) ? nodes.count - 1 : 0;
}

// Returns the node, which is made when the lane is the first to be taken under it.
int32_t TakeUnder(DynArray<LaneNode>& nodes, int32_t index, int32_t width, int32_t lane, Timestamp until) {
    if (index == 0) index = AddNode(nodes, 0);
    if (width == 1) {
        nodes[index].freeFrom = std::max(nodes[index].freeFrom, until);
        return index;
    }
    const int32_t half = width / 2;
    const bool upper = lane >= half;
    const int32_t child = TakeUnder(nodes, nodes[index].halves[upper], half, upper ? lane - half : lane, until);
    LaneNode& node = nodes[index];
    node.halves[upper] = child;
    node.freeFrom = std::min(nodes[node.halves[0]].freeFrom, nodes[node.halves[1]].freeFrom);
    return index;
}

void TellTree(DynArray<LaneNode>& nodes, LaneTrack& track, int32_t lane, Timestamp until) {
    for (; lane >= track.width; track.width *= 2) {
        if (track.root != 0) track.root = AddNode(nodes, track.root);
    }
    track.root = TakeUnder(nodes, track.root, track.width, lane, until);
}

void TakeLane(LaneTrack& track, int32_t lane, Timestamp until) {
    track.hasGap |= lane > track.lanesTaken;
    track.lanesTaken = std::max(track.lanesTaken, lane + 1);
    track.takenUntilAtLeast = std::min(track.takenUntilAtLeast, until);
    ArrayAppend(track.untold, {lane, until});
}

// The first lane at or after `from` that is free at the moment; one that is not above `from` means `from` is free.
int32_t FirstFreeInTrack(DynArray<LaneNode>& nodes, LaneTrack& track, int32_t from, Timestamp moment) {
    if (!track.hasGap && moment < track.takenUntilAtLeast) return std::max(from, track.lanesTaken);
    for (const LaneTake& take : track.untold) TellTree(nodes, track, take.lane, take.until);
    ArrayClear(track.untold);
    return FirstFreeUnder(nodes, track.root, track.width, from, moment);
}

// Goes round the piece's tracks until all of them accept the same lane.
int32_t FirstFreeLane(LanePacker& packer, const LanePiece& piece) {
    int32_t lane = 0;
    for (size_t turn = 0, agreed = 0; agreed < piece.tracks.size(); ++turn) {
        LaneTrack& track = packer.tracks[piece.tracks[turn % piece.tracks.size()]];
        const int32_t free = FirstFreeInTrack(packer.nodes, track, lane, piece.start);
        agreed = free > lane ? 1 : agreed + 1;
        lane = std::max(lane, free);
    }
    return lane;
}

void AssignLanes(LanePacker& packer, std::span<LanePiece> pieces) {
    for (LanePiece& piece : pieces) {
        int32_t& groupLane = packer.groupLanes[piece.group];
        piece.lane = groupLane != 0 ? groupLane : FirstFreeLane(packer, piece) + 1;
        piece.laneCount = piece.lane;
        if (piece.group != 0) groupLane = piece.lane;
        for (const int32_t track : piece.tracks) TakeLane(packer.tracks[track], piece.lane - 1, piece.end);
    }
}

// ---- Lane counts ----

bool InOneGroup(const LanePiece& piece, const PassedPiece& passed) {
    return piece.group != 0 && piece.group == passed.group;
}

// `later` keeps the pieces that no nearer one outdoes: from the far end, starts and lanes both fall.
void MeetLaterPieces(LaneTrack& track, LanePiece& piece) {
    DynArray<PassedPiece>& later = track.later;
    const auto highest =
        std::ranges::partition_point(later, [&](const PassedPiece& passed) { return passed.edge >= piece.end; });
    if (highest != later.end()) piece.laneCount = std::max(piece.laneCount, highest->lanes);

    if (!InOneGroup(piece, track.next)) track.nextOfOtherGroup = track.next.edge;
    if (track.nextOfOtherGroup < piece.end) piece.rivalFollows = true;

    track.next = {piece.start, piece.lane, piece.group};
    while (!later.empty() && later[later.count - 1].lanes <= piece.lane) ArraySetCount(later, later.count - 1);
    ArrayAppend(later, track.next);
}

// A piece inherits the counts of those that it overlaps, so the last one that has not ended has the highest.
int32_t HighestEarlierCount(DynArray<PassedPiece>& earlier, const LanePiece& piece) {
    while (!earlier.empty() && earlier[earlier.count - 1].edge <= piece.start)
        ArraySetCount(earlier, earlier.count - 1);
    const PassedPiece* rival = ArrayAt(earlier, earlier.count);
    if (rival && InOneGroup(piece, *rival)) rival = ArrayAt(earlier, earlier.count - 1);
    return rival ? rival->lanes : 0;
}

// Members of a group that follow each other make one entry.
void NoteEarlierPiece(DynArray<PassedPiece>& earlier, const LanePiece& piece) {
    PassedPiece* last = ArrayAt(earlier, earlier.count);
    if (last && InOneGroup(piece, *last)) {
        last->lanes = std::max(last->lanes, piece.laneCount);
    } else {
        ArrayAppend(earlier, {piece.end, piece.laneCount, piece.group});
    }
}

void CountLanes(LanePacker& packer, std::span<LanePiece> pieces) {
    for (size_t index = pieces.size(); index-- > 0;) {
        for (const int32_t track : pieces[index].tracks) MeetLaterPieces(packer.tracks[track], pieces[index]);
    }
    for (LanePiece& piece : pieces) {
        for (const int32_t track : piece.tracks) {
            piece.laneCount = std::max(piece.laneCount, HighestEarlierCount(packer.tracks[track].earlier, piece));
        }
        for (const int32_t track : piece.tracks) NoteEarlierPiece(packer.tracks[track].earlier, piece);
    }
}

}  // namespace

LanePacker LanePackerMake(int32_t trackCount, int32_t groupCount) {
    LanePacker packer;
    ArrayAlloc(packer.tracks, trackCount);
    ArrayAlloc(packer.groupLanes, groupCount + 1);
    return packer;
}

void LanesPack(LanePacker& packer, std::span<LanePiece> pieces) {
    PutEmptyPiecesFirst(pieces);
    ResetFor(packer, pieces);
    AssignLanes(packer, pieces);
    CountLanes(packer, pieces);
}

}  // namespace velto
