/*
 * Object trees are built, moved, searched and destroyed here, and the results compared with
 * positions, orders and paths worked out by hand. Destruction is deferred: Destroy marks an
 * object, the end of the next step removes it, and Ref handles read null from then on, so the
 * tests step before they check. Raw pointers to destroyed objects are not followed afterwards.
 * Refused or failed operations leave the tree as it was or give null, and log an error that
 * CoreTest captures.
 */
#include <gmock/gmock.h>

#include "CoreFixture.h"

namespace coretest {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

// Compares each axis with a tolerance of 0.001, since turning and scaling in floats rarely gives
// exact values.
MATCHER_P(Near, v, "") { return std::fabs(arg.x - v.x) < 1e-3f && std::fabs(arg.y - v.y) < 1e-3f && std::fabs(arg.z - v.z) < 1e-3f; }

class Handles : public CoreTest {};

TEST_F(Handles, ReadNullOnceTheirObjectIsDestroyed) {
    Probe& p = MakeProbe("X");
    Ref<GameObject> object(p.gameObject());
    Ref<Probe> behaviour(p);
    // A handle to the base class made from a handle to the derived one follows the same object and
    // goes null with it.
    Ref<engine::Behaviour> base(behaviour);
    e.Destroy(p.gameObject());
    EXPECT_TRUE(object);  // until the end of the step
    e.Step();
    EXPECT_FALSE(object);
    EXPECT_TRUE(object == nullptr);
    EXPECT_EQ(behaviour.Get(), nullptr);
    EXPECT_EQ(base.Get(), nullptr);
    // Testing or getting a dead handle is allowed, but reaching through it with the arrow throws
    // and logs.
    EXPECT_THROW((void)object->name, engine::DeadReference);
    EXPECT_TRUE(Logged("Reached through a reference to a destroyed engine::GameObject"));
}

TEST_F(Handles, ReachingThroughADeadOneInACallbackIsLoggedAndTheStepGoesOn) {
    Ref<GameObject> gone(Make("Gone"));
    e.Destroy(gone.Get());
    e.Step();
    Probe& user = MakeProbe("User");
    std::string seen;
    // The throw comes before the assignment, so seen stays empty on every step.
    user.On("Update", [&](Probe&) { seen = gone->name; });
    MakeProbe("Witness");
    e.RunFrames(3);
    EXPECT_EQ(seen, "");
    EXPECT_TRUE(Logged("Exception in Update of coretest::Probe on 'User': destroyed engine::GameObject"));
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "Witness.LateUpdate"), 3);
}

TEST_F(Handles, ADestroyedComponentsHandleReadsNullWhileItsObjectLives) {
    Probe& p = MakeProbe("X");
    Ref<Probe> ref(p);
    // Destroying the component alone leaves its object in the tree, where Find still sees it.
    e.Destroy(&p);
    e.Step();
    EXPECT_FALSE(ref);
    EXPECT_NE(e.Find("X"), nullptr);
}

class Hierarchy : public CoreTest {
protected:
    // A card at local (1, 2) scaled 2, with an icon child at local (10, 5).
    engine::Template card{"Cards/Card", [](engine::Engine& en, GameObject* parent) {
                              GameObject* go = en.CreateObject("Card", parent);
                              go->SetLocalPosition({1, 2, 0});
                              go->SetLocalScale({2, 2, 1});
                              en.CreateObject("Icon", go)->SetLocalPosition({10, 5, 0});
                              return go;
                          }};
    // Offset, scaled by 3 and turned a quarter, so that a mix-up of local and world values shows
    // in position, scale and rotation alike.
    GameObject* Holder() {
        GameObject* h = Make("Holder");
        h->SetLocalPosition({100, 200, 0});
        h->SetLocalScale({3, 3, 1});
        h->transform.localRotationZ = 90;
        return h;
    }
};

TEST_F(Hierarchy, InstantiateUnderAParentKeepsTheTemplatesLocalValues) {
    GameObject* holder = Holder();
    GameObject* c = e.Instantiate(card, holder);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->parent(), holder);
    EXPECT_THAT(c->localPosition(), Near(Vec3{1, 2, 0}));
    EXPECT_THAT(c->localScale(), Near(Vec3{2, 2, 1}));
    // Local (1, 2) times 3 is (3, 6); a quarter turn makes it (-6, 3), and the holder's offset
    // gives (94, 203).
    EXPECT_THAT(c->position(), Near(Vec3{100 - 6, 200 + 3, 0}));  // turned a quarter, scaled 3
    EXPECT_THAT(c->Find("Icon")->localPosition(), Near(Vec3{10, 5, 0}));
}

