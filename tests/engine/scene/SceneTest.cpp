/*
 * Checks scene loading from JSON text to live objects: parsing, references between components,
 * included tables, load modes, failures and repeated loads of one file. Some tests go through an
 * engine's scene manager, with scenes from the fixture folder or from sources registered in code,
 * and others call ParseSceneText or LoadSceneFile directly and inspect the LoadedScene. A load
 * that fails yields no objects and one message naming the file and the place. Small behaviours
 * defined here count Awake and Start calls and record what a search finds during Awake. The type
 * registry is shared by all tests, so SetUp registers these behaviours before any scene is parsed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// Globals, because the scene loader creates the behaviours and a test has no hand in their
// construction. SetUp clears them before each test.
int g_awakes = 0;
int g_starts = 0;
// Counts its own Awake and Start calls, and holds a typed reference so that scenes can be written
// with good and bad targets for it.
struct Counter : Behaviour {
    Ref<Text> label;
    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        // The string is the member name a scene file uses, and it also appears in error messages
        // such as "Counter.label".
        v("label", label);
    }
    void Awake() override { ++g_awakes; }
    void Start() override { ++g_starts; }
};

// What a search in Awake finds during a scene load.
std::vector<std::string> g_seen;
// Each Awake adds two entries, first the search by type and then the search by name, so a test can
// compare the list in order.
struct Seeker : Behaviour {
    void Awake() override {
        g_seen.push_back(FindObjectOfType<Counter>() ? "counter" : "no counter");
        g_seen.push_back(GameObject::Find("Later") ? "later" : "no later");
    }
};

// Points the engine at the test fixtures, where the Menu and Patrol scenes are found by name.
Engine::Options FixtureOptions() {
    Engine::Options o;
    o.contentDir = KORVAN_TEST_FIXTURES;
    return o;
}

// Objects nested `depth` deep through their children.
std::string DeepChildren(int depth) {
    // Each level adds an object and an array. Depth 1 gives {"objects": [{"name": "N", "children":
    // []}]}, and depth 5000 is about 10,000 brackets deep, far over the limit of 100.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "N", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

// Holds no engine, unlike a fixture with one ready made: the tests need different options, and
// some build a new engine for every case.
struct SceneTest : ::testing::Test {
    void SetUp() override {
        RegisterEngineTypes();
        // Registration runs again before every test, so registering a name that is already present
        // has to be allowed.
        TypeRegistry::Instance().Register<Counter>("Counter");
        TypeRegistry::Instance().Register<Seeker>("Seeker");
        g_awakes = g_starts = 0;
        g_seen.clear();
    }
};

TEST_F(SceneTest, SceneFileBuildsObjectsAndBindsButtons) {
    Engine e(FixtureOptions());
    ASSERT_TRUE(e.Scenes().LoadScene("Menu"));
    Transform* title = GameObject::Find("Canvas")->transform()->Find("Title");
    // The lines below use the pointer, so a missing title must end the test here.
    ASSERT_NE(title, nullptr);
    auto* text = title->GetComponent<Text>();
    EXPECT_EQ(text->text, "Menu");  // from the included table
    EXPECT_EQ(text->fontSize, 20);  // the scene's own value wins
    EXPECT_EQ(title->gameObject()->tag, "Heading");
    EXPECT_EQ(title->localPosition, (Vector3{1, 2, 3}));
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);  // inactive objects are not found
    auto* go = GameObject::Find("Go")->GetComponent<Button>();
    EXPECT_TRUE(go->Press());
    // Press runs the handler bound by the scene before it returns, so the new text can be read
    // without running a frame.
    EXPECT_EQ(text->text, "Pressed");
}

TEST_F(SceneTest, ButtonBoundInTheSceneRunsItsHandler) {
    Engine e(FixtureOptions());
    ASSERT_TRUE(e.Scenes().LoadScene("Patrol"));
    auto buttons = FindObjectsOfType<Button>();
    ASSERT_EQ(buttons.size(), 1u);
    buttons[0]->Press();
    bool changed = false;
    // Looks through every Text, so the test does not depend on which object shows the message.
    for (Text* t : FindObjectsOfType<Text>()) changed = changed || t->text == "On patrol.";
    EXPECT_TRUE(changed);
}

TEST_F(SceneTest, BadSceneFailsWithOneMessageAndLoadsNothing) {
    struct Case {
        std::string text;
        const char* expected;
    };
    // Each expected text is a part of the message, not the whole. Objects are named by their path
    // from the root, as in 'A/B', and an object whose name cannot be read appears as '?'.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "object 'A': Nope: unknown component type"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Text", "txet": "x"}]}]}]})",
         "object 'A/B': Text.txet: unknown member"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Text", "fontSize": "big"}]}]})",
         "object 'A': Text.fontSize: expected"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Counter", "label": {"ref": "A/Missing"}}]}]})",
         "object 'A': Counter.label: no object at 'A/Missing'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Counter", "label": {"ref": "A"}}]}]})",
         "object 'A': Counter.label: 'A' has no component of this field's type (it has Transform, Counter)"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Button"},
            {"type": "Counter", "label": {"ref": "A", "component": "Button"}}]}]})",
         "object 'A': Counter.label: 'A' has a Button, which this field cannot hold"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Counter", "label": {"ref": "A", "component": "Text"}}]}]})",
         "object 'A': Counter.label: 'A' has no Text"},
        {R"({"objects": [{"name": "A", "colour": 3}]})", "object 'A': colour: unknown member"},
        {R"({"objects": [)", "not valid JSON"},
        // Malformed text ends in one message, never an exception or a stack overflow.
        {R"({"objects": [{"name": 7}]})", "object '?': name: expected a string, got number"},
        {R"({"objects": [{"name": "A", "position": {"x": 1e400}}]})", "not valid JSON (number overflow"},
        {DeepChildren(5000), "not valid JSON (nested deeper than 100 levels"},
    };
    for (const Case& c : cases) {
        Engine e;
        // The source holds a reference to the case. That is valid because the engine lives for one
        // pass of the loop and the array outlives it.
        e.Scenes().RegisterSceneSource("Bad", [&c] { return ParseSceneText(c.text, "Bad.json", "."); });
        LogCapture log;
        EXPECT_FALSE(e.Scenes().LoadScene("Bad", LoadSceneMode::Additive)) << c.expected;
        // Exactly one line: a scene that fails must not add follow-up messages from later steps.
        ASSERT_EQ(log.Lines().size(), 1u) << c.expected;
        EXPECT_NE(log.Lines()[0].text.find("Bad.json"), std::string::npos) << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find(c.expected), std::string::npos) << log.Lines()[0].text;
        EXPECT_EQ(e.Scenes().GetSceneByName("Bad"), nullptr);
        // Several of the bad scenes contain a Counter. None may wake, because objects become live
        // only after the whole scene has been read.
        EXPECT_EQ(g_awakes, 0);
    }
}

TEST_F(SceneTest, ReferencesResolveToTheNamedComponent) {
    Engine e;
    // The object holds both a Text and a Counter, so the reference names the component it wants as
    // well as the object.
    e.Scenes().RegisterSceneSource("S", [] {
        return ParseSceneText(R"({"objects": [{"name": "A", "components": [{"type": "Text", "text": "hi"},
            {"type": "Counter", "label": {"ref": "A", "component": "Text"}}]}]})",
                              "S.json", ".");
    });
    ASSERT_TRUE(e.Scenes().LoadScene("S"));
    auto* counter = FindObjectOfType<Counter>();
    // Checks that the reference is set before the next line follows it.
    ASSERT_TRUE(counter->label);
    EXPECT_EQ(counter->label->text, "hi");
}

TEST_F(SceneTest, AdditiveLoadProgressesOverFrames) {
    Engine e(FixtureOptions());
    e.Scenes().RegisterSceneSource("Extra", [] {
        return ParseSceneText(R"({"objects": [{"name": "C", "components": [{"type": "Counter"}]}]})",
                              "Extra.json", ".");
    });
    auto op = e.Scenes().LoadSceneAsync("Extra", LoadSceneMode::Additive);
    std::vector<float> progress;
    // The limit of ten frames keeps a load that never finishes from hanging the test.
    while (!op->isDone && progress.size() < 10) {
        e.RunFrame();
        progress.push_back(op->progress);
    }
    // Three frames: two equal steps up to 0.9, then the frame that puts the objects in place and
    // finishes at 1.
    EXPECT_EQ(progress, (std::vector<float>{0.45f, 0.9f, 1.0f}));
    EXPECT_EQ(g_awakes, 1);  // awake once its objects exist
    EXPECT_EQ(g_starts, 0);  // Start comes before its first Update, next frame
    e.RunFrame();
    EXPECT_EQ(g_starts, 1);
    EXPECT_NE(FindObjectOfType<Counter>(), nullptr);
    EXPECT_EQ(e.Scenes().GetActiveScene()->name, "Untitled");  // additive loads keep the active scene
}

TEST_F(SceneTest, FindFollowsSceneLoadOrder) {
    Engine e;
    // Both scenes are additive, so they stand beside the Untitled scene the engine starts with.
    for (const char* name : {"First", "Second"})
        e.Scenes().RegisterSceneSource(name, [name] {
            return ParseSceneText(std::string(R"({"objects": [{"name": ")") + name +
                                      R"(", "components": [{"type": "Counter"}]}]})",
                                  "x.json", ".");
        });
    ASSERT_TRUE(e.Scenes().LoadScene("First", LoadSceneMode::Additive));
    ASSERT_TRUE(e.Scenes().LoadScene("Second", LoadSceneMode::Additive));
    // Made last but found first: results follow the order in which scenes were loaded, not the
    // order in which objects were made.
    GameObject::Create("InUntitled")->AddComponent<Counter>();  // the active scene was loaded first
    auto all = FindObjectsOfType<Counter>();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->name(), "InUntitled");
    EXPECT_EQ(all[1]->name(), "First");
    EXPECT_EQ(all[2]->name(), "Second");
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsKeptObjects) {
    Engine e(FixtureOptions());
    ASSERT_TRUE(e.Scenes().LoadScene("Menu"));
    GameObject* keeper = GameObject::Find("Keeper");
    // Moves the object to a scene of its own, which neither the single load nor the unload below
    // touches.
    DontDestroyOnLoad(keeper);
    // A Ref turns false when its object is destroyed, so it can be tested after the load, where a
    // plain pointer would dangle.
    Ref<GameObject> canvas(GameObject::Find("Canvas"));
    auto op = e.Scenes().LoadSceneAsync("Menu", LoadSceneMode::Single);
    e.RunUntil([&] { return op->isDone; }, 1);
    EXPECT_FALSE(canvas);
    EXPECT_EQ(keeper->scene()->name, "DontDestroyOnLoad");
    // The same scene is loaded over itself, so two buttons here would mean the old one had
    // survived.
    EXPECT_EQ(FindObjectsOfType<Button>().size(), 1u);
    EXPECT_EQ(e.Scenes().GetActiveScene()->name, "Menu");
    auto unload = e.Scenes().UnloadSceneAsync("Menu");
    e.RunFrame();
    EXPECT_TRUE(unload->isDone);
    // Menu is unloaded by now, so this can only be the kept object.
    ASSERT_NE(GameObject::Find("Keeper"), nullptr);
}

TEST_F(SceneTest, AwakeDuringALoadFindsObjectsLaterInTheFile) {
    // The Seeker comes first in the file, and what it looks for comes later, with the Counter one
    // level deeper. Both are found only if all objects exist before any Awake runs.
    const char* text = R"({"objects": [{"name": "First", "components": [{"type": "Seeker"}]},
        {"name": "Later", "children": [{"name": "Deep", "components": [{"type": "Counter"}]}]}]})";
    // The immediate and the gradual load must give the same view, so both run against the same
    // text.
    for (bool async : {false, true}) {
        Engine e;
        g_seen.clear();
        e.Scenes().RegisterSceneSource("S", [text] { return ParseSceneText(text, "S.json", "."); });
        if (async) {
            auto op = e.Scenes().LoadSceneAsync("S", LoadSceneMode::Additive);
            e.RunUntil([&] { return op->isDone; }, 1);
        } else {
            ASSERT_TRUE(e.Scenes().LoadScene("S", LoadSceneMode::Additive));
        }
        EXPECT_EQ(g_seen, (std::vector<std::string>{"counter", "later"})) << (async ? "async" : "at once");
    }
}

// Covers two kinds of failure, a scene that does not exist and one that cannot be built, each
// through the immediate and the gradual load.
TEST_F(SceneTest, AFailedLoadIsReportedOnceAndHaltsTheEngine) {
    struct Case {
        const char* name;
        const char* reason;
    };
    for (const Case& c : {Case{"Nowhere", "Nowhere.json: no such scene file"},
                          Case{"Bad", "Bad.json: object 'A': Nope: unknown component type"}}) {
        for (bool async : {false, true}) {
            // A failed load halts the engine, so each combination needs a new one.
            Engine e(FixtureOptions());
            e.Scenes().RegisterSceneSource("Bad", [] {
                return ParseSceneText(R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                                      "Bad.json", ".");
            });
            LogCapture log;
            if (async) {
                auto op = e.Scenes().LoadSceneAsync(c.name, LoadSceneMode::Additive);
                // More frames than a good load takes, so an error reported again on each frame
                // would show up in the line count below.
                e.RunFrames(5);
                EXPECT_TRUE(op->failed) << c.name;
                // A failed operation does not become done. Code that waits for isDone alone would
                // keep waiting, so it has to look at failed as well.
                EXPECT_FALSE(op->isDone) << c.name;
                EXPECT_EQ(op->progress, 0.0f) << c.name;
                EXPECT_NE(op->error.find(c.reason), std::string::npos) << op->error;
            } else {
                EXPECT_FALSE(e.Scenes().LoadScene(c.name, LoadSceneMode::Additive));
            }
            ASSERT_EQ(log.Lines().size(), 1u) << c.name;
            EXPECT_NE(log.Lines()[0].text.find(c.reason), std::string::npos) << log.Lines()[0].text;
            EXPECT_TRUE(e.QuitRequested()) << c.name;
            // The halt reason is the logged line word for word.
            EXPECT_EQ(e.HaltReason(), log.Lines()[0].text);
        }
    }
}

TEST_F(SceneTest, AnErrorFromAnIncludedTableNamesTheTable) {
    struct Case {
        const char* table;      // tables/t.json; absent when null
        const char* overrides;  // the scene's own members beside the include
        const char* expected;   // the whole message
    };
    // The blame follows the text that holds the fault: a bad value in the table names the table,
    // while a bad override or an unreadable include names the scene. The cut-off table {"text": is
    // nine characters long with its space, so the parser stops at column 10.
    const Case cases[] = {
        {R"({"fontSize": "big"})", "",
         "./tables/t.json: object 'A/B': Text.fontSize: expected an integer, got string"},
        {R"({"txet": "x"})", "", "./tables/t.json: object 'A/B': Text.txet: unknown member"},
        {R"({"text": "fine"})", R"(, "fontSize": "big")",
         "S.json: object 'A/B': Text.fontSize: expected an integer, got string"},
        {R"({"text": )", "",
         "./tables/t.json: object 'A/B': Text: not valid JSON (parse error at line 1, column 10"},
        {"[1]", "", "./tables/t.json: object 'A/B': Text: expected a JSON object, got array"},
        {nullptr, "", "S.json: object 'A/B': Text.$include: cannot read ./tables/t.json"},
    };
    for (const Case& c : cases) {
        std::map<std::string, std::string> files;
        // Without a table the map stays empty, so the include finds nothing to read.
        if (c.table) files["./tables/t.json"] = c.table;
        // The overrides go inside the component after the include, so they must start with a comma
        // or be empty. The closing text ends the component, B, A and the scene in that order.
        const std::string text = std::string(R"({"objects": [{"name": "A", "children": [{"name": "B",
            "components": [{"type": "Text", "$include": "tables/t.json")") +
                                 c.overrides + "}]}]}]}";
        // The last argument stands in for the disk. It is asked for the include path joined to the
        // scene's folder ".", and an empty result means the file cannot be read.
        LoadedScene loaded = ParseSceneText(text, "S.json", ".", [&files](const std::string& path) {
            auto it = files.find(path);
            return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
        EXPECT_TRUE(loaded.roots.empty());
        // Compares only the start of the error, because the parser adds its own detail after the
        // position.
        EXPECT_EQ(loaded.error.substr(0, std::string(c.expected).size()), c.expected) << loaded.error;
    }
}

// A file loaded again is kept at its second build and copied after: each load's objects are its own,
// with the file's values and references into the same load, whatever became of an earlier load's objects.
TEST_F(SceneTest, RepeatedLoadsOfAFileAreFreshObjectsWithTheirOwnReferences) {
    testsupport::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "scenes");
    const std::string scene = (folder.Path() / "scenes" / "S.json").string();
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the first load reads it.
    std::ofstream(scene) << R"({"objects": [{"name": "A", "tag": "Heading", "active": false, "children": [
        {"name": "B", "position": {"x": 2}, "components": [{"type": "Text", "text": "hi"}]}]},
        {"name": "C", "components": [{"type": "Counter", "label": {"ref": "A/B", "component": "Text"}}]}]})";
    // Keeps every load alive until the end, so the last loop can check that later loads did not
    // disturb earlier ones.
    std::vector<LoadedScene> loads;
    // Four loads cover the first build, the second one that is kept, and two made by copying.
    for (int i = 0; i < 4; ++i) {
        loads.push_back(LoadSceneFile(scene));
        // Taken anew on every pass, because push_back may move the elements and leave an older
        // reference dangling.
        LoadedScene& loaded = loads.back();
        ASSERT_EQ(loaded.roots.size(), 2u) << loaded.error;
        GameObject& a = *loaded.roots[0];
        ASSERT_EQ(a.children().size(), 1u);
        GameObject& b = *a.children()[0];
        Text* text = b.GetComponent<Text>();
        Counter* counter = loaded.roots[1]->GetComponent<Counter>();
        ASSERT_TRUE(text && counter);
        EXPECT_EQ(a.tag, "Heading");
        EXPECT_FALSE(a.activeSelf());
        // B is inactive only through its parent, which shows that the parent link was in place
        // when activity was worked out.
        EXPECT_FALSE(b.activeInHierarchy());
        EXPECT_EQ(b.parent(), &a);
        EXPECT_EQ(b.transform()->localPosition, (Vector3{2, 0, 0}));
        EXPECT_EQ(text->text, "hi") << "load " << i;
        // The reference must lead to the Text of this load. A copy that still pointed at the kept
        // build or at an earlier load would fail here.
        EXPECT_EQ(counter->label.Get(), text) << "load " << i;
        // What a game does to its objects is no part of the next load.
        text->text = "changed";
        // Changes text, position and activity, each checked at the top of the next pass, so a
        // change that leaked into the kept build would be noticed.
        b.transform()->localPosition = Vector3{9, 9, 9};
        a.SetActive(true);
    }
    // Each earlier load still points at its own objects.
    for (LoadedScene& loaded : loads)
        EXPECT_EQ(loaded.roots[1]->GetComponent<Counter>()->label.Get(),
                  loaded.roots[0]->children()[0]->GetComponent<Text>());
}

// A name in the file may come to stand for another type between two loads of it (a test registers its
// own): the next load makes the type the name stands for now.
TEST_F(SceneTest, ALoadMakesTheTypeANameStandsForNow) {
    // Two distinct types with nothing in them: only their identity matters, and GetComponent tells
    // them apart.
    struct First : Behaviour {};
    struct Second : Behaviour {};
    testsupport::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "scenes");
    const std::string scene = (folder.Path() / "scenes" / "S.json").string();
    std::ofstream(scene) << R"({"objects": [{"name": "A", "components": [{"type": "Renamed"}]}]})";
    TypeRegistry::Instance().Register<First>("Renamed");
    for (int kept = 0; kept < 2; ++kept) {  // the second load keeps the build
        LoadedScene first = LoadSceneFile(scene);
        ASSERT_EQ(first.roots.size(), 1u) << first.error;
        EXPECT_NE(first.roots[0]->GetComponent<First>(), nullptr);
    }
    // Takes over the name while the file stays the same, so a check for changed files alone would
    // not notice that the kept build is out of date.
    TypeRegistry::Instance().Register<Second>("Renamed");
    LoadedScene second = LoadSceneFile(scene);
    ASSERT_EQ(second.roots.size(), 1u) << second.error;
    EXPECT_NE(second.roots[0]->GetComponent<Second>(), nullptr);
    EXPECT_EQ(second.roots[0]->GetComponent<First>(), nullptr);
}

// Parsed files are reused between loads, so each load must still see what the files hold now.
TEST_F(SceneTest, EveryLoadReadsTheSceneAndItsTablesAsTheyAreNow) {
    testsupport::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "scenes");
    std::filesystem::create_directories(folder.Path() / "tables");
    const std::string scene = (folder.Path() / "scenes" / "S.json").string();
    // The temporary stream closes at the end of the statement, so the load that follows sees the
    // complete text.
    auto write = [](const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; };
    auto sceneWith = [](const std::string& own) {
        // The include is written relative to the folder above "scenes", which is why the tables
        // are put beside that folder and not inside it.
        return R"({"objects": [{"name": "A", "components": [{"type": "Text", "$include": "tables/t.json")" + own +
               "}]}]}";
    };
    struct Step {
        const char* what;
        const char* table;     // written before the load; unchanged when null
        const char* sceneOwn;  // the scene's own members; unchanged when null
        const char* text;      // the Text's text after the load, or the start of the error
    };
    // The steps build on each other, since a null leaves the file from an earlier step in place.
    // Restoring the scene gives "two" because the table still holds it. "one" and "two" have the
    // same length, so the file size alone cannot reveal that rewrite. In the last step the lone
    // comma leaves a trailing comma in the component, which is not valid JSON.
    const Step steps[] = {
        {"first load", R"({"text": "one"})", "", "one"},
        {"again, unchanged", nullptr, nullptr, "one"},
        {"the table rewritten, same size", R"({"text": "two"})", nullptr, "two"},
        {"the scene rewritten", nullptr, R"(, "text": "own")", "own"},
        {"the scene restored", nullptr, "", "two"},
        {"the table broken", R"({"text": )", nullptr, "error"},
        {"the table mended", R"({"text": "one"})", nullptr, "one"},
        {"the scene broken", nullptr, ",", "error"},
    };
    for (const Step& step : steps) {
        // Both files are written before the load, so each step tests one load against the state it
        // describes.
        if (step.table) write(folder.Path() / "tables" / "t.json", step.table);
        if (step.sceneOwn) write(scene, sceneWith(step.sceneOwn));
        LoadedScene loaded = LoadSceneFile(scene);
        if (std::string(step.text) == "error") {
            EXPECT_TRUE(loaded.roots.empty()) << step.what;
            // The next step must recover from this, so a failed parse may not be kept in place of
            // the mended file.
            EXPECT_NE(loaded.error.find("not valid JSON"), std::string::npos) << step.what << ": " << loaded.error;
            continue;
        }
        ASSERT_EQ(loaded.roots.size(), 1u) << step.what << ": " << loaded.error;
        EXPECT_EQ(loaded.roots[0]->GetComponent<Text>()->text, step.text) << step.what;
    }
}

}  // namespace
