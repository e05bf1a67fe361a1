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
    /// Like `add`, for the pieces of one mesh: small ones that follow each other in one state are hidden,
    /// batched and drawn together, so that a mesh of thousands costs little more than one picture.
    void addOfMesh(const Piece& piece);
    /// Puts a piece that is already on the stage, the mesh's `index`th, into the runs in which `addPlaced`
    /// takes them, in order.
    void divide(const Piece& piece, std::size_t index, std::vector<MeshRun>& runs) const;
    /// Its corners and runs must last until `finish`.
    void addPlaced(const PlacedMesh& placed);
    const DrawList& finish();
    Rect stage() const { return stage_; }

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
        /// For the small pieces of a mesh that it stands for, where they lie in `meshPieces_`.
        int firstOfMesh = kNone;
        int countOfMesh = 0;
        /// Or, for a placed mesh's run, where their corners lie.
        const Vertex* placed = nullptr;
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
    std::vector<Piece> meshPieces_;
    /// Whether the last entry may take in the next small piece of a mesh.
    bool meshOpen_ = false;
    std::vector<Rect> covers_;
    std::vector<Group> groups_;
    DrawList list_;
};

} // namespace gw
