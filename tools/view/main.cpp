// kova-view: renders templates or a scene into a PNG file, without a window.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "content/pictures/Studio.h"
#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/net/Bundle.h"
#include "engine/platform/Screen.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/render/geometry/MeshBuilder.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

namespace kova {
namespace {

// The defaults of clips, times and turns hold one element each, which makes one picture per
// template. ShowTemplates multiplies their counts.
struct Request {
    std::string output = "view.png";
    std::vector<std::string> subjects;
    std::string scene;
    std::vector<std::string> clips{""};
    std::vector<float> times{0};
    std::vector<float> turns{25};
    std::vector<int> size{1280, 720};
    Studio::Angle angle;
    bool isLineUp = false;
    bool isOverview = false;
    bool isDark = false;
};

/// Pictures in rows, in the cells that make them largest.
class Sheet {
public:
    // Tries every number of columns and keeps the one whose cells have the longest shorter side.
    // Three pictures on 1280x720 give 240 in one column, 360 in two and 426 in three, so they
    // stand side by side in cells of 426x720. A tie keeps fewer columns. The count must be at
    // least one, or the height is divided by zero rows.
    Sheet(int width, int height, int count) : bitmap_(Bitmap::Filled(width, height, {14, 22, 48, 255})) {
        const auto sideWith = [&](int columns) { return std::min(width / columns, height / RowsFor(count, columns)); };
        for (int columns = 1; columns <= count; ++columns) {
            if (sideWith(columns) > sideWith(columns_)) columns_ = columns;
        }
        cell = {width / columns_, height / RowsFor(count, columns_)};
    }

    void Add(const Bitmap& picture) {
        // Fills rows from left to right, starting at the highest y. With two columns of 640x360 on
        // 1280x720, the first picture goes to (0, 360) and the third to (0, 0).
        bitmap_.Paste(picture, filled_ % columns_ * cell.x, bitmap_.height - (filled_ / columns_ + 1) * cell.y);
        ++filled_;
    }
    const Bitmap& bitmap() const { return bitmap_; }

    glm::ivec2 cell;

private:
    // Rounds up, so five pictures in two columns take three rows.
    static int RowsFor(int count, int columns) { return (count + columns - 1) / columns; }

