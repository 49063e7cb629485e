#pragma once

#include <map>

#include "content/Importer.h"
#include "engine/core/Random.h"
#include "engine/render/geometry/Geometry.h"

namespace kova {

/// How the levels of one world are dressed. Written in *.themes.yaml; models go by their path.
struct Theme {
    static void Describe(TypeBuilder<Theme>& type);

    static constexpr std::string_view kSuffix = ".themes.yaml";

    /// Models by how often each turns up. Where the shares add up to less than 1, the rest is nothing.
    using Assortment = std::map<std::string, float>;

    /// What a floor is paved with.
    struct Paving {
        static void Describe(TypeBuilder<Paving>& type);

        Color color;
        Color otherColor;  ///< Every other tile's.
        Color seamColor;
        int tiles = 1;  ///< Along a cell's side.
        Assortment litter;
    };

    /// One stripe of the face under a floor's edge.
    struct Stratum {
        static void Describe(TypeBuilder<Stratum>& type);

        float thickness = 1;
        Color top;
        Color bottom;
        float inset = 0;  ///< Of its lower edge.
    };

    /// Scenery that floats around and below the level.
    struct Scatter {
        static void Describe(TypeBuilder<Scatter>& type);

        Assortment models;
        int spacing = 3;    ///< Cells.
        int clearance = 0;  ///< Cells between it and the level.
        Vec2 heights;
        Vec2 sizes{1, 1};
    };

    std::map<std::string, Paving> pavings;  ///< By the plan's character.
    std::vector<Paving> raised;             ///< By height, starting over when they run out.
    Color edgeColor;                        ///< Lines every drop.
    Color cornerShade;                      ///< Multiplies the floor at the foot of a wall, and twice at a tall step's.
    float lightPerStep = 0.06f;             ///< How much nearer white a floor is for each half unit up.
    Stratum riser;                          ///< The face of a step.
    std::vector<Stratum> cliff;

    Assortment walls;
    Assortment lowWalls;   ///< Where a tall one would hide the floor behind it.
    Assortment wallFaces;  ///< Hung on tall walls that face the camera.
    Assortment rails;      ///< One cell long, along X.
    std::vector<Scatter> backdrop;
    /// Marks on the floor that show the way. A level that lays any shows no compass arrow to its goal, which would
    /// point across the pit while the marks lead round it.
    std::vector<std::string> routeSigns;
};

/// Reads each model once, merged into one piece.
class ModelShelf {
public:
    explicit ModelShelf(Source& source) : source_(source) {}

    const Geometry& Get(const Value& path);
    /// Null when the draw falls on nothing.
    const Geometry* Draw(const Theme::Assortment& assortment, RandomStream& random);

private:
    Source& source_;
    std::map<std::string, Geometry> models_;
};

}  // namespace kova
