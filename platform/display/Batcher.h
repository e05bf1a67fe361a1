#pragma once

#include "platform/display/Mesh.h"

namespace gw {

/// Turns a frame's pieces into a draw list of few batches and little overdraw. It drops what opaque pieces
/// hide, and lets a piece join an earlier batch when it overlaps nothing that is drawn in between.
class Batcher {
public:
    void begin(int stageWidth, int stageHeight);
    /// Back to front, in stage pixels. What is off the stage is dropped.
    void add(const Piece& piece);
    const DrawList& finish();

private:
    static constexpr int kNone = -1;

    struct Entry {
        Piece piece;
        /// The box around what shows of it.
        Rect shown;
        /// A large part of it that an opaque piece hides, or nothing.
        Rect hole;
        bool hidden = false;
        /// The next entry of its group.
        int next = kNone;
    };
    struct Group {
        int first, last, count;
        Rect shown;
    };

    Entry& entry(int index) { return entries_[static_cast<std::size_t>(index)]; }
    void markHidden();
    void addCover(Rect cover);
    Rect largestCoveredPart(const Rect& area) const;
    void emit(const Entry& drawn);
    void assign(int index);
    bool overlaps(const Group& group, const Rect& area);

    Rect stage_;
    double leastCover_ = 0;
    std::vector<Entry> entries_;
    std::vector<Rect> covers_;
    std::vector<Group> groups_;
    DrawList list_;
};

} // namespace gw
