/*
 * Turns scenery triangles into a walkable polygon mesh with Recast and answers path requests on it
 * with Detour. Rebuild gathers the triangles, BuildPolygons reduces them to polygons, and Surface
 * packs these into a mesh with its query. FindPath snaps both ends to that mesh, finds a corridor
 * of polygons and pulls it straight into points. A null surface_ means there is nowhere to walk,
 * which FindPath reports as an error in the path, whereas a failed build step throws.
 */
#include "engine/navigation/Navigation.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/physics/Physics.h"

namespace kova {
namespace {

constexpr float kCellHeight = 0.05f;
constexpr float kMaxCells = 1e6f;      ///< A larger scene gets coarser cells.
constexpr float kMaxEdgeError = 1.1f;  ///< In cells.
constexpr int kSmallestIsland = 4;     ///< In cells.
constexpr int kMaxSearchNodes = 2048;
constexpr int kMaxPathLength = 256;
constexpr float kSnapDistances[] = {1, 6, 100};

AppState<Ref<Navigation>> currentNavigation;

// Ties a Recast object to its free function, so that it is released even when a later Require
// throws.
template <auto Free, class T>
auto Owned(T* made) {
    return std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>(made);
}

void Require(bool hasWorked) {
    if (!hasWorked) throw std::runtime_error("The navigation mesh could not be built.");
}

/// Turns the triangles into columns of cells, and those that a walker fits on into polygons.
void BuildPolygons(const Navigation& settings, std::span<const Vec3> corners, rcPolyMesh& polygons) {
    Vec3 min, max;
    rcCalcBounds(&corners[0].x, int(corners.size()), &min.x, &max.x);
    // A flat floor would otherwise give bounds of no height.
    max.y += settings.walkerHeight;
    // A scene of 1000 by 1000 units gets cells of sqrt(1e6 / 1e6) = 1 instead of the default 0.25.
    const float cell = std::max(settings.cellSize, std::sqrt((max.x - min.x) * (max.z - min.z) / kMaxCells));
    // Headroom rounds up so that a walker is not let in under too low a ceiling; the step height
    // rounds to the nearest cell. The defaults 1.2 and 0.2 give 24 and 4.
    const int headroom = CeilToInt(settings.walkerHeight / kCellHeight);
    const int climb = RoundToInt(settings.stepHeight / kCellHeight);
    int width = 0, depth = 0;
    rcCalcGridSize(&min.x, &max.x, cell, &width, &depth);

    std::vector<unsigned char> areas;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        // Three corners in a row make one triangle, and their winding matters: a face that points
        // down has a negative normal.y and fails a limit of 45 degrees, which needs about 0.707.
        const Vec3 normal = Normalized(Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]));
        areas.push_back(normal.y >= std::cos(Radians(settings.slopeLimit)) ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }

    rcContext context(false);
    const auto solid = Owned<rcFreeHeightField>(rcAllocHeightfield());
    Require(rcCreateHeightfield(&context, *solid, width, depth, &min.x, &max.x, cell, kCellHeight));
    Require(rcRasterizeTriangles(&context, &corners[0].x, areas.data(), int(areas.size()), *solid, climb));
    rcFilterWalkableLowHeightSpans(&context, headroom, *solid);

    const auto open = Owned<rcFreeCompactHeightfield>(rcAllocCompactHeightfield());
    Require(rcBuildCompactHeightfield(&context, headroom, climb, *solid, *open));
    // Shrinking the floor by the walker's radius lets paths treat the walker as a point. It must
    // precede the regions, which are built from what remains.
    Require(rcErodeWalkableArea(&context, CeilToInt(settings.walkerRadius / cell), *open));
    Require(rcBuildRegionsMonotone(&context, *open, 0, kSmallestIsland, 0));

    const auto contours = Owned<rcFreeContourSet>(rcAllocContourSet());
    Require(rcBuildContours(&context, *open, kMaxEdgeError, 0, *contours));
    // Without contours nothing is walkable. The mesh then stays empty, which Rebuild accepts,
    // instead of counting as a failure.
    if (contours->nconts > 0) Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons));
}

}  // namespace

