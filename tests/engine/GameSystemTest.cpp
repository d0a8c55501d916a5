// The scene registry: clone naming, options, destruction and the frame passes
// while behaviours add and remove objects.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Vantel.h"

using enginetest::Probe;
using enginetest::SceneTest;

// Named as a game behaviour is, so that its run-time type name is known.
class HoleBehavior : public Script {
public:
    explicit HoleBehavior(GameObject& owner) : Script(owner) {}
    // The clone is a fresh behaviour; nothing is copied from this one.
    Component* Clone(GameObject& newOwner) override { return new HoleBehavior(newOwner); }
};

// A second behaviour type, so that one object can carry two probes.
class OtherProbe : public Probe {
public:
    using Probe::Probe;
    // Without this override the inherited Probe::Clone would turn the copy into a plain Probe. It
    // copies the callbacks through Probe's copying constructor.
    Component* Clone(GameObject& newOwner) override { return new OtherProbe(newOwner, *this); }
};

// Counts its living instances, to show which parts were released.
class CountedPart : public Script {
public:
    // The counter is static and shared by all tests, so tests compare it against a value read at
    // their start rather than against zero.
    static int alive;
    explicit CountedPart(GameObject& owner) : Script(owner) { ++alive; }
    ~CountedPart() override { --alive; }
    Component* Clone(GameObject& newOwner) override { return new CountedPart(newOwner); }
};
int CountedPart::alive = 0;

// A component that counts its living instances.
class Tally : public Component {
public:
    // Static and shared across tests like CountedPart::alive, so it too is read as a baseline
    // first.
    static int alive;
    explicit Tally(GameObject& owner) : Component(owner) { ++alive; }
    ~Tally() override { --alive; }
    Component* Clone(GameObject& newOwner) override { return new Tally(newOwner); }
};
int Tally::alive = 0;

namespace {

// The clones made here stay in the scene until the fixture's teardown.
std::vector<std::string> NamesOfClones(GameObject& prefab, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(GameSystem::Instantiate(prefab, GameObjectOptions{})->name);
    }
    return names;
}

// Registered means the registry entry at this tag and name points to this exact object. A
// destroyed clone fails this check, and so does one displaced by a namesake.
bool IsRegistered(const GameObject& object) {
    auto tag = GameSystem::GameObjects.find(object.tag);
    if (tag == GameSystem::GameObjects.end()) return false;
    auto name = tag->second.find(object.name);
    return name != tag->second.end() && name->second == &object;
}

}  // namespace

class GameSystemTest : public SceneTest {};

TEST_F(GameSystemTest, CloneNamesCountOnAcrossDestroyAllAndSharedPrefabNames) {
    GameObject& walker = Prefab("Walker", "Enemy");
    EXPECT_EQ(NamesOfClones(walker, 3),
              (std::vector<std::string>{"Walker", "Walker (1)", "Walker (2)"}));
    // DestroyAll empties the registry but leaves the per-name counters, so numbering resumes at
    // (3).
    GameSystem::DestroyAll();
    EXPECT_TRUE(GameSystem::GameObjects.empty());
    EXPECT_EQ(NamesOfClones(walker, 3),
              (std::vector<std::string>{"Walker (3)", "Walker (4)", "Walker (5)"}));

    // An explicit name is used as it is and counts nothing.
    GameObjectOptions boss;
    boss.name = "Boss";
    EXPECT_EQ(GameSystem::Instantiate(walker, boss)->name, "Boss");
    // After six default clones the "Walker" counter is 6, and the explicitly named clone added no
    // "Boss" counter.
    EXPECT_EQ(GameSystem::nGameObjects.count("Boss"), 0u);
    EXPECT_EQ(GameSystem::nGameObjects.at("Walker"), 6);

    // Two prefabs of one name share one numbering.
    GameObject& pearA = Prefab("Pear", "Fruit");
    // Both prefabs are named "Pear", so they draw from the one "Pear" counter whichever is cloned.
    GameObject& pearB = Prefab("Pear", "Fruit");
    std::vector<std::string> pears{Clone(pearA).name, Clone(pearB).name, Clone(pearA).name};
    EXPECT_EQ(pears, (std::vector<std::string>{"Pear", "Pear (1)", "Pear (2)"}));
}

