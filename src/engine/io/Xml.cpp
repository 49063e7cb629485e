/*
 * Turns described records into XML text and back, walking their type descriptions in both
 * directions. Xml::Read parses the whole text, checks the root's name against the target's type
 * and lets a Reader fill the target in place; Xml::Write builds a document with WriteElement and
 * saves it as text. Both sides take their element names from the two ElementName functions, so a
 * change there affects what is written and what is found alike. They also count depth alike: a
 * field or a list's item lies one deeper, while an optional or shared wrapper adds nothing.
 */
#include "engine/io/Xml.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Text.h"
#include "engine/io/StoredForm.h"

namespace kova {

namespace {

constexpr int kMaxDepth = 64;
constexpr int kMaxValues = 500'000;

/// What a value of this type is called at the root and in a list.
std::string ElementName(const TypeInfo& type) {
    switch (type.kind) {
        using enum TypeKind;
        case Bool: return "boolean";
        case Int: return "int";
        case Int64: return "long";
        case Float: return "float";
        case Double: return "double";
        case String: return "string";
        case DateTime: return "dateTime";
        case Optional:
        case Shared: return ElementName(*type.element);
        case List: {
            std::string item = ElementName(*type.element);
            return "ArrayOf" + ToUpper(item.substr(0, 1)) + item.erase(0, 1);
        }
        default: return type.name;
    }
}

bool HasXmlForm(const TypeInfo& type) {
    switch (type.kind) {
        using enum TypeKind;
        // A container has a form only if its items have one: a list of maps is left out just as a
        // map is.
        case List:
        case Optional:
        case Shared: return HasXmlForm(*type.element);
        case Bytes:
        case Map:
        case Asset:
        case Ref:
        case Reactions: return false;
        default: return true;
    }
}

/// Empty for a field that is left out.
std::string_view ElementName(const TypeInfo& record, const FieldInfo& field) {
    return HasXmlForm(*field.type) ? StoredForm::Of(record, field).xmlName : "";
}

bool IsNil(pugi::xml_node node) { return node.attribute("xsi:nil").as_bool(); }

std::optional<bool> ParseBool(std::string_view text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

class Reader {
public:
    void Read(pugi::xml_node node, Typed target, int depth = 0) {
        if (depth > kMaxDepth) throw DataError("The XML is nested too deeply.");
        // Counted over the whole document, and once more for a wrapper: an optional number that is
        // present costs two.
        if (++valueCount_ > kMaxValues) throw DataError("The XML holds too many values.");

        const TypeInfo& type = *target.type;
        switch (type.kind) {
            case TypeKind::Record: return ReadRecord(node, target, depth + 1);
            case TypeKind::List: return ReadList(node, target, depth + 1);
            case TypeKind::Shared: return ReadShared(node, target, depth);
            case TypeKind::Optional:
                type.resize(target.address, IsNil(node) ? 0 : 1);
                if (!IsNil(node)) Read(node, {type.element, type.at(target.address, 0)}, depth);
                return;
            default: return ReadScalar(node, target);
        }
    }

private:
    void ReadRecord(pugi::xml_node node, Typed record, int depth) {
        // The description leads, not the document: elements may come in any order, and of several
        // with one name the first is taken.
        for (const FieldInfo& field : record.type->fields()) {
            // A copy, since pugixml wants a terminated string and a view needn't be one.
            const std::string name(ElementName(*record.type, field));
            const pugi::xml_node element = name.empty() ? pugi::xml_node() : node.child(name.c_str());
            if (!element) continue;

            if (field.setter) {
                // The value is finished aside, so the setter gets it whole and runs once for the
                // field.
                const Box value(*field.type);
                Read(element, value.get(), depth);
                field.Assign(record.address, value.get().address);
            } else {
                Read(element, field.In(record.address), depth);
            }
        }
    }

    void ReadList(pugi::xml_node node, Typed list, int depth) {
        const TypeInfo& type = *list.type;
        std::size_t count = 0;
        // Emptied first, so that the document's items replace the defaults instead of following
        // them.
        type.resize(list.address, 0);
        for (const pugi::xml_node item : node) {
            // An element counts as an item whatever its name. Nil ones are dropped, so three
            // elements with a nil in the middle make a list of two.
            if (item.type() != pugi::node_element || IsNil(item)) continue;
            type.resize(list.address, ++count);
            Read(item, {type.element, type.at(list.address, count - 1)}, depth);
        }
    }

    void ReadShared(pugi::xml_node node, Typed shared, int depth) {
        if (IsNil(node)) return shared.type->share(shared.address, nullptr, nullptr);

        const TypeInfo& declared = *shared.type->element;
        const std::string_view subclass = node.attribute("xsi:type").value();
        const TypeInfo* actual = subclass.empty() ? &declared : TypeInfo::Find(subclass);
        // Only the declared type or a described subclass may be named, and it must be one that can
        // be created. Without xsi:type the declared type has to pass the same test.
        if (!actual || !actual->IsA(declared) || !actual->create) {
            throw DataError(fmt::format("{}: '{}' is no kind of {}.", node.path(), subclass, declared.name));
        }

        const std::shared_ptr<void> record = actual->CreateShared();
        // Filled before it is shared, and at the same depth, because the record sits in this very
        // element.
        Read(node, {actual, record.get()}, depth);
        shared.type->Share(shared.address, record, *actual);
    }

    static void ReadScalar(pugi::xml_node node, Typed target) {
        // Numbers, names and dates may have space around them; a string is taken from the node
        // again below, with its spaces kept.
        const std::string_view text = Trim(node.text().get());
        const auto store = [&]<class T>(const std::optional<T>& parsed) {
            // A value that doesn't parse throws before the target is touched. The message quotes
            // at most 40 characters of it.
            if (!parsed)
                throw DataError(fmt::format("{}: '{:.40}' is no {}.", node.path(), text, ElementName(*target.type)));
            target.as<T>() = *parsed;
        };

        switch (target.type->kind) {
            case TypeKind::Bool: return store(ParseBool(text));
            case TypeKind::Int: return store(ParseInt(text));
            case TypeKind::Int64: return store(ParseInt64(text));
            case TypeKind::Float: return store(ParseFloat(text));
            case TypeKind::Double: return store(ParseDouble(text));
            case TypeKind::DateTime: return store(DateTime::Parse(text));
            case TypeKind::String: return store(std::optional<std::string>(node.text().get()));
            case TypeKind::Enum: {
                const Enumerator* named = target.type->FindEnumerator(text);
                return store(named ? std::optional(named->value) : std::nullopt);
            }
            default: throw DataError(fmt::format("{} has no XML form.", node.path()));
        }
    }

    int valueCount_ = 0;
};

std::string ScalarText(Typed source) {
    switch (source.type->kind) {
        case TypeKind::Bool: return source.as<bool>() ? "true" : "false";
        case TypeKind::Int: return fmt::to_string(source.as<int>());
        case TypeKind::Int64: return fmt::to_string(source.as<std::int64_t>());
        // fmt writes the fewest digits that read back as the same number, so 0.1f becomes 0.1 and
        // nothing is lost.
        case TypeKind::Float: return fmt::to_string(source.as<float>());
        case TypeKind::Double: return fmt::to_string(source.as<double>());
        case TypeKind::DateTime: return source.as<DateTime>().ToIso();
        case TypeKind::String: return source.as<std::string>();
        case TypeKind::Enum:
            if (const auto name = source.type->NameOf(source.as<int>()); !name.empty()) return std::string(name);
            // A number without a name can't be written, since ReadScalar finds enumerators by name
            // alone.
            throw DataError(fmt::format("{} is no {}.", source.as<int>(), source.type->name));
        default: throw DataError("This kind of value has no XML form.");
    }
}

/// Adds an element for `source` to `parent`, unless there is nothing to write.
pugi::xml_node WriteElement(pugi::xml_node parent, const std::string& name, Typed source, int depth) {
    // Shared records that lead back to themselves end here too, as each field on the way adds to
    // the depth.
    if (depth > kMaxDepth) throw DataError("The records are nested too deeply for XML.");

    const TypeInfo& type = *source.type;
    if (type.kind == TypeKind::Optional) {
        if (type.count(source.address) == 0) return {};
        return WriteElement(parent, name, {type.element, type.at(source.address, 0)}, depth);
    }
    if (type.kind == TypeKind::Shared) {
        const Typed record = type.pointee(source.address);
        // Null gives no element, so a null in a list makes the written list shorter.
        if (!record) return {};
        if (!record.type) throw DataError(fmt::format("A subclass of {} has no description.", type.element->name));

        pugi::xml_node element = WriteElement(parent, name, record, depth);
        // The element was written with the fields of the record's own type, so it is marked with
        // that type for ReadShared to create the same one.
        if (record.type != type.element) element.append_attribute("xsi:type") = record.type->name.c_str();
        return element;
    }

    pugi::xml_node element = parent.append_child(name.c_str());
    if (type.kind == TypeKind::Record) {
        for (const FieldInfo& field : type.fields()) {
            const std::string fieldName(ElementName(type, field));
            if (!fieldName.empty()) WriteElement(element, fieldName, field.In(source.address), depth + 1);
        }
    } else if (type.kind == TypeKind::List) {
        const std::string itemName = ElementName(*type.element);
        for (std::size_t i = 0; i < type.count(source.address); ++i) {
            WriteElement(element, itemName, {type.element, type.at(source.address, i)}, depth + 1);
        }
    } else {
        element.text() = ScalarText(source).c_str();
    }
    return element;
}

}  // namespace

void Xml::Read(std::string_view text, Typed target) {
    pugi::xml_document document;
    // By default pugixml drops text that is only white space. The extra flag keeps it where it is
    // an element's only content, so a string of spaces survives.
    const auto parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) throw DataError(fmt::format("Malformed XML at byte {}: {}.", parsed.offset, parsed.description()));

    const pugi::xml_node root = document.document_element();
    if (const std::string expected = ElementName(*target.type); expected != root.name()) {
        throw DataError(fmt::format("Expected <{}>, not <{:.40}>.", expected, root.name()));
    }
    Reader().Read(root, target);
}

std::string Xml::Write(Typed source, const TypeInfo& declared) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";

    // The name comes from the declared type, the fields from the source's own. The types are
    // compared by address, so both must be the same description to count as equal.
    pugi::xml_node root = WriteElement(document, ElementName(declared), source, 0);
    if (source.type != &declared) root.append_attribute("xsi:type") = source.type->name.c_str();
    root.prepend_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";

    std::ostringstream text;
    document.save(text, "  ");
    return std::move(text).str();
}

}  // namespace kova
