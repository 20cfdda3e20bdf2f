#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

struct Part : Behaviour {
    Ref<GameObject> sibling;
    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("sibling", sibling);
    }
};
struct Extra : Behaviour {};

struct Node {
    std::string name;
    bool activeSelf;
    bool activeInHierarchy;
    std::vector<uint64_t> ids;  // the object's, then each component's in order
    bool operator==(const Node&) const = default;
};

// Depth first, each object before its children: the order a copy is made in.
void Collect(const GameObject& o, std::vector<Node>& out) {
    Node n{o.name, o.activeSelf(), o.activeInHierarchy(), {o.InstanceId()}};
    for (auto& c : o.components()) n.ids.push_back(c->InstanceId());
    out.push_back(n);
    for (auto& child : o.children()) Collect(*child, out);
}

// Ids come from one counter and the physics world orders contacts by them: a copy takes them object by
// object, depth first, each object's transform and components before its children, and keeps the
// activity of every object of the template.
TEST(Instantiate, MakesObjectsDepthFirstAndKeepsTheirActivity) {
    Engine engine;
    auto* tmpl = GameObject::Create("root");
    tmpl->AddComponent<Part>();
    auto* hidden = GameObject::Create("hidden", tmpl->transform());
    hidden->AddComponent<Extra>();
    hidden->SetActive(false);
    auto* deep = GameObject::Create("deep", hidden->transform());
    deep->AddComponent<Part>()->sibling = hidden;
    deep->AddComponent<Extra>();
    GameObject::Create("second", tmpl->transform())->AddComponent<Part>();

    GameObject* copy = Instantiate(tmpl);
    std::vector<Node> original, copied;
    Collect(*tmpl, original);
    Collect(*copy, copied);
    ASSERT_EQ(copied.size(), original.size());
    uint64_t last = copied[0].ids[0] - 1;
    for (size_t i = 0; i < copied.size(); ++i) {
        EXPECT_EQ(copied[i].name, original[i].name);
        EXPECT_EQ(copied[i].activeSelf, original[i].activeSelf) << copied[i].name;
        EXPECT_EQ(copied[i].activeInHierarchy, original[i].activeInHierarchy) << copied[i].name;
        ASSERT_EQ(copied[i].ids.size(), original[i].ids.size()) << copied[i].name;
        for (uint64_t id : copied[i].ids) EXPECT_EQ(id, ++last) << copied[i].name;
    }
    EXPECT_EQ(copy->transform()->Find("hidden/deep")->GetComponent<Part>()->sibling.Get(),
              copy->transform()->Find("hidden")->gameObject());
}

}  // namespace
