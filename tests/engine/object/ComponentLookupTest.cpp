#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// A handler interface that is no component, so that a lookup must cross over to it.
struct Pokeable {
    virtual ~Pokeable() = default;
    virtual int Poke() const = 0;
    int padding = 0;
};

struct Shape : Behaviour {};
struct Square : Shape, Pokeable {
    int Poke() const override { return 1; }
};
struct Circle : Shape {};
struct Switch : Pokeable, Behaviour {  // the interface first: it sits at another address than the component
    int Poke() const override { return 2; }
};
struct Plain : Component {};

// What a lookup must give: every component of the object that dynamic_cast makes a T, in attach order.
template <class T>
std::vector<T*> Expected(const GameObject& go) {
    std::vector<T*> out;
    for (auto& c : go.components())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void ExpectSameAsCasts(const GameObject& go, const std::string& label) {
    const std::vector<T*> expected = Expected<T>(go);
    EXPECT_EQ(go.GetComponents<T>(), expected) << label;
    EXPECT_EQ(go.GetComponent<T>(), expected.empty() ? nullptr : expected.front()) << label;
}

void ExpectAllLookups(const GameObject& go, const std::string& label) {
    ExpectSameAsCasts<Component>(go, label);
    ExpectSameAsCasts<Behaviour>(go, label);
    ExpectSameAsCasts<Shape>(go, label);
    ExpectSameAsCasts<Square>(go, label);
    ExpectSameAsCasts<Circle>(go, label);
    ExpectSameAsCasts<Switch>(go, label);
    ExpectSameAsCasts<Plain>(go, label);
    ExpectSameAsCasts<Pokeable>(go, label);
    ExpectSameAsCasts<const Pokeable>(go, label);
}

void Attach(GameObject& go, char kind) {
    switch (kind) {
        case 's': go.AddComponent<Square>(); break;
        case 'c': go.AddComponent<Circle>(); break;
        case 'b': go.AddComponent<Switch>(); break;
        case 'p': go.AddComponent<Plain>(); break;
        default: FAIL() << kind;
    }
}

struct ComponentLookupTest : ::testing::Test {
    Engine engine;
};

// Each case is asked in a fresh order of types, so that a type's answer learnt on one object holds on the next.
TEST_F(ComponentLookupTest, LookupsGiveWhatCastsGiveInAttachOrder) {
    for (const std::string kinds : {"", "s", "bsc", "csbpsb", "pp", "bb", "cs", "scbp"}) {
        GameObject* go = GameObject::Create("Object " + kinds);
        for (char k : kinds) Attach(*go, k);
        ExpectAllLookups(*go, kinds);
    }
}

TEST_F(ComponentLookupTest, AnInterfaceAtAnotherAddressIsFoundWhereItIs) {
    GameObject* go = GameObject::Create("Switches");
    Switch* switcher = go->AddComponent<Switch>();
    go->AddComponent<Square>();
    std::vector<Pokeable*> found = go->GetComponents<Pokeable>();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], static_cast<Pokeable*>(switcher));
    EXPECT_EQ(found[0]->Poke(), 2);
    EXPECT_EQ(found[1]->Poke(), 1);
}

// Destroy takes effect at the end of the frame: until then the component is found, after it not.
TEST_F(ComponentLookupTest, ADestroyedComponentIsFoundUntilTheEndOfTheFrame) {
    GameObject* go = GameObject::Create("Shapes");
    go->AddComponent<Circle>();
    Square* square = go->AddComponent<Square>();
    go->AddComponent<Switch>();
    Destroy(square);
    ExpectAllLookups(*go, "before the frame ends");
    EXPECT_EQ(go->GetComponents<Pokeable>().size(), 2u);
    engine.RunFrame();
    ExpectAllLookups(*go, "after the frame");
    EXPECT_EQ(go->GetComponents<Pokeable>().size(), 1u);
}

// A component leaving during the frame's end still finds its own object's parts while it is told.
struct SeesItsNeighbours : Behaviour {
    std::vector<size_t>* seen = nullptr;
    void OnDestroy() override { seen->push_back(GetComponents<Shape>().size()); }
};

TEST_F(ComponentLookupTest, AComponentBeingDestroyedStillSeesItsObject) {
    std::vector<size_t> seen;
    GameObject* go = GameObject::Create("Parts");
    go->AddComponent<Circle>();
    go->AddComponent<SeesItsNeighbours>()->seen = &seen;
    go->AddComponent<Square>();
    Destroy(go);
    engine.RunFrame();
    EXPECT_EQ(seen, std::vector<size_t>{2});
}

TEST_F(ComponentLookupTest, ParentAndChildLookupsKeepTheirOrder) {
    GameObject* top = GameObject::Create("Top");
    top->AddComponent<Circle>();
    GameObject* middle = GameObject::Create("Middle", top->transform());
    Square* square = middle->AddComponent<Square>();
    GameObject* low = GameObject::Create("Low", middle->transform());
    Switch* switcher = low->AddComponent<Switch>();
    Circle* lowCircle = low->AddComponent<Circle>();

    EXPECT_EQ(low->GetComponentInParent<Shape>(), lowCircle);
    EXPECT_EQ(low->GetComponentInParent<Square>(), square);
    EXPECT_EQ(top->GetComponentInChildren<Pokeable>(), static_cast<Pokeable*>(square));
    std::vector<Shape*> shapes = top->GetComponentsInChildren<Shape>();
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[1], square);
    EXPECT_EQ(shapes[2], lowCircle);
    low->SetActive(false);
    EXPECT_EQ(top->GetComponentsInChildren<Pokeable>(), std::vector<Pokeable*>{square});
    EXPECT_EQ(top->GetComponentsInChildren<Pokeable>(true).back(), static_cast<Pokeable*>(switcher));
}

}  // namespace
