// The swept-box test and the collision pass.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Vantel.h"

using enginetest::Probe;
using enginetest::SameColor;

class CollisionTest : public enginetest::SceneTest {
protected:
    // Each frame lasts 0.5 s, so a box moves half its velocity per frame. A velocity of 20 moves
    // it 10 units.
    void SetUp() override { enginetest::SetFrameTime(0.5f); }

    // A 10 × 10 mover with its top-left corner at corner, moving at velocity,
    // colliding with the given tags.
    GameObject& Mover(const std::string& name, Vector2 corner, Vector2 velocity,
                      std::unordered_set<std::string> collisionTags = {"Floor"},
                      const std::string& tag = "Player") {
        // Has a rigid body, so the pass treats it as a mover. Its Probe records every contact it
        // is told of.
        GameObject& mover = Box(name, tag, corner, Vector2{10, 10}, collisionTags);
        enginetest::AddBody(mover, velocity);
        mover.addComponent<Script, Probe>();
        return mover;
    }

    GameObject& Still(const std::string& name, Vector2 corner, Vector2 size = {10, 10},
                      const std::string& tag = "Floor") {
        // Has no rigid body, so it is only ever found as a partner. It still records contacts
        // through its Probe.
        GameObject& still = Box(name, tag, corner, size);
        still.addComponent<Script, Probe>();
        return still;
    }

    static Probe& ProbeOf(GameObject& object) { return object.getComponent<Script, Probe>(); }
};

TEST_F(CollisionTest, CollidersFollowTheirPointAndClonesFollowTheirOwnPosition) {
    // The owner stands at (10, 20), the followed point elsewhere at (500, 500);
    // clones are placed at (100, 200).
    struct Case {
        const char* what;
        std::function<Collider2D&(GameObject&, Vector2*)> make;
        Vector2 corner;
        Vector2 cloneCorner;
        Color color;
    };
    const Color defaultColor{129, 242, 53, 255};
    const std::vector<Case> cases{
        {"following a point",
         [](GameObject& owner, Vector2* point) -> Collider2D& {
             return owner.addComponent<Collider2D>(point, Vector2{8, 6});
         },
         {500, 500}, {100, 200}, defaultColor},
        {"offset from the owner, the point unused",
         [](GameObject& owner, Vector2* point) -> Collider2D& {
             // With an offset, the corner is the owner's position plus the offset: (10, 20) + (3,
             // -2) = (13, 18). The clone's corner is (100, 200) + (3, -2) = (103, 198).
             return owner.addComponent<Collider2D>(point, Vector2{8, 6}, Vector2{3, -2});
         },
         {13, 18}, {103, 198}, defaultColor},
        {"size in whole pixels, own colour",
         [](GameObject& owner, Vector2* point) -> Collider2D& {
             return owner.addComponent<Collider2D>(point, 8, 6, RED);
         },
         {500, 500}, {100, 200}, RED},
    };
    Vector2 elsewhere{500, 500};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& prefab = Prefab(std::string("Holder ") + c.what, "Tool");
        prefab.getComponent<Transform2D>().position = Vector2{10, 20};
        Collider2D& collider = c.make(prefab, &elsewhere);
        EXPECT_EQ(collider.Pos(), c.corner);
        EXPECT_EQ(collider.size, (Vector2{8, 6}));
        EXPECT_TRUE(SameColor(collider.color, c.color));

        GameObjectOptions at;
        at.position = Vector2{100, 200};
        GameObject& clone = *GameSystem::Instantiate(prefab, at);
        const Collider2D& cloned = clone.getComponent<Collider2D>();
        EXPECT_EQ(cloned.Pos(), c.cloneCorner);
        EXPECT_EQ(cloned.size, (Vector2{8, 6}));
        EXPECT_TRUE(SameColor(cloned.color, c.color));
        // Moving the clone's transform moves its collider by the same step. This shows the cloned
        // collider reads the clone's own position, not the prefab's or the followed point.
        clone.getComponent<Transform2D>().position += Vector2{1, 1};
        EXPECT_EQ(cloned.Pos(), (c.cloneCorner + Vector2{1, 1}));
    }
}

