// Turns a level's plan and legend into a scene.
#include "content/levels/Scenery.h"
#include "content/models/ShapeReader.h"
#include "engine/core/Text.h"

namespace kova {
namespace {

constexpr char kSquadStart = 'P';
constexpr float kSquadSpacing = 1.3f;
constexpr std::string_view kGoal = "Kit/Goal";

Value Listed(Vec3 v) { return Value::List({double(v.x), double(v.y), double(v.z)}); }

std::vector<Value> OneOrMany(const Value& value) { return value.isList() ? value.items() : std::vector{value}; }

/// The same on every machine, unlike std::hash.
std::uint64_t SeedOf(std::string_view name) {
    std::uint64_t seed = 0;
    // Wraps around on overflow, as unsigned arithmetic does. The cast matters because plain char
    // is signed on some machines and not on others. "AB" gives 65 * 131 + 66 = 8581.
    for (const char letter : name) seed = seed * 131 + std::uint8_t(letter);
    return seed;
}

// Builds one scene value from a level and its theme. Construction reads the theme and the plan;
// Build then walks the plan's cells, sends what stands on them through Place, adds the named
// objects and groups the results. Scene objects gather in `objects_`, the colliders of props in
// `propColliders_` and places made for routes and cells in `markers_`. Build moves these lists
// out, so a builder serves for one call.
class LevelBuilder {
public:
    explicit LevelBuilder(Source& source)
        : source_(source),
          level_(source.yaml()),
          themeSource_(source.Definition(Theme::kSuffix, level_.Require("theme"))),
          theme_(ReadTheme()),
          models_(source),
          plan_(level_.Require("plan"), PavingCharacters(),
                [this](char character, Cell cell) { return GroundUnder(character, cell); }),
          scenery_(plan_, theme_, models_, SeedOf(level_.Require("scene").AsString())) {}

    Value Build(Output& output) {
        level_.AllowOnly({"scene", "bundle", "theme", "rig", "with", "squad", "scenery", "rails", "plan", "legend",
                          "objects", "edit", "root", "stage"});
        themeSource_.AllowOnly({"rig", "scenery", "legend"});

        if (const Value* grounds = level_.Find("rails")) scenery_.AddRails(grounds->AsString());
        for (const Value* owner : {&level_, &themeSource_}) {
            for (const auto& [key, entry] : (*owner)["legend"].members())
                output.Try([&] { RefuseGroundKey(key, entry); });
        }
        for (const Cell& cell : plan_.cells()) {
            const char character = plan_.CharacterAt(cell);
            if (Plan::IsGround(character, PavingCharacters())) continue;
            output.Try([&] {
                // P may have a legend entry as well, whose objects are placed after the squad;
                // without one LegendFor gives an empty list.
                if (character == kSquadStart) PlaceSquad(cell);
                for (const Value& entry : OneOrMany(LegendFor(character, cell))) Place(entry, cell);
            });
        }
        if (!start_ && !level_["squad"].items().empty())
            level_["squad"].Fail("The plan has no P for the squad to start at.");
        for (const auto& [name, object] : level_["objects"].members()) output.Try([&] { PlaceNamed(name, object); });
        // Stage objects take the same path as the others and land behind them in `objects_`; this
        // count marks where they begin. With 40 before and 2 on the stage, entries 40 and 41 move
        // to `stage` and the resize drops what remains of them.
        const std::size_t placeObjectCount = objects_.size();
        for (const auto& [name, object] : level_["stage"].members()) output.Try([&] { PlaceNamed(name, object); });
        std::vector<Value> stage(std::make_move_iterator(objects_.begin() + std::ptrdiff_t(placeObjectCount)),
                                 std::make_move_iterator(objects_.end()));
        objects_.resize(placeObjectCount);
        // Has to wait until everything is placed, as any prop may set `showsRoute_`. The stage has
        // been split off by now, so goals there are left as written.
        if (showsRoute_) HideGoalArrows();

        Value children = Value::Map({{"Scenery", Group(scenery_.Meshes())},
                                     {"Colliders", Group(scenery_.Colliders())},
                                     {"Props", Group(std::move(propColliders_))},
                                     {"Markers", Group(std::move(markers_))},
                                     {"Level", Group(std::move(objects_))},
                                     {"Minimap", scenery_.Minimap()}});
        // One object over the whole map, for a script that puts the place away and leaves the squad, the camera and
        // whatever stands on the stage.
        if (const Value* root = level_.Find("root"))
            children = Value::Map({{root->AsString(), Value::Map({{"children", std::move(children)}})}});
        if (!stage.empty()) children.Set("Stage", Group(std::move(stage)));
        if (start_) children.Set("Start", Value::Map({{"position", Listed(*start_)}}));

        Value scene = Value::Map({{"template", level_.Find("rig") ? level_["rig"] : themeSource_.Require("rig")},
                                  {"children", std::move(children)}});
        for (const char* key : {"with", "edit", "bundle"}) {
            if (const Value* value = level_.Find(key)) scene.Set(key, *value);
        }
        scene.origin = level_.origin;
        return scene;
    }

private:
    static Value Group(std::vector<Value> objects) {
        return Value::Map({{"children", Value::List(std::move(objects))}});
    }

