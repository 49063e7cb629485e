/*
 * Walks a value and its reflected type side by side and looks up each string that a field declares
 * to be a name. CheckFields pairs what was written with the fields, CheckName looks up the names,
 * and CheckValue descends by the kind of the type until it reaches CheckFields again. A failed
 * lookup leaves the nearest Diagnostics::Try, which is opened per name, so one mistake does not
 * end the walk.
 */
#include "content/link/Names.h"

#include "content/text/Languages.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Text.h"
#include "engine/io/ReflectedValues.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"

namespace kova {
namespace {

/// Fails unless the folder holds an entry of this type under the name.
void RequireEntry(const Value& name, std::string_view folder, std::string_view type, std::string_view what) {
    // The prefix goes before the name for the lookup and is cut from the listed paths for the
    // suggestion, so both are compared in the form that content writes. Folder "ui" and name
    // "coin" give "ui/coin"; an empty folder adds no slash.
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    const std::string path = prefix + name.AsString();
    if (Resources::HasEntry(path, type)) return;

    std::vector<std::string> known;
    for (const std::string& other : Resources::List(folder)) {
        // Filtered by type, so that a misspelt sound does not suggest a picture with a similar
        // name.
        if (Resources::HasEntry(other, type)) known.push_back(other.substr(prefix.size()));
    }
    name.Fail(fmt::format("There is no {} '{}'.{}", what, path, DidYouMean(name.AsString(), known)));
}

void CheckName(const Value& name, const FieldInfo& field, Diagnostics& diagnostics) {
    if (name.isList()) {
        for (const Value& item : name.items()) CheckName(item, field, diagnostics);
        return;
    }
    // An empty string passes as naming nothing. Values that are not strings are passed over
    // without a report.
    if (!name.isString() || name.AsString().empty()) return;

    diagnostics.Try(name.origin, [&] {
        switch (field.names) {
            case NamedThing::Nothing: break;
            case NamedThing::Picture: RequireEntry(name, field.namesUnder, TypeOf<Sprite>().fullName, "picture"); break;
            case NamedThing::Sound: RequireEntry(name, field.namesUnder, TypeOf<AudioClip>().fullName, "sound"); break;
            case NamedThing::Template: RequireEntry(name, field.namesUnder, Pack::kTemplate, "template"); break;
            case NamedThing::Scene: RequireEntry(name, field.namesUnder, Pack::kScene, "scene"); break;
            case NamedThing::Dialog: RequireDialog(name); break;
            case NamedThing::Tutorial: RequireTutorial(name); break;
        }
    });
}

void CheckValue(const Value& value, const TypeInfo& type, Diagnostics& diagnostics);

void CheckFields(const Value& value, const TypeInfo& type, Diagnostics& diagnostics) {
    // A plain record whose fields are all written is linked into a list of them, in order.
    if (value.isList() && type.isPlain) {
        // Items are matched to fields by position, and the shorter of the two lengths keeps the
        // loop inside both lists.
        const std::size_t count = std::min(value.items().size(), type.fields().size());
        for (std::size_t i = 0; i < count; ++i) {
            const FieldInfo& field = type.fields()[i];
            if (field.names != NamedThing::Nothing) CheckName(value.items()[i], field, diagnostics);
            CheckValue(value.items()[i], *field.type, diagnostics);
        }
        return;
    }
    if (!value.isMap()) return;
    for (const auto& [name, member] : value.members()) {
        const FieldInfo* field = type.FindField(name);
        // A key without a field is skipped silently, since only names are checked here.
        if (!field) continue;
        if (field->names != NamedThing::Nothing) CheckName(member, *field, diagnostics);
        CheckValue(member, *field->type, diagnostics);
    }
}

void CheckValue(const Value& value, const TypeInfo& type, Diagnostics& diagnostics) {
    switch (type.kind) {
        case TypeKind::Record: return CheckFields(value, type, diagnostics);
        case TypeKind::Optional: return CheckValue(value, *type.element, diagnostics);
        case TypeKind::Shared:
        case TypeKind::Asset:
            // An asset named by its path is checked as a resource of its own.
            if (!value.isMap()) return;
            // The fields come from the class that the map names, because a subclass may have
            // fields that the declared type lacks. Finding that class can fail too, so it happens
            // inside the Try.
            diagnostics.Try(value.origin,
                            [&] { CheckFields(value, SubclassNamedIn(value, *type.element), diagnostics); });
            return;
        case TypeKind::List:
            if (value.isList()) {
                for (const Value& item : value.items()) CheckValue(item, *type.element, diagnostics);
            }
            return;
        case TypeKind::Map:
            if (value.isMap()) {
                // Only the values can hold names to check; the keys are not looked at.
                for (const auto& [key, member] : value.members()) CheckValue(member, *type.element, diagnostics);
            }
            return;
        default: return;
    }
}

}  // namespace

void CheckNames(const Value& fields, const TypeInfo& type, Diagnostics& diagnostics) {
    CheckFields(fields, type, diagnostics);
}

}  // namespace kova
