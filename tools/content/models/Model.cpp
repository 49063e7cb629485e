/*
 * Turns a written model into a tree of ModelPart, in two stages. Expand works on the written data
 * alone and merges in what `use` names; Build then reads poses, palettes and shapes from the
 * result and spells out repeats and mirror images. A shape may use a model too, so ShapesIn gives
 * ShapeReader a callback that runs both stages again and flattens the outcome. Both ways of using
 * a model count against the same depth_, which ends a circle.
 */
#include "content/models/Model.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Text.h"

namespace kova {
namespace {

constexpr int kDeepestUse = 24;
/// Where a used model's colours go, so that they count only where its user has none of that name.
constexpr std::string_view kFallbackPalette = "fallback palette";

bool IsOn(const Value& flag) { return !flag.isNull() && flag.AsBool(); }

/// Counts one level of `use` for as long as it lives.
class UseGuard {
public:
    UseGuard(int& depth, const Value& where) : depth_(depth) {
        if (depth_ == kDeepestUse) where.Fail("These models use one another in a circle.");
        // Counted after the check: when Fail throws, the destructor does not run, so the count
        // stays right.
        ++depth_;
    }
    ~UseGuard() { --depth_; }

private:
    int& depth_;
};

/// The part that has a part of this name directly under it.
Value* FindOwnerOf(Value& part, std::string_view name) {
    Value* parts = part.Find("parts");
    if (!parts) return nullptr;
    // A direct child wins over a deeper one of the same name; after that the search goes depth
    // first, in written order.
    if (parts->Find(name)) return &part;
    for (auto& [childName, child] : parts->members()) {
        if (Value* owner = FindOwnerOf(child, name)) return owner;
    }
    return nullptr;
}

Value& MemberOf(Value& map, std::string_view key) { return map.Find(key) ? *map.Find(key) : map.Set(key, {}); }

void Override(Value& base, const Value& changes) {
    for (const auto& [key, change] : changes.members()) {
        if (key == "parts") {
            for (const auto& [name, part] : change.members()) {
                // A part may be changed without spelling out its parents: with Body > Arm in the
                // base, a change to Arm at the top reaches the one under Body. A name found
                // nowhere becomes a new part directly under the base.
                Value* owner = FindOwnerOf(base, name);
                if (owner) Override(*owner->Find("parts")->Find(name), part);
                if (!owner) MemberOf(base, "parts").Set(name, part);
            }
        } else if (key == "addShapes") {
            for (const Value& shape : change.items()) MemberOf(base, key).Append(shape);
        } else if (change.isMap() && base[key].isMap()) {
            // Maps merge one level deep: a field that is itself a map is replaced whole.
            for (const auto& [field, value] : change.members()) base.Find(key)->Set(field, value);
        } else {
            // New shapes replace all that was drawn before, including shapes added by models used
            // earlier, since Build draws both lists.
            if (key == "shapes") base.Take("addShapes");
            base.Set(key, change);
        }
    }
}

/// ArmL and ArmR, LeftFin and RightFin; any other name stays.
std::string OtherSide(std::string name) {
    if (name.find("Left") != std::string::npos) return ReplaceAll(name, "Left", "Right");
    if (name.find("Right") != std::string::npos) return ReplaceAll(name, "Right", "Left");
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

/// The mirror image keeps a positive scale, so that a clip turns both sides by the same rules.
ModelPart MirrorImage(ModelPart part) {
    part.name = OtherSide(part.name);
    part.pose.at.x *= -1;
    part.pose.turn *= Vec3(1, -1, -1);
    // The exchange empties the geometry first, so the image replaces the original instead of
    // joining it.
    part.geometry.Append(std::exchange(part.geometry, {}), glm::scale(Mat4(1), Vec3(-1, 1, 1)));
    for (ModelPart& child : part.parts) child = MirrorImage(std::move(child));
    return part;
}

std::vector<ModelPart> CopiesOf(const ModelPart& part) {
    std::vector<ModelPart> copies;
    for (const Mat4& repeat : ReadRepeats(part.written)) {
        ModelPart& copy = copies.emplace_back(part);
        if (!part.written.Find("repeat")) continue;
        // Numbers start at 1: Spike becomes Spike1, Spike2 and so on. They are added before
        // mirroring, so LeftFin1 gives RightFin1, but ArmL1 no longer ends in L and fails below.
        copy.name += std::to_string(copies.size());
        copy.pose.at = repeat * Vec4(part.pose.at, 1);
        copy.pose.turn = EulerAngles(glm::quat_cast(repeat) * Euler(part.pose.turn));
    }
    if (!IsOn(part.written["mirror"])) return copies;

    // The count is fixed beforehand because the loop appends to the list it reads.
    for (std::size_t i = 0, count = copies.size(); i < count; ++i) {
        copies.push_back(MirrorImage(copies[i]));
        if (copies.back().name != copies[i].name) continue;
        part.written["mirror"].Fail("The name of a mirrored part ends in L or R, or has Left or Right in it.");
    }
    return copies;
}

}  // namespace

Geometry ModelPart::Flatten() const {
    // The part's own pose is not applied; that is left to the caller, as ShapesIn does for a used
    // model.
    Geometry whole = geometry;
    for (const ModelPart& part : parts) {
        const Value& active = part.written["active"];
        if (active.isNull() || active.AsBool()) whole.Append(part.Flatten(), part.pose.matrix());
    }
    return whole;
}

ModelPart ModelReader::Read(const Value& definition, const Palette& palette) {
    return Build("", Expand(definition), palette);
}

ShapeReader ModelReader::ShapesIn(const Palette& palette) {
    const auto readUsed = [this](const Value& shape, const Palette& outer) {
        // Held until the used model is built and flattened, so that shapes nested in it count as
        // deeper levels. The callback keeps `this`, so the ShapeReader must not outlive this
        // reader.
        const UseGuard guard(depth_, shape);
        const ModelPart used = Build("", ExpandUsed(shape["use"], shape["part"]), outer.Over(shape["palette"]));
        Geometry scaled;
        scaled.Append(used.Flatten(), used.pose.matrix());
        return scaled;
    };
    return {palette, readUsed};
}

Value ModelReader::Expand(const Value& written) {
    Value own = written;
    const Value uses = own.Take("use");
    const Value partName = own.Take("part");
    if (Value* parts = own.Find("parts")) {
        for (auto& [name, part] : parts->members()) {
            // Asked before expanding, which may bring in the shadow of a used model. A part keeps
            // a shadow if it wrote one itself.
            const bool hasOwnShadow = part.Find("shadow");
            part = Expand(part);
            if (!hasOwnShadow) part.Take("shadow");
        }
    }
    if (uses.isNull()) return own;

    Value whole = Value::Map({{"shapes", Value::List()}});
    whole.origin = written.origin;
    // Later models override earlier ones, and what is written here overrides them all.
    for (const Value& name : uses.isList() ? uses.items() : std::vector{uses})
        Override(whole, ExpandUsed(name, partName));
    Override(whole, own);
    return whole;
}

Value ModelReader::ExpandUsed(const Value& name, const Value& partName) {
    const UseGuard guard(depth_, name);
    Value model = Expand(source_.Definition(kSuffix, name));
    const Value palette = model.Take("palette");
    for (const auto& [color, paint] : palette.members()) MemberOf(model, kFallbackPalette).Set(color, paint);
    if (partName.isNull()) return model;

    Value* owner = FindOwnerOf(model, partName.AsString());
    if (!owner) partName.Fail(fmt::format("{} has no part '{}'.", name.AsString(), partName.AsString()));
    Value part = (*owner)["parts"][partName.AsString()];
    // The part goes where its user puts it, so its place in the old model is dropped. Its scale
    // stays.
    for (const char* placement : {"at", "turn", "mirror", "repeat"}) part.Take(placement);
    // The model's colours win over the part's own fallbacks, as they would in Build, where they
    // come from the outer palette.
    for (const auto& [color, paint] : model[kFallbackPalette].members())
        MemberOf(part, kFallbackPalette).Set(color, paint);
    return part;
}

ModelPart ModelReader::Build(const std::string& name, const Value& expanded, const Palette& outerPalette) {
    ModelPart part{.name = name, .pose = WrittenPose::Read(expanded), .written = expanded};
    // A name is looked up in the part's own palette first, then in the outer one, then among the
    // fallbacks.
    part.palette = outerPalette.Under(part.written.Take(kFallbackPalette)).Over(expanded["palette"]);
    const ShapeReader reader = ShapesIn(part.palette);
    const Paint paint = part.palette.Read(expanded["color"]);
    for (const char* list : {"shapes", "addShapes"}) part.geometry.Append(reader.Read(expanded[list], paint), Mat4(1));

    const Value children = part.written.Take("parts");
    for (const auto& [childName, child] : children.members()) {
        // Lets a user leave out a part that a used model brings along.
        if (IsOn(child["omit"])) continue;
        std::ranges::move(CopiesOf(Build(childName, child, part.palette)), std::back_inserter(part.parts));
    }
    return part;
}

}  // namespace kova