    // The level's scenery entries replace the theme's key by key. Runs while the members are being
    // initialised, so it may use only those declared before `theme_`.
    Theme ReadTheme() const {
        Value scenery = themeSource_.Require("scenery");
        for (const auto& [key, value] : level_["scenery"].members()) scenery.Set(key, value);
        return FromValue<Theme>(scenery);
    }

    std::string PavingCharacters() const {
        std::string characters;
        for (const auto& [character, paving] : theme_.pavings) characters += character;
        return characters;
    }

    // The level's legend wins over the theme's. Hands out a reference, so the empty answer for a
    // bare P has to be static.
    const Value& LegendFor(char character, Cell cell) const {
        static const Value nothing = Value::List();
        for (const Value* owner : {&level_, &themeSource_}) {
            if (const Value* entry = (*owner)["legend"].Find({&character, 1})) return *entry;
        }
        if (character == kSquadStart) return nothing;

        Value row;
        row.origin = {level_["plan"].origin.file, level_["plan"].origin.line + 1 + cell.y};
        row.Fail(fmt::format("The legend has no '{}' (column {}).", character, cell.x));
    }

    /// A plan reads its ground characters before its legend, so an entry under one would never be placed.
    void RefuseGroundKey(const std::string& key, const Value& entry) const {
        if (key.size() != 1 || !Plan::IsGround(key[0], PavingCharacters())) return;
        entry.Fail(fmt::format(
            "'{}' is ground in a plan, so this entry would never be placed: give it another character.", key));
    }

    // Called while `plan_` is still being constructed, so it must not touch `plan_` or `scenery_`.
    // The first entry with an `on` decides; 0 tells the plan to take the ground from the
    // neighbours. A character other than P that is in neither legend fails here already.
    char GroundUnder(char character, Cell cell) const {
        for (const Value& entry : OneOrMany(LegendFor(character, cell))) {
            const Value* ground = entry.Find("on");
            if (!ground) continue;
            if (ground->AsString().size() != 1 || !Plan::IsGround(ground->AsString()[0], PavingCharacters())) {
                ground->Fail("Expected one of the plan's characters for ground, in quotes.");
            }
            return ground->AsString()[0];
        }
        return 0;
    }

    void PlaceSquad(Cell cell) {
        if (start_) level_["plan"].Fail("The plan has two starts.");
        start_ = plan_.CenterOf(cell);

        int order = 0;
        for (Value member : level_.Require("squad").items()) {
            // A member is a bare character or a map that adds settings to its spawner; `character`
            // is taken out so that only the settings remain on the object.
            Value spawner = member.isMap() ? member : Value::Map();
            const Value character = member.isMap() ? spawner.Take("character") : member;
            spawner.origin = member.origin;
            spawner.Set("template", "Rigs/Spawner");
            spawner.Set("name", character.AsString() + "Spawner");
            spawner.Set("with", Value::Map({{"character", character}, {"order", order}}));
            if (!spawner.Find("face")) spawner.Set("face", "south");
            // Members line up towards higher columns: the third, order 2, stands 2.6 units from
            // the start. One with its own `at` still uses up its number, which leaves a gap in the
            // line.
            if (!spawner.Find("at"))
                spawner.Set("shift", Value::List({order * kSquadSpacing / double(Plan::kCellSize), 0}));
            Place(std::move(spawner), cell);
            ++order;
        }
    }

    void PlaceNamed(const std::string& name, const Value& written) {
        Value object = AsObject(written);
        object.Set("name", name);
        if (!object.Find("at")) return objects_.push_back(WithPlacesResolved(std::move(object)));
        Place(std::move(object), {});
    }

    static Value AsObject(const Value& written) {
        Value object = written.isString() ? Value::Map({{"template", written}}) : written;
        object.origin = written.origin;
        return object;
    }

    /// A column and a row, which need not be whole.
    Vec3 PointAt(const Value& place) const {
        const auto exact = FromValue<Vec2>(place);
        // Rows count down the plan while z grows up it, hence the minus. The height is that of the
        // nearest cell: 3.2, 4.8 keeps its exact spot but takes the height of cell 3, 5.
        return WithY(Vec3(exact.x, 0, -exact.y) * Plan::kCellSize, plan_.HeightAt(Cell(glm::round(exact))));
    }