TEST_F(GameSystemTest, EmptyOptionsFallBackToThePrefab) {
    GameObject& prefab = Prefab("Crow", "Enemy", {"Player"});
    prefab.secondTags = {"Flying"};
    prefab.getComponent<Transform2D>().position = Vector2{30, 40};
    prefab.active = false;

    GameObjectOptions halfPosition;
    // The expectations below show that a position with x = -1 is taken as not given: the clone
    // keeps the prefab's (30, 40). It also comes out active although the prefab is not.
    halfPosition.position = Vector2{-1, 250};
    GameObject& clone = *GameSystem::Instantiate(prefab, halfPosition);
    EXPECT_EQ(clone.tag, "Enemy");
    EXPECT_EQ(clone.secondTags, std::unordered_set<std::string>{"Flying"});
    EXPECT_EQ(clone.collisionTags, std::unordered_set<std::string>{"Player"});
    EXPECT_EQ(clone.getComponent<Transform2D>().position, (Vector2{30, 40}));
    EXPECT_EQ(clone.prefab, &prefab);
    EXPECT_TRUE(clone.active);
    EXPECT_EQ(GameSystem::GameObjects.at("Enemy").at("Crow"), &clone);

    // Aggregate order: name, tag, secondTags, collisionTags, position.
    GameObjectOptions given{"Raven", "Boss", {"Big"}, {"Wall"}, {5, 6}};
    GameObject& other = *GameSystem::Instantiate(prefab, given);
    EXPECT_EQ(other.name, "Raven");
    EXPECT_EQ(other.tag, "Boss");
    EXPECT_EQ(other.secondTags, std::unordered_set<std::string>{"Big"});
    EXPECT_EQ(other.collisionTags, std::unordered_set<std::string>{"Wall"});
    EXPECT_EQ(other.getComponent<Transform2D>().position, (Vector2{5, 6}));
}

TEST_F(GameSystemTest, TagAllCollidesWithEveryTagRegisteredAtThatMoment) {
    GameObject& any = Prefab("Anything", "Misc", {"Fallback"});
    GameObjectOptions all;
    all.tag = "All";
    // No other tag is registered at this point, so an "All" clone falls back to the prefab's own
    // collision tags.
    EXPECT_EQ(GameSystem::Instantiate(any, all)->collisionTags,
              std::unordered_set<std::string>{"Fallback"});

    GameSystem::DestroyAll();
    Clone(Prefab("Stone", "Floor"));
    Clone(Prefab("Rock", "Wall"));
    // The first "All" clone was removed by DestroyAll, so only Floor and Wall are registered, and
    // the new clone's own tag is not among its targets.
    EXPECT_EQ(GameSystem::Instantiate(any, all)->collisionTags,
              (std::unordered_set<std::string>{"Floor", "Wall"}));
}

