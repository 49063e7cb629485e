/*
 * Tests the content compiler from end to end. Each test writes small YAML files into a temporary
 * folder, compiles them, and then checks the errors returned or starts an Engine on the pack and
 * looks at what it loads. The types registered first give that YAML something to name, and some of
 * their fields are declared as names of scenes, dialogs, texts or pictures, which the compiler has
 * to find. A slow importer that counts its runs makes the work of the cache visible.
 */
#include <fstream>

#include "content/Importer.h"
#include "content/pipeline/Compiler.h"
#include "engine/animation/Animator.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "engine/net/Bundle.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

enum class Finish { Matte, Shiny };
KOVA_ENUM(Finish, Matte, Shiny);

// Has a field for each kind of value that the templates below write: a number, a text, an enum, a
// component, an object, an asset and a list of reactions.
class Hatch : public Component {
public:
    static void Describe(TypeBuilder<Hatch>& type);

    void Open() { isOpen = true; }

    float speed = 1;
    std::string label;
    Finish finish = Finish::Matte;
    Ref<Hatch> twin;
    Ref<SceneObject> debris;
    Asset<TextAsset> manual;
    ReactionList<> onOpened;
    // Left out of the described fields, so the tests can take it as proof that Open was called.
    bool isOpen = false;
};

KOVA_TYPE(Hatch, Component) {
    KOVA_FIELDS(speed, label, finish, twin, debris, manual, onOpened);
    // Lets reactions in the content call it by name, as `Right.Open` does.
    KOVA_METHODS(Open);
}

// Adds nothing to Hatch, whose place it takes through `replace` while the label and speed set by
// the template carry over.
class BlastHatch : public Hatch {};
KOVA_PLAIN_TYPE(BlastHatch, Hatch);

/// Stands in for the game's class of this name, to which the check of state names is tied.
class PlayAnimatorOnStart : public Component {
public:
    static void Describe(TypeBuilder<PlayAnimatorOnStart>& type);

    Ref<Animator> animator;
    std::string stateName;
};

KOVA_TYPE(PlayAnimatorOnStart, Component) { KOVA_FIELDS(animator, stateName); }

/// Names a scene, a dialog and a tutorial, as some of the game's classes do.
class Signpost : public Component {
public:
    static void Describe(TypeBuilder<Signpost>& type);

    std::string sceneName;
    std::string dialogInfoName;
    std::string tutorialName;
};

KOVA_TYPE(Signpost, Component) {
    KOVA_FIELDS(sceneName, dialogInfoName, tutorialName);
    type.Names("sceneName", NamedThing::Scene);
    type.Names("dialogInfoName", NamedThing::Dialog);
    // Not looked up as it stands: `Jump` asks for a text named 'Jump_Title'.
    type.Names("tutorialName", NamedThing::Tutorial);
}

/// Names its picture by a bare name in a folder, as the store's products do.
struct Offer {
    static void Describe(TypeBuilder<Offer>& type);

    std::string icon;
    int price = 0;
};

KOVA_TYPE(Offer) {
    KOVA_FIELDS(icon, price);
    // The folder goes in front of the name, so `CronCase` asks for the picture 'Icons/CronCase'.
    type.Names("icon", NamedThing::Picture, "Icons");
}

class Catalogue : public Resource {
public:
    static void Describe(TypeBuilder<Catalogue>& type);

    std::vector<Offer> offers;
};

// Pictures are checked inside this list as well, by what Offer declares about its `icon`.
KOVA_TYPE(Catalogue, Resource) { KOVA_FIELDS(offers); }

// Grows over the whole life of the process, so a test that reads it sets it to 0 first.
int slowImports = 0;

// Treats the file's content as a key: a file that says `hello` gets the text that a
// .words.txt.yaml file has for `hello`. The lookup goes through `source`, so the build can tell
// which word the result rests on and leave it cached when another one changes.
void ImportSlowly(Source& source, Output& output) {
    ++slowImports;
    TextAsset asset;
    asset.text = source.Definition(".words.txt.yaml", source.yaml()).AsString();
    output.AddAsset(source.resourcePath(), asset);
}