    float YawOf(const Value& face, Cell cell) const {
        if (face.isNull()) return 0;
        if (face.isNumber()) return face.AsFloat();
        if (face.AsString() == "corridor")
            return plan_.IsWalkable(cell + kEast) && plan_.IsWalkable(cell + kWest) ? 90 : 0;
        // Seeded by the cell, so a rebuild turns it the same way. Column 3, row 7 gives 3034; no
        // two cells share a seed while a plan has at most 1009 rows.
        if (face.AsString() == "anywhere") return RandomStream(cell.x * 1009 + cell.y).Range(0.f, 360.f);

        // The first four go in steps of 90 degrees, so south, at index 2, gives 180. The last two
        // have returned above and are listed for the suggestion alone.
        const std::vector<std::string> names{"north", "east", "south", "west", "corridor", "anywhere"};
        const auto found = std::ranges::find(names, face.AsString());
        if (found == names.end())
            face.Fail(fmt::format("Nothing can face '{}'.{}", face.AsString(), DidYouMean(face.AsString(), names)));
        return 90 * float(found - names.begin());
    }

    /// How far above the floor a template wants its origin.
    float LiftOf(const Value& object) const {
        // A lift of the object's own, even 0, ends the search. Among its templates the first with
        // a lift other than 0 counts, each being searched through its own templates in turn.
        if (const Value* lift = object.Find("lift")) return lift->AsFloat();
        for (const Value& base : object.Find("template") ? OneOrMany(object["template"]) : std::vector<Value>()) {
            const Value* definition = source_.FindDefinition(".yaml", base.AsString());
            if (definition && definition != &object && LiftOf(AsObject(*definition)) != 0)
                return LiftOf(AsObject(*definition));
        }
        return 0;
    }

    // What the legend, the squad or an object's own `at` puts on the plan comes through here. It
    // takes out the keys that speak in cells, such as `at` and `shift`, and leaves a position and
    // rotation in their stead. An `at` overrides the cell passed in, also for facing.
    void Place(const Value& written, Cell cell) {
        Value object = AsObject(written);
        object.Take("on");
        const Value at = object.Take("at");
        const Value shift = object.Take("shift");
        if (!at.isNull()) cell = Cell(glm::round(FromValue<Vec2>(at)));
        const Vec2 offset = shift.isNull() ? Vec2() : FromValue<Vec2>(shift) * Plan::kCellSize;
        const Vec3 position =
            (at.isNull() ? plan_.CenterOf(cell) : PointAt(at)) + Vec3(offset.x, LiftOf(object), -offset.y);

        const Value face = object.Take("face");
        object.Set("position", Listed(position));
        if (!face.isNull()) object.Set("rotation", Listed({0, YawOf(face, cell), 0}));
        if (object.Find("prop"))
            return PlaceProp(object, cell, PoseMatrix(position, Euler(0, YawOf(face, cell), 0), kOne));

        // Short for a `path` argument that holds a route. It has to be in `with` before
        // WithPlacesResolved runs, which turns the route into a marker's name.
        if (Value patrol = object.Take("patrol"); !patrol.isNull()) {
            Value arguments = object.Take("with");
            arguments.Set("path", Value::Map({{"route", std::move(patrol)}}));
            object.Set("with", std::move(arguments));
        }
        if (const Value span = object.Take("span"); !span.isNull())
            Stretch(object, FromValue<Vec2>(span) * Plan::kCellSize);
        if (!object.Find("name") && !object.Find("template")) object.Set("name", "Object");
        objects_.push_back(WithPlacesResolved(std::move(object)));
    }

    /// Makes its box cover so much of the plan, rightwards and down from its own cell.
    static void Stretch(Value& object, Vec2 size) {
        constexpr float kHeight = 4;
        Value box = object.Take("BoxCollider");
        box.Set("size", Listed({size.x, kHeight, size.y}));
        // Lines the box up with the corner of the object's own cell. With cells of size c and a
        // span of 3 by 2, the centre is at x = c and z = -c / 2, so across the plan the box runs
        // from -c / 2 to 5c / 2.
        box.Set("center", Listed(Vec3(size.x - Plan::kCellSize, kHeight, Plan::kCellSize - size.y) / 2.f));
        object.Set("BoxCollider", std::move(box));
    }