TEST_F(Hierarchy, InstantiateAtAWorldPositionThenReparentKeepsWorldValues) {
    GameObject* holder = Holder();
    GameObject* c = e.Instantiate(card, Vec3{40, 50, 0}, holder);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->parent(), holder);
    EXPECT_THAT(c->position(), Near(Vec3{40, 50, 0}));
    // With a world position given, the template's scale of 2 and rotation of 0 are kept as world
    // values too, despite the holder's scale of 3 and its quarter turn.
    EXPECT_THAT(c->lossyScale(), Near(Vec3{2, 2, 1}));
    EXPECT_NEAR(c->rotationZ(), 0, 1e-3);
}

TEST_F(Hierarchy, InstantiateAMissingTemplateLogsAndGivesNull) {
    EXPECT_EQ(e.Instantiate(engine::Template{"Cards/Nothing", {}}), nullptr);
    EXPECT_TRUE(Logged("Instantiate: the template 'Cards/Nothing' is missing"));
}

TEST_F(Hierarchy, SetParentKeepsWorldValuesUnlessAskedNotTo) {
    for (bool worldStays : {true, false}) {
        GameObject* holder = Holder();
        GameObject* go = Make("Loose");
        go->SetLocalPosition({10, 20, 0});
        go->SetParent(holder, worldStays);
        EXPECT_EQ(go->parent(), holder);
        if (worldStays) {
            EXPECT_THAT(go->position(), Near(Vec3{10, 20, 0}));
            EXPECT_THAT(go->lossyScale(), Near(Vec3{1, 1, 1}));
            EXPECT_NEAR(go->rotationZ(), 0, 1e-3);
        } else {
            EXPECT_THAT(go->localPosition(), Near(Vec3{10, 20, 0}));
            // Local (10, 20) times 3 is (30, 60), turned to (-60, 30), which lands at (40, 230).
            EXPECT_THAT(go->position(), Near(Vec3{100 - 60, 200 + 30, 0}));
        }
        go->SetParent(nullptr, worldStays);
        EXPECT_EQ(go->parent(), nullptr);
        // An object that loses its parent joins the roots at the end of the list.
        EXPECT_EQ(e.roots().back(), go);
    }
}

TEST_F(Hierarchy, ParentingUnderItsOwnChildIsRefused) {
    GameObject* a = Make("A");
    GameObject* b = Make("B", a);
    // Parenting to itself is refused as well as parenting to a child; either would make a loop in
    // the tree.
    b->SetParent(b);
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_TRUE(Logged("Can't parent 'A' under its own child 'B'"));
}

TEST_F(Hierarchy, SiblingIndexOrdersChildren) {
    GameObject* p = Make("P");
    GameObject* a = Make("A", p);
    GameObject* b = Make("B", p);
    GameObject* c = Make("C", p);
    // The order goes from A, B, C to C, A, B here, then to C, B, A when A moves last. Moving B to
    // index 0 below gives B, C, A.
    c->SetAsFirstSibling();
    a->SetAsLastSibling();
    EXPECT_EQ(p->children(), (std::vector<GameObject*>{c, b, a}));
    b->SetSiblingIndex(0);
    EXPECT_EQ(b->GetSiblingIndex(), 0);
    EXPECT_EQ(p->GetChild(2), a);
    EXPECT_EQ(p->GetChild(3), nullptr);
    EXPECT_TRUE(Logged("Transform child out of bounds: 3 of 'P'"));
}

