/*
 * Checks that type searches return the same objects, in the same order, as a plain depth-first
 * walk of the loaded scenes. Walked builds the reference list, ExpectSameAsWalk holds both search
 * functions against it, and NamesOfMarks turns a result into names that can be compared with
 * literals. The main test applies its changes in order to one engine, so every step starts from
 * the state the previous one left. The two shorter tests cover what is found while an object is
 * being destroyed and how engines alive at the same time keep their objects apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

struct Mark : Behaviour {};
struct SpecialMark : Mark {};
// Not a component: found by a cross cast.
struct Listener {
    virtual ~Listener() = default;
};
// Both bases matter: a search for Mark finds it through inheritance, and a search for Listener
// finds the same component through the cross cast.
struct ListeningMark : Mark, Listener {};

// The searches as a walk over every active object of the loaded scenes, depth first.
template <class T>
std::vector<T*> Walked() {
    std::vector<T*> out;
    Engine::Current().Scenes().ForEachActiveObject([&](GameObject& o) {
        // Components are tested one by one, so an object with two matches adds two entries. That
        // is why "a1", with a SpecialMark and a ListeningMark, is named twice in the expected
        // lists.
        for (auto& c : o.components())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        // True keeps the walk going, since the reference needs all the matches and not just the
        // first.
        return true;
    });
    return out;
}

template <class T>
void ExpectSameAsWalk(const std::string& step) {
    const std::vector<T*> walked = Walked<T>();
    EXPECT_EQ(FindObjectsOfType<T>(), walked) << step;
    // The single search must give the first entry of the walk, or null when nothing matches. Once
    // a1 has lost its SpecialMark and before scene B is loaded, the SpecialMark search takes the
    // null branch.
    EXPECT_EQ(FindObjectOfType<T>(), walked.empty() ? nullptr : walked.front()) << step;
}

std::vector<std::string> NamesOfMarks() {
    std::vector<std::string> names;
    for (Mark* m : FindObjectsOfType<Mark>()) names.push_back(m->gameObject()->name);
    return names;
}

GameObject* Child(GameObject* parent, const std::string& name) {
    return GameObject::Create(name, parent->transform());
}

// A scene made in code: a root "<name>Root" with a marked child "<name>Kid".
LoadedScene MarkedScene(const std::string& name) {
    LoadedScene s;
    // Built with make_unique, the tree belongs to no scene yet. The LoadedScene owns it through
    // its root, so the kid has to be adopted before the root is moved into the list.
    auto root = std::make_unique<GameObject>(name + "Root");
    root->AddComponent<Mark>();
    auto kid = std::make_unique<GameObject>(name + "Kid");
    kid->AddComponent<SpecialMark>();
    root->AdoptChild(std::move(kid));
    s.roots.push_back(std::move(root));
    return s;
}

TEST(World, SearchesKeepLoadOrderAndLivenessThroughEveryChange) {
    // The engine comes first because GameObject::Create puts its objects into the current engine.
    Engine engine;
    engine.Scenes().RegisterSceneSource("B", [] { return MarkedScene("b"); });
    engine.Scenes().RegisterSceneSource("C", [] { return MarkedScene("c"); });
    auto* a = GameObject::Create("a");
    a->AddComponent<Mark>();
    auto* a1 = Child(a, "a1");
    a1->AddComponent<SpecialMark>();
    a1->AddComponent<ListeningMark>();
    auto* a2 = Child(a, "a2");
    a2->AddComponent<Mark>();
    auto* b = GameObject::Create("b");
    auto* b1 = Child(b, "b1");
    b1->AddComponent<ListeningMark>();
    // Declared outside the steps so that the operation can still be asked for its state after the
    // last one.
    std::shared_ptr<AsyncOperation> unload;

    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> marks;
    };
    // Each list is the full expected result after its change, with the earlier changes still in
    // force. Inserting or moving a step therefore alters the lists after it.
    const std::vector<Step> steps = {
        {"as built", [] {}, {"a", "a1", "a1", "a2", "b1"}},
        {"a parent deactivated", [&] { a->SetActive(false); }, {"b1"}},
        {"the parent active again, a child inactive",
         [&] {
             a->SetActive(true);
             a1->SetActive(false);
         },
         {"a", "a2", "b1"}},
        {"the child active again", [&] { a1->SetActive(true); }, {"a", "a1", "a1", "a2", "b1"}},
        {"a disabled component is still found",
         [&] { a2->GetComponent<Mark>()->SetEnabled(false); },
         {"a", "a1", "a1", "a2", "b1"}},
        {"reparented under a later root",
         [&] { a1->transform()->SetParent(b->transform()); },
         {"a", "a2", "b1", "a1", "a1"}},
        {"made first sibling", [&] { a1->transform()->SetAsFirstSibling(); }, {"a", "a2", "a1", "a1", "b1"}},
        {"a root moved to the front",
         [&] { b->transform()->SetSiblingIndex(0); },
         {"a1", "a1", "b1", "a", "a2"}},
        {"a component added to an earlier object",
         [&] { b->AddComponent<Mark>(); },
         {"b", "a1", "a1", "b1", "a", "a2"}},
        {"destroyed: still found in its frame", [&] { Destroy(b1); }, {"b", "a1", "a1", "b1", "a", "a2"}},
        {"gone at the end of the frame", [&] { engine.RunFrame(); }, {"b", "a1", "a1", "a", "a2"}},
        {"one component destroyed",
         [&] {
             // Destroy takes effect at the end of a frame, so the frame has to run before the
             // shorter list holds. The ListeningMark stays, which leaves a1 named once.
             Destroy(a1->GetComponent<SpecialMark>());
             engine.RunFrame();
         },
         {"b", "a1", "a", "a2"}},
        {"a copy under a root",
         [&] { Instantiate(a1, a->transform())->name = "copy"; },
         {"b", "a1", "a", "a2", "copy"}},
        {"an additive load comes after",
         [&] { engine.Scenes().LoadScene("B", LoadSceneMode::Additive); },
         {"b", "a1", "a", "a2", "copy", "bRoot", "bKid"}},
        {"a root kept alive moves to the keep-alive scene",
         [&] { DontDestroyOnLoad(a); },
         {"b", "a1", "bRoot", "bKid", "a", "a2", "copy"}},
        {"an unload in progress",
         [&] { unload = engine.Scenes().UnloadSceneAsync("Untitled"); },
         {"b", "a1", "bRoot", "bKid", "a", "a2", "copy"}},
        {"the unloaded scene is gone", [&] { engine.RunFrame(); }, {"bRoot", "bKid", "a", "a2", "copy"}},
        {"a single load keeps the kept objects",
         [&] { engine.Scenes().LoadScene("C"); },
         {"a", "a2", "copy", "cRoot", "cKid"}},
        {"a root added in code joins the active scene",
         [&] { GameObject::Create("d")->AddComponent<Mark>(); },
         {"a", "a2", "copy", "cRoot", "cKid", "d"}},
        {"a kept child reparented into the loaded scene",
         [&] { a2->transform()->SetParent(GameObject::Find("cKid")->transform()); },
         {"a", "copy", "cRoot", "cKid", "a2", "d"}},
    };
    for (const Step& step : steps) {
        step.change();
        // The literal names pin the order down independently, as an error in the walk itself could
        // otherwise match the same error in the searches.
        EXPECT_EQ(NamesOfMarks(), step.marks) << step.what;
        ExpectSameAsWalk<Mark>(step.what);
        ExpectSameAsWalk<SpecialMark>(step.what);
        ExpectSameAsWalk<Listener>(step.what);
        // Each object has a Transform, so this also compares objects without a mark, such as b in
        // the early steps.
        ExpectSameAsWalk<Transform>(step.what);
    }
    EXPECT_TRUE(unload->isDone);
}

// What a marked object finds of the marks while it is destroyed.
std::vector<size_t> g_foundOnDestroy;
struct SeekingMark : Mark {
    // The count includes the object being destroyed: the seeker and "other" make 2.
    void OnDestroy() override { g_foundOnDestroy.push_back(FindObjectsOfType<Mark>().size()); }
};

TEST(World, AnObjectIsFoundUntilItsDestroyTakesEffect) {
    Engine engine;
    // The record is global and would otherwise carry entries over from an earlier run of the test.
    g_foundOnDestroy.clear();
    GameObject::Create("seeker")->AddComponent<SeekingMark>();
    GameObject::Create("other")->AddComponent<Mark>();
    EXPECT_EQ(FindObjectsOfType<Mark>().size(), 2u);
    Destroy(FindObjectOfType<SeekingMark>()->gameObject());
    engine.RunFrame();
    // The braces make a list with the single element 2, so this also checks that OnDestroy ran
    // exactly once.
    EXPECT_EQ(g_foundOnDestroy, std::vector<size_t>{2});
    EXPECT_EQ(NamesOfMarks(), std::vector<std::string>{"other"});
}

TEST(World, EachEngineFindsOnlyItsOwnObjects) {
    Engine outer;
    GameObject::Create("outer")->AddComponent<Mark>();
    {
        // The newer engine becomes the current one, and leaving this block makes the outer engine
        // current again.
        Engine inner;
        GameObject::Create("inner")->AddComponent<Mark>();
        EXPECT_EQ(NamesOfMarks(), std::vector<std::string>{"inner"});
        // A tree not yet in a scene is not found either.
        auto detached = std::make_unique<GameObject>("detached");
        detached->AddComponent<Mark>();
        EXPECT_EQ(NamesOfMarks(), std::vector<std::string>{"inner"});
    }
    EXPECT_EQ(NamesOfMarks(), std::vector<std::string>{"outer"});
}

}  // namespace