// A build may spell the path of an importer's code as it likes: absolute, from its own folder, or from the root.
constexpr std::string_view kSlowSuffixes[] = {".slow", ".slow-from-build", ".slow-from-root"};
// The initialiser runs with the program's other globals, so the importers are there before a test
// compiles anything. They share one function and differ in their suffix and in how the path of
// this source is spelled.
[[maybe_unused]] const bool kSlowImporters = [] {
    const std::string_view spellings[] = {__FILE__, "../tests/tools/CompilerTest.cpp", "tests/tools/CompilerTest.cpp"};
    for (int i = 0; i < 3; ++i)
        Importer::Register({.suffix = kSlowSuffixes[i], .import = ImportSlowly, .isCached = true}, spellings[i]);
    return true;
}();
// Writes nothing out. The words get into the pack only by way of ImportSlowly, which looks them
// up.
KOVA_IMPORTER({".words.txt.yaml", [](Source&, Output&) {}});

class CompilerTest : public ::testing::Test {
protected:
    // Tests of one process use the same path, so what one leaves behind, its cache included, would
    // count as input to the next. This also runs after a failed ASSERT.
    ~CompilerTest() override { remove_all(root); }

    // Replaces a file that is already there. The stream is a temporary and closes at the end of
    // its statement, so the text is on disk before Compile reads it.
    void Write(const std::string& file, std::string_view text) {
        create_directories(root / "content");
        std::ofstream(root / "content" / file) << text;
    }

    // Output and cache stay the same from call to call, which lets a second build in one test find
    // the work of the first.
    CompileResult Compile() { return CompileContent({root, root / "out", root / "cache"}); }

    // The process id keeps programs that run at the same time apart.
    const fs::path root = fs::temp_directory_path() / fmt::format("kova-compiler-test-{}", getpid());
};

// One template is used twice, with its defaults and with values of its own, and the result is
// checked in a running scene.
TEST_F(CompilerTest, TemplatesExtendNestAndOverride) {
    Write("Manual.txt", "Pull.");
    // `label` is put into a longer string, while `speed` is passed on whole. As `speed` has no
    // default, a user that gives none leaves Hatch at its own 1.
    Write("kit.yaml", R"(
Debris: {}
Hatch:
  params: {label: plain, speed: }
  Hatch: {label: "a ${label} hatch", speed: $speed, debris: /Debris, manual: Manual, onOpened: [{Light.SetActive: true}]}
  children: {Light: {active: false}, Spare: {}}
)");
    // Left's `onOpened` takes the place of the template's list and doesn't add to it, so Left
    // never lights its Light.
    Write("room.scenes.yaml", R"(
Room:
  children:
    Left: {template: Hatch, Hatch: {twin: Right, onOpened: [Right.Open, {Right.speed: 9}]}, remove: Spare}
    Right:
      template: Hatch
      with: {label: red, speed: 3}
      replace: {Hatch: BlastHatch}
      rotation: [0, 90, 0]
      edit: {Light: {position: [0, 0, 2]}}
)");
    ASSERT_THAT(Compile().errors, ::testing::IsEmpty());

    Engine engine({.pack = root / "out" / "kova.pack"});
    Scenes::Load("Room");
    engine.RunFrame(0.02);
    // `twin` is written as the name of an object and arrives as the Hatch on it, here the
    // BlastHatch that `replace` put there.
    const Ref<Hatch> left = Scenes::FindNamed("Left")->Get<Hatch>(), right = left->twin;
    EXPECT_EQ(left->label + ", " + right->label, "a plain hatch, a red hatch");
    EXPECT_EQ(left->speed, 1);
    EXPECT_EQ(right->speed, 3);
    EXPECT_EQ(left->debris, LoadTemplate("Debris"));
    EXPECT_EQ(left->manual->text, "Pull.");
    EXPECT_FALSE(left->object().FindChild("Spare"));
    EXPECT_TRUE(right.As<BlastHatch>());

    // Left's reactions act on Right: they open it and raise its speed from 3 to 9. Right's own
    // list is still the template's and switches on its Light.
    left->onOpened();
    right->onOpened();
    EXPECT_TRUE(right->isOpen);
    EXPECT_EQ(right->speed, 9);
    // The light lies 2 along Right's Z, and the turn by 90 degrees about Y points that along X:
    // (0, 0, 2) becomes (2, 0, 0). Left's Light is inactive and isn't found.
    EXPECT_THAT(Scenes::FindNamed("Light")->position(), IsNear({2, 0, 0})) << "only the right one is lit";
}

