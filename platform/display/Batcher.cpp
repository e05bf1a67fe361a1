/*
 * Collects a frame's pieces as entries, then decides what to draw and in which order. A frame runs
 * from `begin` through the adding calls to `finish`, which marks what is hidden, sorts the
 * remaining entries into groups of one state and emits group by group. Entries are linked by index
 * within a group, so the list must not change once grouping has begun. An entry stands for one
 * piece, for a stretch of small mesh pieces, or for a run of corners that lie with the caller.
 */
#include "platform/display/Batcher.h"

#include <algorithm>
#include <cmath>

namespace gw {
namespace {

/// Edges this near, in pixels, are the same edge.
constexpr double kSeam = 0.01;
/// An opaque piece smaller than this share of the stage hides too little to be worth the search.
constexpr double kLeastCover = 0.02;
/// These two bound the search for a batch to join, so that a frame costs time in proportion to its pieces.
constexpr std::size_t kGroupsSearched = 16;
// A group with more pieces than this is not searched: it counts as overlapping as soon as its box
// meets the area.
constexpr int kPiecesCompared = 96;

double areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

bool same(double a, double b) {
    return std::abs(a - b) <= kSeam;
}

// The comparisons are strict, so pieces that only share an edge do not meet and can still change
// places.
bool meet(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool encloses(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x + kSeam && outer.y <= inner.y + kSeam &&
           inner.right() <= outer.right() + kSeam && inner.bottom() <= outer.bottom() + kSeam;
}

/// Whether the two make one rectangle side by side, as the mirrored halves of a backdrop do.
bool abut(const Rect& a, const Rect& b) {
    return same(a.y, b.y) && same(a.bottom(), b.bottom()) && a.x <= b.right() + kSeam &&
           b.x <= a.right() + kSeam;
}

/// Where an upright piece of full alpha shows only its opaque texels. Bilinear sampling mixes in the next
/// texel, so half a texel all round is left out.
Rect opaqueInside(const Piece& piece) {
    // The texels are mapped to the stage along the line between two opposite corners. With a page
    // stretch of 0 to 100 texels shown at x 0 to 200, opaque texels 10 to 90 give 10.5 and 89.5,
    // and so the stage from 21 to 179.
    const Rect& texels = piece.opaqueTexels;
    const auto full = [](const Vertex& corner) { return corner.color[3] == 255; };
    if (texels.width <= 1 || texels.height <= 1 ||
        !std::all_of(piece.corners.begin(), piece.corners.end(), full))
        return {};
    const Vertex& first = piece.corners[0];
    const Vertex& last = piece.corners[3];
    const double u0 = first.u * piece.state.page->width, u1 = last.u * piece.state.page->width;
    const double v0 = first.v * piece.state.page->height, v1 = last.v * piece.state.page->height;
    // Both differences are divisors below.
    if (u0 == u1 || v0 == v1)
        return {};
    const auto x = [&](double u) { return first.x + (u - u0) / (u1 - u0) * (last.x - first.x); };
    const auto y = [&](double v) { return first.y + (v - v0) / (v1 - v0) * (last.y - first.y); };
    const double left = x(texels.x + 0.5), right = x(texels.right() - 0.5);
    const double top = y(texels.y + 0.5), bottom = y(texels.bottom() - 0.5);
    // A mirrored piece has its right texels on the left, so the sides are put in order here.
    return {std::min(left, right), std::min(top, bottom), std::abs(right - left), std::abs(bottom - top)};
}

/// Only a large piece can hide others or be cut round what hides it, and only an upright one: any other,
/// however large, is batched with its neighbours.
bool goesAlone(const Piece& piece, const Rect& shown, double leastCover) {
    return piece.state.opaque || (areaOf(shown) >= leastCover && piece.upright());
}

} // namespace

void Batcher::begin(int stageWidth, int stageHeight) {
    stage_ = {0, 0, stageWidth, stageHeight};
    // On a stage of 800 by 600 this comes to 9600 square pixels.
    leastCover_ = kLeastCover * areaOf(stage_);
    entries_.clear();
    meshPieces_.clear();
    meshOpen_ = false;
    list_.reset(stageWidth, stageHeight);
}

void Batcher::add(const Piece& piece) {
    Rect shown = piece.bounds().intersected(stage_);
    if (piece.state.scissor)
        shown = shown.intersected(*piece.state.scissor);
    // Closes the stretch of small mesh pieces even if this piece is dropped. `addOfMesh` extends
    // whatever entry is last, which must not be the lone piece added here.
    meshOpen_ = false;
    if (!shown.empty())
        entries_.push_back({piece, shown});
}

void Batcher::addOfMesh(const Piece& piece) {
    Rect shown = piece.bounds().intersected(stage_);
    if (piece.state.scissor)
        shown = shown.intersected(*piece.state.scissor);
    if (shown.empty())
        return;
    if (goesAlone(piece, shown, leastCover_))
        return add(piece);

    // An open stretch implies that the last entry was made by this method, so `back` is only
    // reached when there is one.
    if (!meshOpen_ || entries_.back().piece.state != piece.state) {
        entries_.push_back({piece, shown});
        // An index rather than a pointer, because `meshPieces_` may move as it grows. The pieces
        // of one entry lie side by side there, as both are extended in the same step.
        entries_.back().firstOfMesh = static_cast<int>(meshPieces_.size());
        meshOpen_ = true;
    }
    Entry& taker = entries_.back();
    taker.shown = taker.countOfMesh == 0 ? shown : taker.shown.united(shown);
    ++taker.countOfMesh;
    meshPieces_.push_back(piece);
}

void Batcher::divide(const Piece& piece, std::size_t index, std::vector<MeshRun>& runs) const {
    Rect shown = piece.bounds().intersected(stage_);
    if (piece.state.scissor)
        shown = shown.intersected(*piece.state.scissor);
    if (shown.empty())
        return;
    const bool alone = goesAlone(piece, shown, leastCover_);
    MeshRun* last = runs.empty() ? nullptr : &runs.back();
    // A run is a range of corners, so its indices must follow each other without a gap. If pieces
    // 4, 5 and 7 arrive because 6 is off the stage, 7 starts a new run; otherwise the range would
    // take in 6 and leave out 7.
    if (alone || !last || last->alone || last->first + last->count != index ||
        last->piece.state != piece.state)
        return runs.push_back({piece, index, 1, shown, alone});
    ++last->count;
    last->shown = last->shown.united(shown);
}

void Batcher::addPlaced(const PlacedMesh& placed) {
    meshOpen_ = false;
    for (const MeshRun& run : placed.runs) {
        entries_.push_back({run.piece, run.shown});
        // A lone piece stays an ordinary entry, which can be hidden, cut and act as a cover by
        // itself.
        if (run.alone)
            continue;
        Entry& taker = entries_.back();
        // Four corners belong to each piece, so a run that starts at piece 8 starts at corner 32.
        taker.placed = &placed.corners[run.first * 4];
        taker.countOfMesh = static_cast<int>(run.count);
    }
}

const DrawList& Batcher::finish() {
    markHidden();
    groups_.clear();
    for (int index = 0; index < static_cast<int>(entries_.size()); ++index)
        if (!entry(index).hidden)
            assign(index);
    // Groups are drawn in the order in which they were opened, and each one's entries in the order
    // in which they were added.
    for (const Group& group : groups_)
        for (int index = group.first; index != kNone; index = entry(index).next)
            emit(entry(index));
    return list_;
}

void Batcher::emit(const Entry& drawn) {
    if (drawn.placed)
        return list_.addQuads(drawn.piece.state,
                              {drawn.placed, static_cast<std::size_t>(drawn.countOfMesh) * 4});
    if (drawn.countOfMesh > 0) {
        const Piece* const pieces = &meshPieces_[static_cast<std::size_t>(drawn.firstOfMesh)];
        for (int i = 0; i < drawn.countOfMesh; ++i)
            list_.addQuad(pieces[i].state, pieces[i].corners);
        return;
    }
    const Rect& all = drawn.shown;
    const Rect& hole = drawn.hole;
    if (hole.empty())
        return list_.addQuad(drawn.piece.state, drawn.piece.corners);

    // What is left round the hole: above, left, right and below, without overlap. If a 100 by 100
    // piece has a hole from x 20 to 80 over its full height, the strips above and below have no
    // height and are skipped, and two strips 20 wide remain.
    for (const Rect& side :
         {Rect{all.x, all.y, all.width, hole.y - all.y}, Rect{all.x, hole.y, hole.x - all.x, hole.height},
          Rect{hole.right(), hole.y, all.right() - hole.right(), hole.height},
          Rect{all.x, hole.bottom(), all.width, all.bottom() - hole.bottom()}}) {
        if (std::min(side.width, side.height) <= kSeam)
            continue;
        Piece part = drawn.piece;
        part.clipTo(side);
        list_.addQuad(part.state, part.corners);
    }
}

void Batcher::markHidden() {
    covers_.clear();
    // Goes from front to back, so that `covers_` holds only what is drawn after the entry being
    // tested.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        const Rect& shown = it->shown;
        it->hidden = std::any_of(covers_.begin(), covers_.end(),
                                 [&](const Rect& cover) { return encloses(cover, shown); });
        // A mesh's small pieces, taken together, neither hide anything nor can be cut.
        if (it->hidden || areaOf(shown) < leastCover_ || it->countOfMesh > 0)
            continue;
        // The hole is looked up before the entry adds its own cover, or it would be cut away by
        // itself.
        if (const Rect part = largestCoveredPart(shown); areaOf(part) >= leastCover_ && it->piece.cuttable())
            it->hole = part;
        if (!it->piece.upright())
            continue;
        // An opaque state covers all that shows. Otherwise only the opaque texels count, cut to
        // what shows, since a scissor or the stage's edge may hide some of them.
        if (it->piece.state.opaque)
            addCover(shown);
        else if (const Rect inside = opaqueInside(it->piece).intersected(shown);
                 areaOf(inside) >= leastCover_)
            addCover(inside);
    }
}

// Looks at one cover at a time: an area hidden by several covers together gives only the largest
// single share.
Rect Batcher::largestCoveredPart(const Rect& area) const {
    Rect largest;
    for (const Rect& cover : covers_)
        if (const Rect part = cover.intersected(area); areaOf(part) > areaOf(largest))
            largest = part;
    return largest;
}

// Adds the union with any neighbours it completes, while the neighbours stay in the list. Halves
// from 0 to 400 and from 400 to 800 give a cover from 0 to 800, which hides a full backdrop that
// neither half encloses.
void Batcher::addCover(Rect cover) {
    for (const Rect& other : covers_)
        if (abut(cover, other))
            cover = cover.united(other);
    covers_.push_back(cover);
}

// Searches from the newest group back. Joining a group means being drawn before all groups after
// it, so each of those must have been found free of overlap first. The state is compared before
// the overlap, because within its own group the entry still comes last.
void Batcher::assign(int index) {
    const Entry& added = entry(index);
    for (std::size_t back = 1; back <= std::min(groups_.size(), kGroupsSearched); ++back) {
        Group& group = groups_[groups_.size() - back];
        if (entry(group.first).piece.state == added.piece.state) {
            entry(group.last).next = index;
            group = {group.first, index, group.count + 1, group.shown.united(added.shown)};
            return;
        }
        // Going further back would put the entry under something it has to lie over.
        if (overlaps(group, added.shown))
            break;
    }
    groups_.push_back({index, index, 1, added.shown});
}

// May answer true without a real overlap, which costs a batch but keeps the order right. The box
// of the group settles most of the far cases before its entries are walked.
bool Batcher::overlaps(const Group& group, const Rect& area) {
    if (!meet(group.shown, area))
        return false;
    if (group.count > kPiecesCompared)
        return true;
    for (int index = group.first; index != kNone; index = entry(index).next)
        if (meet(entry(index).shown, area))
            return true;
    return false;
}

} // namespace gw
