/*
 * Turns what one camera sees into commands on a DrawList. Renderers are culled by layer and by the
 * visible world rectangle, put in drawing order through a tree of sorting groups, and then drawn
 * one after another, with the mask buffer brought up to date ahead of those that interact with
 * masks. One GroupFinder serves both the ordering and the masking. It caches its answers by
 * transform pointer, so it lives for a single pass, during which the hierarchy and the groups'
 * enabled state must not change.
 */
#include "engine/render/CameraPass.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"

namespace Engine {

namespace {

// Compared only between children of the same tree node. Earlier fields outweigh later ones: layer
// value 0 with order 5 draws before layer value 1 with order -3, whatever their depths.
struct SortKey {
    int layer;
    int order;
    float depth;  // distance in front of the camera
    std::uint64_t serial;

    friend bool operator<(const SortKey& a, const SortKey& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;  // farther first
        return a.serial < b.serial;
    }
};

// The innermost enabled sorting group that holds an object (its own included), each
// object's answer found once a pass: the objects of one hierarchy share their ancestors'.
class GroupFinder {
public:
    const SortingGroup* Of(const GameObject& object) { return Of(object.transform()); }

    // Starts at the parent transform, because asking for the group's own object would return the
    // same enabled group again and InGroup would never end.
    const SortingGroup* ParentOf(const SortingGroup& group) {
        const Transform* parent = group.transform().Parent();
        return parent ? Of(*parent) : nullptr;
    }

    // Walks outwards from `inner`, which counts as inside itself. A null `scope` never matches,
    // since the loop stops at null, so callers handle a missing scope themselves.
    bool InGroup(const SortingGroup* inner, const SortingGroup* scope) {
        for (const SortingGroup* g = inner; g; g = ParentOf(*g)) {
            if (g == scope) return true;
        }
        return false;
    }

private:
    const SortingGroup* Of(const Transform& t) {
        // Null is a cached answer too (no group above), hence the test on the iterator and not on
        // the value.
        if (const auto it = known_.find(&t); it != known_.end()) return it->second;
        const SortingGroup* group = t.gameObject().GetComponent<SortingGroup>();
        // A disabled group is passed over as if absent. The recursion also caches the answer of
        // each ancestor it visits.
        if (!group || !group->Enabled()) group = t.Parent() ? Of(*t.Parent()) : nullptr;
        known_.emplace(&t, group);
        return group;
    }

    std::unordered_map<const Transform*, const SortingGroup*> known_;
};

// Touching edges count as overlap: spans 0..1 and 1..2 meet at 1.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.XMax() && b.x <= a.XMax() && a.y <= b.YMax() && b.y <= a.YMax();
}

// The sort tree: node 0 is the camera's top level, groups are inner nodes.
class SortTree {
public:
    SortTree(const SortingLayers& layers, const Matrix4& worldToTarget, GroupFinder& groups)
        : layers_(layers), worldToTarget_(worldToTarget), groupOf_(groups) {
        nodes_.emplace_back();
    }

    void Add(const Renderer& r) {
        Node leaf;
        leaf.key = {layers_.ValueOf(r.SortingLayerID()), r.SortingOrder(), DepthOf(r.transform()),
                    r.Serial()};
        leaf.renderer = &r;
        // Found before the leaf is pushed, since this may append group nodes and the leaf's index
        // is taken from the size afterwards. Nodes are linked by index because growing the vector
        // moves them.
        const int parent = NodeFor(groupOf_.Of(r.gameObject()), r.Serial());
        nodes_.push_back(leaf);
        nodes_[static_cast<size_t>(parent)].children.push_back(static_cast<int>(nodes_.size()) - 1);
    }

    // Depth first, so everything in a group comes out as one unbroken run at the group's own place
    // among its siblings.
    std::vector<const Renderer*> Flatten() {
        std::vector<const Renderer*> out;
        Visit(0, out);
        return out;
    }

private:
    struct Node {
        SortKey key{};
        const Renderer* renderer = nullptr;
        std::vector<int> children;
    };

    float DepthOf(const Transform& t) const {
        return (worldToTarget_ * Vector4(t.Position(), 1)).z;
    }

    // Creates missing ancestors first, outermost inwards. New groups take the serial of the
    // renderer being added: if serials 3 and 7 share a group, it keeps 3, and a lone renderer with
    // serial 5 and an otherwise equal key draws after both.
    int NodeFor(const SortingGroup* group, std::uint64_t serial) {
        if (!group) return 0;
        if (auto it = groups_.find(group); it != groups_.end()) return it->second;
        const int parent = NodeFor(groupOf_.ParentOf(*group), serial);
        Node node;
        node.key = {layers_.ValueOf(group->SortingLayerID()), group->SortingOrder(),
                    DepthOf(group->transform()), serial};
        nodes_.push_back(node);
        const int index = static_cast<int>(nodes_.size()) - 1;
        nodes_[static_cast<size_t>(parent)].children.push_back(index);
        groups_.emplace(group, index);
        return index;
    }

    void Visit(int index, std::vector<const Renderer*>& out) {
        std::vector<int> children = nodes_[static_cast<size_t>(index)].children;
        std::sort(children.begin(), children.end(), [&](int a, int b) {
            return nodes_[static_cast<size_t>(a)].key < nodes_[static_cast<size_t>(b)].key;
        });
        for (int c : children) {
            if (const Renderer* r = nodes_[static_cast<size_t>(c)].renderer) {
                out.push_back(r);
            } else {
                Visit(c, out);
            }
        }
    }