// A bundle is made up of the scenes that name it, so the list of bundles itself says nothing of
// their contents.
TEST_F(CompilerTest, BundlesFollowFromTheirScenes) {
    Write("all.bundles.yaml",
          "{appVersion: 2.0.1, bundles: {near: {id: 1, shipped: true}, far: {id: 2}, empty: {id: 3}}}");
    Write("levels.scenes.yaml", "{Yard: {bundle: near}, Cave: {bundle: far}, Peak: {bundle: farr}}");
    // The wrong name in Peak is reported, but it doesn't keep the compiler from writing the output
    // that the rest of this test reads.
    EXPECT_THAT(Compile().errors, ::testing::ElementsAre(HasSubstr("There is no bundle 'farr'. Did you mean 'far'?")));

    const Value offered = Json::Parse(*Files::Read(root / "out/server/dataset.json"))["bundleInfoList"];
    // Only near and far are offered, as no scene names `empty`. This is an ASSERT because the next
    // line reads the second item.
    ASSERT_EQ(offered.items().size(), 2);
    EXPECT_EQ(offered.items()[1]["size"].AsInt(), file_size(root / "out/server/bundles/2"));

    const Engine engine({.pack = root / "out/kova.pack"});
    EXPECT_THAT(Resources::Load<TextAsset>("CustomAssetBundleManifest")->text,
                HasSubstr("<bundleName>far</bundleName><scenes><string>Cave</string></scenes>"));
    // Yard is in a bundle, so the pack alone doesn't have it. Mounting the output's own bundle
    // folder brings it in, as near is marked as shipped. Cave stays away, since far is left for
    // the server to hand out.
    EXPECT_FALSE(Scenes::Exists("Yard"));
    Bundle::MountAll(root / "out/bundle");
    EXPECT_TRUE(Scenes::Exists("Yard"));
    EXPECT_FALSE(Scenes::Exists("Cave"));
}

// Every case is compiled by itself and has to give its message at the file and line of the
// mistake.
TEST_F(CompilerTest, EveryMistakeNamesItsLineAndWhatWasMeant) {
    const std::pair<const char*, const char*> cases[] = {
        {"Hach: {}", "There is no class 'Hach'. Did you mean 'Hatch'?"},
        {"Hatch: {sped: 1}", "Hatch has no field 'sped'. Did you mean 'speed'?"},
        {"Hatch: {speed: fast}", "Expected a number, but found 'fast'."},
        {"Hatch: {finish: Shiney}", "'Shiney' is no Finish. Did you mean 'Shiny'?"},
        {"Hatch: {onOpened: [Opn]}",
         "Nothing on '' has a method or field 'Opn' that can be called so. Did you mean 'Open'?"},
        {"Hatch: {manual: Manuel}", "There is no TextAsset 'Manuel'. Did you mean 'Manual'?"},
        {"Hatch: {debris: Lihgt}", "There is no object 'Lihgt'. Did you mean 'Light'?"},
        {"Hatch: {debris: /Thng}", "There is no template 'Thng'. Did you mean 'Thing'?"},
        {"Hatch: {twin: Light}", "'Light' is of the wrong type"},
        {"layer: Defualt", "Unknown layer 'Defualt'. Did you mean 'Default'?"},
        {"postion: [0, 0, 0]", "An object has no 'postion'. Did you mean 'position'?"},
        {"PlayAnimatorOnStart: {animator: self, stateName: Idel}\n  Animator: {graph: Graph}",
         "Graph has no state 'Idel'. Did you mean 'Idle'?"},
        {"Hatch: {onOpened: [{Play: Idel}]}\n  Animator: {graph: Graph}",
         "Graph has no state 'Idel'. Did you mean 'Idle'?"},
        {"Hatch: {onOpened: [{SetTrigger: hit}]}\n  Animator: {graph: Graph}", "Graph has no parameter 'hit'."},
        {"Hatch: {onOpened: [{Play: Spinn}]}\n  ClipPlayer: {clips: [Clips/Spin]}",
         "This player holds no clip 'Spinn'. Did you mean 'Spin'?"},
        {"Signpost: {sceneName: Stor}", "There is no scene 'Stor'. Did you mean 'Store'?"},
        {"Signpost: {dialogInfoName: Helo}", "There is no dialog 'Helo'. Did you mean 'Hello'?"},
        {"Signpost: {tutorialName: Jump}", "There is no text 'Jump_Title'."},
        {"template: Thing", "'Thing' contains itself."},
        {"children: {}", "'children' is written twice."},
    };
    // These files hold the names that the cases miss by a letter or two, such as Manual, Spin,
    // Store, Hello and Idle. Without them there would be nothing to suggest.
    Write("Manual.txt", "");
    Write("all.clips.yaml", "Clips: {Spin: {loop: true}}");
    Write("all.scenes.yaml", "Store: {}");
    Write("all.records.yaml", "'Dialog/Data/{language}/Hello': hi");
    Write("graph.yaml", "Graph: {type: AnimatorGraph, layers: [{states: [{name: Idle}]}]}");
    for (const auto& [line, message] : cases) {
        Write("kit.yaml", fmt::format("Thing:\n  children: {{Light: {{}}}}\n  {}\n", line));
        EXPECT_THAT(Compile().errors, Contains(HasSubstr(fmt::format("content/kit.yaml:3: {}", message)))) << line;
    }

    Write("menu.texts.yaml", "Play: {en: Play, es: Jugar}\nQuit: {en: Quit}\n");
    EXPECT_THAT(Compile().errors, Contains("content/menu.texts.yaml:2: This text lacks its Spanish (es)."));
}

