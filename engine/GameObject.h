/*
 * Declares the node of the object tree: a named thing with a local placement, an activity flag and
 * a list of components that it owns. Links to parent and children are plain pointers, since the
 * engine's store owns the objects. Component lookups test the dynamic type, so asking for a base
 * class finds its derived classes too, and they pass over destroyed components. World placement is
 * computed on request from the local values up the parent chain.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Engine;
class Behaviour;

// Local placement. UI objects also carry a rect size; their anchored position is the local
// x/y (anchors and pivot sit at the parent's centre).
struct Transform {
    Vec3 localPosition{};
    Vec3 localScale{1, 1, 1};
    float localRotationZ = 0;  // degrees
    Vec2 sizeDelta{0, 0};
};

// The constructor is private and Engine is a friend, so objects come from the engine rather than
// from direct construction.
class GameObject final : public Object {
public:
    // Need not be unique; Find by name settles for the first live match.
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    // Open to direct writes. They need no notice to the engine, because world queries read these
    // fields afresh.
    Transform transform;

    Engine& engine() const { return *engine_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Hierarchy
    GameObject* parent() const { return parent_; }
    // While a removal batch is open this may still hold destroyed children, so check IsAlive when
    // walking it during destruction.
    const std::vector<GameObject*>& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    GameObject* GetChild(int index) const;
    // A child by name, or a path of names "a/b/c"; inactive children included.
    GameObject* Find(std::string_view path) const;
    // With worldPositionStays false the local values are kept as they are, so the object jumps to
    // the same local placement under its new parent. Null makes it a root.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    // Under a parent, an index out of range is clamped to the nearest end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const GameObject* ancestor) const;
    // Names from the root down, joined by slashes, such as "Canvas/Panel/Button".
    std::string Path() const;
    GameObject* Root();

    // Placement in world space (for UI under a screen canvas: screen pixels).
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    float rotationZ() const;  // world, degrees
    void SetRotationZ(float worldDegrees);
    Vec2 anchoredPosition() const { return transform.localPosition.xy(); }
    // Leaves z as it was.
    void SetAnchoredPosition(Vec2 p) { transform.localPosition.x = p.x, transform.localPosition.y = p.y; }
    void SetLocalPosition(Vec3 p) { transform.localPosition = p; }
    Vec3 localPosition() const { return transform.localPosition; }
    Vec3 localScale() const { return transform.localScale; }
    void SetLocalScale(Vec3 s) { transform.localScale = s; }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        // Attach registers a behaviour before the caller gets the reference back. Fields that must
        // be set before it wakes need an Engine::Batch around the call, which holds the waking
        // back.
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    // The earliest added match wins. Activity isn't considered, only whether the component is
    // alive.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
        return out;
    }
    // Depth first: this object, then each child's whole subtree in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Looks at the ancestors too, so a search that starts below an inactive object finds
        // nothing unless includeInactive is set.
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* c : children_)
            if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Appends without clearing, so one vector can gather the results of several trees, as
    // Engine::FindObjectsOfType does over the roots.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
        for (auto* c : children_) c->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    // Starts at this object itself and doesn't skip inactive ones.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    int sceneHandle() const { return sceneHandle_; }
    bool survivesLoads() const { return dontDestroyOnLoad_; }
    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class Engine;
    explicit GameObject(Engine& engine, std::string name);
    void Attach(std::unique_ptr<Component> component);

    Engine* engine_;
    // This object's own switch; activeInHierarchy combines it with those of the ancestors.
    bool activeSelf_ = true;
    bool awoken_ = false;
    bool dontDestroyOnLoad_ = false;
    bool destroyRequested_ = false;
    bool childrenToSweep_ = false;  // destroyed children await removal from children_
    int sceneHandle_ = 0;
    size_t objectIndex_ = 0;  // place in the engine's store, so freeing needs no search
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    // Owned here, in the order they were added, which is the order lookups follow.
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
