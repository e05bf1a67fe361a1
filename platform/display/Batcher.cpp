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
constexpr int kPiecesCompared = 96;

double areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

bool same(double a, double b) {
    return std::abs(a - b) <= kSeam;
}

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

} // namespace

void Batcher::begin(int stageWidth, int stageHeight) {
    stage_ = {0, 0, stageWidth, stageHeight};
    leastCover_ = kLeastCover * areaOf(stage_);
    entries_.clear();
    list_.reset(stageWidth, stageHeight);
}

void Batcher::add(const Piece& piece) {
    Rect shown = piece.bounds().intersected(stage_);
    if (piece.state.scissor)
        shown = shown.intersected(*piece.state.scissor);
    if (!shown.empty())
        entries_.push_back({piece, shown});
}

const DrawList& Batcher::finish() {
    markHidden();
    groups_.clear();
    for (int index = 0; index < static_cast<int>(entries_.size()); ++index)
        if (!entry(index).hidden)
            assign(index);
    for (const Group& group : groups_)
        for (int index = group.first; index != kNone; index = entry(index).next)
            emit(entry(index));
    return list_;
}

void Batcher::emit(const Entry& drawn) {
    const Rect& all = drawn.shown;
    const Rect& hole = drawn.hole;
    if (hole.empty())
        return list_.addQuad(drawn.piece.state, drawn.piece.corners);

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
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        const Rect& shown = it->shown;
        it->hidden = std::any_of(covers_.begin(), covers_.end(),
                                 [&](const Rect& cover) { return encloses(cover, shown); });
        if (it->hidden || areaOf(shown) < leastCover_)
            continue;
        if (const Rect part = largestCoveredPart(shown); areaOf(part) >= leastCover_ && it->piece.cuttable())
            it->hole = part;
        if (it->piece.state.opaque && it->piece.upright())
            addCover(shown);
    }
}

Rect Batcher::largestCoveredPart(const Rect& area) const {
    Rect largest;
    for (const Rect& cover : covers_)
        if (const Rect part = cover.intersected(area); areaOf(part) > areaOf(largest))
            largest = part;
    return largest;
}

void Batcher::addCover(Rect cover) {
    for (const Rect& other : covers_)
        if (abut(cover, other))
            cover = cover.united(other);
    covers_.push_back(cover);
}

void Batcher::assign(int index) {
    const Entry& added = entry(index);
    for (std::size_t back = 1; back <= std::min(groups_.size(), kGroupsSearched); ++back) {
        Group& group = groups_[groups_.size() - back];
        if (entry(group.first).piece.state == added.piece.state) {
            entry(group.last).next = index;
            group = {group.first, index, group.count + 1, group.shown.united(added.shown)};
            return;
        }
        if (overlaps(group, added.shown))
            break;
    }
    groups_.push_back({index, index, 1, added.shown});
}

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
