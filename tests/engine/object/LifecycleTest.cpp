/*
 * Checks when component callbacks run and how objects are found, copied, moved and destroyed.
 * Probes push "name.callback" lines onto the global g_calls and the tests compare the whole list,
 * so a missing, extra or misplaced call fails. Some callbacks come at once, inside calls such as
 * AddComponent and SetActive, while others wait for engine.RunFrame. The last test covers Event by
 * itself, without an engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Shared by all probes of a test, so calls to several objects stand in the order they came. Tests
// also clear it midway to drop the calls of their setup.
std::vector<std::string> g_calls;

// Records the calls it receives, tagged with its object's name.
struct Probe : Behaviour {
    void Rec(const char* what) { g_calls.push_back(gameObject()->name + "." + what); }
    void Awake() override { Rec("Awake"); }
    void OnEnable() override { Rec("OnEnable"); }
    void Start() override { Rec("Start"); }
    void Update() override { Rec("Update"); }
    void OnDisable() override { Rec("OnDisable"); }
    void OnDestroy() override { Rec("OnDestroy"); }
};

struct Other : Behaviour {};

// GoogleTest builds the fixture anew for each test, so the engine exists before the body creates
// objects. Clearing in SetUp drops what an earlier test left in the log.
struct LifecycleTest : ::testing::Test {
    Engine engine;
    void SetUp() override { g_calls.clear(); }
};

TEST_F(LifecycleTest, CallsArriveInOrder) {
    GameObject::Create("p")->AddComponent<Probe>();
    // No frame has run yet, so both calls come from within AddComponent. Start waits for the first
    // frame and runs once, ahead of the first Update.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    engine.RunFrames(2);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesButIsNotEnabledUntilActivated) {
    auto* go = GameObject::Create("p");
    go->SetActive(false);
    go->AddComponent<Probe>();
    engine.RunFrame();
    // Awake does not depend on the object being active; OnEnable, Start and Update do, so the
    // frame added nothing.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake"}));
    go->SetActive(true);
    engine.RunFrame();
    go->SetActive(false);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.OnDisable"}));
}

TEST_F(LifecycleTest, ACopyUnderAnInactiveParentWakesAtOnceAndIsEnabledOnActivation) {
    auto* original = GameObject::Create("t");
    original->AddComponent<Probe>();
    auto* holder = GameObject::Create("holder");
    holder->SetActive(false);
    g_calls.clear();
    GameObject* copy = Instantiate(original, holder->transform());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"t.Awake"}));
    original->SetActive(false);  // from here on only the copy speaks
    // The copy has its original's name, so the log can't tell them apart. The original's
    // OnDisable, just logged, has to go before the copy is watched.
    g_calls.clear();
    holder->SetActive(true);
    engine.RunFrame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"t.OnEnable", "t.Start", "t.Update"}));
    EXPECT_EQ(copy->transform()->parent(), holder->transform());
}

TEST_F(LifecycleTest, ParentActivityReachesChildren) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Probe>();
    parent->SetActive(false);
    // activeInHierarchy takes the parents into account, activeSelf only the object's own switch.
    // That switch stays on here, so the child returns with its parent.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"child.Awake", "child.OnEnable", "child.OnDisable",
                                                 "child.OnEnable"}));
}

// Switches an object on from its own OnEnable, once.
struct SwitchOn : Behaviour {
    Ref<GameObject> target;
    void OnEnable() override {
        if (target) target->SetActive(true);
        // Emptied after use, so a later OnEnable switches nothing.
        target.Reset();
    }
};

// A branch switched off itself hears nothing of its parent's changes; switched on from inside the parent's
// activation, it is enabled once, at that point.
TEST_F(LifecycleTest, ABranchSwitchedOffStaysQuietUntilSwitchedOn) {
    auto* parent = GameObject::Create("parent");
    auto* a = GameObject::Create("a", parent->transform());
    auto* hidden = GameObject::Create("hidden", parent->transform());
    GameObject::Create("deep", hidden->transform())->AddComponent<Probe>();
    hidden->AddComponent<Probe>();
    hidden->SetActive(false);
    a->AddComponent<Probe>();
    parent->SetActive(false);
    parent->SetActive(true);
    parent->SetActive(false);
    // Attached while the parent is off, so OnEnable can't run before target is set.
    a->AddComponent<SwitchOn>()->target = Ref<GameObject>(hidden);
    g_calls.clear();
    // The activation reaches a, whose SwitchOn turns hidden on in the middle of it. Hidden and
    // deep must be enabled there, and not again when the activation gets on to hidden.
    parent->SetActive(true);
    parent->SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnEnable", "hidden.OnEnable", "deep.OnEnable",
                                                 "a.OnDisable", "hidden.OnDisable", "deep.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* go = GameObject::Create("p");
    auto* child = GameObject::Create("c", go->transform());
    child->AddComponent<Probe>();
    Ref<GameObject> ref(go);
    Ref<Probe> childRef(child->GetComponent<Probe>());
    Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_EQ(FindObjectOfType<Probe>(), child->GetComponent<Probe>());
    // The doomed object still gets its full frame: Start and Update run before OnDisable and
    // OnDestroy, all within this one call.
    engine.RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    // A reference whose object is gone tests false but remains set, so the two checks answer
    // different questions.
    EXPECT_TRUE(ref.IsSet());
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update",
                                                 "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForGameTime) {
    Ref<GameObject> ref(GameObject::Create("p"));
    Destroy(ref.Get(), 1.0f);
    // The counts rest on frames of 1/30 s of game time: 29 frames make about 0.967 s, and the 30th
    // reaches the delay of 1 s.
    engine.RunFrames(29);
    EXPECT_TRUE(ref);
    engine.RunFrame();
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    auto* go = GameObject::Create("p");
    auto* probe = go->AddComponent<Probe>();
    Ref<Probe> ref(probe);
    // Given a component, Destroy takes only that one away; go must stay valid, as it is still used
    // after the frame.
    Destroy(probe);
    engine.RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_NE(go->transform(), nullptr);
}

TEST_F(LifecycleTest, FindSkipsInactiveObjectsAndFollowsOrder) {
    auto* a = GameObject::Create("a");
    a->AddComponent<Other>();
    auto* b = GameObject::Create("b");
    auto* bChild = GameObject::Create("bChild", b->transform());
    bChild->AddComponent<Other>();
    auto* c = GameObject::Create("c");
    c->AddComponent<Other>();
    a->SetActive(false);
    auto all = FindObjectsOfType<Other>();
    ASSERT_EQ(all.size(), 2u);
    // bChild comes before c, as its root b stands before c. The inactive a is left out, though its
    // component was added first.
    EXPECT_EQ(all[0]->gameObject(), bChild);
    EXPECT_EQ(all[1]->gameObject(), c);
    EXPECT_EQ(FindObjectOfType<Other>()->gameObject(), bChild);
    // A disabled component on an active object is still found.
    bChild->GetComponent<Other>()->SetEnabled(false);
    EXPECT_EQ(FindObjectOfType<Other>()->gameObject(), bChild);
}

TEST_F(LifecycleTest, SiblingOrderCanBeChanged) {
    auto* root = GameObject::Create("root");
    for (const char* n : {"x", "y", "z"}) GameObject::Create(n, root->transform());
    // The order x, y, z becomes z, x, y; sending child 0 to the end then restores x, y, z, with y
    // at index 1.
    root->transform()->Find("z")->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->name, "z");
    root->transform()->GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(root->transform()->GetChild(2)->gameObject()->name, "z");
    EXPECT_EQ(root->transform()->Find("y")->GetSiblingIndex(), 1);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPosition) {
    auto* a = GameObject::Create("a");
    a->transform()->localPosition = {10, 0, 0};
    a->transform()->localEulerAngles = {0, 90, 0};
    auto* b = GameObject::Create("b");
    b->transform()->localPosition = {10, 0, 5};
    // Keeping the world position means working out new local values. b lies 5 along world z from
    // a, and a's turn of 90 degrees about y makes that -5 along a's own x.
    b->transform()->SetParent(a->transform());
    Vector3 p = b->transform()->position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 5, 1e-4);
    EXPECT_NEAR(b->transform()->localPosition.x, -5, 1e-4);
}

// Carries the kinds of reference a copy must treat differently: into the copied tree, out of it,
// to the component itself and in a list. Reflect hands each field to the visitor by name, after
// the base's own.
struct Holder : Behaviour {
    Ref<GameObject> inside;
    Ref<GameObject> outside;
    Ref<Holder> self;
    std::vector<Ref<Probe>> probes;
    int value = 0;
    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("inside", inside);
        v("outside", outside);
        v("self", self);
        v("probes", probes);
        v("value", value);
    }
};

TEST_F(LifecycleTest, InstantiateRemapsOnlyReferencesInsideTheCopiedTree) {
    auto* outside = GameObject::Create("outside");
    auto* tmpl = GameObject::Create("tmpl");
    auto* part = GameObject::Create("part", tmpl->transform());
    auto* probe = part->AddComponent<Probe>();
    auto* holder = tmpl->AddComponent<Holder>();
    holder->inside = part;
    holder->outside = outside;
    holder->self = holder;
    holder->probes = {probe};
    holder->value = 7;
    tmpl->tag = "Perp";

    GameObject* copy = Instantiate(tmpl);
    auto* h = copy->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->value, 7);
    EXPECT_EQ(copy->tag, "Perp");
    // What lay inside the template now leads to its counterpart in the copy, while outside, which
    // was not copied, is still the same object.
    EXPECT_EQ(h->inside.Get(), copy->transform()->Find("part")->gameObject());
    EXPECT_EQ(h->outside.Get(), outside);
    EXPECT_EQ(h->self.Get(), h);
    ASSERT_EQ(h->probes.size(), 1u);
    EXPECT_EQ(h->probes[0].Get(), copy->transform()->Find("part")->GetComponent<Probe>());
    EXPECT_NE(h->probes[0].Get(), probe);
}

TEST_F(LifecycleTest, KeepAliveObjectsSurviveUnload) {
    auto* kept = GameObject::Create("kept");
    // Only kept is passed to DontDestroyOnLoad; the child must survive through its parent, and it
    // carries the only Other to be found afterwards.
    GameObject::Create("keptChild", kept->transform())->AddComponent<Other>();
    Ref<GameObject> gone(GameObject::Create("gone"));
    DontDestroyOnLoad(kept);
    auto op = engine.Scenes().UnloadSceneAsync("Untitled");
    engine.RunFrame();
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(gone);
    ASSERT_NE(FindObjectOfType<Other>(), nullptr);
    EXPECT_EQ(kept->scene()->name, "DontDestroyOnLoad");
}

struct Invoked : Behaviour {
    int calls = 0;
    void Ping() { ++calls; }
};

TEST_F(LifecycleTest, InvokeCallsTheRegisteredMethodLater) {
    auto& type = ComponentTypeOf<Invoked>();
    type.name = "Invoked";
    // Invoke takes a method by name, so the name must be entered in the type first. The cast holds
    // because the entry belongs to Invoked's own type.
    type.methods["Ping"] = [](Component& c, const MethodArg&) { static_cast<Invoked&>(c).Ping(); };
    auto* inv = GameObject::Create("i")->AddComponent<Invoked>();
    inv->Invoke("Ping", 0.5f);
    inv->Invoke("Ping", 0.5f);  // an earlier invoke is not cancelled
    // At 1/30 s a frame, 14 frames are about 0.467 s; the 15th reaches 0.5 s and both calls fall
    // due.
    engine.RunFrames(14);
    EXPECT_EQ(inv->calls, 0);
    engine.RunFrame();
    EXPECT_EQ(inv->calls, 2);
}

struct AppListener : Behaviour {
    std::vector<std::string> heard;
    void OnApplicationPause(bool p) override { heard.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { heard.push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

TEST_F(LifecycleTest, ApplicationEventsReachEnabledBehaviours) {
    auto* on = GameObject::Create("on")->AddComponent<AppListener>();
    auto* off = GameObject::Create("off")->AddComponent<AppListener>();
    // Attached while active and switched off afterwards, so it is the state at the time of the
    // event that counts.
    off->gameObject()->SetActive(false);
    engine.SendApplicationFocus(false);
    engine.SendApplicationPause(true);
    engine.SendApplicationPause(false);
    engine.SendApplicationQuit();
    EXPECT_EQ(on->heard, (std::vector<std::string>{"blur", "pause", "resume", "quit"}));
    EXPECT_TRUE(off->heard.empty());
}

struct Listener {
    std::vector<int>* out;
    int id;
    // Packs listener and value into one number: id 1 hearing 5 gives 105.
    void On(int v) { out->push_back(id * 100 + v); }
};

TEST(EventTest, SnapshotRaiseAndLastEqualRemoval) {
    Event<int> e;
    std::vector<int> out;
    Listener a{&out, 1}, b{&out, 2};
    e.Add(&a, &Listener::On);
    e.Add(&b, &Listener::On);
    e.Add(&a, &Listener::On);
    e.Raise(5);
    EXPECT_EQ(out, (std::vector<int>{105, 205, 105}));
    e.Remove(&a, &Listener::On);  // takes out the last one only
    EXPECT_EQ(e.Count(), 2u);
    Listener absent{&out, 9};
    e.Remove(&absent, &Listener::On);  // no-op
    EXPECT_EQ(e.Count(), 2u);

    // Handlers that change the list while it is raised do not disturb this raise.
    static Event<int>* current = nullptr;
    static Listener* late = nullptr;
    current = &e;
    late = &absent;
    // The unary plus makes the lambda a plain function pointer, which allows no captures, so it
    // reaches the event and the listener through the static pointers.
    e.Add(+[](int) { current->Add(late, &Listener::On); });
    out.clear();
    e.Raise(1);
    // The listener added during the raise would have logged 901, but the raise keeps to the
    // handlers it started with. That 101 comes before 201 shows that Remove took the second a, not
    // the first.
    EXPECT_EQ(out, (std::vector<int>{101, 201}));
    EXPECT_EQ(e.Count(), 4u);
}

}  // namespace
