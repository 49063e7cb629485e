/*
 * Runs wired reactions in order, giving each its own stored argument or else the list's, and
 * checks the type before calling a method or writing a field.
 */
#include "engine/scene/ReactionList.h"

#include "engine/core/Log.h"
#include "engine/io/ReflectedValues.h"

namespace kova {
namespace {

void Perform(const Reaction& reaction, Typed argument) {
    // Casting to void* gives the start of the complete object, whatever base the Ref points to.
    void* target = dynamic_cast<void*>(reaction.target.get());
    const TypeInfo* wanted = ArgumentTypeOf(reaction);
    if (!wanted) return reaction.method->Call(target);

    AnyRef converted;
    if (reaction.argument) {
        argument = reaction.argument.get();
    } else if (argument && argument.type->kind == TypeKind::Ref && wanted->kind == TypeKind::Ref) {
        // The list passes objects as plain Object refs, so they are converted to the Ref type
        // wanted. The result is held outside this block because argument points to it.
        converted = wanted->RefTo(argument.as<AnyRef>().id().object());
        argument = {wanted, &converted};
    }
    if (argument.type != wanted) {
        return Log::Error("The reaction {} was not given the argument it takes.",
                          reaction.method ? reaction.method->name : reaction.field->name);
    }

    if (reaction.method) {
        reaction.method->Call(target, argument.address);
    } else {
        reaction.field->Assign(target, argument.address);
    }
}

}  // namespace

void AnyReactionList::React(Typed argument) const {
    // By index and by copy, since a reaction may edit the list.
    for (std::size_t i = 0; i < reactions.size(); ++i) {
        // Reactions whose target is gone are skipped.
        if (const Reaction reaction = reactions[i]; reaction.target) Perform(reaction, argument);
    }
}

}  // namespace kova