    // A prop's model goes into the scenery, so it becomes an object only if it is `solid`, and
    // then just for its collider.
    void PlaceProp(Value prop, Cell cell, const Mat4& pose) {
        prop.AllowOnly({"prop", "solid", "round", "layer", "position", "rotation", "scale", "lift", "name"});
        if (std::ranges::count(theme_.routeSigns, prop["prop"].AsString()) > 0) showsRoute_ = true;
        const float scale = prop.Find("scale") ? prop["scale"].AsFloat() : 1;
        scenery_.AddProp(cell, models_.Get(prop.Take("prop")), pose * PoseMatrix({}, Euler(0, 0, 0), Vec3(scale)));

        const Value solid = prop.Take("solid");
        const Value round = prop.Take("round");
        if (solid.isNull()) return;
        const auto size = FromValue<Vec3>(solid);
        if (!prop.Find("layer")) prop.Set("layer", "Wall");
        prop.Set("name", "Prop");
        const Value center = Listed(kUp * size.y / 2.f);
        if (!round.isNull() && round.AsBool()) {
            // A hero who runs into a tree or a bush off its middle slips round it, instead of stopping at a flat face.
            const float radius = std::min(size.x, size.z) / 2;
            // The height is never below the diameter: a size of 1, 0.5, 2 gives radius 0.5 and
            // height 1.
            prop.Set("CapsuleCollider", Value::Map({{"center", center},
                                                    {"radius", double(radius)},
                                                    {"height", double(std::max(size.y, 2 * radius))}}));
        } else {
            prop.Set("BoxCollider", Value::Map({{"center", center}, {"size", Listed(size)}}));
        }
        propColliders_.push_back(std::move(prop));
    }

    /// One way shown at a time: the marks on the floor, not an arrow that points as the crow flies.
    void HideGoalArrows() {
        for (Value& object : objects_) {
            const Value* base = object.Find("template");
            if (!base || !base->isString() || base->AsString() != kGoal) continue;
            Value trigger = object.Take("LevelGoalTrigger");
            if (trigger.isNull()) trigger = Value::Map();
            if (!trigger.Find("hidden")) trigger.Set("hidden", true);
            object.Set("LevelGoalTrigger", std::move(trigger));
        }
    }

    /// Turns each {cell: ...} and {route: ...} into the name of an object made for it.
    Value WithPlacesResolved(Value value) {
        if (value.isList()) {
            for (Value& item : value.items()) item = WithPlacesResolved(std::move(item));
        }
        if (!value.isMap()) return value;
        // Replaced as a whole: the map itself becomes the marker object, and that object's name
        // stands in its place.
        if (value.Find("cell") || value.Find("route")) return AddMarker(std::move(value));
        for (Value::Member& member : value.members()) member.value = WithPlacesResolved(std::move(member.value));
        return value;
    }

    Value AddMarker(Value marker) {
        const Vec3 lift = kUp * LiftOf(marker);
        if (const Value cell = marker.Take("cell"); !cell.isNull())
            marker.Set("position", Listed(PointAt(cell) + lift));
        if (const Value route = marker.Take("route"); !route.isNull()) {
            Value& waypoints = marker.Set("children", Value::List());
            for (const Value& stop : route.items()) {
                Value waypoint = stop.isMap() ? stop : Value::Map({{"at", stop}});
                // The marker's lift and the stop's own add up. Both are read before the Rigs
                // templates are set, so a lift in those templates does not count here.
                waypoint.Set("position", Listed(PointAt(waypoint.Take("at")) + lift + kUp * LiftOf(waypoint)));
                waypoint.Set("template", "Rigs/Waypoint");
                waypoints.Append(std::move(waypoint));
            }
            marker.Set("template", "Rigs/Route");
        }
        // The list only grows until Build moves it out, so each number is used once.
        const std::string name = fmt::format("Marker{}", markers_.size() + 1);
        marker.Set("name", name);
        markers_.push_back(std::move(marker));
        return name;
    }

    // The order of declaration is the order of initialisation: the theme needs both sources, the
    // plan needs the theme's pavings, and the scenery needs the plan, the theme and the models.
    Source& source_;
    const Value& level_;
    const Value& themeSource_;
    const Theme theme_;
    ModelShelf models_;
    const Plan plan_;
    Scenery scenery_;

    // Empty until a P is met, which is also how a second P is noticed.
    std::optional<Vec3> start_;
    bool showsRoute_ = false;
    std::vector<Value> objects_;
    std::vector<Value> markers_;
    std::vector<Value> propColliders_;
};

void ImportLevel(Source& source, Output& output) {
    output.AddScene(source.yaml().Require("scene").AsString(), LevelBuilder(source).Build(output));
}

}  // namespace

KOVA_IMPORTER({".level.yaml", ImportLevel});

}  // namespace kova
