#pragma once

#include "content/Importer.h"
#include "engine/animation/AnimatorGraph.h"

namespace kova {

/// Turns the source of an animator graph into the fields that the pack stores.
class GraphReader {
public:
    static constexpr std::string_view kSuffix = ".animators.yaml";

    static Value Read(const Value& source, Source& file);

private:
    GraphReader(const Value& source, Source& file);

    void ReadParameters(const Value& parameters);
    AnimatorGraph::Layer ReadLayer(const Value& layer);
    AnimatorGraph::State ReadState(const std::string& name, const Value& state);
    std::vector<AnimatorGraph::Transition> ReadTransitions(const Value& targets) const;
    AnimatorGraph::Condition ReadCondition(std::string_view text, const Value& where) const;
    int FindParameter(std::string_view name, const Value& where) const;
    int UseClip(const std::string& name, const Value& where);

    AnimatorGraph graph_;
    float fade_ = 0.12f;
    std::map<std::string, std::string> clipPaths_;  ///< Of all the clips in reach, by name.
    std::vector<std::string> usedClips_;
    std::vector<std::string> parameterNames_;
    std::vector<std::string> stateNames_;  ///< Of the layer being read.
};

}  // namespace kova