TEST_F(CompilerTest, ALegendKeyThatIsGroundInAPlanIsRefused) {
    Write("rig.yaml", "Rigs/Yard: {}\nMarker: {}\n");
    // The theme paves with '.', which makes that character ground here. 'v' is refused although
    // the theme doesn't mention it.
    Write("Yard.themes.yaml", "Yard: {rig: Rigs/Yard, scenery: {pavings: {'.': {color: '#FFFFFF'}}}}\n");
    Write("Yard.level.yaml",
          "scene: Yard\ntheme: Yard\nsquad: []\nplan: |\n  #.v.m.#\nlegend:\n  v: Marker\n  m: Marker\n  .: Marker\n");
    const auto errors = Compile().errors;
    EXPECT_THAT(errors, Contains(HasSubstr("content/Yard.level.yaml:7: 'v' is ground in a plan")));
    EXPECT_THAT(errors, Contains(HasSubstr("content/Yard.level.yaml:9: '.' is ground in a plan")));
    // 'm' is written just like the other two, which shows that the plan's characters aren't
    // refused wholesale.
    EXPECT_THAT(errors, Not(Contains(HasSubstr("'m' is ground"))));
}

TEST_F(CompilerTest, OneRunReportsEveryNameThatNothingAnswersTo) {
    // The only picture there is. `CronCasse` and `CronCas` are near enough to have it suggested,
    // while `Pouch` gets no suggestion.
    Write("icons.pictures.yaml", "Icons/CronCase: {size: 8, svg: '<rect width=\"8\" height=\"8\"/>'}\n");
    Write("all.scenes.yaml", "Store: {}");
    Write("shop.yaml",
          "Sign:\n"
          "  Signpost: {sceneName: Stor, dialogInfoName: Helo, tutorialName: Jump}\n"
          "Shop:\n"
          "  type: Catalogue\n"
          "  offers: [{icon: CronCasse, price: 2}, {icon: CronCase}, {icon: Pouch}]\n");
    Write("sale.records.yaml", "Sale: {record: Offer, icon: CronCas, price: lots,\n  cost: 2}\n");
    // Matches the whole list in any order, so an extra error fails as well, for example one about
    // the correct `CronCase`. `Helo` gets no suggestion here because the test writes no dialog.
    EXPECT_THAT(
        Compile().errors,
        ::testing::UnorderedElementsAre(
            "content/shop.yaml:2: There is no scene 'Stor'. Did you mean 'Store'?",
            "content/shop.yaml:2: There is no dialog 'Helo'.", "content/shop.yaml:2: There is no text 'Jump_Title'.",
            "content/shop.yaml:5: There is no picture 'Icons/CronCasse'. Did you mean 'CronCase'?",
            "content/shop.yaml:5: There is no picture 'Icons/Pouch'.",
            "content/sale.records.yaml:1: There is no picture 'Icons/CronCas'. Did you mean 'CronCase'?",
            "content/sale.records.yaml:1: Expected a whole number, but found 'lots'.",
            "content/sale.records.yaml:2: Offer has no field 'cost'."));
}

