/*
 * Turns the YAML of a clip into the fields of an AnimationClip. ReadTracks first takes over the
 * tracks of the clip named by `from`, then has ReadFrames turn the keys into one pose per time,
 * and KeysOf regroups those poses into one list of keys per track. A pose is a flat list of
 * settings, and Overlay is the one place that decides which setting wins. Events take a second
 * pass, because they are inherited and stretched by rules of their own. Poses and clips can refer
 * to each other by name, so their readers pass a depth along to stop at circles.
 */
#include "content/animation/ClipReader.h"

#include "engine/animation/Rig.h"

namespace kova {
namespace {

// Deeper nesting than this is taken for a circle. Depth 16 still passes and 17 fails.
constexpr int kMaxDepth = 16;
constexpr std::string_view kPoses = "poses";
// Written for the object that plays the clip; ReadPart stores it as an empty part name.
constexpr std::string_view kSelf = "self";

bool ReadFlag(const Value& flag, bool otherwise = false) { return flag.isNull() ? otherwise : flag.AsBool(); }

/// Seconds, or a share of the clip such as "50%".
float ReadTime(const Value::Member& timed, float length) {
    // Also used as a number: it takes one character off the end when there is a percent sign.
    const bool isShare = timed.key.ends_with('%');
    const std::optional<float> number = ParseFloat(std::string_view(timed.key).substr(0, timed.key.size() - isShare));
    if (!number) timed.value.Fail(fmt::format("'{}' is no time: write seconds, or a share such as 50%.", timed.key));
    // In a clip of 2 seconds, "50%" gives 2 * 0.5 = 1.
    const float time = isShare ? length * (*number / 100) : *number;
    // Both ends are allowed, so a key may sit exactly at the end of the clip.
    if (time < 0 || time > length) timed.value.Fail(fmt::format("The time {} lies outside the clip.", timed.key));
    return time;
}

// A written length comes first. Without one, a clip with `from` keeps the length of its original,
// and any other clip ends at its latest key: keys at 0, 0.4 and 1.2 give 1.2. Keys that don't
// parse as plain seconds count as 0, since a share needs the length that is being sought here.
float ReadLength(const Value& clip, float otherwise) {
    float length = otherwise;
    if (const Value* written = clip.Find("length")) {
        length = written->AsFloat();
    } else if (!clip.Find("from")) {
        length = 0;
        for (const Value::Member& key : clip["keys"].members())
            length = std::max(length, ParseFloat(key.key).value_or(0));
        if (length == 0) length = otherwise;
    }
    // ReadOriginal and ReadEvents divide by a length that went through this check.
    if (length <= 0) clip.Fail("A clip needs a length above 0.");
    return length;
}

// Tells the channels that have a neutral value from the two that don't; ReadFrames fills in a rest
// value only for the former.
bool IsPose(ClipChannel channel) { return channel != ClipChannel::Active && channel != ClipChannel::Field; }

// The identity of a track. Keys, values and `isAbsolute` play no part, so a relative track and an
// absolute one on the same channel replace each other.
bool DriveTheSame(const ClipTrack& a, const ClipTrack& b) {
    return a.part == b.part && a.channel == b.channel && a.field == b.field;
}

/// "ArmL" and "ArmR" are twins; any other part is its own.
std::string TwinOf(std::string part) {
    // Only the last letter counts, and it must be a capital. Applying this twice gives the first
    // name again.
    if (part.ends_with('L') || part.ends_with('R')) part.back() = part.back() == 'L' ? 'R' : 'L';
    return part;
}

// Mirrors left and right, across the plane x = 0. A position (0.2, 1, 0) becomes (-0.2, 1, 0),
// while a rotation keeps its turn about x and flips those about y and z.
Vec4 Reflected(Vec4 value, ClipChannel channel) {
    if (channel == ClipChannel::Position) return value * Vec4(-1, 1, 1, 1);
    return channel == ClipChannel::Rotation ? value * Vec4(1, -1, -1, 1) : value;
}

// Tracks hold only Vec4, so a single number, flag or enum value travels in x.
Vec4 ReadFieldValue(const KeyedField& field, const Value& written) {
    if (field.lane || field.type->kind == TypeKind::Int) return {written.AsFloat(), 0, 0, 0};
    if (field.type->kind == TypeKind::Bool) return {written.AsBool(), 0, 0, 0};
    if (field.type->kind == TypeKind::Enum) {
        // ReadValue writes through an untyped place, so an int serves as the storage of the enum.
        int number = 0;
        ReadValue(written, {field.type, &number});
        return {number, 0, 0, 0};
    }
    // Components that ReadValue doesn't fill keep these starting values, 1 for a Color and 0 for
    // the rest.
    Vec4 value(field.type == &TypeOf<Color>() ? 1 : 0);
    ReadValue(written, {field.type, &value});
    return value;
}

/// "Method", {Method: argument} or a list of those; "Part.Method" calls a part.
void AddEvents(const Value& written, float time, Value& events) {
    const auto add = [&](const std::string& call, const Value& argument) {
        // The last dot splits, so "Body.ArmL.Hit" calls Hit on the part "Body.ArmL".
        const std::size_t dot = call.rfind('.');
        // Without a dot, `dot + 1` wraps round to 0 and the whole text is the method.
        Value& event = events.Append(Value::Map({{"time", time}, {"method", call.substr(dot + 1)}}));
        event.origin = written.origin;
        if (dot != call.npos) event.Set("part", call.substr(0, dot));
        if (!argument.isNull()) event.Set("argument", argument);
    };
    if (written.isList()) {
        for (const Value& item : written.items()) AddEvents(item, time, events);
    } else if (written.isMap()) {
        for (const auto& [call, argument] : written.members()) add(call, argument);
    } else {
        add(written.AsString(), {});
    }
}

/// An absolute turn takes the short way round from the key before.
void Unwind(std::vector<ClipKey>& keys) {
    // Each key is measured from the one before after that one was changed, so the order matters:
    // 350, 10, 30 becomes 350, 370, 390.
    for (std::size_t k = 1; k < keys.size(); ++k) {
        for (int i = 0; i < 3; ++i)
            keys[k].value[i] = keys[k - 1].value[i] + DeltaAngle(keys[k - 1].value[i], keys[k].value[i]);
    }
}

}  // namespace

std::vector<std::string> ClipReader::names() const {
    std::vector<std::string> names;
    for (const Value::Member& clip : library_.members()) {
        if (clip.key != kPoses) names.push_back(clip.key);
    }
    return names;
}

// The form decides the meaning: a flag switches the part on or off, a number or a list turns it,
// and a map sets several channels at once.
ClipReader::Pose ClipReader::ReadPart(const std::string& part, const Value& written) {
    Pose pose;
    // The reference points into `pose` and holds only until the next call, which may move the
    // settings.
    const auto set = [&](ClipChannel channel, Vec4 value) -> Setting& {
        Setting& setting = pose.emplace_back(ClipTrack(), value, channel == ClipChannel::Active);
        setting.track.part = part == kSelf ? "" : part;
        setting.track.channel = channel;
        return setting;
    };
    // A lone number is a turn about kRight; anything else is read as three angles.
    const auto setTurn = [&](const Value& turn) {
        set(ClipChannel::Rotation, {turn.isNumber() ? kRight * turn.AsFloat() : FromValue<Vec3>(turn), 0});
    };

    if (written.isBool()) {
        set(ClipChannel::Active, {written.AsBool(), 0, 0, 0});
        return pose;
    }
    if (!written.isMap()) {
        setTurn(written);
        return pose;
    }

    // Keys with a dot name fields of components and are judged by KeyedField::Parse further down.
    // They are removed from a copy, so that the list of allowed keys covers only the plain ones.
    Value plain = written;
    std::erase_if(plain.members(), [](const Value::Member& member) { return member.key.find('.') != member.key.npos; });
    plain.AllowOnly({"turn", "look", "at", "x", "y", "z", "scale", "active"});

    // Collected across keys, because `at`, `x`, `y` and `z` all feed one position. With only `y:
    // 0.5` it becomes (0, 0.5, 0). An `at` written after `x` replaces it.
    std::optional<Vec3> at;
    for (const auto& [key, value] : written.members()) {
        if (key == "turn") {
            setTurn(value);
        } else if (key == "at") {
            at = FromValue<Vec3>(value);
        } else if (key == "x" || key == "y" || key == "z") {
            at = at.value_or(kZero);
            (*at)[key[0] - 'x'] = value.AsFloat();
        } else if (key == "scale") {
            set(ClipChannel::Scale, {value.isNumber() ? Vec3(value.AsFloat()) : FromValue<Vec3>(value), 0});
        } else if (key == "active") {
            set(ClipChannel::Active, {value.AsBool(), 0, 0, 0});
        } else if (key != "look") {
            KeyedField field;
            try {
                field = KeyedField::Parse(key);
            } catch (const DataError& error) {
                // Failing through the value ties the parser's message to the place in the source.
                value.Fail(error.what());
            }
            Setting& setting = set(ClipChannel::Field, ReadFieldValue(field, value));
            setting.track.field = key;
            setting.isStepped = field.isStepped();
        }
    }
    // Waits for the end of the loop, when all the axes are in.
    if (at) set(ClipChannel::Position, {*at, 0});
    // Needs the finished position, so it can't be handled in the loop. It comes after any `turn`,
    // and therefore wins once ReadPose overlays this part.
    if (const Value* target = written.Find("look")) {
        if (!at) target->Fail("'look' needs an 'at' to look from.");
        set(ClipChannel::Rotation, {EulerAngles(LookRotation(FromValue<Vec3>(*target) - *at)), 0});
    }
    return pose;
}

// Settings of `top` win. A replaced one is erased and the new one goes to the end, so a pose built
// here holds each track once, even if `top` has it twice.
void ClipReader::Overlay(Pose& pose, const Pose& top) {
    for (const Setting& setting : top) {
        std::erase_if(pose, [&](const Setting& below) { return DriveTheSame(below.track, setting.track); });
        pose.push_back(setting);
    }
}

// Name and value must change together: the left arm's setting becomes the right arm's, reflected.
ClipReader::Pose ClipReader::Mirrored(Pose pose) {
    for (Setting& setting : pose) {
        setting.track.part = TwinOf(setting.track.part);
        setting.value = Reflected(setting.value, setting.track.channel);
    }
    return pose;
}

// The clip's own keys come before the shared poses, so a key can repeat an earlier one by its time
// as written. "rest" is listed only for the hint, since ReadPose handles it before it gets here.
const Value& ClipReader::FindPose(const Value& name, const Value& keys) const {
    std::vector<std::string> known{"rest"};
    for (const Value* poses : {&keys, &library_[kPoses]}) {
        if (const Value* found = poses->Find(name.AsString())) return *found;
        for (const Value::Member& pose : poses->members()) known.push_back(pose.key);
    }
    name.Fail(fmt::format("Unknown pose '{}'.{}", name.AsString(), DidYouMean(name.AsString(), known)));
}

ClipReader::Pose ClipReader::ReadPose(const Value& written, const Value& keys, int depth) const {
    if (depth > kMaxDepth) written.Fail("This pose is made from itself.");
    // Rest is an empty pose here. ReadFrames later fills it in, once it knows what the clip moves.
    if (written.isNull() || (written.isString() && written.AsString() == "rest")) return {};
    if (!written.isMap()) return ReadPose(FindPose(written, keys), keys, depth + 1);

    Pose pose;
    // Members apply in the order written, each over those before. An `ArmL` after `pose` changes
    // that pose, while one before it can be overwritten by it.
    for (const auto& [key, value] : written.members()) {
        if (key == "pose") {
            Overlay(pose, ReadPose(value, keys, depth + 1));
        } else if (key == "mirror") {
            Overlay(pose, Mirrored(ReadPose(value, keys, depth + 1)));
        } else if (key.ends_with('*')) {
            // "Arm*" is read as ArmL, and its mirror image gives ArmR.
            const Pose left = ReadPart(key.substr(0, key.size() - 1) + 'L', value);
            Overlay(pose, left);
            Overlay(pose, Mirrored(left));
        } else if (key != "ease") {
            // `ease` belongs to the frame and is read in ReadFrames.
            Overlay(pose, ReadPart(key, value));
        }
    }
    return pose;
}

std::vector<ClipReader::Frame> ClipReader::ReadFrames(const Value& clip, float length) const {
    const auto readEase = [](const Value& owner, KeyEase otherwise) {
        return owner.Find("ease") ? FromValue<KeyEase>(owner["ease"]) : otherwise;
    };
    const Value& keys = clip["keys"];
    std::vector<Frame> frames;
    std::vector<std::size_t> resting;
    for (const Value::Member& key : keys.members()) {
        const float time = ReadTime(key, length);
        // Times must rise strictly, so two keys can't share one.
        if (!frames.empty() && time <= frames.back().time) key.value.Fail("Keys must come in order of time.");
        const Value& base = key.value.isMap() ? key.value["pose"] : key.value;
        // Taken before the push, so the size is the index of the coming frame. Indices are kept
        // because later pushes may move the frames.
        if (base.isString() && base.AsString() == "rest") resting.push_back(frames.size());
        // The key's own ease comes first, then the clip's, then Smooth.
        frames.push_back({time, readEase(key.value, readEase(clip, KeyEase::Smooth)), ReadPose(key.value, keys)});
    }

    if (ReadFlag(clip["alternate"])) {
        // The mirrored half starts at `length / 2`, so a key there or later would break the order
        // of time.
        if (!frames.empty() && frames.back().time >= length / 2)
            clip.Fail("An alternating clip has keys only before 50%.");
        // Loops over a copy, since the body adds to `frames`. With length 1, keys at 0 and 0.25
        // gain mirrored ones at 0.5 and 0.75.
        for (const Frame& frame : std::vector(frames))
            frames.push_back({frame.time + length / 2, frame.ease, Mirrored(frame.pose)});
    }

    // What `hold` sets stands in for the rest pose throughout the clip.
    Pose rest;
    for (const Frame& frame : frames) {
        for (Setting setting : frame.pose) {
            // In an absolute clip, zero is a real place and not "no offset", so there only `hold`
            // supplies a rest pose.
            if (!IsPose(setting.track.channel) || ReadFlag(clip["absolute"])) continue;
            setting.value = setting.track.channel == ClipChannel::Scale ? Vec4(kOne, 0) : Vec4();
            Overlay(rest, {setting});
        }
    }
    Overlay(rest, ReadPose(clip["hold"], keys));
    // Puts `rest` in the frame and lays what the frame held back on top. The exchange hands over
    // the old pose before Overlay starts to change the new one.
    const auto underlay = [&](Frame& frame) { Overlay(frame.pose, std::exchange(frame.pose, rest)); };
    // Must come before the insertion below, which would shift the indices.
    for (const std::size_t index : resting) underlay(frames[index]);
    if (frames.empty() || frames[0].time > 0) frames.insert(frames.begin(), {0, readEase(clip, KeyEase::Smooth), {}});
    // The first frame gets a value for everything in `rest`, so those tracks have a key at time 0.
    // This is also how a part named only in `hold` gets a track.
    underlay(frames[0]);
    return frames;
}

// `wanted` must occur in `frames`, as it does when taken from their overlay. That is why `keys[0]`
// exists below.
std::vector<ClipKey> ClipReader::KeysOf(const Setting& wanted, std::span<const Frame> frames,
                                        const AnimationClip& clip) {
    std::vector<ClipKey> keys;
    for (const Frame& frame : frames) {
        for (const Setting& setting : frame.pose) {
            if (!DriveTheSame(setting.track, wanted.track)) continue;
            keys.push_back(
                {.time = frame.time, .value = setting.value, .ease = wanted.isStepped ? KeyEase::Step : frame.ease});
        }
    }
    // A part first switched at 0.5 must have been in the opposite state before, so a key with 1 -
    // x goes in front.
    if (wanted.track.channel == ClipChannel::Active && keys[0].time > 0) {
        keys.insert(keys.begin(), {.value = {1 - keys[0].value.x, 0, 0, 0}, .ease = KeyEase::Step});
    }
    // Closes the loop by returning to the first key's value at the end. It follows the insertion
    // above, so that a switched part returns to its state at the start.
    if (clip.loops && keys.size() > 1 && keys.back().time < clip.length) {
        keys.push_back({.time = clip.length, .value = keys[0].value, .ease = keys[0].ease});
    }
    return keys;
}

AnimationClip ClipReader::ReadOriginal(const Value& clip, int depth) const {
    const Value* name = clip.Find("from");
    if (!name) return {};
    const Value* written = library_.Find(name->AsString());
    if (!written)
        name->Fail(fmt::format("Unknown clip '{}'.{}", name->AsString(), DidYouMean(name->AsString(), names())));
    if (depth > kMaxDepth) name->Fail("This clip is made from itself.");

    AnimationClip original = ReadTracks(*written, depth + 1);
    // An original of 2 seconds read with `length: 1` gives 0.5, which moves a key at 1.5 to 0.75.
    const float stretch = ReadLength(clip, original.length) / original.length;
    const bool mirrors = ReadFlag(clip["mirrored"]);
    for (ClipTrack& track : original.tracks) {
        std::vector<ClipKey> keys(track.keys().begin(), track.keys().end());
        for (ClipKey& key : keys) {
            key.time *= stretch;
            if (mirrors) key.value = Reflected(key.value, track.channel);
        }
        if (mirrors) track.part = TwinOf(track.part);
        track.SetKeys(std::move(keys), original.loops);
    }
    // The length is still the unstretched one. ReadTracks sets the new one right after, from the
    // same ReadLength call.
    return original;
}

AnimationClip ClipReader::ReadTracks(const Value& written, int depth) const {
    written.AllowOnly(
        {"from", "mirrored", "length", "loop", "alternate", "absolute", "ease", "hold", "keys", "events"});
    AnimationClip clip = ReadOriginal(written, depth);
    clip.length = ReadLength(written, clip.length);
    // A written `loop` decides. Otherwise the clip loops if its original does or if it alternates.
    clip.loops = ReadFlag(written["loop"], clip.loops || ReadFlag(written["alternate"]));

    const std::vector<Frame> frames = ReadFrames(written, clip.length);
    // Overlaying all frames leaves one setting for each track the clip drives; only its track and
    // its stepping matter from here on.
    Pose everything;
    for (const Frame& frame : frames) Overlay(everything, frame.pose);
    for (const Setting& setting : everything) {
        ClipTrack track = setting.track;
        track.isAbsolute = ReadFlag(written["absolute"]);
        std::vector<ClipKey> keys = KeysOf(setting, frames, clip);
        // After KeysOf, so that the key which closes a loop also takes the short way.
        if (track.isAbsolute && track.channel == ClipChannel::Rotation) Unwind(keys);
        track.SetKeys(std::move(keys), clip.loops);
        // An inherited track is replaced whole; its keys aren't mixed with the new ones.
        std::erase_if(clip.tracks, [&](const ClipTrack& inherited) { return DriveTheSame(inherited, track); });
        clip.tracks.push_back(std::move(track));
    }
    return clip;
}

Value ClipReader::ReadEvents(const Value& clip, float stretch) const {
    // This also refuses a circle of `from`, which is what lets the recursion below end.
    const float length = ReadTracks(clip).length;
    // Writing `events` at all, even empty, drops the inherited ones.
    if (const Value* name = clip.Find("from"); name && !clip.Find("events")) {
        const Value& original = library_[name->AsString()];
        // Times are checked against the clip that wrote them and stretched afterwards: an event at
        // 1.5 in an original of 2 seconds lands at 0.75 in a copy of 1 second.
        return ReadEvents(original, stretch * length / ReadTracks(original).length);
    }

    Value events = Value::List();
    float latest = 0;
    for (const Value::Member& timed : clip["events"].members()) {
        const float time = ReadTime(timed, length);
        // Unlike keys, events may share a time.
        if (time < std::exchange(latest, time)) timed.value.Fail("Events must come in order of time.");
        AddEvents(timed.value, time * stretch, events);
    }
    return events;
}

Value ClipReader::Read(const Value& clip) const {
    Value fields = ToValue(ReadTracks(clip));
    fields.Set("events", ReadEvents(clip));
    return fields;
}

}  // namespace kova