TEST_F(CollisionTest, SweepOfAMovingBoxAgainstAStillOne) {
    struct Case {
        const char* what;
        Vector2 moverCorner;
        Vector2 velocity;  // over a 0.5 s frame
        Vector2 stillCorner;
        Vector2 stillSize;
        bool contact;
        float time;
        Vector2 point;
        Vector2 normal;
    };
    // Side hit: the mover's right edge at 5 travels 20 × 0.5 = 10 toward the edge at 8. The gap of
    // 3 gives time 3 / 10 = 0.3, and the mover's centre then sits at (3, 5). Touching at time 1
    // and already overlapping both count as no contact.
    const std::vector<Case> cases{
        {"side hit", {-5, 0}, {20, 0}, {8, 0}, {10, 10}, true, 0.3f, {3, 5}, {-1, 0}},
        {"no velocity", {-5, 0}, {0, 0}, {8, 0}, {10, 10}, false, 0, {}, {}},
        {"resting on a floor", {0, 0}, {0, 20}, {0, 10}, {30, 10}, true, 0, {5, 5}, {0, -1}},
        {"struck from below", {0, 15}, {0, -20}, {0, 0}, {30, 10}, true, 0.5f, {5, 15}, {0, 1}},
        {"exact corner", {-5, -5}, {20, 20}, {10, 10}, {10, 10}, true, 0.5f, {5, 5}, {0, 0}},
        {"touching at time 0", {-5, 0}, {20, 0}, {5, 0}, {10, 10}, true, 0, {0, 5}, {-1, 0}},
        {"touching at time 1", {-5, 0}, {20, 0}, {15, 0}, {10, 10}, false, 0, {}, {}},
        {"already overlapping", {0, 0}, {20, 0}, {5, 0}, {10, 10}, false, 0, {}, {}},
        {"box behind", {20, 0}, {20, 0}, {0, 0}, {10, 10}, false, 0, {}, {}},
        {"sliding past an edge line", {-10, 0}, {0, 20}, {0, 20}, {10, 10}, false, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& mover = Mover(std::string("M ") + c.what, c.moverCorner, c.velocity);
        GameObject& still = Still(std::string("S ") + c.what, c.stillCorner, c.stillSize);
        Vector2 point{0, 0};
        Vector2 normal{0, 0};
        float time = 0;
        // Returns whether the moving first box meets the second during this frame. Only on contact
        // does it fill point, normal and time.
        bool contact = GameSystem::Collides(mover.getComponent<Collider2D>(),
                                            still.getComponent<Collider2D>(), point, normal, time);
        ASSERT_EQ(contact, c.contact);
        if (!contact) continue;
        EXPECT_EQ(time, c.time);
        EXPECT_EQ(point, c.point);
        EXPECT_EQ(normal, c.normal);
    }
}

TEST_F(CollisionTest, RayAgainstABox) {
    // The target spans x from 3 to 23 and y from -5 to 15.
    GameObject& box = Still("Target", {3, -5}, {20, 20});
    const Collider2D& collider = box.getComponent<Collider2D>();
    struct Case {
        const char* what;
        Vector2 origin;
        Vector2 direction;
        bool contact;
        float time;
    };
    // From (0, 5) the edge at x = 3 is 3 away. With direction (10, 0) that is time 0.3; with (1,
    // 0) it is time 3, which is still reported. From (10, 5) the entry lies behind the origin: (3
    // - 10) / 10 = -0.7.
    const std::vector<Case> cases{
        {"within reach", {0, 5}, {10, 0}, true, 0.3f},
        {"beyond the displacement, still reported", {0, 5}, {1, 0}, true, 3},
        {"starting inside", {10, 5}, {10, 0}, true, -0.7f},
        {"origin on an edge line, no motion across", {3, 20}, {0, -10}, false, 0},
        {"missing above", {0, -20}, {10, 0}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vector2 point{0, 0};
        Vector2 normal{0, 0};
        float time = 0;
        ASSERT_EQ(GameSystem::Collides(c.origin, c.direction, collider, point, normal, time),
                  c.contact);
        if (c.contact) {
            // The ray times come from division, so they are compared within float rounding, not
            // bit for bit.
            EXPECT_FLOAT_EQ(time, c.time);
        }
    }
}

TEST_F(CollisionTest, BothPartnersHearOfAContactWithOppositeNormals) {
    GameObject& mover = Clone(Mover("Hero", {-5, 0}, {20, 0}));
    GameObject& wall = Clone(Still("Brick", {8, 0}));
    // One pass: the hero sweeps into the brick. Each side is told once, with the same time and
    // point and opposite normals.
    GameSystem::Update();

    ASSERT_EQ(ProbeOf(mover).contacts.size(), 1u);
    ASSERT_EQ(ProbeOf(wall).contacts.size(), 1u);
    const Collision& moverSide = ProbeOf(mover).contacts[0];
    const Collision& wallSide = ProbeOf(wall).contacts[0];
    EXPECT_EQ(moverSide.other, &wall);
    EXPECT_EQ(wallSide.other, &mover);
    EXPECT_EQ(moverSide.time, 0.3f);
    EXPECT_EQ(wallSide.time, 0.3f);
    EXPECT_EQ(moverSide.point, (Vector2{3, 5}));
    EXPECT_EQ(wallSide.point, (Vector2{3, 5}));
    EXPECT_EQ(moverSide.normal, (Vector2{-1, 0}));
    EXPECT_EQ(wallSide.normal, (Vector2{1, 0}));
}

TEST_F(CollisionTest, TwoMoversListingEachOtherMeetTwicePerFrame) {
    GameObject& left = Clone(Mover("Left", {0, 0}, {10, 0}, {"Player"}));
    GameObject& right = Clone(Mover("Right", {12, 0}, {-10, 0}, {"Player"}));
    // Each box lists the other's tag and has a body. So each is tested once as the mover and once
    // as the partner, and each hears two contacts. Left's normal is (-1, 0) both times.
    GameSystem::Update();
    EXPECT_EQ(ProbeOf(left).contacts.size(), 2u);
    EXPECT_EQ(ProbeOf(right).contacts.size(), 2u);
    for (const Collision& contact : ProbeOf(left).contacts) {
        EXPECT_EQ(contact.other, &right);
        EXPECT_EQ(contact.normal, (Vector2{-1, 0}));
    }
}

TEST_F(CollisionTest, WhoTakesPartInThePass) {
    // Own tag listed: tested against the others of the tag, never itself.
    GameObject& self = Clone(Mover("Self", {0, 0}, {0, 20}, {"Player"}));
    // Same tag, same name prefix: a real partner just below.
    GameObject& buddy = Clone(Still("Buddy", {0, 10}, {10, 10}, "Player"));
    // Inactive still partner straight ahead is still found and told.
    GameObject& sleeper = Clone(Still("Sleeper", {0, 12}));
    sleeper.active = false;
    // Empty tag or no rigid body: never a mover, though both would reach
    // Self if they swept.
    GameObject& untagged = Clone(Mover("Ghost", {0, -12}, {0, 20}, {"Player"}, ""));
    GameObject& bodiless = Clone(Still("Statue", {0, -12}, {10, 10}, "Statue"));
    // Listing Player does not make the statue take part. Without a rigid body it never sweeps, so
    // it never reaches Self.
    bodiless.collisionTags = {"Player"};
    self.collisionTags = {"Player", "Floor"};

    GameSystem::Update();
    std::vector<GameObject*> seen;
    for (const Collision& contact : ProbeOf(self).contacts) seen.push_back(contact.other);
    // Self lists its own tag but is never paired with itself.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), &self), 0);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), &buddy), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), &sleeper), 1);
    EXPECT_EQ(ProbeOf(sleeper).contacts.size(), 1u);
    EXPECT_TRUE(ProbeOf(untagged).contacts.empty());
    EXPECT_TRUE(ProbeOf(bodiless).contacts.empty());
}

TEST_F(CollisionTest, APartnerDestroyingItselfMidPassLetsThePassGoOn) {
    // The mover falls onto a row of three blocks that each break when hit,
    // and onto a wall of another tag.
    GameObject& mover = Clone(Mover("Faller", {0, 0}, {0, 20}, {"Floor", "Wall"}));
    GameObject& blockPrefab = Still("Block", {0, 10}, {30, 10});
    ProbeOf(blockPrefab).onCollision = [](Probe& self, const Collision&) {
        self.gameObject.Destroy();
    };
    std::vector<GameObject*> blocks{&Clone(blockPrefab), &Clone(blockPrefab),
                                    &Clone(blockPrefab)};
    GameObject& wall = Clone(Still("Side", {0, 10}, {30, 10}, "Wall"));

    GameSystem::Update();
    // The mover hears each of the three blocks and the wall, even though each block destroys
    // itself during its own contact.
    EXPECT_EQ(ProbeOf(mover).contacts.size(), 4u);
    EXPECT_EQ(ProbeOf(wall).contacts.size(), 1u);
    for (GameObject* block : blocks) {
        // A destroyed block loses all its components but keeps its name.
        EXPECT_TRUE(block->components.empty());
        EXPECT_EQ(block->name.rfind("Block", 0), 0u);
    }
    // Once every Floor object is destroyed, the registry has no Floor entry left.
    EXPECT_EQ(GameSystem::GameObjects.count("Floor"), 0u);
}

TEST_F(CollisionTest, AMoverDestroyedByItsOwnContactEndsItsPass) {
    GameObject& moverPrefab = Mover("Glass", {0, 0}, {0, 20});
    ProbeOf(moverPrefab).onCollision = [](Probe& self, const Collision&) {
        self.gameObject.Destroy();
    };
    GameObject& mover = Clone(moverPrefab);
    GameObject& first = Clone(Still("Pad", {0, 10}, {30, 10}));
    GameObject& second = Clone(Still("Pad", {0, 10}, {30, 10}));

    GameSystem::Update();
    // The mover destroyed itself in its first contact, which emptied its components and stopped
    // its sweep against the remaining pad.
    EXPECT_TRUE(mover.components.empty());
    // The partner of the fatal contact is still told; no one else is.
    EXPECT_EQ(ProbeOf(first).contacts.size() + ProbeOf(second).contacts.size(), 1u);
}