    const SortingLayers& layers_;
    Matrix4 worldToTarget_;
    GroupFinder& groupOf_;
    std::vector<Node> nodes_;
    std::unordered_map<const SortingGroup*, int> groups_;
};

// Keeps the mask buffer holding exactly the masks the next masked renderer is under.
class MaskState {
public:
    MaskState(const Camera& camera, const CameraPassInputs& in, const Rect& visible, DrawList& list,
              const Matrix4& worldToTarget, GroupFinder& groups)
        : list_(list), layers_(in.layers), worldToTarget_(worldToTarget), groupOf_(groups) {
        for (SpriteMask* m : in.masks) {
            if (m->sprite() && camera.Sees(m->gameObject().Layer()) &&
                Overlaps(m->WorldBounds(), visible)) {
                masks_.push_back({m, groupOf_.Of(m->gameObject())});
            }
        }
    }

    // Must run in drawing order, right before the renderer's own draw. `wanted` keeps the order of
    // masks_, so comparing the vectors is enough to detect an unchanged set and skip the redraw.
    void Prepare(const Renderer& r) {
        std::vector<const SpriteMask*> wanted;
        const SortingGroup* group = groupOf_.Of(r.gameObject());
        for (const Entry& e : masks_) {
            // A mask inside a group affects only renderers in that group or in groups nested in
            // it; one outside any group can reach all.
            if ((!e.scope || groupOf_.InGroup(group, e.scope)) && InRange(*e.mask, r))
                wanted.push_back(e.mask);
        }
        if (known_ && wanted == current_) return;
        // Later clears cover just the area the previous masks wrote. The first call clears even
        // when no mask is wanted.
        list_.ClearMask(known_ ? std::optional<RectInt>(written_) : std::nullopt);
        written_ = {};
        for (const SpriteMask* m : wanted) written_ = written_.Union(Draw(*m));
        current_ = std::move(wanted);
        known_ = true;
    }

private:
    struct Entry {
        const SpriteMask* mask;
        const SortingGroup* scope;
    };

    // Uses the renderer's own layer and order, not its group's. The back end is excluded and the
    // front included: with back (0, 2) and front (1, 0), (0, 3) and (1, 0) are in, while (0, 2)
    // and (1, 1) are out.
    bool InRange(const SpriteMask& m, const Renderer& r) const {
        if (!m.IsCustomRangeActive()) return true;
        const auto value = std::make_tuple(layers_.ValueOf(r.SortingLayerID()), r.SortingOrder());
        const auto back =
            std::make_tuple(layers_.ValueOf(m.BackSortingLayerID()), m.BackSortingOrder());
        const auto front =
            std::make_tuple(layers_.ValueOf(m.FrontSortingLayerID()), m.FrontSortingOrder());
        return back < value && value <= front;
    }

    // The sprite can be dereferenced because the constructor kept only masks that have one.
    // Returns the area to clear later.
    RectInt Draw(const SpriteMask& m) {
        const Sprite& sprite = *m.sprite();
        MaskDraw draw;
        draw.geometry = RectToTargetGeometry(worldToTarget_ * m.transform().LocalToWorldMatrix(),
                                             sprite.Bounds());
        draw.uv = sprite.UvRect();
        draw.texture = sprite.texture().get();
        return list_.DrawMask(draw);
    }

    DrawList& list_;
    const SortingLayers& layers_;
    Matrix4 worldToTarget_;
    GroupFinder& groupOf_;
    std::vector<Entry> masks_;
    std::vector<const SpriteMask*> current_;
    RectInt written_;
    bool known_ = false;  // the buffer's content before the first write is unknown
};

std::vector<const Renderer*> DrawingOrder(const Camera& camera, const CameraPassInputs& in,
                                          int targetWidth, int targetHeight, GroupFinder& groups) {
    const Rect visible = camera.VisibleWorldRect(targetWidth, targetHeight);
    std::vector<Renderer*> seen;
    // Culling comes before the tree is built, so groups with nothing visible get no node.
    for (Renderer* r : in.renderers) {
        if (camera.Sees(r->gameObject().Layer()) && Overlaps(r->WorldBounds(), visible))
            seen.push_back(r);
    }
    // Groups take the creation number of their first renderer, so ties break the same way
    // however the renderers were registered.
    std::sort(seen.begin(), seen.end(),
              [](const Renderer* a, const Renderer* b) { return a->Serial() < b->Serial(); });
    SortTree tree(in.layers, camera.WorldToTargetMatrix(targetWidth, targetHeight), groups);
    for (const Renderer* r : seen) tree.Add(*r);
    return tree.Flatten();
}

}  // namespace

std::vector<const Renderer*> DrawingOrder(const Camera& camera, const CameraPassInputs& in,
                                          int targetWidth, int targetHeight) {
    GroupFinder groups;
    return DrawingOrder(camera, in, targetWidth, targetHeight, groups);
}

void AddCameraPass(const Camera& camera, const CameraPassInputs& in, DrawList& list) {
    const int w = list.TargetWidth(), h = list.TargetHeight();
    if (camera.ClearFlags() == CameraClearFlags::SolidColor) list.Clear(camera.BackgroundColor());
    const Matrix4 worldToTarget = camera.WorldToTargetMatrix(w, h);
    GroupFinder groups;
    const std::vector<const Renderer*> order = DrawingOrder(camera, in, w, h, groups);
    MaskState masks(camera, in, camera.VisibleWorldRect(w, h), list, worldToTarget, groups);
    RenderContext context(camera, list, worldToTarget);
    for (const Renderer* r : order) {
        // Unmasked renderers leave the buffer as it is, so masks can be reused across them. The
        // interaction is still set for each renderer, so none inherits the previous one's.
        if (r->GetMaskInteraction() != MaskInteraction::None) masks.Prepare(*r);
        context.SetMaskInteraction(r->GetMaskInteraction());
        r->Draw(context);
    }
}

}  // namespace Engine