// Many destroys in one step, siblings and roots mixed with a child whose parent also goes:
// the survivors keep their order and every destroyed object is freed once.
TEST_F(Hierarchy, DestroyingManyInOneStepKeepsTheSurvivorsInOrder) {
    GameObject* p = Make("P");
    std::vector<GameObject*> children, roots{p};
    for (int i = 0; i < 8; ++i) children.push_back(Make("C" + std::to_string(i), p));
    for (int i = 0; i < 6; ++i) roots.push_back(Make("R" + std::to_string(i)));
    GameObject* doomedParent = roots[2];
    GameObject* itsChild = Make("Inner", doomedParent);
    // Sixteen objects: P, its eight children, six R roots and Inner.
    const size_t before = e.objectCount();
    // Four children go here, then Inner, then three roots: eight in total. Indices into roots are
    // one ahead of the names, since roots[0] is P, so R0, R2 and R4 are destroyed.
    for (int i = 0; i < 8; i += 2) e.Destroy(children[size_t(i)]);
    e.Destroy(itsChild);
    for (int i = 1; i < 7; i += 2) e.Destroy(roots[size_t(i)]);
    e.Step();
    EXPECT_EQ(p->children(), (std::vector<GameObject*>{children[1], children[3], children[5], children[7]}));
    EXPECT_EQ(e.roots(), (std::vector<GameObject*>{roots[0], roots[2], roots[4], roots[6]}));
    // Indices close up after removals: C1, C3, C5 and C7 remain, which puts C5 at 2.
    EXPECT_EQ(children[5]->GetSiblingIndex(), 2);
    EXPECT_EQ(e.objectCount(), before - 8);
    // Of the eight left, this takes R1, and P takes its four remaining children with it, so R3 and
    // R5 are the last two.
    e.Destroy(doomedParent);
    e.Destroy(roots[0]);
    e.Step();
    EXPECT_EQ(e.roots(), (std::vector<GameObject*>{roots[4], roots[6]}));
    EXPECT_EQ(e.objectCount(), 2u);
}

class Finding : public CoreTest {
protected:
    // Two objects share the name Leaf, two the tag Gem and two carry a probe, with one Gem and one
    // probe on the inactive Hidden. The order of creation matters to the searches that expect the
    // first match.
    void SetUp() override {
        GameObject* root = Make("Root");
        GameObject* panel = Make("Panel", root);
        Make("Leaf", panel)->tag = "Gem";
        GameObject* hidden = Make("Hidden", root);
        hidden->tag = "Gem";
        AddProbe(hidden);
        hidden->SetActive(false);
        GameObject* cam = Make("Main Camera");
        cam->tag = "MainCamera";
        AddProbe(cam);
        Make("Leaf");  // a second leaf, a root after the first tree
    }
};

TEST_F(Finding, ByNameOrPathAmongActiveObjects) {
    struct Case {
        const char* query;
        const char* foundPath;  // null: nothing
    };
    // A bare name matches at any depth, and the Leaf in the first tree wins over the later root. A
    // query with a slash must start at a root, so "Panel/Leaf" finds nothing, while a leading
    // slash is accepted.
    const Case cases[] = {
        {"Leaf", "Root/Panel/Leaf"}, {"Root/Panel/Leaf", "Root/Panel/Leaf"}, {"/Root/Panel", "Root/Panel"},
        {"Panel/Leaf", nullptr},     {"Hidden", nullptr},                    {"Root/Hidden", nullptr},
        {"Nobody", nullptr},         {"", nullptr},
    };
    for (const auto& c : cases) {
        GameObject* found = e.Find(c.query);
        if (c.foundPath) {
            ASSERT_NE(found, nullptr) << c.query;
            EXPECT_EQ(found->Path(), c.foundPath) << c.query;
        } else {
            EXPECT_EQ(found, nullptr) << c.query;
        }
    }
}

// A search from an object takes paths relative to it and, unlike Engine::Find, sees inactive
// children.
TEST_F(Finding, ChildPathsIncludeInactiveChildren) {
    GameObject* root = e.Find("Root");
    EXPECT_NE(root->Find("Hidden"), nullptr);
    EXPECT_EQ(root->Find("Panel/Leaf")->Path(), "Root/Panel/Leaf");
    EXPECT_EQ(root->Find("Panel/Nope"), nullptr);
}

TEST_F(Finding, ByTagAmongActiveObjects) {
    EXPECT_EQ(e.FindWithTag("MainCamera")->name, "Main Camera");
    auto gems = e.FindGameObjectsWithTag("Gem");
    ASSERT_EQ(gems.size(), 1u);
    EXPECT_EQ(gems[0]->Path(), "Root/Panel/Leaf");
    EXPECT_EQ(e.FindWithTag("Nothing"), nullptr);
}

TEST_F(Finding, ByTypeWithOrWithoutInactiveObjects) {
    EXPECT_EQ(e.FindObjectOfType<Probe>()->name(), "Main Camera");
    // With inactive objects included, Hidden comes first because its tree stands before the
    // camera.
    EXPECT_EQ(e.FindObjectOfType<Probe>(true)->name(), "Hidden");
    EXPECT_EQ(e.FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(e.FindObjectsOfType<Probe>(true).size(), 2u);
    e.Destroy(e.Find("Main Camera"));
    e.Step();
    // The probe on Hidden still exists, but the default search passes over inactive objects.
    EXPECT_EQ(e.FindObjectOfType<Probe>(), nullptr);
}

}  // namespace
}  // namespace coretest