TEST_F(GameSystemTest, MissingPartsThrowWithTheObjectAndTypeNames) {
    GameObject& crate = Prefab("Crate", "Box");
    struct Case {
        std::function<void()> ask;
        std::string message;
    };
    // The quoted names are std::type_info names, which here begin with the name's length. The
    // messages therefore depend on that naming.
    std::vector<Case> cases{
        {[&] { crate.getComponent<Collider2D>(); },
         "Crate: Componente '10Collider2D' no encontrado."},
        {[&] { crate.getComponent<RigidBody2D>(); },
         "Crate: Componente '11RigidBody2D' no encontrado."},
        {[&] { crate.getComponent<Script, HoleBehavior>(); },
         "Crate: Script '12HoleBehavior' no encontrado."},
    };
    for (const Case& c : cases) {
        try {
            c.ask();
            // Reached only when the lookup returned instead of throwing.
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    crate.addComponent<Script, HoleBehavior>();
    EXPECT_NO_THROW((crate.getComponent<Script, HoleBehavior>()));
    EXPECT_FALSE(crate.hasComponent<Collider2D>());
    // Every object carries a Transform2D from construction, even before any addComponent.
    EXPECT_TRUE(crate.hasComponent<Transform2D>());
}

// A part replaced by addComponent is kept, so a collider that follows a
// replaced transform goes on working; it is released with its object.
TEST_F(GameSystemTest, ReplacedPartsStayValidUntilTheirObjectIsDestroyed) {
    GameObject& crate = Prefab("Lid", "Box");
    Transform2D& first = crate.getComponent<Transform2D>();
    // The collider points at the first transform's position, taken before that transform is
    // replaced.
    crate.addComponent<Collider2D>(&first.position, Vector2{4, 4});
    Transform2D& second = crate.addComponent<Transform2D>(Vector2{100, 100});
    first.position = Vector2{7, 8};
    EXPECT_EQ(&crate.getComponent<Transform2D>(), &second);
    // getComponent returns the replacement, yet the collider still follows the first transform's
    // position, which now reads (7, 8).
    EXPECT_EQ(crate.getComponent<Collider2D>().Pos(), (Vector2{7, 8}));

    const int tallies = Tally::alive;
    const int behaviours = CountedPart::alive;
    GameObject& clone = Clone(crate);
    clone.addComponent<Tally>();
    Tally& firstTally = clone.getComponent<Tally>();
    // Adding a second Tally replaces the first on lookup, but both instances stay alive until the
    // object is destroyed.
    clone.addComponent<Tally>();
    clone.addComponent<Script, CountedPart>();
    clone.addComponent<Script, CountedPart>();
    EXPECT_EQ(Tally::alive, tallies + 2);
    EXPECT_EQ(CountedPart::alive, behaviours + 2);
    EXPECT_EQ(&firstTally.gameObject, &clone) << "the replaced part is still there";

    // Destroy frees the replaced parts as well as the current ones, bringing both counters back to
    // their baselines.
    clone.Destroy();
    EXPECT_EQ(Tally::alive, tallies);
    EXPECT_EQ(CountedPart::alive, behaviours);
}

TEST_F(GameSystemTest, DestroyUnregistersAndKeepsTheRecordReadable) {
    GameObject& lone = Clone(Prefab("Lone", "Solo"));
    GameObject& pair1 = Clone(Prefab("PairA", "Pair"));
    GameObject& pair2 = Clone(Prefab("PairB", "Pair"));
    lone.addComponent<Script, Probe>();

    lone.Destroy();
    // The lone object's removal drops its whole tag entry, not just the name inside it.
    EXPECT_EQ(GameSystem::GameObjects.count("Solo"), 0u);
    EXPECT_EQ(lone.name, "Lone");
    EXPECT_TRUE(lone.components.empty());
    EXPECT_TRUE(lone.scripts.empty());

    // Destroying by an unknown tag leaves the registry as it was.
    GameSystem::DestroyByTag("Nothing");
    EXPECT_EQ(GameSystem::GameObjects.at("Pair").size(), 2u);
    GameSystem::DestroyByTag("Pair");
    EXPECT_EQ(GameSystem::GameObjects.count("Pair"), 0u);
    EXPECT_TRUE(pair1.components.empty());
    EXPECT_TRUE(pair2.components.empty());
}

// Between levels the records of destroyed clones are freed; clones still in
// the scene keep theirs, readable and working.
TEST_F(GameSystemTest, ReleaseRecordsFreesTheClonesOutOfTheScene) {
    // Clearing leftover records first means the counts below measure only this test's clones.
    GameSystem::ReleaseRecords();  // whatever earlier tests left
    const std::size_t before = GameSystem::RecordCount();
    const int partsBefore = CountedPart::alive;
    GameObject& prefab = Prefab("Kept", "Stay");
    prefab.addComponent<Script, Probe>();
    prefab.addComponent<Script, CountedPart>();
    GameObject& gone = Clone(prefab);
    GameObject& kept = Clone(prefab);
    Clone(prefab).Destroy();
    gone.Destroy();
    // Three clones exist: gone, kept, and the unnamed one destroyed at once.
    ASSERT_EQ(GameSystem::RecordCount(), before + 3);

    GameSystem::ReleaseRecords();
    // Only the two destroyed clones' records are freed; kept stays.
    EXPECT_EQ(GameSystem::RecordCount(), before + 1);
    EXPECT_TRUE(IsRegistered(kept));
    GameSystem::Update();
    EXPECT_EQ((kept.getComponent<Script, Probe>().updates), 1);

    // A clone displaced from the registry by one of the same tag and name
    // was never destroyed: its parts go with its record.
    GameObjectOptions twin;
    twin.name = "Twin";
    GameObject* displaced = GameSystem::Instantiate(prefab, twin);
    // The second "Twin" takes over the registry slot at the same tag and name, and the first is
    // left unregistered but not destroyed.
    GameSystem::Instantiate(prefab, twin);
    ASSERT_FALSE(IsRegistered(*displaced));
    ASSERT_FALSE(displaced->scripts.empty());
    GameSystem::DestroyAll();
    GameSystem::ReleaseRecords();
    EXPECT_EQ(GameSystem::RecordCount(), 0u);
    // The prefab has one CountedPart of its own. Every clone's copy went when its record was
    // released.
    EXPECT_EQ(CountedPart::alive, partsBefore + 1) << "only the prefab's own part is left";
}

// The first clone of a run bears its prefab's exact name and tag: destroying
// the prefab must leave that clone in the scene, and DestroyAll must still
// destroy it.
TEST_F(GameSystemTest, DestroyingAPrefabLeavesItsNamesakeCloneInTheScene) {
    // Built on the stack rather than through Prefab, so the fixture's teardown does not destroy
    // it; the test does so below.
    GameObject prefab("Twin", "Enemy", {}, {});
    prefab.addComponent<Script, Probe>();
    GameObject& clone = Clone(prefab);
    ASSERT_EQ(clone.name, "Twin");

    // The clone has the same tag and name, yet the test expects it to stay registered and whole
    // after the prefab is destroyed.
    prefab.Destroy();
    EXPECT_TRUE(IsRegistered(clone));
    EXPECT_TRUE(clone.hasComponent<Transform2D>());

    GameSystem::Update();
    EXPECT_EQ((clone.getComponent<Script, Probe>().updates), 1);

    GameSystem::DestroyAll();
    EXPECT_FALSE(IsRegistered(clone));
    EXPECT_TRUE(clone.components.empty());
    EXPECT_TRUE(clone.scripts.empty());
}

TEST_F(GameSystemTest, AnObjectDestroyingItselfInItsUpdateStopsAtOnce) {
    // Either script may run first; whichever does destroys the object, so
    // the other one never runs.
    int scriptRuns = 0;
    // Both scripts on the fuse share this step, and scriptRuns shows how many of them got to run.
    auto destroyOwner = [&scriptRuns](Probe& self) {
        ++scriptRuns;
        self.gameObject.Destroy();
    };
    GameObject& prefab = Prefab("Fuse", "Bomb");
    prefab.addComponent<Script, Probe>().onUpdate = destroyOwner;
    prefab.addComponent<Script, OtherProbe>().onUpdate = destroyOwner;
    GameObject& fuse = Clone(prefab);
    GameObject& witness = Clone(Prefab("Witness", "Bystander"));
    witness.addComponent<Script, Probe>();

    GameSystem::Update();
    EXPECT_EQ(scriptRuns, 1);
    EXPECT_FALSE(IsRegistered(fuse));
    EXPECT_TRUE(fuse.components.empty());
    EXPECT_EQ(fuse.name, "Fuse");
    // The bystander's update still runs in the same pass.
    EXPECT_EQ((witness.getComponent<Script, Probe>().updates), 1);

    GameSystem::Update();
    EXPECT_EQ(scriptRuns, 1);
    EXPECT_EQ((witness.getComponent<Script, Probe>().updates), 2);
}

TEST_F(GameSystemTest, ObjectsMadeAndDestroyedDuringAPassAreHandledOnce) {
    GameObject& seed = Prefab("Seed", "Plant");
    seed.addComponent<Script, Probe>();
    GameObject& spawner = Prefab("Spawner", "Maker");
    // Because updates is still 0 during the first step, exactly one seed is made over the whole
    // test.
    spawner.addComponent<Script, Probe>().onUpdate = [&seed](Probe& self) {
        if (self.updates == 0) GameSystem::Instantiate(seed, GameObjectOptions{});
    };
    // The first victim to run destroys all of them, itself included, so the
    // others are not visited.
    int victimRuns = 0;
    GameObject& victim = Prefab("Victim", "Prey");
    // The step does not check which object it is on, so whichever victim runs first removes all
    // three.
    victim.addComponent<Script, Probe>().onUpdate = [&victimRuns](Probe&) {
        ++victimRuns;
        GameSystem::DestroyByTag("Prey");
    };
    Clone(spawner);
    Clone(victim);
    Clone(victim);
    Clone(victim);

    // Start runs only before the pass, so a sprout made during the pass never gets a start call.
    GameSystem::Start();
    GameSystem::Update();
    ASSERT_EQ(GameSystem::GameObjects.count("Plant"), 1u);
    GameObject& sprout = *GameSystem::GameObjects.at("Plant").at("Seed");
    Probe& sproutProbe = sprout.getComponent<Script, Probe>();
    EXPECT_EQ(victimRuns, 1);
    EXPECT_EQ(GameSystem::GameObjects.count("Prey"), 0u);

    // Measured from here, since the sprout may or may not have been updated in the pass that
    // created it.
    int updatesBefore = sproutProbe.updates;
    GameSystem::Update();
    EXPECT_EQ(sproutProbe.updates, updatesBefore + 1);
    EXPECT_EQ(sproutProbe.starts, 0);
    EXPECT_EQ(victimRuns, 1);
    EXPECT_EQ(GameSystem::GameObjects.at("Plant").size(), 1u);
}

TEST_F(GameSystemTest, InactiveObjectsAreSkippedFromTheNextPassButStillMoved) {
    // With half-second frames and a speed of 20, one frame moves the box 10 units toward the
    // ground placed at y = 10.
    enginetest::SetFrameTime(0.5f);
    // Falls onto a floor just below it and turns itself off in its Update.
    GameObject& prefab = Box("Sleeper", "Npc", Vector2{0, 0}, Vector2{10, 10}, {"Floor"});
    enginetest::AddBody(prefab, Vector2{0, 20});
    prefab.addComponent<Script, Probe>().onUpdate = [](Probe& self) {
        self.gameObject.active = false;
    };
    Clone(Box("Ground", "Floor", Vector2{0, 10}, Vector2{30, 10}));
    GameObject& sleeper = Clone(prefab);
    Probe& probe = sleeper.getComponent<Script, Probe>();

    GameSystem::Start();
    GameSystem::Update();
    // Collisions run after Update, so the object that turned itself off still collided in that
    // frame.
    EXPECT_EQ(probe.contacts.size(), 1u);  // still collided in the frame it turned off
    GameSystem::Update();
    // The second pass and the second Start add neither an update, a start nor a contact for the
    // inactive object.
    GameSystem::Start();
    EXPECT_EQ(probe.starts, 1);
    EXPECT_EQ(probe.updates, 1);
    EXPECT_EQ(probe.contacts.size(), 1u);

    // Move reaches the inactive object too.
    GameSystem::Move(Vector2{3, -4});
    EXPECT_EQ(sleeper.getComponent<Transform2D>().position, (Vector2{3, -4}));
}

TEST_F(GameSystemTest, PrintoutsListObjectsAndScene) {
    GameObject& prefab = Prefab("Printed", "Shown");
    GameObject& clone = Clone(prefab);
    // The prefab prints "Is a prefab object" and the clone names what it is based on. The scene
    // list shows one entry, since the prefab is not in the registry.
    testing::internal::CaptureStdout();
    prefab.Printout();
    clone.Printout();
    GameSystem::Printout();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              ">>>>> GameObject 'Printed' info:\n  Is a prefab object\n  Tag: Shown\n"
              ">>>>> GameObject 'Printed' info:\n  Based on Printed\n  Tag: Shown\n"
              ">>> Scene objects <<<\n>>>> Tag: Shown\n>>>>> Name: Printed\n");
}