TEST_F(CompilerTest, AnUnclosedBracketIsReportedWhereItOpens) {
    const std::pair<const char*, const char*> cases[] = {
        {"Thing:\n  tags: [a, b,\n    c\n\nOther: 1\n", "content/bad.yaml:2: This is not valid YAML: the '[' here"},
        {"Thing:\n  at: {x: 1,\n  y: 2\nOther: 1\n", "content/bad.yaml:2: This is not valid YAML: the '{' here"},
        {"Thing: [a]\nOther: {x: 1\n", "content/bad.yaml:2: This is not valid YAML"},
        {"Thing:\n  - a\n - b\n", "content/bad.yaml:3: This is not valid YAML"},
    };
    for (const auto& [text, message] : cases) {
        Write("bad.yaml", text);
        // Exactly one error may come back, so a broken file mustn't set off further complaints.
        EXPECT_THAT(Compile().errors, ElementsAre(HasSubstr(message))) << text;
    }
}

TEST_F(CompilerTest, MistakesInModelsAndPicturesNameTheirLine) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"a.models.yaml", "shapes: [{bx: 1}]", "Did you mean 'box'?"},
        {"a.models.yaml", "{palette: {steel: '#808080'}, shapes: [{box: 1, color: stel}]}", "Did you mean 'steel'?"},
        {"a.models.yaml", "{palette: {a: b, b: a}, color: a}", "name one another in a circle"},
        {"a.models.yaml", "shapes: [{capsule: 1}]", "Expected [radius, height]"},
        {"a.models.yaml", "shapes: [{lathe: [[1, 0]]}]", "at least 2 points"},
        {"a.models.yaml", "parts: {Arm: {mirror: true}}", "ends in L or R"},
        {"a.models.yaml", "use: Thing", "use one another in a circle"},
        {"a.models.yaml", "shapes: [{use: Thing}]", "use one another in a circle"},
        {"a.pictures.yaml", "{size: 8, svg: '<text>Hi</text>'}", "<text> cannot be drawn"},
        {"a.pictures.yaml", "{size: 8, svg: '<rect'}", "The SVG is damaged"},
        {"a.renders.yaml", "template: Nobody", "There is no resource 'Nobody'"},
    };
    for (const auto& [file, line, message] : cases) {
        Write(file, fmt::format("Thing:\n  {}\n", line));
        EXPECT_THAT(Compile().errors, Contains(AllOf(HasSubstr(fmt::format("{}:2: ", file)), HasSubstr(message))))
            << line;
        // The cases use three different files. One left behind would define a second Thing beside
        // that of the next case.
        remove(root / "content" / file);
    }
}

TEST_F(CompilerTest, ASlowImportRunsAgainOnlyWhenWhatItUsesChanges) {
    slowImports = 0;
    for (int i = 0; i < std::ssize(kSlowSuffixes); ++i)
        Write(fmt::format("Greeting{}{}", i, kSlowSuffixes[i]), "hello");
    Write("all.words.txt.yaml", "{hello: hi, bye: ciao}");
    ASSERT_THAT(Compile().errors, ::testing::IsEmpty());
    // Nothing was written since the build before, so this one has to notice that there is nothing
    // to do.
    EXPECT_TRUE(Compile().wasUpToDate);

    // Changes only `bye`, which no greeting asks for. The build has to run again, but the slow
    // results can come from the cache.
    Write("all.words.txt.yaml", "{hello: hi, bye: later}");
    Compile();
    // One run for each of the three files, all from the first build. A higher count means that the
    // change to `bye` made them run again.
    EXPECT_EQ(slowImports, std::size(kSlowSuffixes));

    // Now the word they do use changes, so the cached results no longer hold.
    Write("all.words.txt.yaml", "{hello: howdy, bye: later}");
    Compile();
    const Engine engine({.pack = root / "out" / "kova.pack"});
    // Reads the texts from the finished pack, where a stale result would still say 'hi'. The
    // suffix in the message tells which spelling of the path failed.
    for (int i = 0; i < std::ssize(kSlowSuffixes); ++i)
        EXPECT_EQ(Resources::Load<TextAsset>(fmt::format("Greeting{}", i))->text, "howdy") << kSlowSuffixes[i];
}

}  // namespace
}  // namespace kova