struct Navigation::Surface {
    Surface(const Navigation& settings, rcPolyMesh& polygons) {
        // The default query filter passes only polygons with some flag set, so those left at 0
        // would be unreachable.
        std::fill_n(polygons.flags, polygons.npolys, 1);
        dtNavMeshCreateParams tile{.verts = polygons.verts,
                                   .vertCount = polygons.nverts,
                                   .polys = polygons.polys,
                                   .polyFlags = polygons.flags,
                                   .polyAreas = polygons.areas,
                                   .polyCount = polygons.npolys,
                                   .nvp = polygons.nvp,
                                   .walkableHeight = settings.walkerHeight,
                                   .walkableRadius = settings.walkerRadius,
                                   .walkableClimb = settings.stepHeight,
                                   .cs = polygons.cs,
                                   .ch = polygons.ch};
        rcVcopy(tile.bmin, polygons.bmin);
        rcVcopy(tile.bmax, polygons.bmax);

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&tile, &data, &size));
        // With DT_TILE_FREE_DATA the mesh takes over the data and frees it. The query below keeps
        // a pointer to the mesh, so a Surface must not move.
        Require(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
        Require(dtStatusSucceed(query.init(&mesh, kMaxSearchNodes)));
    }

    /// Moves `point` onto the nearest polygon, and gives that; 0 when there is none.
    dtPolyRef Snap(Vec3& point) const {
        for (const float distance : kSnapDistances) {
            const Vec3 reach(distance);
            Vec3 nearest;
            dtPolyRef polygon = 0;
            query.findNearestPoly(&point.x, &reach.x, &filter, &polygon, &nearest.x);
            // The search covers a box, whose corners lie farther off than `distance`. A hit offset
            // by 0.9 on two axes is about 1.27 away, so it is refused at 1 and left to the wider
            // search.
            if (polygon == 0 || Distance(nearest, point) > distance) continue;
            point = nearest;
            return polygon;
        }
        return 0;
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

KOVA_TYPE(Navigation, Component) {
    KOVA_FIELDS(layers, cellSize, walkerRadius, walkerHeight, stepHeight, slopeLimit);
    KOVA_METHODS(Rebuild);
}

Navigation::Navigation() = default;
Navigation::~Navigation() = default;

Ref<Navigation> Navigation::current() { return *currentNavigation; }

void Navigation::OnActivated() { *currentNavigation = this; }

void Navigation::OnFirstFrame() { Rebuild(); }

void Navigation::Rebuild() {
    // The old mesh goes first, so an empty scene or an exception leaves no surface instead of an
    // outdated one.
    surface_.reset();
    const std::vector<Vec3> corners = Physics::SceneryTriangles(layers);
    if (corners.empty()) return;

    const auto polygons = Owned<rcFreePolyMesh>(rcAllocPolyMesh());
    BuildPolygons(*this, corners, *polygons);
    if (polygons->npolys > 0) surface_ = std::make_unique<Surface>(*this, *polygons);
}

NavigationPath Navigation::FindPath(Vec3 start, Vec3 end) {
    NavigationPath path;
    FindPath(start, end, path);
    return path;
}

void Navigation::FindPath(Vec3 start, Vec3 end, NavigationPath& path) {
    path.points.clear();
    path.error.clear();
    const dtPolyRef first = surface_ ? surface_->Snap(start) : 0;
    const dtPolyRef last = surface_ ? surface_->Snap(end) : 0;
    if (first == 0 || last == 0) {
        path.error = "There is no floor near the ends of the path.";
        return;
    }

    const dtNavMeshQuery& query = surface_->query;
    std::array<dtPolyRef, kMaxPathLength> corridor;
    std::array<Vec3, kMaxPathLength> points;
    int polygonCount = 0;
    int pointCount = 0;
    // Statuses are not read: a failed search leaves no polygons, and so no points, which is tested
    // below. Both arrays hold kMaxPathLength entries, which caps the length of a path.
    query.findPath(first, last, &start.x, &end.x, &surface_->filter, corridor.data(), &polygonCount, kMaxPathLength);
    query.findStraightPath(&start.x, &end.x, corridor.data(), polygonCount, &points[0].x, nullptr, nullptr, &pointCount,
                           kMaxPathLength);
    if (pointCount == 0) {
        path.error = "No path was found.";
        return;
    }
    path.points.assign(points.begin(), points.begin() + pointCount);
}

}  // namespace kova
