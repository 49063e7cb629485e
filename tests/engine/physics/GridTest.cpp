#include "PhysicsTest.h"
#include "support/alloc/NewCount.h"

namespace kova {

// A grid of what moves that holds a single shot empties each time the shot leaves its slack box, since the shot is
// taken out and put back, and lays its cells out anew: in a fight, every frame or two.
TEST_F(PhysicsTest, AGridThatEmptiesAndFillsAgainAllocatesNothing) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "allocations are not counted under the sanitizers";
#endif
    const auto shot = Solid<SphereCollider>("Shot", kZero);
    std::vector<Ref<Collider>> found;
    found.reserve(4);
    const auto fire = [&](int shots) {
        for (int i = 0; i < shots; ++i) {
            shot->object().SetActive(true);
            // Far each time, so that the ground laid out moves too.
            shot->object().Move(Vec3(37, 0, -11));
            Physics::FindInSphere(found, shot->position(), 1);
            ASSERT_EQ(found.size(), 1);
            shot->object().SetActive(false);
            Physics::FindInSphere(found, shot->position(), 1);
            ASSERT_TRUE(found.empty());
            Step();
        }
    };
    fire(4);
    const std::size_t before = NewCount();
    fire(20);
    EXPECT_EQ(NewCount(), before);
}

}  // namespace kova