    Bitmap bitmap_;
    int columns_ = 1;
    int filled_ = 0;
};

/// Tiles of one unit, to judge sizes by.
Ref<SceneObject> LayFloor(Studio& studio, bool isDark) {
    constexpr int kReach = 24;
    const Color even = Color::Hex(isDark ? 0x2B3158 : 0xD5D9D2);
    MeshBuilder tiles;
    for (int x = -kReach; x < kReach; ++x) {
        for (int z = -kReach; z < kReach; ++z) {
            // For negative sums the remainder is -1, which counts as true as well, so the
            // chequered pattern carries on across the origin.
            const Color color = (even * ((x + z) % 2 ? 0.95f : 1)).WithAlpha(1);
            const Vec3 corner(x, 0, z);
            tiles.AddQuad({corner, corner + kRight, corner + kRight + kForward, corner + kForward}, kUp,
                          {color, color, color, color});
        }
    }
    const Ref<SceneObject> floor = SceneObject::Create("Floor");
    const Ref<MeshRenderer> renderer = floor->Add<MeshRenderer>();
    renderer->mesh = MakeAsset<Mesh>(tiles.geometry());
    renderer->material()->rimColor = kClear;
    if (isDark) {
        studio.camera().clear = CameraClear::Color;
        studio.camera().clearColor = Color::Hex(0x0E1630);
    }
    return floor;
}

// Starts from the first point rather than from zero, which would stretch the bounds to the origin.
// Without points the result is a single point at the origin.
Bounds BoundsOf(std::span<const Vec3> points) {
    Bounds bounds{points.empty() ? kZero : points.front()};
    for (const Vec3& point : points) bounds.Include(point);
    return bounds;
}

/// Stages the subjects in a row, from left to right as the camera sees them.
std::vector<Ref<SceneObject>> StageRow(Studio& studio, std::span<const std::string> subjects, const std::string& clip) {
    std::vector<Ref<SceneObject>> stands;
    float edge = 0;
    for (const std::string& subject : subjects) {
        const Ref<SceneObject> stand = stands.emplace_back(studio.Stage(subject, clip));
        const Bounds bounds = BoundsOf(Studio::OutlineOf(*stand));
        // The camera's right is towards negative x, so each subject goes 0.3 units below the
        // smallest x so far. If two subjects both span -1 to 1, the first leaves the edge at -1,
        // the second moves to -2.3, and the new edge is -3.3.
        if (stands.size() > 1) stand->SetPosition(kRight * (edge - bounds.max().x - 0.3f));
        edge = stand->position().x + bounds.min().x;
    }
    return stands;
}

/// Calls `visit` at each of the requested times with the outline that the row has then.
void Replay(Studio& studio, const Request& request, std::span<const std::string> subjects, const std::string& clip,
            const std::function<void(const std::vector<Vec3>&)>& visit) {
    const auto stands = StageRow(studio, subjects, clip);
    float now = 0;
    for (const float time : request.times) {
        // Waits for the difference to the moment before: times of 0, 0.5 and 2 wait 0, 0.5 and 1.5
        // seconds. This is why the times have to rise.
        studio.Wait(time - std::exchange(now, time));
        std::vector<Vec3> outline;
        for (const auto& stand : stands) std::ranges::copy(Studio::OutlineOf(*stand), std::back_inserter(outline));
        visit(outline);
    }
    studio.Clear();
}

/// Makes a template of a picture, so that it can be staged like one.
void OfferAsTemplate(const std::string& path) {
    const Asset<Sprite> sprite = Resources::Load<Sprite>(path);
    // Nothing to do for a path that is no picture, or that already has a template.
    if (!sprite || LoadTemplate(path)) return;
    const Ref<SceneObject> card = SceneObject::Create(path);
    card->SetActive(false);
    card->Add<SpriteRenderer>()->sprite = sprite;
    card->SetEulerAngles({0, 180, 0});
    MakeTemplate(card, path);
}

/// A name that ends in a slash stands for every template and picture in that folder.
std::vector<std::string> ExpandFolders(const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        const bool isFolder = name.ends_with('/');
        for (const std::string& path :
             isFolder ? Resources::List(name.substr(0, name.size() - 1)) : std::vector{name}) {
            OfferAsTemplate(path);
            // A picture in a folder passes because OfferAsTemplate has just run for it; other
            // resources drop out. A name given directly is kept in any case, so that a misspelt
            // one isn't silently skipped.
            if (!isFolder || LoadTemplate(path)) paths.push_back(path);
        }
    }
    if (paths.empty()) throw DataError("There is nothing to show. Name some templates, or a --scene.");
    return paths;
}

Bitmap ShowTemplates(const Request& request) {
    const std::vector<std::string> paths = ExpandFolders(request.subjects);
    // A line-up is one row of all subjects, otherwise each subject is a row of its own. Three
    // templates with two clips, one time and four turns need 24 cells, but only 8 as a line-up.
    const std::size_t perRow = request.isLineUp ? paths.size() : 1;
    Sheet sheet(request.size[0], request.size[1],
                int(paths.size() / perRow * request.clips.size() * request.times.size() * request.turns.size()));
    Studio studio;
    const Ref<SceneObject> floor = LayFloor(studio, request.isDark);

    for (std::size_t first = 0; first < paths.size(); first += perRow) {
        const auto row = std::span(paths).subspan(first, perRow);
        for (const std::string& clip : request.clips) {
            // A rehearsal finds the one frame that holds every moment.
            std::vector<Vec3> whole;
            Replay(studio, request, row, clip, [&](auto& now) { whole.insert(whole.end(), now.begin(), now.end()); });
            const Bounds bounds = BoundsOf(whole);
            // The floor sinks with a subject that reaches below zero but never rises to one that
            // floats: a lowest point of -0.3 puts it at -0.305, one of 1 at -0.005. The small gap
            // keeps it out of the plane of a subject's underside.
            floor->SetPosition(kUp * (std::min(bounds.min().y, 0.f) - 0.005f));

            int triangles = 0;
            // Plays the same moments again, now with the camera on. Framing by the outline of all
            // moments, not the current one, keeps the view from jumping between times.
            Replay(studio, request, row, clip, [&](auto&) {
                for (const float turn : request.turns) {
                    Studio::Angle angle = request.angle;
                    angle.turn = turn;
                    studio.Frame(whole, angle, float(sheet.cell.x) / float(sheet.cell.y));
                    // Two pixels less than the cell leave a strip of background between pictures.
                    sheet.Add(studio.camera().Photograph(sheet.cell.x - 2, sheet.cell.y - 2));
                }
                // Hidden while counting, so that the figure is the subjects' alone. It is the
                // highest of all moments.
                floor->SetActive(false);
                triangles = std::max(triangles, Graphics::MeasureFrame().triangles);
                floor->SetActive(true);
            });
            fmt::print("{} {}: {} triangles, {:.2f} x {:.2f} x {:.2f}\n", fmt::join(row, ", "), clip, triangles,
                       bounds.size.x, bounds.size.y, bounds.size.z);
        }
    }
    return sheet.bitmap();
}

/// Everything in the scene at once, in the scene's own light but without its distance fog.
Bitmap PhotographOverview(Studio& studio, const Request& request, glm::ivec2 size) {
    std::vector<Vec3> outline;
    // A level is as large as its floor, however far its backdrop reaches.
    const Ref<SceneObject> floor = Scenes::FindNamed("Minimap");
    for (const auto& root : floor ? std::vector{floor} : Scenes::roots())
        std::ranges::copy(Studio::OutlineOf(*root), std::back_inserter(outline));
    // Shows the layers that the scene's own camera shows, if there is one.
    if (const Ref<Camera> ownCamera = Camera::main()) studio.camera().visibleLayers = ownCamera->visibleLayers;
    Studio::Angle angle = request.angle;
    // Counted from the side opposite to that of templates. An overview uses the first turn and
    // ignores others.
    angle.turn = 180 + request.turns.front();
    studio.Frame(outline, angle, float(size.x) / float(size.y));

    Atmosphere& air = *studio.camera().Get<Atmosphere>();
    // Kept because the next assignment overwrites all of these settings, and the studio's own fog
    // and shadow distances have to be put back after it.
    const Ambience clearAir = air;
    air.SetEnabled(false);
    // The cast assigns the Ambience part alone and leaves the rest of the component as it is.
    static_cast<Ambience&>(air) = Atmosphere::Around(air.object());
    air.fogStart = clearAir.fogStart;
    air.fogEnd = clearAir.fogEnd;
    air.shadowDistance = clearAir.shadowDistance;
    air.SetEnabled(true);
    Bitmap picture = studio.camera().Photograph(size.x, size.y);
    air.SetEnabled(false);
    return picture;
}

Bitmap ShowScene(const Request& request) {
    Sheet sheet(request.size[0], request.size[1], int(request.times.size()));
    // A capture of the screen fills one cell, so the screen takes the cell's size, and does so
    // before the scene loads and runs its first frame.
    Screen::SetSize(sheet.cell.x, sheet.cell.y);
    if (!Scenes::Load(request.scene)) throw DataError("The scene cannot be shown.");
    Engine::RunFrame(0);

    Studio studio;
    // The studio's camera and air stay off so that they don't mix into the scene's own picture.
    // PhotographOverview uses them just for its shot.
    studio.camera().SetEnabled(false);
    studio.camera().Get<Atmosphere>()->SetEnabled(false);
    // The scene may move on to another one during a wait, and the camera is still needed then. The
    // printed line names the current scene for the same reason.
    studio.camera().object().KeepAcrossScenes();
    // Starting a little before zero makes the wait for a first time of 0 last 0.02 seconds instead
    // of none.
    float now = -0.02f;
    for (const float time : request.times) {
        studio.Wait(time - std::exchange(now, time));
        sheet.Add(request.isOverview ? PhotographOverview(studio, request, sheet.cell) : Graphics::CaptureScreen());
        const DrawStats stats = Graphics::MeasureFrame();
        fmt::print("{} at {} s: {} triangles, {} draw calls\n", Scenes::current(), time, stats.triangles,
                   stats.drawCalls);
    }
    return sheet.bitmap();
}

/// The test content and every bundle too, shipped or not.
void MountEverything() {
    // Has to happen before subjects or scenes are looked up, as names are searched among what is
    // mounted.
    const std::filesystem::path& folder = Resources::shippedFolder();
    Resources::Mount(Pack::Open(folder / "tests.pack"));
    Bundle::MountAll(folder / "server/bundles");
}

int Run(int argc, char** argv) {
    Request request;
    CLI::App flags("Renders templates, pictures or a scene into a PNG file.", "kova-view");
    // Bare arguments are taken in order: the first is the PNG file, all others are subjects.
    flags.add_option("output", request.output, "The PNG file to write")->required();
    flags.add_option("subjects", request.subjects, "Templates or pictures, or folders of them as Effects/");
    flags.add_option("--scene", request.scene, "Run a scene and show its screen instead");
    flags.add_option("--clip", request.clips, "Clips to pose the templates with")->delimiter(',');
    flags.add_option("--time", request.times, "Moments to show, in rising seconds")->delimiter(',');
    const auto* turn =
        flags.add_option("--turn", request.turns, "Sides to show: 0 is the face, 180 the back")->delimiter(',');
    const auto* pitch =
        flags.add_option("--pitch", request.angle.pitch, "How far the camera looks down; in play, about 50");
    flags.add_option("--zoom", request.angle.zoom, "Above 1 is closer")->check(CLI::PositiveNumber);
    flags.add_option("--size", request.size, "As 1280x720")->delimiter('x')->expected(2)->check(CLI::Range(64, 4096));
    flags.add_flag("--line-up", request.isLineUp, "All in one row at one scale");
    flags.add_flag("--overview", request.isOverview, "The whole scene from above");
    flags.add_flag("--dark", request.isDark, "On a dark floor");
    // Returns from Run on a wrong flag or on --help, before a folder or an engine is made.
    CLI11_PARSE(flags, argc, argv);
    // These defaults depend on other flags, so they are set after parsing, and only where the flag
    // wasn't given: an explicit --turn 25 stays.
    if (!*turn && (request.isOverview || request.isLineUp)) request.turns = {0};
    if (!*pitch && request.isOverview) request.angle.pitch = 58;

    std::string dataFolder = std::filesystem::temp_directory_path() / "kova-view-XXXXXX";
    // Replaces the X's in the string itself, so dataFolder holds the real path from here on.
    if (!mkdtemp(dataFolder.data())) throw std::system_error(errno, std::generic_category(), dataFolder);
    // Owns no memory; its deleter removes the folder, also when an exception passes through.
    // Declared before the engine, it is destroyed after it, so the folder outlives its user.
    const std::unique_ptr<std::string, decltype([](std::string* folder) { std::filesystem::remove_all(*folder); })>
        cleanUp(&dataFolder);

    Engine engine({.dataFolder = dataFolder, .pack = Engine::ShippedPack()});
    MountEverything();
    // With a --scene, any subjects are ignored.
    const Bitmap picture = request.scene.empty() ? ShowTemplates(request) : ShowScene(request);
    Files::Write(std::filesystem::absolute(request.output), picture.EncodePng());
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace kova

int main(int argc, char** argv) {
    try {
        // Catching here guarantees that the stack unwinds, and so that Run's temporary folder is
        // removed on errors too.
        return kova::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
