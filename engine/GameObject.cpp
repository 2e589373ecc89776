/*
 * Keeps the object tree's links and turns each object's local placement into world placement. No
 * world value is stored: position, rotation and scale are worked out by walking the parent chain
 * at each query, so moving a parent moves everything below it at no cost. Changes to activity,
 * parent, sibling order or components first report to the engine through TreeChanged, which lets
 * callers drop what they derived from the tree. SetActive and SetParent then call RefreshTree,
 * because they can switch a whole subtree on or off.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Engine.h"

namespace engine {
namespace {

// A 2D affine map with a z offset: what a transform chain does to a point.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // column-major 2x2: x' = a x + c y, y' = b x + d y
    float tx = 0, ty = 0, tz = 0;

    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Affine Then(const Affine& child) const {  // this * child
        Affine r;
        r.a = a * child.a + c * child.b;
        r.b = b * child.a + d * child.b;
        r.c = a * child.c + c * child.d;
        r.d = b * child.c + d * child.d;
        // The child's origin is a point in this map's space, so it takes the full map, not just an
        // offset: a parent at x = 10 with scale 2 puts a child at local x = 3 at 2 * 3 + 10 = 16.
        Vec3 t = Apply({child.tx, child.ty, child.tz});
        r.tx = t.x, r.ty = t.y, r.tz = t.z;
        return r;
    }
    // The determinant falls to zero when either axis has zero scale, and then no inverse exists.
    bool Invertible() const { return std::fabs(a * d - b * c) > 1e-12f; }
    // Divides by the determinant, so the caller must check Invertible first.
    Vec3 InverseApply(Vec3 p) const {
        float det = a * d - b * c;
        float x = p.x - tx, y = p.y - ty;
        return {(d * x - c * y) / det, (-b * x + a * y) / det, p.z - tz};
    }
};

Affine LocalAffine(const Transform& t) {
    // Most objects are not turned: their sine and cosine are known (sin keeps a zero's sign).
    float r = t.localRotationZ * kDegToRad;
    float cs = 1, sn = r;
    if (r != 0) cs = std::cos(r), sn = std::sin(r);
    Affine m;
    // Scale acts before rotation. With 90 degrees and scale (2, 1), a is about 0 and b is 2, so
    // the point (1, 0) lands at about (0, 2). The z scale has no part in this map; z only gains
    // offsets.
    m.a = cs * t.localScale.x;
    m.b = sn * t.localScale.x;
    m.c = -sn * t.localScale.y;
    m.d = cs * t.localScale.y;
    m.tx = t.localPosition.x, m.ty = t.localPosition.y, m.tz = t.localPosition.z;
    return m;
}

// Recurses up to the root and composes on the way back, so the cost grows with depth.
Affine WorldAffine(const GameObject* go) {
    Affine local = LocalAffine(go->transform);
    return go->parent() ? WorldAffine(go->parent()).Then(local) : local;
}

}  // namespace

GameObject::GameObject(Engine& engine, std::string n) : name(std::move(n)), engine_(&engine) {}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    // Only this object's own life is checked; for the ancestors the active flag decides.
    return IsAlive();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // The flag is stored before the refresh, so a query for activity made during it sees the new
    // value.
    activeSelf_ = active;
    engine_->TreeChanged();
    engine_->RefreshTree(*this);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) {
        Log::Error("Transform child out of bounds: {} of '{}' ({} children)", index, name, children_.size());
        return nullptr;
    }
    return children_[size_t(index)];
}

// Each part takes the first live child of that name and never backtracks: with two children "a" of
// which only the second holds "b", "a/b" finds nothing. An empty path gives null, and a trailing
// slash is ignored.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto* c : at->children_)
            if (c->name == part && c->IsAlive()) {
                next = c;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // IsChildOf counts the object itself, so this also refuses making an object its own parent. A
    // cycle would keep the parent walks from ending.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Can't parent '{}' under its own child '{}'", name, newParent->name);
        return;
    }
    engine_->TreeChanged();
    // These come from the current parent chain, so they must be read before the links change.
    Vec3 worldPos = position();
    float worldRot = rotationZ();
    Vec3 worldScale = lossyScale();

    if (parent_) std::erase(parent_->children_, this);
    else engine_->RemoveRoot(this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    else engine_->AddRoot(this);

    if (worldPositionStays) {
        // Solves for local values that give the old world values under the new parent: world scale
        // 2 under a parent scaled 4 becomes 0.5. An axis where the parent's scale is near zero
        // keeps the world scale undivided.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        transform.localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        transform.localRotationZ = worldRot - (parent_ ? parent_->rotationZ() : 0.0f);
        SetPosition(worldPos);
    }
    // The new ancestors may differ in activity from the old ones, even though this object's own
    // flag is unchanged.
    engine_->RefreshTree(*this);
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : engine_->roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : int(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
    engine_->TreeChanged();
    if (!parent_) {
        engine_->RemoveRoot(this);
        engine_->AddRoot(this, index);
        return;
    }
    auto& list = parent_->children_;
    // Taken out before clamping, so the index counts the other siblings: moving A to 1 in [A, B,
    // C] gives [B, A, C].
    std::erase(list, this);
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Vec3 GameObject::position() const {
    return parent_ ? parent_->TransformPoint(transform.localPosition) : transform.localPosition;
}

// Only the parent's map is inverted; the object's own scale and rotation don't affect where its
// origin sits.
void GameObject::SetPosition(Vec3 world) {
    transform.localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

// Multiplies axis by axis and leaves rotation out.
Vec3 GameObject::lossyScale() const {
    Vec3 s = transform.localScale;
    for (const GameObject* o = parent_; o; o = o->parent_)
        s = {s.x * o->transform.localScale.x, s.y * o->transform.localScale.y, s.z * o->transform.localScale.z};
    return s;
}

// The sum isn't wrapped: 350 under 20 reads as 370.
float GameObject::rotationZ() const {
    float r = 0;
    for (const GameObject* o = this; o; o = o->parent_) r += o->transform.localRotationZ;
    return r;
}

void GameObject::SetRotationZ(float worldDegrees) {
    transform.localRotationZ = worldDegrees - (parent_ ? parent_->rotationZ() : 0.0f);
}

Vec3 GameObject::TransformPoint(Vec3 local) const { return WorldAffine(this).Apply(local); }

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    Affine m = WorldAffine(this);
    if (!m.Invertible()) return {0, 0, world.z - m.tz};  // a zero scale collapses everything
    return m.InverseApply(world);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The owner link and the place in the list are set before Register, so the behaviour is fully
    // attached when the engine first sees it. The raw pointer outlives the move because the
    // component itself stays where it is.
    component->gameObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    engine_->TreeChanged();
    if (auto* b = dynamic_cast<Behaviour*>(raw)) engine_->Register(*b);
}

}  // namespace engine
