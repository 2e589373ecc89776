/*
 * Walks the object trees depth first, parents before children, and flattens the graphics it finds
 * into sorted lists. One Collector serves two callers: the draw list takes in scales, group alpha
 * and group gates as they stand, while the hit candidates only keep links to the groups above.
 * What a parent imposes travels down in a Context passed by value, so a change made under one
 * child never reaches its siblings. The DrawList carries the class cache from one walk to the
 * next.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct Context {
    bool inCanvas = false;
    int sortingOrder = 0;
    float alpha = 1;
    bool blocks = true;
    bool interactable = true;
    const GameObject* clip = nullptr;
    int groups = -1;  // the canvas groups above, as a chain in DrawList::groups
};

enum Kind : unsigned {
    kBehaviour = 1,
    kCanvas = 2,
    kGroup = 4,
    kScroll = 8,
    kImage = 16,
    kText = 32,
    kSprite = 64,
};

// Looks the exact class up by its type_info address and runs the casts only the first time that
// class is seen. DrawList::Clear leaves the cache alone, so later walks reuse it. Bits combine: an
// Image is also a Behaviour and gives 1 | 16 = 17.
unsigned KindOf(const Component& c, DrawList& cache) {
    const std::type_info* type = &typeid(c);
    for (auto& [t, k] : cache.kinds)
        if (t == type) return k;
    unsigned k = 0;
    if (dynamic_cast<const Behaviour*>(&c)) k |= kBehaviour;
    if (dynamic_cast<const Canvas*>(&c)) k |= kCanvas;
    if (dynamic_cast<const CanvasGroup*>(&c)) k |= kGroup;
    if (dynamic_cast<const ScrollRect*>(&c)) k |= kScroll;
    if (dynamic_cast<const Image*>(&c)) k |= kImage;
    if (dynamic_cast<const Text*>(&c)) k |= kText;
    if (dynamic_cast<const SpriteRenderer*>(&c)) k |= kSprite;
    cache.kinds.emplace_back(type, k);
    return k;
}

// Each kind is a single, non-virtual line of descent from Component, so once the kind is
// known a static cast is exact.
template <class T>
const T& As(const Component& c) {
    return static_cast<const T&>(c);
}

class Collector {
public:
    Collector(DrawList& out, bool structural) : out_(out), structural_(structural) {}

    void Visit(const GameObject& go, Context ctx) {
        if (!go.activeSelf() || !go.IsAlive()) return;
        // Nothing under a zero x or y scale can be seen or pressed.
        const Vec3 s = go.transform.localScale;
        // The structural walk keeps these objects, since a scale may become nonzero later while
        // the list is still in use.
        if ((s.x == 0 || s.y == 0) && !structural_) return;
        unsigned present = 0;
        // This first pass settles the context before any graphic is added, so a canvas, group or
        // scroll view counts for graphics on its own object whatever the component order.
        for (auto& c : go.components()) {
            const unsigned k = KindOf(*c, out_);
            present |= k;
            if (k & kCanvas) {
                const auto& canvas = As<Canvas>(*c);
                if (!canvas.enabled()) return;  // a disabled canvas hides its tree
                // A nested canvas with order 9 under one with order 5 draws at 5, or at 9 when it
                // overrides.
                if (!ctx.inCanvas || canvas.overrideSorting) ctx.sortingOrder = canvas.sortingOrder;
                ctx.inCanvas = true;
            } else if (k & kGroup) {
                const auto& g = As<CanvasGroup>(*c);
                if (structural_) {  // enabled or not, read at the press
                    // Links point upwards by index: the first group is stored as {g0, -1}, and one
                    // below it as {g1, 0}. Siblings can share the same upper links.
                    out_.groups.push_back({&g, ctx.groups});
                    ctx.groups = int(out_.groups.size()) - 1;
                    continue;
                }
                if (!g.enabled()) continue;
                ctx.alpha *= g.alpha();
                ctx.blocks = ctx.blocks && g.blocksRaycasts;
                ctx.interactable = ctx.interactable && g.interactable;
            } else if ((k & kScroll) && As<ScrollRect>(*c).enabled()) {
                // The nearest scroll view replaces an outer one, so an item is clipped by a single
                // rect.
                ctx.clip = &go;
            }
        }
        if (present & (kImage | kText | kSprite)) {
            for (auto& c : go.components()) {
                const unsigned k = KindOf(*c, out_);
                if (!(k & (kImage | kText | kSprite)) || !c->IsAlive() || !As<Behaviour>(*c).isActiveAndEnabled()) continue;
                if ((k & kImage) && ctx.inCanvas) {
                    const auto& image = As<Image>(*c);
                    AddUi(go, ctx, &image, nullptr, image.raycastTarget);
                } else if ((k & kText) && ctx.inCanvas) {
                    const auto& text = As<Text>(*c);
                    AddUi(go, ctx, nullptr, &text, text.raycastTarget);
                } else if ((k & kSprite) && !structural_) {
                    const auto& sprite = As<SpriteRenderer>(*c);
                    out_.sprites.push_back({const_cast<GameObject*>(&go), &sprite, sprite.sortingOrder, sequence_++});
                }
            }
        }
        for (auto* child : go.children()) Visit(*child, ctx);
    }

private:
    void AddUi(const GameObject& go, const Context& ctx, const Image* image, const Text* text, bool raycast) {
        UiDrawItem item;
        item.object = const_cast<GameObject*>(&go);
        item.image = image;
        item.text = text;
        item.sortingOrder = ctx.sortingOrder;
        item.sequence = sequence_++;
        item.alpha = ctx.alpha;
        item.raycastTarget = raycast && ctx.blocks;
        item.interactable = ctx.interactable;
        item.clip = ctx.clip;
        item.groups = ctx.groups;
        out_.ui.push_back(item);
    }

    DrawList& out_;
    bool structural_;
    int sequence_ = 0;
};

template <class T>
bool DrawnBefore(const T& a, const T& b) {
    // The sequence is unique within a walk, so no two items tie and std::sort, which is not
    // stable, still gives one fixed order.
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.sequence < b.sequence;
}

}  // namespace

void CollectDrawList(const Engine& engine, DrawList& out) {
    out.Clear();
    Collector collector(out, false);
    for (auto* root : engine.roots()) collector.Visit(*root, {});
    std::sort(out.sprites.begin(), out.sprites.end(), DrawnBefore<SpriteDrawItem>);
    std::sort(out.ui.begin(), out.ui.end(), DrawnBefore<UiDrawItem>);
}

void CollectHitCandidates(const Engine& engine, DrawList& out) {
    out.Clear();
    Collector collector(out, true);
    for (auto* root : engine.roots()) collector.Visit(*root, {});
    std::sort(out.ui.begin(), out.ui.end(), DrawnBefore<UiDrawItem>);
}

bool RectContainsScreenPoint(const GameObject& object, Vec2 screen) {
    const Vec3 local = object.InverseTransformPoint({screen.x, screen.y, 0});
    const Vec2 half = object.transform.sizeDelta * 0.5f;
    // Edges count as inside: a 100 x 40 rect takes local (50, -20) but not (50.1, 0).
    return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y;
}

}  // namespace engine
