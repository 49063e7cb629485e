/*
 * Describes the graph's types field by field. They refer to each other by index: conditions and
 * blend parameters into `parameters`, motions into `clips`, transitions into the states of their
 * own layer, so reordering one of those lists changes what they mean.
 */
#include "engine/animation/AnimatorGraph.h"

namespace kova {

KOVA_PLAIN_TYPE(StateBehaviour);
KOVA_ENUM(AnimatorGraph::ParameterKind, Bool, Int, Float, Trigger);
KOVA_ENUM(AnimatorGraph::Comparison, Equal, NotEqual, Less, Greater);
KOVA_TYPE(AnimatorGraph::Parameter) { KOVA_FIELDS(name, kind, initial); }
KOVA_TYPE(AnimatorGraph::Condition) { KOVA_FIELDS(parameter, comparison, value); }
KOVA_TYPE(AnimatorGraph::Transition) { KOVA_FIELDS(to, conditions, exitTime, duration); }
KOVA_TYPE(AnimatorGraph::Motion) { KOVA_FIELDS(clip, threshold); }
KOVA_TYPE(AnimatorGraph::State) { KOVA_FIELDS(name, tag, motions, blendParameter, speed, transitions, behaviours); }
KOVA_TYPE(AnimatorGraph::Layer) { KOVA_FIELDS(weight, mask, states, fromAnyState); }
KOVA_TYPE(AnimatorGraph, Resource) { KOVA_FIELDS(parameters, clips, layers); }

}  // namespace kova
